// SPDX-License-Identifier: MIT
// Verbs in -aître, -oître, -oire, -ore and -ure.
#include "engine/classement.h"
#include "engine/sst.h"
#include "text/chaines.h"

namespace morvello {

namespace {

// Maps person to the endings of the passé simple after the stem "crû".
constexpr TablePersonnes TablePasseCroitre{"s", "s", "t", "mes", "tes", "rent"};

std::string_view TermPasseCroitre(int p) { return ParPersonne(TablePasseCroitre, p); }

// The passé simple of these verbs has no form for the blank person: its
// ending tables hold je..ils only, and a bare stem is no form.
bool EstPersonne(int p) { return p >= 1 && p <= 6; }

// The passé simple of the verbs here that join the ending to their stem:
// RadicalPasseSimple() and the ending of person p from `terminaison`.
void PasseSimpleJoint(const TVerbe& verbe, int p, std::string_view (*terminaison)(int),
                      std::string& r) {
  if (!EstPersonne(p)) {
    r.clear();
    return;
  }
  verbe.RadicalPasseSimple(r);
  verbe.Joindre(r, terminaison(p));
}

}  // namespace

// paraître, apparaître, disparaître: il paraît, nous paraissons; je parus; paru.
class TVaitre : public TVsst {
 public:
  using TVsst::TVsst;
  // "parai" for je and tu, "paraî" for il, "paraiss" otherwise.
  void RadicalPresent(int p, std::string& r) const override {
    if (p == 1 || p == 2) {
      r.assign(Coupe(Infinitif, 4)).append("i");
    } else if (p == 3) {
      // Cutting three letters keeps the circumflex before the "t" of il paraît.
      r.assign(Coupe(Infinitif, 3));
    } else {
      r.assign(Coupe(Infinitif, 4)).append("iss");
    }
  }
  // The infinitive less five letters ("par").
  void RadicalPasseSimple(std::string& r) const override { r.assign(Coupe(Infinitif, 5)); }
  // RadicalPasseSimple() with the endings in u; empty outside je..ils.
  void PasseSimple(int p, std::string& r) const override {
    PasseSimpleJoint(*this, p, TermPasseU, r);
  }
  // RadicalPasseSimple() + "u".
  void ParticipePasse(std::string& r) const override { RadicalPasseEt("u", r); }
};
const ClasseVerbe classes::TVaitre = Decrit<morvello::TVaitre>("TVaitre");

// naître, renaître, and connaître with them: je naquis, connaquis; né, conné.
class TVnaitre : public TVaitre {
 public:
  using TVaitre::TVaitre;
  // As TVaitre's: "nai", "naî", "naiss".
  void RadicalPresent(int p, std::string& r) const override { TVaitre::RadicalPresent(p, r); }
  // The infinitive less four letters + "qu" ("naqu").
  void RadicalPasseSimple(std::string& r) const override {
    r.assign(Coupe(Infinitif, 4)).append("qu");
  }
  // RadicalPasseSimple() with the endings in i, without Joindre; empty outside je..ils.
  void PasseSimple(int p, std::string& r) const override {
    if (!EstPersonne(p)) {
      r.clear();
      return;
    }
    RadicalPasseSimple(r);
    r.append(TermPasseI(p));
  }
  // The infinitive less five letters + "é" ("né").
  void ParticipePasse(std::string& r) const override { r.assign(Coupe(Infinitif, 5)).append("é"); }
};
const ClasseVerbe classes::TVnaitre = Decrit<morvello::TVnaitre>("TVnaitre");

// paître, repaître: il paît; no passé simple nor participle for "paître"; repu.
class TVpaitre : public TVaitre {
 public:
  using TVaitre::TVaitre;
  // TVaitre's: the infinitive less five letters ("rep").
  void RadicalPasseSimple(std::string& r) const override { TVaitre::RadicalPasseSimple(r); }
  // Empty for exactly "paître"; else the endings in u without Joindre.
  void PasseSimple(int p, std::string& r) const override {
    // "paître" itself has no passé simple; "repaître" has one (je repus).
    if (Infinitif == "paître" || !EstPersonne(p)) {
      r.clear();
      return;
    }
    RadicalPasseSimple(r);
    r.append(TermPasseU(p));
  }
  // Empty for exactly "paître"; else RadicalPasseSimple() + "u".
  void ParticipePasse(std::string& r) const override {
    // No participle for "paître", hence no compound tense and no passive.
    if (Infinitif == "paître") {
      r.clear();
      return;
    }
    RadicalPasseSimple(r);
    r.append("u");
  }
};
const ClasseVerbe classes::TVpaitre = Decrit<morvello::TVpaitre>("TVpaitre");

// boire, reboire: nous buvons, ils boivent, que je boive; je bus; bu.
class TVboire : public TVsst {
 public:
  using TVsst::TVsst;
  // "boi" for je, tu, il; "buv" for nous, vous; "boiv" for ils; empty otherwise.
  void RadicalPresent(int p, std::string& r) const override {
    if (p >= 1 && p <= 3) {
      r.assign(Coupe(Infinitif, 2));
    } else if (p == 4 || p == 5) {
      r.assign(Coupe(Infinitif, 4)).append("uv");
    } else if (p == 6) {
      r.assign(Coupe(Infinitif, 2)).append("v");
    } else {
      r.clear();
    }
  }
  // The infinitive less four letters ("b").
  void RadicalPasseSimple(std::string& r) const override { r.assign(Coupe(Infinitif, 4)); }
  // RadicalPasseSimple() with the endings in u; empty outside je..ils.
  void PasseSimple(int p, std::string& r) const override {
    PasseSimpleJoint(*this, p, TermPasseU, r);
  }
  // RadicalPresent(4) for nous and vous, TVerbe's rule otherwise (boive, buvions).
  void SubjPresent(int p, std::string& r) const override {
    if (p == 4 || p == 5) {
      RadicalPresent(4, r);
      r.append(TermSubj(p));
    } else {
      TVerbe::SubjPresent(p, r);
    }
  }
  // RadicalPasseSimple() + "u".
  void ParticipePasse(std::string& r) const override { RadicalPasseEt("u", r); }
};
const ClasseVerbe classes::TVboire = Decrit<morvello::TVboire>("TVboire");

// clore, éclore, enclore: il clôt, ils closent; no nous closons but for "enclore"; clos.
class TVclore : public TVsst {
 public:
  using TVsst::TVsst;
  // "clo", "clô", "clos"; empty for nous and vous but of exactly "enclore".
  void RadicalPresent(int p, std::string& r) const override {
    if (p == 1 || p == 2) {
      r.assign(Coupe(Infinitif, 2));
    } else if (p == 3) {
      r.assign(Coupe(Infinitif, 3)).append("ô");
    } else if ((p == 4 || p == 5) && Infinitif == "enclore") {
      // Of these verbs only "enclore" has nous and vous (enclosons).
      r.assign(Coupe(Infinitif, 2)).append("s");
    } else if (p == 6) {
      r.assign(Coupe(Infinitif, 2)).append("s");
    } else {
      r.clear();
    }
  }
  // Empty where RadicalPresent(p) is; TVsst's rule otherwise.
  void Present(int p, std::string& r) const override {
    // A missing stem is a missing form, not a bare ending.
    RadicalPresent(p, r);
    if (r.empty()) return;
    TVsst::Present(p, r);
  }
  // Always empty: the verb has no passé simple.
  void PasseSimple(int /*p*/, std::string& r) const override { r.clear(); }
  // The infinitive less two letters + "s" ("clos").
  void ParticipePasse(std::string& r) const override { r.assign(Coupe(Infinitif, 2)).append("s"); }
};
const ClasseVerbe classes::TVclore = Decrit<morvello::TVclore>("TVclore");

// conclure, exclure, inclure: nous concluons; je conclus; conclu, inclu.
class TVclure : public TVsst {
 public:
  using TVsst::TVsst;
  // The infinitive less three letters ("concl").
  void RadicalPasseSimple(std::string& r) const override { r.assign(Coupe(Infinitif, 3)); }
  // RadicalPasseSimple() with the endings in u; empty outside je..ils.
  void PasseSimple(int p, std::string& r) const override {
    PasseSimpleJoint(*this, p, TermPasseU, r);
  }
  // RadicalPasseSimple() + "u".
  void ParticipePasse(std::string& r) const override { RadicalPasseEt("u", r); }
};
const ClasseVerbe classes::TVclure = Decrit<morvello::TVclure>("TVclure");

// croire, accroire: il croit, nous croyons; je crus; cru.
class TVcroire : public TVsst {
 public:
  using TVsst::TVsst;
  // "croy" for nous and vous, "croi" otherwise.
  void RadicalPresent(int p, std::string& r) const override {
    if (p == 4 || p == 5) {
      r.assign(Coupe(Infinitif, 3)).append("y");
    } else {
      r.assign(Coupe(Infinitif, 2));
    }
  }
  // The infinitive less four letters ("cr").
  void RadicalPasseSimple(std::string& r) const override { r.assign(Coupe(Infinitif, 4)); }
  // RadicalPasseSimple() with the endings in u; empty outside je..ils.
  void PasseSimple(int p, std::string& r) const override {
    PasseSimpleJoint(*this, p, TermPasseU, r);
  }
  // RadicalPasseSimple() + "u".
  void ParticipePasse(std::string& r) const override { RadicalPasseEt("u", r); }
};
const ClasseVerbe classes::TVcroire = Decrit<morvello::TVcroire>("TVcroire");

// croître, accroître, décroître: je croîs, nous croissons; je crûs; crû, accrû.
class TVcroitre : public TVsst {
 public:
  using TVsst::TVsst;
  // "croiss" from nous on, "croî" otherwise.
  void RadicalPresent(int p, std::string& r) const override {
    if (p >= 4) {
      r.assign(Coupe(Infinitif, 4)).append("iss");
    } else {
      // The circumflex stays in the whole singular: je croîs, il croît.
      r.assign(Coupe(Infinitif, 3));
    }
  }
  // The infinitive less five letters + "û" ("crû").
  void RadicalPasseSimple(std::string& r) const override {
    r.assign(Coupe(Infinitif, 5)).append("û");
  }
  // "crû" + "s", "s", "t", "mes", "tes", "rent"; empty outside je..ils.
  void PasseSimple(int p, std::string& r) const override {
    PasseSimpleJoint(*this, p, TermPasseCroitre, r);
  }
  // RadicalPasseSimple() itself ("crû").
  void ParticipePasse(std::string& r) const override { RadicalPasseSimple(r); }
};
const ClasseVerbe classes::TVcroitre = Decrit<morvello::TVcroitre>("TVcroitre");

}  // namespace morvello
