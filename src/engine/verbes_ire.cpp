// SPDX-License-Identifier: MIT
// Verbs in -ire and -aire.
#include "engine/classement.h"
#include "engine/sst.h"
#include "text/chaines.h"

namespace morvello {

namespace {

// `radical` in `r`, with `ajout` appended for nous, vous and ils: the plural
// persons of these verbs take an extra consonant (lisons, écrivons).
void AuPluriel(std::string_view radical, int p, std::string_view ajout, std::string& r) {
  r.assign(radical);
  if (p >= 4) r.append(ajout);
}

}  // namespace

// lire, élire, relire: je lis, nous lisons; je lus; lu.
class TVlire : public TVsst {
 public:
  using TVsst::TVsst;
  // The infinitive less two letters, then "s" from nous on ("li", "lis").
  void RadicalPresent(int p, std::string& r) const override {
    AuPluriel(Coupe(Infinitif, 2), p, "s", r);
  }
  // The infinitive less three letters ("l").
  void RadicalPasseSimple(std::string& r) const override { r.assign(Coupe(Infinitif, 3)); }
  // RadicalPasseSimple() with the endings in u.
  void PasseSimple(int p, std::string& r) const override { JointAuRadicalPasse(TermPasseU(p), r); }
  // RadicalPasseSimple() + "u".
  void ParticipePasse(std::string& r) const override { RadicalPasseEt("u", r); }
};
const ClasseVerbe classes::TVlire = Decrit<morvello::TVlire>("TVlire");

// "taire" alone: je tais, nous taisons; je tus, nous tûmes; tu.
class TVtaire : public TVlire {
 public:
  using TVlire::TVlire;
  // The infinitive less four letters ("t").
  void RadicalPasseSimple(std::string& r) const override { r.assign(Coupe(Infinitif, 4)); }
  // RadicalPasseSimple() with the endings in u, without Joindre.
  void PasseSimple(int p, std::string& r) const override { RadicalPasseEt(TermPasseU(p), r); }
};
const ClasseVerbe classes::TVtaire = Decrit<morvello::TVtaire>("TVtaire");

// dire and its compounds: vous dites, but vous redisez, interdisez; dit.
class TVdire : public TVsst {
 public:
  using TVsst::TVsst;
  // The infinitive less two letters, then "s" but for je, tu, il ("di", "dis").
  void RadicalPresent(int p, std::string& r) const override {
    r.assign(Coupe(Infinitif, 2));
    // Only je, tu and il go without the "s": the blank person takes it too.
    if (p < 1 || p > 3) r.append("s");
  }
  // The infinitive less three letters ("d").
  void RadicalPasseSimple(std::string& r) const override { r.assign(Coupe(Infinitif, 3)); }
  // "dites" for vous of exactly "dire"; TVsst's rule otherwise.
  void Present(int p, std::string& r) const override {
    // Only the simple verb has "dites"; its compounds follow the rule (redisez).
    if (p == 5 && Infinitif == "dire") {
      r.assign("dites");
    } else {
      TVsst::Present(p, r);
    }
  }
  // The infinitive less two letters + "t" ("dit").
  void ParticipePasse(std::string& r) const override { r.assign(Coupe(Infinitif, 2)).append("t"); }
};
const ClasseVerbe classes::TVdire = Decrit<morvello::TVdire>("TVdire");

// écrire, décrire, inscrire, souscrire: nous écrivons, j'écrivis; écrit.
class TVecrire : public TVsst {
 public:
  using TVsst::TVsst;
  // The infinitive less two letters, then "v" from nous on ("écri", "écriv").
  void RadicalPresent(int p, std::string& r) const override {
    AuPluriel(Coupe(Infinitif, 2), p, "v", r);
  }
  // RadicalPresent(4) ("écriv").
  void RadicalPasseSimple(std::string& r) const override { RadicalPresent(4, r); }
  // The infinitive less two letters + "t" ("écrit").
  void ParticipePasse(std::string& r) const override { r.assign(Coupe(Infinitif, 2)).append("t"); }
};
const ClasseVerbe classes::TVecrire = Decrit<morvello::TVecrire>("TVecrire");

// faire, défaire, satisfaire: vous faites, ils font, je ferai, que je fasse.
class TVfaire : public TVsst {
 public:
  using TVsst::TVsst;
  // The infinitive less two letters, then "s" from nous on ("fai", "fais").
  void RadicalPresent(int p, std::string& r) const override {
    AuPluriel(Coupe(Infinitif, 2), p, "s", r);
  }
  // The infinitive less four letters + "er" ("fer").
  void RadicalFutur(std::string& r) const override { r.assign(Coupe(Infinitif, 4)).append("er"); }
  // The infinitive less four letters ("f").
  void RadicalPasseSimple(std::string& r) const override { r.assign(Coupe(Infinitif, 4)); }
  // "faites" and "font" for vous and ils; TVsst's rule otherwise.
  void Present(int p, std::string& r) const override {
    if (p == 5) {
      r.assign(Coupe(Infinitif, 2)).append("tes");
    } else if (p == 6) {
      r.assign(Coupe(Infinitif, 4)).append("ont");
    } else {
      TVsst::Present(p, r);
    }
  }
  // The infinitive less three letters + "ss" + the ending ("fasse").
  void SubjPresent(int p, std::string& r) const override {
    r.assign(Coupe(Infinitif, 3)).append("ss").append(TermSubj(p));
  }
  // Present(3) ("fait").
  void ParticipePasse(std::string& r) const override { Present(3, r); }
};
const ClasseVerbe classes::TVfaire = Decrit<morvello::TVfaire>("TVfaire");

// plaire, complaire, déplaire: il plaît, nous plaisons; je plus; plu.
class TVplaire : public TVsst {
 public:
  using TVsst::TVsst;
  // "plai" for je and tu, "plaî" for il, "plais" otherwise.
  void RadicalPresent(int p, std::string& r) const override {
    if (p == 1 || p == 2) {
      r.assign(Coupe(Infinitif, 2));
    } else if (p == 3) {
      // The circumflex stays before the "t" of il plaît.
      r.assign(Coupe(Infinitif, 3)).append("î");
    } else {
      r.assign(Coupe(Infinitif, 2)).append("s");
    }
  }
  // The infinitive less four letters ("pl").
  void RadicalPasseSimple(std::string& r) const override { r.assign(Coupe(Infinitif, 4)); }
  // RadicalPasseSimple() with the endings in u.
  void PasseSimple(int p, std::string& r) const override { JointAuRadicalPasse(TermPasseU(p), r); }
  // RadicalPasseSimple() + "u".
  void ParticipePasse(std::string& r) const override { RadicalPasseEt("u", r); }
};
const ClasseVerbe classes::TVplaire = Decrit<morvello::TVplaire>("TVplaire");

// traire, distraire, extraire: nous trayons, que je traie; no passé simple; trait.
class TVtraire : public TVsst {
 public:
  using TVsst::TVsst;
  // "tray" for nous and vous, "trai" otherwise.
  void RadicalPresent(int p, std::string& r) const override {
    if (p == 4 || p == 5) {
      r.assign(Coupe(Infinitif, 3)).append("y");
    } else {
      r.assign(Coupe(Infinitif, 2));
    }
  }
  // Always empty: the verb has no passé simple.
  void PasseSimple(int /*p*/, std::string& r) const override { r.clear(); }
  // Present(3) ("trait").
  void ParticipePasse(std::string& r) const override { Present(3, r); }
};
const ClasseVerbe classes::TVtraire = Decrit<morvello::TVtraire>("TVtraire");

// conduire, construire, cuire, nuire: nous conduisons, je conduisis; conduit, but lui, nui.
class TVuire : public TVsst {
 public:
  using TVsst::TVsst;
  // The infinitive less two letters, then "s" from nous on ("condui", "conduis").
  void RadicalPresent(int p, std::string& r) const override {
    AuPluriel(Coupe(Infinitif, 2), p, "s", r);
  }
  // RadicalPresent(4) ("conduis").
  void RadicalPasseSimple(std::string& r) const override { RadicalPresent(4, r); }
  // "lui" and "nui" for exactly "luire" and "nuire"; Present(3) otherwise.
  void ParticipePasse(std::string& r) const override {
    // Exactly "luire" and "nuire" drop the "t" (lui, nui); "reluire" keeps it (reluit).
    if (Infinitif == "luire" || Infinitif == "nuire") {
      r.assign(Coupe(Infinitif, 2));
    } else {
      Present(3, r);
    }
  }
};
const ClasseVerbe classes::TVuire = Decrit<morvello::TVuire>("TVuire");

// confire, déconfire, frire, circoncire: nous confisons, je confis; confit, circoncit.
class TVconfire : public TVsst {
 public:
  using TVsst::TVsst;
  // The infinitive less two letters, then "s" from nous on ("confi", "confis").
  void RadicalPresent(int p, std::string& r) const override {
    AuPluriel(Coupe(Infinitif, 2), p, "s", r);
  }
  // The infinitive less three letters ("conf").
  void RadicalPasseSimple(std::string& r) const override { r.assign(Coupe(Infinitif, 3)); }
  // RadicalPasseSimple() + "it".
  void ParticipePasse(std::string& r) const override { RadicalPasseEt("it", r); }
};
const ClasseVerbe classes::TVconfire = Decrit<morvello::TVconfire>("TVconfire");

// "rire" and "sourire": nous rions, je ris, nous rîmes; ri.
class TVrire : public TVsst {
 public:
  using TVsst::TVsst;
  // The infinitive less three letters ("r").
  void RadicalPasseSimple(std::string& r) const override { r.assign(Coupe(Infinitif, 3)); }
};
const ClasseVerbe classes::TVrire = Decrit<morvello::TVrire>("TVrire");

}  // namespace morvello
