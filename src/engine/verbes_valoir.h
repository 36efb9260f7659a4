// SPDX-License-Identifier: MIT
// valoir, vouloir, pouvoir, asseoir, surseoir and their compounds.
#pragma once

#include "engine/sst.h"
#include "engine/verbes_dre.h"

namespace morvello {

// pouvoir: je peux, je pourrai, je pus, que je puisse; je pouvoais, pouvoant; pu.
class TVpouvoir : public TVsst {
 public:
  using TVsst::TVsst;
  // "pourr".
  void RadicalFutur(std::string& r) const override;
  // "p", a fixed stem.
  void RadicalPasseSimple(std::string& r) const override;
  // From the table "peux" ... "peuvent".
  void Present(int p, std::string& r) const override;
  // Endings in u: "pus", "pûmes".
  void PasseSimple(int p, std::string& r) const override;
  // "puisse", "puissions".
  void SubjPresent(int p, std::string& r) const override;
  // "pu".
  void ParticipePasse(std::string& r) const override;
};

// Base of valoir and vouloir, never made itself: je vaux, tu veux, il vaut; je valus.
class TVxxt : public TVsst {
 public:
  using TVsst::TVsst;
  // The infinitive less "oir": "val", "voul".
  void RadicalPasseSimple(std::string& r) const override;
  // "x" for je and tu; TVsst's rule for the other persons.
  void Present(int p, std::string& r) const override;
  // Endings in u: "valus", "voulûmes".
  void PasseSimple(int p, std::string& r) const override;
};

// valoir, prévaloir, équivaloir, revaloir: je vaux, je vaudrai, que je vale; valu.
class TVvaloir : public TVxxt {
 public:
  using TVxxt::TVxxt;
  // "val" for nous, vous, ils; "vau" otherwise.
  void RadicalPresent(int p, std::string& r) const override;
  // "vaudr".
  void RadicalFutur(std::string& r) const override;
  // "valu".
  void ParticipePasse(std::string& r) const override;
};

// vouloir: je veux, ils veulent, je voudrai, que je veuille; voulu.
class TVvouloir : public TVxxt {
 public:
  using TVxxt::TVxxt;
  // "veu" for je, tu, il; "voul" for nous, vous; "veul" for ils.
  void RadicalPresent(int p, std::string& r) const override;
  // "voudr".
  void RadicalFutur(std::string& r) const override;
  // "veuille", "voulions": fixed stems.
  void SubjPresent(int p, std::string& r) const override;
  // "voulu".
  void ParticipePasse(std::string& r) const override;
};

// asseoir, rasseoir, s'asseoir: j'assieds, nous asseyons, j'asseoirai; assis.
class TVasseoir : public TVdre {
 public:
  using TVdre::TVdre;
  // "assey" for nous, vous, ils; "assie" otherwise.
  void RadicalPresent(int p, std::string& r) const override;
  // "ass": "assis", "assîmes".
  void RadicalPasseSimple(std::string& r) const override;
  // "ds", "ds", "d" for je, tu, il; TVdre's rule for the other persons.
  void Present(int p, std::string& r) const override;
  // "assis".
  void ParticipePasse(std::string& r) const override;
};

// surseoir: je sursois, nous sursoyons, je surseoirai, je sursis; sursis.
class TVsurseoir : public TVsst {
 public:
  using TVsst::TVsst;
  // "sursoy" for nous, vous; "sursoi" otherwise.
  void RadicalPresent(int p, std::string& r) const override;
  // "surs".
  void RadicalPasseSimple(std::string& r) const override;
  // The first person of the passé simple: "sursis".
  void ParticipePasse(std::string& r) const override;
};

}  // namespace morvello
