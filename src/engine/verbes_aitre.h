// SPDX-License-Identifier: MIT
// Verbs in -aître, -oître, -oire, -ore and -ure.
#pragma once

#include "engine/sst.h"

namespace morvello {

// paraître, apparaître, disparaître: il paraît, nous paraissons; je parus; paru.
class TVaitre : public TVsst {
 public:
  using TVsst::TVsst;
  // "parai" for je and tu, "paraî" for il, "paraiss" otherwise.
  void RadicalPresent(int p, std::string& r) const override;
  // The infinitive less five letters ("par").
  void RadicalPasseSimple(std::string& r) const override;
  // RadicalPasseSimple() with the endings in u; empty outside je..ils.
  void PasseSimple(int p, std::string& r) const override;
  // RadicalPasseSimple() + "u".
  void ParticipePasse(std::string& r) const override;
};

// naître, renaître, and connaître with them: je naquis, connaquis; né, conné.
class TVnaitre : public TVaitre {
 public:
  using TVaitre::TVaitre;
  // As TVaitre's: "nai", "naî", "naiss".
  void RadicalPresent(int p, std::string& r) const override;
  // The infinitive less four letters + "qu" ("naqu").
  void RadicalPasseSimple(std::string& r) const override;
  // RadicalPasseSimple() with the endings in i, without Joindre; empty outside je..ils.
  void PasseSimple(int p, std::string& r) const override;
  // The infinitive less five letters + "é" ("né").
  void ParticipePasse(std::string& r) const override;
};

// paître, repaître: il paît; no passé simple nor participle for "paître"; repu.
class TVpaitre : public TVaitre {
 public:
  using TVaitre::TVaitre;
  // TVaitre's: the infinitive less five letters ("rep").
  void RadicalPasseSimple(std::string& r) const override;
  // Empty for exactly "paître"; else the endings in u without Joindre.
  void PasseSimple(int p, std::string& r) const override;
  // Empty for exactly "paître"; else RadicalPasseSimple() + "u".
  void ParticipePasse(std::string& r) const override;
};

// boire, reboire: nous buvons, ils boivent, que je boive; je bus; bu.
class TVboire : public TVsst {
 public:
  using TVsst::TVsst;
  // "boi" for je, tu, il; "buv" for nous, vous; "boiv" for ils; empty otherwise.
  void RadicalPresent(int p, std::string& r) const override;
  // The infinitive less four letters ("b").
  void RadicalPasseSimple(std::string& r) const override;
  // RadicalPasseSimple() with the endings in u; empty outside je..ils.
  void PasseSimple(int p, std::string& r) const override;
  // RadicalPresent(4) for nous and vous, TVerbe's rule otherwise (boive, buvions).
  void SubjPresent(int p, std::string& r) const override;
  // RadicalPasseSimple() + "u".
  void ParticipePasse(std::string& r) const override;
};

// clore, éclore, enclore: il clôt, ils closent; no nous closons but for "enclore"; clos.
class TVclore : public TVsst {
 public:
  using TVsst::TVsst;
  // "clo", "clô", "clos"; empty for nous and vous but of exactly "enclore".
  void RadicalPresent(int p, std::string& r) const override;
  // Empty where RadicalPresent(p) is; TVsst's rule otherwise.
  void Present(int p, std::string& r) const override;
  // Always empty: the verb has no passé simple.
  void PasseSimple(int p, std::string& r) const override;
  // The infinitive less two letters + "s" ("clos").
  void ParticipePasse(std::string& r) const override;
};

// conclure, exclure, inclure: nous concluons; je conclus; conclu, inclu.
class TVclure : public TVsst {
 public:
  using TVsst::TVsst;
  // The infinitive less three letters ("concl").
  void RadicalPasseSimple(std::string& r) const override;
  // RadicalPasseSimple() with the endings in u; empty outside je..ils.
  void PasseSimple(int p, std::string& r) const override;
  // RadicalPasseSimple() + "u".
  void ParticipePasse(std::string& r) const override;
};

// croire, accroire: il croit, nous croyons; je crus; cru.
class TVcroire : public TVsst {
 public:
  using TVsst::TVsst;
  // "croy" for nous and vous, "croi" otherwise.
  void RadicalPresent(int p, std::string& r) const override;
  // The infinitive less four letters ("cr").
  void RadicalPasseSimple(std::string& r) const override;
  // RadicalPasseSimple() with the endings in u; empty outside je..ils.
  void PasseSimple(int p, std::string& r) const override;
  // RadicalPasseSimple() + "u".
  void ParticipePasse(std::string& r) const override;
};

// croître, accroître, décroître: je croîs, nous croissons; je crûs; crû, accrû.
class TVcroitre : public TVsst {
 public:
  using TVsst::TVsst;
  // "croiss" from nous on, "croî" otherwise.
  void RadicalPresent(int p, std::string& r) const override;
  // The infinitive less five letters + "û" ("crû").
  void RadicalPasseSimple(std::string& r) const override;
  // "crû" + "s", "s", "t", "mes", "tes", "rent"; empty outside je..ils.
  void PasseSimple(int p, std::string& r) const override;
  // RadicalPasseSimple() itself ("crû").
  void ParticipePasse(std::string& r) const override;
};

}  // namespace morvello
