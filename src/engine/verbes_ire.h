// SPDX-License-Identifier: MIT
// Verbs in -ire and -aire.
#pragma once

#include "engine/sst.h"

namespace morvello {

// lire, élire, relire: je lis, nous lisons; je lus; lu.
class TVlire : public TVsst {
 public:
  using TVsst::TVsst;
  // The infinitive less two letters, then "s" from nous on ("li", "lis").
  void RadicalPresent(int p, std::string& r) const override;
  // The infinitive less three letters ("l").
  void RadicalPasseSimple(std::string& r) const override;
  // RadicalPasseSimple() with the endings in u.
  void PasseSimple(int p, std::string& r) const override;
  // RadicalPasseSimple() + "u".
  void ParticipePasse(std::string& r) const override;
};

// "taire" alone: je tais, nous taisons; je tus, nous tûmes; tu.
class TVtaire : public TVlire {
 public:
  using TVlire::TVlire;
  // The infinitive less four letters ("t").
  void RadicalPasseSimple(std::string& r) const override;
  // RadicalPasseSimple() with the endings in u, without Joindre.
  void PasseSimple(int p, std::string& r) const override;
};

// dire and its compounds: vous dites, but vous redisez, interdisez; dit.
class TVdire : public TVsst {
 public:
  using TVsst::TVsst;
  // The infinitive less two letters, then "s" but for je, tu, il ("di", "dis").
  void RadicalPresent(int p, std::string& r) const override;
  // The infinitive less three letters ("d").
  void RadicalPasseSimple(std::string& r) const override;
  // "dites" for vous of exactly "dire"; TVsst's rule otherwise.
  void Present(int p, std::string& r) const override;
  // The infinitive less two letters + "t" ("dit").
  void ParticipePasse(std::string& r) const override;
};

// écrire, décrire, inscrire, souscrire: nous écrivons, j'écrivis; écrit.
class TVecrire : public TVsst {
 public:
  using TVsst::TVsst;
  // The infinitive less two letters, then "v" from nous on ("écri", "écriv").
  void RadicalPresent(int p, std::string& r) const override;
  // RadicalPresent(4) ("écriv").
  void RadicalPasseSimple(std::string& r) const override;
  // The infinitive less two letters + "t" ("écrit").
  void ParticipePasse(std::string& r) const override;
};

// faire, défaire, satisfaire: vous faites, ils font, je ferai, que je fasse.
class TVfaire : public TVsst {
 public:
  using TVsst::TVsst;
  // The infinitive less two letters, then "s" from nous on ("fai", "fais").
  void RadicalPresent(int p, std::string& r) const override;
  // The infinitive less four letters + "er" ("fer").
  void RadicalFutur(std::string& r) const override;
  // The infinitive less four letters ("f").
  void RadicalPasseSimple(std::string& r) const override;
  // "faites" and "font" for vous and ils; TVsst's rule otherwise.
  void Present(int p, std::string& r) const override;
  // The infinitive less three letters + "ss" + the ending ("fasse").
  void SubjPresent(int p, std::string& r) const override;
  // Present(3) ("fait").
  void ParticipePasse(std::string& r) const override;
};

// plaire, complaire, déplaire: il plaît, nous plaisons; je plus; plu.
class TVplaire : public TVsst {
 public:
  using TVsst::TVsst;
  // "plai" for je and tu, "plaî" for il, "plais" otherwise.
  void RadicalPresent(int p, std::string& r) const override;
  // The infinitive less four letters ("pl").
  void RadicalPasseSimple(std::string& r) const override;
  // RadicalPasseSimple() with the endings in u.
  void PasseSimple(int p, std::string& r) const override;
  // RadicalPasseSimple() + "u".
  void ParticipePasse(std::string& r) const override;
};

// traire, distraire, extraire: nous trayons, que je traie; no passé simple; trait.
class TVtraire : public TVsst {
 public:
  using TVsst::TVsst;
  // "tray" for nous and vous, "trai" otherwise.
  void RadicalPresent(int p, std::string& r) const override;
  // Always empty: the verb has no passé simple.
  void PasseSimple(int p, std::string& r) const override;
  // Present(3) ("trait").
  void ParticipePasse(std::string& r) const override;
};

// conduire, construire, cuire, nuire: nous conduisons, je conduisis; conduit, but lui, nui.
class TVuire : public TVsst {
 public:
  using TVsst::TVsst;
  // The infinitive less two letters, then "s" from nous on ("condui", "conduis").
  void RadicalPresent(int p, std::string& r) const override;
  // RadicalPresent(4) ("conduis").
  void RadicalPasseSimple(std::string& r) const override;
  // "lui" and "nui" for exactly "luire" and "nuire"; Present(3) otherwise.
  void ParticipePasse(std::string& r) const override;
};

// confire, déconfire, frire, circoncire: nous confisons, je confis; confit, circoncit.
class TVconfire : public TVsst {
 public:
  using TVsst::TVsst;
  // The infinitive less two letters, then "s" from nous on ("confi", "confis").
  void RadicalPresent(int p, std::string& r) const override;
  // The infinitive less three letters ("conf").
  void RadicalPasseSimple(std::string& r) const override;
  // RadicalPasseSimple() + "it".
  void ParticipePasse(std::string& r) const override;
};

// "rire" and "sourire": nous rions, je ris, nous rîmes; ri.
class TVrire : public TVsst {
 public:
  using TVsst::TVsst;
  // The infinitive less three letters ("r").
  void RadicalPasseSimple(std::string& r) const override;
};

}  // namespace morvello
