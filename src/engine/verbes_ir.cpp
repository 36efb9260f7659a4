// SPDX-License-Identifier: MIT
// The verbs in -ir whose stems are cut from the infinitive.
#include "engine/classement.h"
#include "engine/sst.h"
#include "text/chaines.h"

namespace morvello {

// finir, asservir, and every verb in -ir that no other class takes: je finis,
// nous finissons; je souffris.
class TVir : public TVsst {
 public:
  using TVsst::TVsst;
  // The infinitive less its "r", with "ss" for nous, vous, ils ("fini", "finiss").
  void RadicalPresent(int p, std::string& r) const override {
    r.assign(Coupe(Infinitif, 1));
    if (p >= 4) r.append("ss");
  }
  // RadicalPasseSimple() with the endings in i ("finis").
  void PasseSimple(int p, std::string& r) const override { TVsst::PasseSimple(p, r); }
  // The infinitive less two letters + "i" ("fini").
  void ParticipePasse(std::string& r) const override { r.assign(Coupe(Infinitif, 2)).append("i"); }
};
const ClasseVerbe classes::TVir = Decrit<morvello::TVir>("TVir");

// sortir, partir, sentir and every verb in -tir: je sors, il sort; je bâs.
class TVtir : public TVsst {
 public:
  using TVsst::TVsst;
  // Less three letters for the singular ("sor"), two for the plural ("sort").
  void RadicalPresent(int p, std::string& r) const override {
    if (p >= 4) {
      TVsst::RadicalPresent(p, r);
    } else {
      r.assign(Coupe(Infinitif, 3));
    }
  }
  // RadicalPasseSimple() with the endings in i ("sortis").
  void PasseSimple(int p, std::string& r) const override { TVsst::PasseSimple(p, r); }
};
const ClasseVerbe classes::TVtir = Decrit<morvello::TVtir>("TVtir");

// battre and its compounds: je bats, il bat, nous battons; battu.
class TVbattre : public TVtir {
 public:
  using TVtir::TVtir;
  // "ba" for il, so that the t of the ending is the only one; else TVtir's.
  void RadicalPresent(int p, std::string& r) const override {
    if (p == 3) {
      r.assign(Coupe(Infinitif, 4));
    } else {
      TVtir::RadicalPresent(p, r);
    }
  }
  // RadicalPasseSimple() + "u" ("battu").
  void ParticipePasse(std::string& r) const override { RadicalPasseEt("u", r); }
};
const ClasseVerbe classes::TVbattre = Decrit<morvello::TVbattre>("TVbattre");

// vêtir and its compounds: je vêts, il vêt; vêtu.
class TVvetir : public TVsst {
 public:
  using TVsst::TVsst;
  // "vê" for il, so that the t of the ending is the only one; else TVsst's.
  void RadicalPresent(int p, std::string& r) const override {
    if (p == 3) {
      r.assign(Coupe(Infinitif, 3));
    } else {
      TVsst::RadicalPresent(p, r);
    }
  }
  // RadicalPasseSimple() + "u" ("vêtu").
  void ParticipePasse(std::string& r) const override { RadicalPasseEt("u", r); }
};
const ClasseVerbe classes::TVvetir = Decrit<morvello::TVvetir>("TVvetir");

// bouillir and its compounds: je bous, il bout, nous bouillons.
class TVbouillir : public TVsst {
 public:
  using TVsst::TVsst;
  // "bou" in the singular, "bouill" in the plural.
  // Person 0, the blank entry, falls with the singular in the tests p >= 4.
  void RadicalPresent(int p, std::string& r) const override {
    r.assign(Coupe(Infinitif, p >= 4 ? 2 : 5));
  }
};
const ClasseVerbe classes::TVbouillir = Decrit<morvello::TVbouillir>("TVbouillir");

// dormir, endormir: je dors, il dort, nous dormons.
class TVdormir : public TVsst {
 public:
  using TVsst::TVsst;
  // "dor" in the singular, "dorm" in the plural.
  void RadicalPresent(int p, std::string& r) const override {
    r.assign(Coupe(Infinitif, p >= 4 ? 2 : 3));
  }
};
const ClasseVerbe classes::TVdormir = Decrit<morvello::TVdormir>("TVdormir");

// servir, desservir: je sers, il sert, nous servons.
class TVservir : public TVsst {
 public:
  using TVsst::TVsst;
  // "ser" for je, tu, il; "serv" for every other person.
  // Unlike its neighbours, "servir" gives person 0 the plural stem ("serv").
  void RadicalPresent(int p, std::string& r) const override {
    r.assign(Coupe(Infinitif, p >= 1 && p <= 3 ? 3 : 2));
  }
};
const ClasseVerbe classes::TVservir = Decrit<morvello::TVservir>("TVservir");

// fuir, s'enfuir: je fuis, nous fuyons, ils fuient.
class TVfuir : public TVsst {
 public:
  using TVsst::TVsst;
  // "fuy" for nous and vous; "fui" for every other person.
  void RadicalPresent(int p, std::string& r) const override {
    if (p == 4 || p == 5) {
      r.assign(Coupe(Infinitif, 2)).append("y");
    } else {
      r.assign(Coupe(Infinitif, 1));
    }
  }
};
const ClasseVerbe classes::TVfuir = Decrit<morvello::TVfuir>("TVfuir");

// ouvrir, couvrir, offrir: present of the first group (tu ouvres), ouvris, ouvert.
class TVouvrir : public TVerbe {
 public:
  using TVerbe::TVerbe;
  // RadicalPasseSimple() with the endings in i ("ouvris").
  void PasseSimple(int p, std::string& r) const override { JointAuRadicalPasse(TermPasseI(p), r); }
  // The infinitive less three letters + "ert" ("ouvert", "offert").
  void ParticipePasse(std::string& r) const override {
    r.assign(Coupe(Infinitif, 3)).append("ert");
  }
};
const ClasseVerbe classes::TVouvrir = Decrit<morvello::TVouvrir>("TVouvrir");

}  // namespace morvello
