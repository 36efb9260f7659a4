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
  std::string RadicalFutur() const override;
  // "p", a fixed stem.
  std::string RadicalPasseSimple() const override;
  // From the table "peux" ... "peuvent".
  std::string Present(int p) const override;
  // Endings in u: "pus", "pûmes".
  std::string PasseSimple(int p) const override;
  // "puisse", "puissions".
  std::string SubjPresent(int p) const override;
  // "pu".
  std::string ParticipePasse() const override;
};

// Base of valoir and vouloir, never made itself: je vaux, tu veux, il vaut; je valus.
class TVxxt : public TVsst {
 public:
  using TVsst::TVsst;
  // The infinitive less "oir": "val", "voul".
  std::string RadicalPasseSimple() const override;
  // "x" for je and tu; TVsst's rule for the other persons.
  std::string Present(int p) const override;
  // Endings in u: "valus", "voulûmes".
  std::string PasseSimple(int p) const override;
};

// valoir, prévaloir, équivaloir, revaloir: je vaux, je vaudrai, que je vale; valu.
class TVvaloir : public TVxxt {
 public:
  using TVxxt::TVxxt;
  // "val" for nous, vous, ils; "vau" otherwise.
  std::string RadicalPresent(int p) const override;
  // "vaudr".
  std::string RadicalFutur() const override;
  // "valu".
  std::string ParticipePasse() const override;
};

// vouloir: je veux, ils veulent, je voudrai, que je veuille; voulu.
class TVvouloir : public TVxxt {
 public:
  using TVxxt::TVxxt;
  // "veu" for je, tu, il; "voul" for nous, vous; "veul" for ils.
  std::string RadicalPresent(int p) const override;
  // "voudr".
  std::string RadicalFutur() const override;
  // "veuille", "voulions": fixed stems.
  std::string SubjPresent(int p) const override;
  // "voulu".
  std::string ParticipePasse() const override;
};

// asseoir, rasseoir, s'asseoir: j'assieds, nous asseyons, j'asseoirai; assis.
class TVasseoir : public TVdre {
 public:
  using TVdre::TVdre;
  // "assey" for nous, vous, ils; "assie" otherwise.
  std::string RadicalPresent(int p) const override;
  // "ass": "assis", "assîmes".
  std::string RadicalPasseSimple() const override;
  // "ds", "ds", "d" for je, tu, il; TVdre's rule for the other persons.
  std::string Present(int p) const override;
  // "assis".
  std::string ParticipePasse() const override;
};

// surseoir: je sursois, nous sursoyons, je surseoirai, je sursis; sursis.
class TVsurseoir : public TVsst {
 public:
  using TVsst::TVsst;
  // "sursoy" for nous, vous; "sursoi" otherwise.
  std::string RadicalPresent(int p) const override;
  // "surs".
  std::string RadicalPasseSimple() const override;
  // The first person of the passé simple: "sursis".
  std::string ParticipePasse() const override;
};

}  // namespace morvello
