// SPDX-License-Identifier: MIT
// Verbs in -voir and -choir.
#include "engine/classement.h"
#include "engine/sst.h"
#include "text/chaines.h"

namespace morvello {

namespace {

// Maps person to the imperative ending of savoir after "sach" ("" when none).
constexpr TablePersonnes TermImperatifSavoir{"", "e", "", "ons", "ez", ""};

}  // namespace

// recevoir and the verbs in -cevoir: je reçois, nous recevons, ils reçoivent; reçu.
class TVcevoir : public TVsst {
 public:
  using TVsst::TVsst;
  // "reçoi" for je, tu, il; "recev" for nous, vous; "reçoiv" for ils.
  void RadicalPresent(int p, std::string& r) const override {
    if (p >= 1 && p <= 3) {
      r.assign(Coupe(Infinitif, 6)).append("çoi");
    } else if (p == 4 || p == 5) {
      r.assign(Coupe(Infinitif, 3));
    } else if (p == 6) {
      r.assign(Coupe(Infinitif, 6)).append("çoiv");
    } else {
      r.clear();
    }
  }
  // "recevr".
  void RadicalFutur(std::string& r) const override { r.assign(Coupe(Infinitif, 3)).append("r"); }
  // "rec", which Joindre writes "reç" before the endings in u.
  void RadicalPasseSimple(std::string& r) const override {
    r.assign(Coupe(Infinitif, 6)).append("c");
  }
  // Endings in u: "reçus".
  void PasseSimple(int p, std::string& r) const override { JointAuRadicalPasse(TermPasseU(p), r); }
  // "reçu".
  // Through Joindre so that the c of the stem becomes ç before the u.
  void ParticipePasse(std::string& r) const override { JointAuRadicalPasse("u", r); }
};
const ClasseVerbe classes::TVcevoir = Decrit<morvello::TVcevoir>("TVcevoir");

// voir, prévoir, revoir: nous voyons, ils voient; je verrai but je revoirai; vu.
class TVvoir : public TVsst {
 public:
  using TVsst::TVsst;
  // "voy" for nous, vous; "voi" otherwise.
  void RadicalPresent(int p, std::string& r) const override {
    if (p == 4 || p == 5) {
      r.assign(Coupe(Infinitif, 2)).append("y");
    } else {
      r.assign(Coupe(Infinitif, 1));
    }
  }
  // "verr" for "voir" alone; the whole infinitive for its compounds.
  // Only the simple verb has the stem "verr": the whole text is compared, so
  // "revoir" and "prévoir" keep their infinitive ("revoirai").
  void RadicalFutur(std::string& r) const override {
    if (Infinitif == "voir") {
      r.assign("verr");
    } else {
      r.assign(Infinitif);
    }
  }
  // "v": "vis", "vîmes".
  void RadicalPasseSimple(std::string& r) const override { r.assign(Coupe(Infinitif, 3)); }
  // "vu".
  void ParticipePasse(std::string& r) const override { RadicalPasseEt("u", r); }
};
const ClasseVerbe classes::TVvoir = Decrit<morvello::TVvoir>("TVvoir");

// devoir, redevoir: je dois, ils doivent; je dus; dû.
class TVdevoir : public TVsst {
 public:
  using TVsst::TVsst;
  // "doi" for je, tu, il; "dev" for nous, vous; "doiv" for ils.
  void RadicalPresent(int p, std::string& r) const override {
    if (p >= 1 && p <= 3) {
      r.assign(Coupe(Infinitif, 5)).append("oi");
    } else if (p == 4 || p == 5) {
      r.assign(Coupe(Infinitif, 3));
    } else if (p == 6) {
      r.assign(Coupe(Infinitif, 5)).append("oiv");
    } else {
      r.clear();
    }
  }
  // "devr".
  void RadicalFutur(std::string& r) const override { r.assign(Coupe(Infinitif, 3)).append("r"); }
  // "d".
  void RadicalPasseSimple(std::string& r) const override { r.assign(Coupe(Infinitif, 5)); }
  // Endings in u: "dus", "dûmes".
  void PasseSimple(int p, std::string& r) const override { JointAuRadicalPasse(TermPasseU(p), r); }
  // "dû".
  void ParticipePasse(std::string& r) const override { RadicalPasseEt("û", r); }
};
const ClasseVerbe classes::TVdevoir = Decrit<morvello::TVdevoir>("TVdevoir");

// pourvoir, dépourvoir: nous pourvoyons, je pourvoirai, je pourvus; pourvu.
class TVpourvoir : public TVsst {
 public:
  using TVsst::TVsst;
  // "pourvoy" for nous, vous; "pourvoi" otherwise.
  void RadicalPresent(int p, std::string& r) const override {
    if (p == 4 || p == 5) {
      r.assign(Coupe(Infinitif, 2)).append("y");
    } else {
      r.assign(Coupe(Infinitif, 1));
    }
  }
  // "pourv".
  void RadicalPasseSimple(std::string& r) const override { r.assign(Coupe(Infinitif, 3)); }
  // Endings in u: "pourvus".
  void PasseSimple(int p, std::string& r) const override { JointAuRadicalPasse(TermPasseU(p), r); }
  // "pourvu".
  void ParticipePasse(std::string& r) const override { RadicalPasseEt("u", r); }
};
const ClasseVerbe classes::TVpourvoir = Decrit<morvello::TVpourvoir>("TVpourvoir");

// savoir: je sais, je saurai, je sus; sache, sachant; que je save.
class TVsavoir : public TVsst {
 public:
  using TVsst::TVsst;
  // "sav" for nous, vous, ils; "sai" otherwise.
  // The present subjunctive is TVerbe's on the stem of ils ("save"), not on
  // the stem "sach" of the imperative and the present participle.
  void RadicalPresent(int p, std::string& r) const override {
    if (p >= 4) {
      r.assign(Coupe(Infinitif, 3));
    } else {
      r.assign(Coupe(Infinitif, 4)).append("i");
    }
  }
  // "saur".
  void RadicalFutur(std::string& r) const override { r.assign(Coupe(Infinitif, 4)).append("ur"); }
  // "s".
  void RadicalPasseSimple(std::string& r) const override { r.assign(Coupe(Infinitif, 5)); }
  // Endings in u: "sus", "sut".
  void PasseSimple(int p, std::string& r) const override { JointAuRadicalPasse(TermPasseU(p), r); }
  // "sache", "sachons", "sachez"; empty (not "erreur") for the other persons.
  void Imperatif(int p, std::string& r) const override {
    const std::string_view terminaison = ParPersonne(TermImperatifSavoir, p);
    if (terminaison.empty()) {
      r.clear();
      return;
    }
    r.assign(Coupe(Infinitif, 4)).append("ch").append(terminaison);
  }
  // "sachant".
  void ParticipePresent(std::string& r) const override {
    r.assign(Coupe(Infinitif, 4)).append("chant");
  }
  // "su".
  void ParticipePasse(std::string& r) const override { RadicalPasseEt("u", r); }
};
const ClasseVerbe classes::TVsavoir = Decrit<morvello::TVsavoir>("TVsavoir");

// mouvoir, émouvoir, promouvoir: je meus, ils meuvent, je mouvrai; mû but ému.
class TVmouvoir : public TVsst {
 public:
  using TVsst::TVsst;
  // "meu" for je, tu, il; "mouv" for nous, vous; "meuv" otherwise.
  void RadicalPresent(int p, std::string& r) const override {
    if (p >= 1 && p <= 3) {
      r.assign(Coupe(Infinitif, 6)).append("eu");
    } else if (p == 4 || p == 5) {
      r.assign(Coupe(Infinitif, 3));
    } else {
      r.assign(Coupe(Infinitif, 6)).append("euv");
    }
  }
  // "mouvr".
  void RadicalFutur(std::string& r) const override { r.assign(Coupe(Infinitif, 3)).append("r"); }
  // "m".
  void RadicalPasseSimple(std::string& r) const override { r.assign(Coupe(Infinitif, 6)); }
  // Endings in u: "mus".
  void PasseSimple(int p, std::string& r) const override { JointAuRadicalPasse(TermPasseU(p), r); }
  // "mû" for "mouvoir" alone; "ému", "se mu" for the others.
  // The circumflex only on the simple verb as typed: "ému", and "se mu" for
  // the reflexive, whose text is not "mouvoir".
  void ParticipePasse(std::string& r) const override {
    if (Infinitif == "mouvoir") {
      r.assign("mû");
      return;
    }
    RadicalPasseSimple(r);
    r.append("u");
  }
};
const ClasseVerbe classes::TVmouvoir = Decrit<morvello::TVmouvoir>("TVmouvoir");

// pleuvoir, repleuvoir, in the third persons only: il pleut, il plut; il pleuvoira.
class TVpleuvoir : public TVsst {
 public:
  using TVsst::TVsst;
  // "pl".
  void RadicalPasseSimple(std::string& r) const override { r.assign(Coupe(Infinitif, 6)); }
  // "pleut", "pleuvent"; empty for the other persons.
  // An impersonal verb: only il and ils have a present, a passé simple and a
  // present subjunctive. The other tenses are inherited for every person.
  void Present(int p, std::string& r) const override {
    if (p == 3) {
      r.assign(Coupe(Infinitif, 4)).append("t");
    } else if (p == 6) {
      r.assign(Coupe(Infinitif, 3)).append("ent");
    } else {
      r.clear();
    }
  }
  // "plut", "plurent"; empty for the other persons.
  void PasseSimple(int p, std::string& r) const override {
    if (p == 3 || p == 6) {
      RadicalPasseSimple(r);
      Joindre(r, TermPasseU(p));
    } else {
      r.clear();
    }
  }
  // "pleuve", "pleuvent"; empty for the other persons.
  void SubjPresent(int p, std::string& r) const override {
    if (p == 3 || p == 6) {
      r.assign(Coupe(Infinitif, 3)).append(TermSubj(p));
    } else {
      r.clear();
    }
  }
  // "plu".
  void ParticipePasse(std::string& r) const override { RadicalPasseEt("u", r); }
};
const ClasseVerbe classes::TVpleuvoir = Decrit<morvello::TVpleuvoir>("TVpleuvoir");

// choir, déchoir, échoir: je chois, ils choient, il chut; chu; nous déchoyons.
class TVchoir : public TVsst {
 public:
  using TVsst::TVsst;
  // "choi" for every person.
  void RadicalPresent(int /*p*/, std::string& r) const override { r.assign(Coupe(Infinitif, 1)); }
  // "ch".
  void RadicalPasseSimple(std::string& r) const override { r.assign(Coupe(Infinitif, 3)); }
  // No nous, vous but for "déchoir" ("déchoyons", "déchoyez").
  // choir and échoir lack nous and vous in the present; of the three, only
  // "déchoir", compared as a whole text, has them.
  void Present(int p, std::string& r) const override {
    if (p == 4 || p == 5) {
      if (Infinitif != "déchoir") {
        r.clear();
        return;
      }
      r.assign(Coupe(Infinitif, 2)).append(p == 4 ? "yons" : "yez");
      return;
    }
    TVsst::Present(p, r);
  }
  // Endings in u: "chut".
  void PasseSimple(int p, std::string& r) const override { JointAuRadicalPasse(TermPasseU(p), r); }
  // Only "échoir" has one ("échoie"); empty for the others.
  // Only "échoir", compared as a whole text, has a present subjunctive.
  void SubjPresent(int p, std::string& r) const override {
    if (Infinitif == "échoir") {
      TVerbe::SubjPresent(p, r);
    } else {
      r.clear();
    }
  }
  // "chu".
  void ParticipePasse(std::string& r) const override { RadicalPasseEt("u", r); }
};
const ClasseVerbe classes::TVchoir = Decrit<morvello::TVchoir>("TVchoir");

}  // namespace morvello
