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
  std::string Present(int p) const override;
  // RadicalPasseSimple() with the endings in i.
  std::string PasseSimple(int p) const override;
  // RadicalPasseSimple() + "u".
  std::string ParticipePasse() const override;
};

// prendre and its compounds: je prends, nous prenons, ils prenent, que je prenne; pris.
class TVprendre : public TVdre {
 public:
  using TVdre::TVdre;
  // "prend" for je, tu, il; "pren" for nous, vous, ils.
  std::string RadicalPresent(int p) const override;
  // "pr": "pris", "prîmes".
  std::string RadicalPasseSimple() const override;
  // On "pren", doubling the n before a silent ending: "prenne", "prenions".
  std::string SubjPresent(int p) const override;
  // The first person of the passé simple: "pris".
  std::string ParticipePasse() const override;
};

// coudre, découdre, recoudre: je couds, il coud, nous cousons, je cousis; cousu.
class TVcoudre : public TVdre {
 public:
  using TVdre::TVdre;
  // "cous" for nous, vous, ils; TVerbe's "coud" otherwise.
  std::string RadicalPresent(int p) const override;
  // The stem of nous: "cous".
  std::string RadicalPasseSimple() const override;
};

// moudre, émoudre, remoudre: il moud, nous moulons, je moulus; moulu.
class TVmoudre : public TVdre {
 public:
  using TVdre::TVdre;
  // "moul" for nous, vous, ils; TVerbe's "moud" otherwise.
  std::string RadicalPresent(int p) const override;
  // The stem of nous: "moul".
  std::string RadicalPasseSimple() const override;
  // Endings in u: "moulus", "moulûmes".
  std::string PasseSimple(int p) const override;
};

// craindre, peindre, joindre and the verbs in -indre: je peins, nous peignons; peint.
class TVindre : public TVsst {
 public:
  using TVsst::TVsst;
  // "peign" for nous, vous, ils; "pein" otherwise.
  std::string RadicalPresent(int p) const override;
  // The stem of nous: "peignis".
  std::string RadicalPasseSimple() const override;
  // The third person of the present: "peint".
  std::string ParticipePasse() const override;
};

// mettre and its compounds: je mets, il met, nous mettons, je mis; mis.
class TVmettre : public TVsst {
 public:
  using TVsst::TVsst;
  // "met" for je, tu; "me" for il; "mett" otherwise.
  std::string RadicalPresent(int p) const override;
  // "m": "mis", "mîmes".
  std::string RadicalPasseSimple() const override;
  // "mis".
  std::string ParticipePasse() const override;
};

// absoudre, dissoudre, résoudre: je résous, nous résolvons, je résolus; résolu, absolu.
class TVsoudre : public TVsst {
 public:
  using TVsst::TVsst;
  // "résolv" for nous, vous, ils; "résou" otherwise.
  std::string RadicalPresent(int p) const override;
  // "résol".
  std::string RadicalPasseSimple() const override;
  // Endings in u: "résolus".
  std::string PasseSimple(int p) const override;
  // "résolu".
  std::string ParticipePasse() const override;
};

// suivre, poursuivre: je suis, nous suivons, je suivis; suivi.
class TVsuivre : public TVsst {
 public:
  using TVsst::TVsst;
  // "sui" for je, tu, il; "suiv" for nous, vous, ils.
  std::string RadicalPresent(int p) const override;
};

// vivre, revivre, survivre: je vis, nous vivons, je vécus; vécu.
class TVvivre : public TVsuivre {
 public:
  using TVsuivre::TVsuivre;
  // "véc".
  std::string RadicalPasseSimple() const override;
  // Endings in u, without Joindre: "vécus", "vécûmes".
  std::string PasseSimple(int p) const override;
  // "vécu".
  std::string ParticipePasse() const override;
};

// vaincre, convaincre: je vaincs, il vainc, nous vainquons, je vainquis; vainu.
class TVvaincre : public TVsst {
 public:
  using TVsst::TVsst;
  // "vainqu" for nous, vous, ils; "vainc" otherwise.
  std::string RadicalPresent(int p) const override;
  // The stem of nous: "vainquis".
  std::string RadicalPasseSimple() const override;
  // No ending for il ("vainc"); TVsst's rule for the other persons.
  std::string Present(int p) const override;
  // The infinitive less "cre", then "u": "vainu".
  std::string ParticipePasse() const override;
};

}  // namespace morvello
