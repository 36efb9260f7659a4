// SPDX-License-Identifier: MIT
// Verbs in -voir and -choir.
#pragma once

#include "engine/sst.h"

namespace morvello {

// recevoir and the verbs in -cevoir: je reçois, nous recevons, ils reçoivent; reçu.
class TVcevoir : public TVsst {
 public:
  using TVsst::TVsst;
  // "reçoi" for je, tu, il; "recev" for nous, vous; "reçoiv" for ils.
  std::string RadicalPresent(int p) const override;
  // "recevr".
  std::string RadicalFutur() const override;
  // "rec", which Joindre writes "reç" before the endings in u.
  std::string RadicalPasseSimple() const override;
  // Endings in u: "reçus".
  std::string PasseSimple(int p) const override;
  // "reçu".
  std::string ParticipePasse() const override;
};

// voir, prévoir, revoir: nous voyons, ils voient; je verrai but je revoirai; vu.
class TVvoir : public TVsst {
 public:
  using TVsst::TVsst;
  // "voy" for nous, vous; "voi" otherwise.
  std::string RadicalPresent(int p) const override;
  // "verr" for "voir" alone; the whole infinitive for its compounds.
  std::string RadicalFutur() const override;
  // "v": "vis", "vîmes".
  std::string RadicalPasseSimple() const override;
  // "vu".
  std::string ParticipePasse() const override;
};

// devoir, redevoir: je dois, ils doivent; je dus; dû.
class TVdevoir : public TVsst {
 public:
  using TVsst::TVsst;
  // "doi" for je, tu, il; "dev" for nous, vous; "doiv" for ils.
  std::string RadicalPresent(int p) const override;
  // "devr".
  std::string RadicalFutur() const override;
  // "d".
  std::string RadicalPasseSimple() const override;
  // Endings in u: "dus", "dûmes".
  std::string PasseSimple(int p) const override;
  // "dû".
  std::string ParticipePasse() const override;
};

// pourvoir, dépourvoir: nous pourvoyons, je pourvoirai, je pourvus; pourvu.
class TVpourvoir : public TVsst {
 public:
  using TVsst::TVsst;
  // "pourvoy" for nous, vous; "pourvoi" otherwise.
  std::string RadicalPresent(int p) const override;
  // "pourv".
  std::string RadicalPasseSimple() const override;
  // Endings in u: "pourvus".
  std::string PasseSimple(int p) const override;
  // "pourvu".
  std::string ParticipePasse() const override;
};

// savoir: je sais, je saurai, je sus; sache, sachant; que je save.
class TVsavoir : public TVsst {
 public:
  using TVsst::TVsst;
  // "sav" for nous, vous, ils; "sai" otherwise.
  std::string RadicalPresent(int p) const override;
  // "saur".
  std::string RadicalFutur() const override;
  // "s".
  std::string RadicalPasseSimple() const override;
  // Endings in u: "sus", "sut".
  std::string PasseSimple(int p) const override;
  // "sache", "sachons", "sachez"; empty (not "erreur") for the other persons.
  std::string Imperatif(int p) const override;
  // "sachant".
  std::string ParticipePresent() const override;
  // "su".
  std::string ParticipePasse() const override;
};

// mouvoir, émouvoir, promouvoir: je meus, ils meuvent, je mouvrai; mû but ému.
class TVmouvoir : public TVsst {
 public:
  using TVsst::TVsst;
  // "meu" for je, tu, il; "mouv" for nous, vous; "meuv" otherwise.
  std::string RadicalPresent(int p) const override;
  // "mouvr".
  std::string RadicalFutur() const override;
  // "m".
  std::string RadicalPasseSimple() const override;
  // Endings in u: "mus".
  std::string PasseSimple(int p) const override;
  // "mû" for "mouvoir" alone; "ému", "se mu" for the others.
  std::string ParticipePasse() const override;
};

// pleuvoir, repleuvoir, in the third persons only: il pleut, il plut; il pleuvoira.
class TVpleuvoir : public TVsst {
 public:
  using TVsst::TVsst;
  // "pl".
  std::string RadicalPasseSimple() const override;
  // "pleut", "pleuvent"; empty for the other persons.
  std::string Present(int p) const override;
  // "plut", "plurent"; empty for the other persons.
  std::string PasseSimple(int p) const override;
  // "pleuve", "pleuvent"; empty for the other persons.
  std::string SubjPresent(int p) const override;
  // "plu".
  std::string ParticipePasse() const override;
};

// choir, déchoir, échoir: je chois, ils choient, il chut; chu; nous déchoyons.
class TVchoir : public TVsst {
 public:
  using TVsst::TVsst;
  // "choi" for every person.
  std::string RadicalPresent(int p) const override;
  // "ch".
  std::string RadicalPasseSimple() const override;
  // No nous, vous but for "déchoir" ("déchoyons", "déchoyez").
  std::string Present(int p) const override;
  // Endings in u: "chut".
  std::string PasseSimple(int p) const override;
  // Only "échoir" has one ("échoie"); empty for the others.
  std::string SubjPresent(int p) const override;
  // "chu".
  std::string ParticipePasse() const override;
};

}  // namespace morvello
