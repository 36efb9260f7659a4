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
  void RadicalPresent(int p, std::string& r) const override;
  // "recevr".
  void RadicalFutur(std::string& r) const override;
  // "rec", which Joindre writes "reç" before the endings in u.
  void RadicalPasseSimple(std::string& r) const override;
  // Endings in u: "reçus".
  void PasseSimple(int p, std::string& r) const override;
  // "reçu".
  void ParticipePasse(std::string& r) const override;
};

// voir, prévoir, revoir: nous voyons, ils voient; je verrai but je revoirai; vu.
class TVvoir : public TVsst {
 public:
  using TVsst::TVsst;
  // "voy" for nous, vous; "voi" otherwise.
  void RadicalPresent(int p, std::string& r) const override;
  // "verr" for "voir" alone; the whole infinitive for its compounds.
  void RadicalFutur(std::string& r) const override;
  // "v": "vis", "vîmes".
  void RadicalPasseSimple(std::string& r) const override;
  // "vu".
  void ParticipePasse(std::string& r) const override;
};

// devoir, redevoir: je dois, ils doivent; je dus; dû.
class TVdevoir : public TVsst {
 public:
  using TVsst::TVsst;
  // "doi" for je, tu, il; "dev" for nous, vous; "doiv" for ils.
  void RadicalPresent(int p, std::string& r) const override;
  // "devr".
  void RadicalFutur(std::string& r) const override;
  // "d".
  void RadicalPasseSimple(std::string& r) const override;
  // Endings in u: "dus", "dûmes".
  void PasseSimple(int p, std::string& r) const override;
  // "dû".
  void ParticipePasse(std::string& r) const override;
};

// pourvoir, dépourvoir: nous pourvoyons, je pourvoirai, je pourvus; pourvu.
class TVpourvoir : public TVsst {
 public:
  using TVsst::TVsst;
  // "pourvoy" for nous, vous; "pourvoi" otherwise.
  void RadicalPresent(int p, std::string& r) const override;
  // "pourv".
  void RadicalPasseSimple(std::string& r) const override;
  // Endings in u: "pourvus".
  void PasseSimple(int p, std::string& r) const override;
  // "pourvu".
  void ParticipePasse(std::string& r) const override;
};

// savoir: je sais, je saurai, je sus; sache, sachant; que je save.
class TVsavoir : public TVsst {
 public:
  using TVsst::TVsst;
  // "sav" for nous, vous, ils; "sai" otherwise.
  void RadicalPresent(int p, std::string& r) const override;
  // "saur".
  void RadicalFutur(std::string& r) const override;
  // "s".
  void RadicalPasseSimple(std::string& r) const override;
  // Endings in u: "sus", "sut".
  void PasseSimple(int p, std::string& r) const override;
  // "sache", "sachons", "sachez"; empty (not "erreur") for the other persons.
  void Imperatif(int p, std::string& r) const override;
  // "sachant".
  void ParticipePresent(std::string& r) const override;
  // "su".
  void ParticipePasse(std::string& r) const override;
};

// mouvoir, émouvoir, promouvoir: je meus, ils meuvent, je mouvrai; mû but ému.
class TVmouvoir : public TVsst {
 public:
  using TVsst::TVsst;
  // "meu" for je, tu, il; "mouv" for nous, vous; "meuv" otherwise.
  void RadicalPresent(int p, std::string& r) const override;
  // "mouvr".
  void RadicalFutur(std::string& r) const override;
  // "m".
  void RadicalPasseSimple(std::string& r) const override;
  // Endings in u: "mus".
  void PasseSimple(int p, std::string& r) const override;
  // "mû" for "mouvoir" alone; "ému", "se mu" for the others.
  void ParticipePasse(std::string& r) const override;
};

// pleuvoir, repleuvoir, in the third persons only: il pleut, il plut; il pleuvoira.
class TVpleuvoir : public TVsst {
 public:
  using TVsst::TVsst;
  // "pl".
  void RadicalPasseSimple(std::string& r) const override;
  // "pleut", "pleuvent"; empty for the other persons.
  void Present(int p, std::string& r) const override;
  // "plut", "plurent"; empty for the other persons.
  void PasseSimple(int p, std::string& r) const override;
  // "pleuve", "pleuvent"; empty for the other persons.
  void SubjPresent(int p, std::string& r) const override;
  // "plu".
  void ParticipePasse(std::string& r) const override;
};

// choir, déchoir, échoir: je chois, ils choient, il chut; chu; nous déchoyons.
class TVchoir : public TVsst {
 public:
  using TVsst::TVsst;
  // "choi" for every person.
  void RadicalPresent(int p, std::string& r) const override;
  // "ch".
  void RadicalPasseSimple(std::string& r) const override;
  // No nous, vous but for "déchoir" ("déchoyons", "déchoyez").
  void Present(int p, std::string& r) const override;
  // Endings in u: "chut".
  void PasseSimple(int p, std::string& r) const override;
  // Only "échoir" has one ("échoie"); empty for the others.
  void SubjPresent(int p, std::string& r) const override;
  // "chu".
  void ParticipePasse(std::string& r) const override;
};

}  // namespace morvello
