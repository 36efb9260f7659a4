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
  std::string RadicalPresent(int p) const override;
  // The infinitive less three letters ("l").
  std::string RadicalPasseSimple() const override;
  // RadicalPasseSimple() with the endings in u.
  std::string PasseSimple(int p) const override;
  // RadicalPasseSimple() + "u".
  std::string ParticipePasse() const override;
};

// "taire" alone: je tais, nous taisons; je tus, nous tûmes; tu.
class TVtaire : public TVlire {
 public:
  using TVlire::TVlire;
  // The infinitive less four letters ("t").
  std::string RadicalPasseSimple() const override;
  // RadicalPasseSimple() with the endings in u, without Joindre.
  std::string PasseSimple(int p) const override;
};

// dire and its compounds: vous dites, but vous redisez, interdisez; dit.
class TVdire : public TVsst {
 public:
  using TVsst::TVsst;
  // The infinitive less two letters, then "s" but for je, tu, il ("di", "dis").
  std::string RadicalPresent(int p) const override;
  // The infinitive less three letters ("d").
  std::string RadicalPasseSimple() const override;
  // "dites" for vous of exactly "dire"; TVsst's rule otherwise.
  std::string Present(int p) const override;
  // The infinitive less two letters + "t" ("dit").
  std::string ParticipePasse() const override;
};

// écrire, décrire, inscrire, souscrire: nous écrivons, j'écrivis; écrit.
class TVecrire : public TVsst {
 public:
  using TVsst::TVsst;
  // The infinitive less two letters, then "v" from nous on ("écri", "écriv").
  std::string RadicalPresent(int p) const override;
  // RadicalPresent(4) ("écriv").
  std::string RadicalPasseSimple() const override;
  // The infinitive less two letters + "t" ("écrit").
  std::string ParticipePasse() const override;
};

// faire, défaire, satisfaire: vous faites, ils font, je ferai, que je fasse.
class TVfaire : public TVsst {
 public:
  using TVsst::TVsst;
  // The infinitive less two letters, then "s" from nous on ("fai", "fais").
  std::string RadicalPresent(int p) const override;
  // The infinitive less four letters + "er" ("fer").
  std::string RadicalFutur() const override;
  // The infinitive less four letters ("f").
  std::string RadicalPasseSimple() const override;
  // "faites" and "font" for vous and ils; TVsst's rule otherwise.
  std::string Present(int p) const override;
  // The infinitive less three letters + "ss" + the ending ("fasse").
  std::string SubjPresent(int p) const override;
  // Present(3) ("fait").
  std::string ParticipePasse() const override;
};

// plaire, complaire, déplaire: il plaît, nous plaisons; je plus; plu.
class TVplaire : public TVsst {
 public:
  using TVsst::TVsst;
  // "plai" for je and tu, "plaî" for il, "plais" otherwise.
  std::string RadicalPresent(int p) const override;
  // The infinitive less four letters ("pl").
  std::string RadicalPasseSimple() const override;
  // RadicalPasseSimple() with the endings in u.
  std::string PasseSimple(int p) const override;
  // RadicalPasseSimple() + "u".
  std::string ParticipePasse() const override;
};

// traire, distraire, extraire: nous trayons, que je traie; no passé simple; trait.
class TVtraire : public TVsst {
 public:
  using TVsst::TVsst;
  // "tray" for nous and vous, "trai" otherwise.
  std::string RadicalPresent(int p) const override;
  // Always empty: the verb has no passé simple.
  std::string PasseSimple(int p) const override;
  // Present(3) ("trait").
  std::string ParticipePasse() const override;
};

// conduire, construire, cuire, nuire: nous conduisons, je conduisis; conduit, but lui, nui.
class TVuire : public TVsst {
 public:
  using TVsst::TVsst;
  // The infinitive less two letters, then "s" from nous on ("condui", "conduis").
  std::string RadicalPresent(int p) const override;
  // RadicalPresent(4) ("conduis").
  std::string RadicalPasseSimple() const override;
  // "lui" and "nui" for exactly "luire" and "nuire"; Present(3) otherwise.
  std::string ParticipePasse() const override;
};

// confire, déconfire, frire, circoncire: nous confisons, je confis; confit, circoncit.
class TVconfire : public TVsst {
 public:
  using TVsst::TVsst;
  // The infinitive less two letters, then "s" from nous on ("confi", "confis").
  std::string RadicalPresent(int p) const override;
  // The infinitive less three letters ("conf").
  std::string RadicalPasseSimple() const override;
  // RadicalPasseSimple() + "it".
  std::string ParticipePasse() const override;
};

// "rire" and "sourire": nous rions, je ris, nous rîmes; ri.
class TVrire : public TVsst {
 public:
  using TVsst::TVsst;
  // The infinitive less three letters ("r").
  std::string RadicalPasseSimple() const override;
};

}  // namespace morvello
