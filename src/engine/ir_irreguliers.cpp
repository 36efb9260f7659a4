// SPDX-License-Identifier: MIT
// Irregular verbs in -ir: fixed stems and tables of their own.
#include "engine/classement.h"
#include "engine/sst.h"
#include "text/chaines.h"

namespace morvello {

namespace {

// Maps person to the passé simple ending of venir and tenir, after the
// infinitive less "enir" ("v" + "inrent").
constexpr TablePersonnes TermPasseVenir{"ins", "ins", "int", "înmes", "întes", "inrent"};
// Maps person to the passé simple of ouïr.
constexpr TablePersonnes PasseSimpleOuir{"ouïs", "ouïs", "ouït", "ouîmes", "ouîtes", "ouïrent"};
// Maps person to the present of faillir.
constexpr TablePersonnes PresentFaillir{"faux", "faux", "faut", "faillons", "faillez", "faillent"};

}  // namespace

// mourir: je meurs, nous mourons; je mourrai, je mourus; mort.
class TVmourir : public TVsst {
 public:
  using TVsst::TVsst;
  // "mour" for nous and vous, "meur" for every other person.
  void RadicalPresent(int p, std::string& r) const override {
    r.assign(p == 4 || p == 5 ? "mour" : "meur");
  }
  // The infinitive less "ir" + "r" ("mourr").
  void RadicalFutur(std::string& r) const override { r.assign(Coupe(Infinitif, 2)).append("r"); }
  // RadicalPasseSimple() with the endings in u ("mourus").
  void PasseSimple(int p, std::string& r) const override { JointAuRadicalPasse(TermPasseU(p), r); }
  // "mort".
  void ParticipePasse(std::string& r) const override { r.assign("mort"); }
};
const ClasseVerbe classes::TVmourir = Decrit<morvello::TVmourir>("TVmourir");

// courir and its compounds: je cours; je courrai, je courus; couru.
class TVcourir : public TVsst {
 public:
  using TVsst::TVsst;
  // The infinitive less "ir" + "r" ("courr").
  void RadicalFutur(std::string& r) const override { r.assign(Coupe(Infinitif, 2)).append("r"); }
  // RadicalPasseSimple() with the endings in u ("courus").
  void PasseSimple(int p, std::string& r) const override { JointAuRadicalPasse(TermPasseU(p), r); }
  // RadicalPasseSimple() + "u" ("couru").
  void ParticipePasse(std::string& r) const override { RadicalPasseEt("u", r); }
};
const ClasseVerbe classes::TVcourir = Decrit<morvello::TVcourir>("TVcourir");

// venir, tenir and their compounds: je viens, ils viennent; je viendrai; je vins, il vînt.
class TVvenir : public TVsst {
 public:
  using TVsst::TVsst;
  // The infinitive less four letters + "în" ("vîn").
  // The passé simple in "in" has no vowel to circumflex in its second person
  // ("vins"), so the third person of the imperfect subjunctive is built here.
  void RadicalSubjImparfait(std::string& r) const override {
    r.assign(Coupe(Infinitif, 4)).append("în");
  }
  // "vien" for the singular, "ven" for nous and vous, "vienn" for ils; none
  // for any other person.
  void RadicalPresent(int p, std::string& r) const override {
    if (p >= 1 && p <= 3) {
      r.assign(Coupe(Infinitif, 4)).append("ien");
    } else if (p == 4 || p == 5) {
      r.assign(Coupe(Infinitif, 2));
    } else if (p == 6) {
      r.assign(Coupe(Infinitif, 4)).append("ienn");
    } else {
      r.clear();
    }
  }
  // The infinitive less four letters + "iendr" ("viendr").
  void RadicalFutur(std::string& r) const override {
    r.assign(Coupe(Infinitif, 4)).append("iendr");
  }
  // The infinitive less four letters + "ins", "ins", "int", "înmes", "întes",
  // "inrent".
  void PasseSimple(int p, std::string& r) const override {
    r.assign(Coupe(Infinitif, 4)).append(ParPersonne(TermPasseVenir, p));
  }
  // The infinitive less "ir" + "u" ("venu").
  void ParticipePasse(std::string& r) const override { r.assign(Coupe(Infinitif, 2)).append("u"); }
};
const ClasseVerbe classes::TVvenir = Decrit<morvello::TVvenir>("TVvenir");

// acquérir, conquérir, requérir: j'acquiers, nous acquérons, ils acquièrent; acquis.
class TVquerir : public TVsst {
 public:
  using TVsst::TVsst;
  // "acquier" for the singular, "acquér" for nous and vous, "acquièr" for
  // ils, "acqu" for any other person.
  void RadicalPresent(int p, std::string& r) const override {
    r.assign(Coupe(Infinitif, 4));
    if (p >= 1 && p <= 3) {
      r.append("ier");
    } else if (p == 4 || p == 5) {
      r.append("ér");
    } else if (p == 6) {
      r.append("ièr");
    }
  }
  // The infinitive less four letters + "err" ("acquerr").
  void RadicalFutur(std::string& r) const override { r.assign(Coupe(Infinitif, 4)).append("err"); }
  // The infinitive less four letters ("acqu").
  void RadicalPasseSimple(std::string& r) const override { r.assign(Coupe(Infinitif, 4)); }
  // PasseSimple(1) ("acquis").
  void ParticipePasse(std::string& r) const override { PasseSimple(1, r); }
};
const ClasseVerbe classes::TVquerir = Decrit<morvello::TVquerir>("TVquerir");

// ouïr: j'ois, nous oyons; j'ouïrai; ils ouïrent; ouï.
class TVouir : public TVsst {
 public:
  using TVsst::TVsst;
  // "oy" for nous and vous, "oi" for every other person.
  void RadicalPresent(int p, std::string& r) const override {
    r.assign(p == 4 || p == 5 ? "oy" : "oi");
  }
  // "ouïs", "ouïs", "ouït", "ouîmes", "ouîtes", "ouïrent".
  void PasseSimple(int p, std::string& r) const override {
    r.assign(ParPersonne(PasseSimpleOuir, p));
  }
  // "ouï".
  void ParticipePasse(std::string& r) const override { r.assign("ouï"); }
};
const ClasseVerbe classes::TVouir = Decrit<morvello::TVouir>("TVouir");

// gésir: je gis, il gît, nous gisons; no future, passé simple or past participle.
class TVgesir : public TVsst {
 public:
  using TVsst::TVsst;
  // "gi" for je and tu, "gî" for il, "gis" for every other person.
  void RadicalPresent(int p, std::string& r) const override {
    if (p == 1 || p == 2) {
      r.assign("gi");
    } else {
      r.assign(p == 3 ? "gî" : "gis");
    }
  }
  // None ("").
  void Futur(int /*p*/, std::string& r) const override { r.clear(); }
  // None ("").
  void PasseSimple(int /*p*/, std::string& r) const override { r.clear(); }
  // None (""): gésir has no compound form.
  void ParticipePasse(std::string& r) const override { r.clear(); }
};
const ClasseVerbe classes::TVgesir = Decrit<morvello::TVgesir>("TVgesir");

// faillir: je faux, il faut, nous faillons; je faillis; failli.
class TVfaillir : public TVsst {
 public:
  using TVsst::TVsst;
  // "faux", "faux", "faut", "faillons", "faillez", "faillent".
  void Present(int p, std::string& r) const override { r.assign(ParPersonne(PresentFaillir, p)); }
};
const ClasseVerbe classes::TVfaillir = Decrit<morvello::TVfaillir>("TVfaillir");

}  // namespace morvello
