// SPDX-License-Identifier: MIT
// valoir, vouloir, pouvoir, asseoir, surseoir and their compounds.
#include "engine/classement.h"
#include "engine/sst.h"
#include "text/chaines.h"

namespace morvello {

namespace {

// Maps person to the present indicative of pouvoir.
constexpr TablePersonnes PresentPouvoir{"peux", "peux", "peut", "pouvons", "pouvez", "peuvent"};

}  // namespace

// pouvoir: je peux, je pourrai, je pus, que je puisse; je pouvoais, pouvoant; pu.
class TVpouvoir : public TVsst {
 public:
  using TVsst::TVsst;
  // "pourr".
  void RadicalFutur(std::string& r) const override { r.assign(Coupe(Infinitif, 4)).append("rr"); }
  // "p", a fixed stem.
  void RadicalPasseSimple(std::string& r) const override { r.assign(1, 'p'); }
  // From the table "peux" ... "peuvent".
  void Present(int p, std::string& r) const override { r.assign(ParPersonne(PresentPouvoir, p)); }
  // Endings in u: "pus", "pûmes".
  void PasseSimple(int p, std::string& r) const override { JointAuRadicalPasse(TermPasseU(p), r); }
  // "puisse", "puissions".
  void SubjPresent(int p, std::string& r) const override { r.assign("puiss").append(TermSubj(p)); }
  // "pu".
  void ParticipePasse(std::string& r) const override { r.assign("pu"); }
};
const ClasseVerbe classes::TVpouvoir = Decrit<morvello::TVpouvoir>("TVpouvoir");

// Base of valoir and vouloir, never made itself: je vaux, tu veux, il vaut; je valus.
class TVxxt : public TVsst {
 public:
  using TVsst::TVsst;
  // The infinitive less "oir": "val", "voul".
  void RadicalPasseSimple(std::string& r) const override { r.assign(Coupe(Infinitif, 3)); }
  // "x" for je and tu; TVsst's rule for the other persons.
  // Person 0 falls with je and tu: the blank entry of the person list shows
  // the stem and its "x".
  void Present(int p, std::string& r) const override {
    if (p <= 2) {
      RadicalPresent(p, r);
      r.append("x");
    } else {
      TVsst::Present(p, r);
    }
  }
  // Endings in u: "valus", "voulûmes".
  void PasseSimple(int p, std::string& r) const override { JointAuRadicalPasse(TermPasseU(p), r); }
};

// valoir, prévaloir, équivaloir, revaloir: je vaux, je vaudrai, que je vale; valu.
class TVvaloir : public TVxxt {
 public:
  using TVxxt::TVxxt;
  // "val" for nous, vous, ils; "vau" otherwise.
  void RadicalPresent(int p, std::string& r) const override {
    if (p >= 4) {
      r.assign(Coupe(Infinitif, 3));
    } else {
      r.assign(Coupe(Infinitif, 4)).append("u");
    }
  }
  // "vaudr".
  void RadicalFutur(std::string& r) const override { r.assign(Coupe(Infinitif, 4)).append("udr"); }
  // "valu".
  void ParticipePasse(std::string& r) const override { RadicalPasseEt("u", r); }
};
const ClasseVerbe classes::TVvaloir = Decrit<morvello::TVvaloir>("TVvaloir");

// vouloir: je veux, ils veulent, je voudrai, que je veuille; voulu.
class TVvouloir : public TVxxt {
 public:
  using TVxxt::TVxxt;
  // "veu" for je, tu, il; "voul" for nous, vous; "veul" for ils.
  void RadicalPresent(int p, std::string& r) const override {
    if (p >= 1 && p <= 3) {
      r.assign(Coupe(Infinitif, 6)).append("eu");
    } else if (p == 4 || p == 5) {
      r.assign(Coupe(Infinitif, 3));
    } else if (p == 6) {
      r.assign(Coupe(Infinitif, 6)).append("eul");
    } else {
      r.clear();
    }
  }
  // "voudr".
  void RadicalFutur(std::string& r) const override { r.assign(Coupe(Infinitif, 4)).append("dr"); }
  // "veuille", "voulions": fixed stems.
  // Only the exact word "vouloir" reaches this class, so the stems are fixed.
  void SubjPresent(int p, std::string& r) const override {
    const std::string_view terminaison = TermSubj(p);
    r.assign(terminaison.starts_with('e') ? "veuill" : "voul").append(terminaison);
  }
  // "voulu".
  void ParticipePasse(std::string& r) const override { RadicalPasseEt("u", r); }
};
const ClasseVerbe classes::TVvouloir = Decrit<morvello::TVvouloir>("TVvouloir");

// asseoir, rasseoir, s'asseoir: j'assieds, nous asseyons, j'asseoirai; assis.
class TVasseoir : public TVdre {
 public:
  using TVdre::TVdre;
  // "assey" for nous, vous, ils; "assie" otherwise.
  void RadicalPresent(int p, std::string& r) const override {
    if (p >= 4) {
      r.assign(Coupe(Infinitif, 3)).append("y");
    } else {
      r.assign(Coupe(Infinitif, 4)).append("ie");
    }
  }
  // "ass": "assis", "assîmes".
  void RadicalPasseSimple(std::string& r) const override { r.assign(Coupe(Infinitif, 4)); }
  // "ds", "ds", "d" for je, tu, il; TVdre's rule for the other persons.
  void Present(int p, std::string& r) const override {
    if (p == 1 || p == 2) {
      RadicalPresent(p, r);
      Joindre(r, "ds");
    } else if (p == 3) {
      RadicalPresent(3, r);
      Joindre(r, "d");
    } else {
      TVdre::Present(p, r);
    }
  }
  // "assis".
  // Already ending in "s", so "nous sommes assis" takes no plural "s".
  void ParticipePasse(std::string& r) const override { RadicalPasseEt("is", r); }
};
const ClasseVerbe classes::TVasseoir = Decrit<morvello::TVasseoir>("TVasseoir");

// surseoir: je sursois, nous sursoyons, je surseoirai, je sursis; sursis.
class TVsurseoir : public TVsst {
 public:
  using TVsst::TVsst;
  // "sursoy" for nous, vous; "sursoi" otherwise.
  // Only the exact word "surseoir" reaches this class, so the stem is fixed.
  void RadicalPresent(int p, std::string& r) const override {
    r.assign("surso").append(p == 4 || p == 5 ? "y" : "i");
  }
  // "surs".
  void RadicalPasseSimple(std::string& r) const override { r.assign(Coupe(Infinitif, 4)); }
  // The first person of the passé simple: "sursis".
  void ParticipePasse(std::string& r) const override { PasseSimple(1, r); }
};
const ClasseVerbe classes::TVsurseoir = Decrit<morvello::TVsurseoir>("TVsurseoir");

}  // namespace morvello
