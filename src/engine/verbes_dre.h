// SPDX-License-Identifier: MIT
// Verbs in -dre, -ttre, -cre and -vre.
#pragma once

#include "engine/sst.h"

namespace morvello {

// vendre, rendre, perdre, répondre: il vend (no ending), vendis, vendu.
class TVdre : public TVerbe {
 public:
  using TVerbe::TVerbe;
  // "s", "s" and no ending for persons 1..3; TVerbe's rule for the others.
  void Present(int p, std::string& r) const override;
  // RadicalPasseSimple() with the endings in i.
  void PasseSimple(int p, std::string& r) const override;
  // RadicalPasseSimple() + "u".
  void ParticipePasse(std::string& r) const override;
};

// prendre and its compounds: je prends, nous prenons, ils prenent, que je prenne; pris.
class TVprendre : public TVdre {
 public:
  using TVdre::TVdre;
  // "prend" for je, tu, il; "pren" for nous, vous, ils.
  void RadicalPresent(int p, std::string& r) const override;
  // "pr": "pris", "prîmes".
  void RadicalPasseSimple(std::string& r) const override;
  // On "pren", doubling the n before a silent ending: "prenne", "prenions".
  void SubjPresent(int p, std::string& r) const override;
  // The first person of the passé simple: "pris".
  void ParticipePasse(std::string& r) const override;
};

// coudre, découdre, recoudre: je couds, il coud, nous cousons, je cousis; cousu.
class TVcoudre : public TVdre {
 public:
  using TVdre::TVdre;
  // "cous" for nous, vous, ils; TVerbe's "coud" otherwise.
  void RadicalPresent(int p, std::string& r) const override;
  // The stem of nous: "cous".
  void RadicalPasseSimple(std::string& r) const override;
};

// moudre, émoudre, remoudre: il moud, nous moulons, je moulus; moulu.
class TVmoudre : public TVdre {
 public:
  using TVdre::TVdre;
  // "moul" for nous, vous, ils; TVerbe's "moud" otherwise.
  void RadicalPresent(int p, std::string& r) const override;
  // The stem of nous: "moul".
  void RadicalPasseSimple(std::string& r) const override;
  // Endings in u: "moulus", "moulûmes".
  void PasseSimple(int p, std::string& r) const override;
};

// craindre, peindre, joindre and the verbs in -indre: je peins, nous peignons; peint.
class TVindre : public TVsst {
 public:
  using TVsst::TVsst;
  // "peign" for nous, vous, ils; "pein" otherwise.
  void RadicalPresent(int p, std::string& r) const override;
  // The stem of nous: "peignis".
  void RadicalPasseSimple(std::string& r) const override;
  // The third person of the present: "peint".
  void ParticipePasse(std::string& r) const override;
};

// mettre and its compounds: je mets, il met, nous mettons, je mis; mis.
class TVmettre : public TVsst {
 public:
  using TVsst::TVsst;
  // "met" for je, tu; "me" for il; "mett" otherwise.
  void RadicalPresent(int p, std::string& r) const override;
  // "m": "mis", "mîmes".
  void RadicalPasseSimple(std::string& r) const override;
  // "mis".
  void ParticipePasse(std::string& r) const override;
};

// absoudre, dissoudre, résoudre: je résous, nous résolvons, je résolus; résolu, absolu.
class TVsoudre : public TVsst {
 public:
  using TVsst::TVsst;
  // "résolv" for nous, vous, ils; "résou" otherwise.
  void RadicalPresent(int p, std::string& r) const override;
  // "résol".
  void RadicalPasseSimple(std::string& r) const override;
  // Endings in u: "résolus".
  void PasseSimple(int p, std::string& r) const override;
  // "résolu".
  void ParticipePasse(std::string& r) const override;
};

// suivre, poursuivre: je suis, nous suivons, je suivis; suivi.
class TVsuivre : public TVsst {
 public:
  using TVsst::TVsst;
  // "sui" for je, tu, il; "suiv" for nous, vous, ils.
  void RadicalPresent(int p, std::string& r) const override;
};

// vivre, revivre, survivre: je vis, nous vivons, je vécus; vécu.
class TVvivre : public TVsuivre {
 public:
  using TVsuivre::TVsuivre;
  // "véc".
  void RadicalPasseSimple(std::string& r) const override;
  // Endings in u, without Joindre: "vécus", "vécûmes".
  void PasseSimple(int p, std::string& r) const override;
  // "vécu".
  void ParticipePasse(std::string& r) const override;
};

// vaincre, convaincre: je vaincs, il vainc, nous vainquons, je vainquis; vainu.
class TVvaincre : public TVsst {
 public:
  using TVsst::TVsst;
  // "vainqu" for nous, vous, ils; "vainc" otherwise.
  void RadicalPresent(int p, std::string& r) const override;
  // The stem of nous: "vainquis".
  void RadicalPasseSimple(std::string& r) const override;
  // No ending for il ("vainc"); TVsst's rule for the other persons.
  void Present(int p, std::string& r) const override;
  // The infinitive less "cre", then "u": "vainu".
  void ParticipePasse(std::string& r) const override;
};

}  // namespace morvello
