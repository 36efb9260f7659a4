// SPDX-License-Identifier: MIT
// Verbs in -dre, -ttre, -cre and -vre.
#include "engine/classement.h"
#include "engine/sst.h"
#include "text/chaines.h"

namespace morvello {

void TVdre::Present(int p, std::string& r) const { PresentEnS(p, "", r); }

void TVdre::PasseSimple(int p, std::string& r) const { JointAuRadicalPasse(TermPasseI(p), r); }

void TVdre::ParticipePasse(std::string& r) const { RadicalPasseEt("u", r); }

const ClasseVerbe classes::TVdre = Decrit<morvello::TVdre>("TVdre");

// prendre and its compounds: je prends, nous prenons, ils prenent, que je prenne; pris.
class TVprendre : public TVdre {
 public:
  using TVdre::TVdre;
  // "prend" for je, tu, il; "pren" for nous, vous, ils.
  void RadicalPresent(int p, std::string& r) const override {
    if (p >= 4) {
      r.assign(Coupe(Infinitif, 3));
    } else {
      r.assign(Coupe(Infinitif, 2));
    }
  }
  // "pr": "pris", "prîmes".
  void RadicalPasseSimple(std::string& r) const override { r.assign(Coupe(Infinitif, 5)); }
  // On "pren", doubling the n before a silent ending (e, es, e, ent):
  // "prenne", "prenions"; the present keeps a single n ("ils prenent").
  void SubjPresent(int p, std::string& r) const override {
    const std::string_view terminaison = TermSubj(p);
    RadicalPresent(4, r);
    if (terminaison.starts_with('e')) r.push_back('n');
    r.append(terminaison);
  }
  // The first person of the passé simple: "pris".
  void ParticipePasse(std::string& r) const override { PasseSimple(1, r); }
};
const ClasseVerbe classes::TVprendre = Decrit<morvello::TVprendre>("TVprendre");

// coudre, découdre, recoudre: je couds, il coud, nous cousons, je cousis; cousu.
class TVcoudre : public TVdre {
 public:
  using TVdre::TVdre;
  // "cous" for nous, vous, ils; TVerbe's "coud" otherwise.
  void RadicalPresent(int p, std::string& r) const override {
    if (p >= 4) {
      r.assign(Coupe(Infinitif, 3)).append("s");
    } else {
      TVerbe::RadicalPresent(p, r);
    }
  }
  // The stem of nous: "cous".
  void RadicalPasseSimple(std::string& r) const override { RadicalPresent(4, r); }
};
const ClasseVerbe classes::TVcoudre = Decrit<morvello::TVcoudre>("TVcoudre");

// moudre, émoudre, remoudre: il moud, nous moulons, je moulus; moulu.
class TVmoudre : public TVdre {
 public:
  using TVdre::TVdre;
  // "moul" for nous, vous, ils; TVerbe's "moud" otherwise.
  void RadicalPresent(int p, std::string& r) const override {
    if (p >= 4) {
      r.assign(Coupe(Infinitif, 3)).append("l");
    } else {
      TVerbe::RadicalPresent(p, r);
    }
  }
  // The stem of nous: "moul".
  void RadicalPasseSimple(std::string& r) const override { RadicalPresent(4, r); }
  // Endings in u: "moulus", "moulûmes".
  void PasseSimple(int p, std::string& r) const override { JointAuRadicalPasse(TermPasseU(p), r); }
};
const ClasseVerbe classes::TVmoudre = Decrit<morvello::TVmoudre>("TVmoudre");

// craindre, peindre, joindre and the verbs in -indre: je peins, nous peignons; peint.
class TVindre : public TVsst {
 public:
  using TVsst::TVsst;
  // "peign" for nous, vous, ils; "pein" otherwise.
  void RadicalPresent(int p, std::string& r) const override {
    if (p >= 4) {
      r.assign(Coupe(Infinitif, 4)).append("gn");
    } else {
      r.assign(Coupe(Infinitif, 3));
    }
  }
  // The stem of nous: "peignis".
  void RadicalPasseSimple(std::string& r) const override { RadicalPresent(4, r); }
  // The third person of the present: "peint".
  void ParticipePasse(std::string& r) const override { Present(3, r); }
};
const ClasseVerbe classes::TVindre = Decrit<morvello::TVindre>("TVindre");

// mettre and its compounds: je mets, il met, nous mettons, je mis; mis.
class TVmettre : public TVsst {
 public:
  using TVsst::TVsst;
  // "met" for je, tu; "me" for il; "mett" otherwise.
  // Cutting four letters for il also drops one t, which the ending t of the
  // present puts back: "met".
  void RadicalPresent(int p, std::string& r) const override {
    if (p == 1 || p == 2) {
      r.assign(Coupe(Infinitif, 3));
    } else if (p == 3) {
      r.assign(Coupe(Infinitif, 4));
    } else {
      r.assign(Coupe(Infinitif, 2));
    }
  }
  // "m": "mis", "mîmes".
  void RadicalPasseSimple(std::string& r) const override { r.assign(Coupe(Infinitif, 5)); }
  // "mis".
  void ParticipePasse(std::string& r) const override { RadicalPasseEt("is", r); }
};
const ClasseVerbe classes::TVmettre = Decrit<morvello::TVmettre>("TVmettre");

// absoudre, dissoudre, résoudre: je résous, nous résolvons, je résolus; résolu, absolu.
class TVsoudre : public TVsst {
 public:
  using TVsst::TVsst;
  // "résolv" for nous, vous, ils; "résou" otherwise.
  void RadicalPresent(int p, std::string& r) const override {
    if (p >= 4) {
      r.assign(Coupe(Infinitif, 4)).append("lv");
    } else {
      r.assign(Coupe(Infinitif, 3));
    }
  }
  // "résol".
  void RadicalPasseSimple(std::string& r) const override {
    r.assign(Coupe(Infinitif, 4)).append("l");
  }
  // Endings in u: "résolus".
  void PasseSimple(int p, std::string& r) const override { JointAuRadicalPasse(TermPasseU(p), r); }
  // "résolu".
  void ParticipePasse(std::string& r) const override { RadicalPasseEt("u", r); }
};
const ClasseVerbe classes::TVsoudre = Decrit<morvello::TVsoudre>("TVsoudre");

// suivre, poursuivre: je suis, nous suivons, je suivis; suivi.
class TVsuivre : public TVsst {
 public:
  using TVsst::TVsst;
  // "sui" for je, tu, il; "suiv" for nous, vous, ils.
  void RadicalPresent(int p, std::string& r) const override {
    if (p <= 3) {
      r.assign(Coupe(Infinitif, 3));
    } else {
      r.assign(Coupe(Infinitif, 2));
    }
  }
};
const ClasseVerbe classes::TVsuivre = Decrit<morvello::TVsuivre>("TVsuivre");

// vivre, revivre, survivre: je vis, nous vivons, je vécus; vécu.
class TVvivre : public TVsuivre {
 public:
  using TVsuivre::TVsuivre;
  // "véc".
  void RadicalPasseSimple(std::string& r) const override {
    r.assign(Coupe(Infinitif, 4)).append("éc");
  }
  // Endings in u, without Joindre: "vécus", "vécûmes".
  void PasseSimple(int p, std::string& r) const override { RadicalPasseEt(TermPasseU(p), r); }
  // "vécu".
  void ParticipePasse(std::string& r) const override { RadicalPasseEt("u", r); }
};
const ClasseVerbe classes::TVvivre = Decrit<morvello::TVvivre>("TVvivre");

// vaincre, convaincre: je vaincs, il vainc, nous vainquons, je vainquis; vainu.
class TVvaincre : public TVsst {
 public:
  using TVsst::TVsst;
  // "vainqu" for nous, vous, ils; "vainc" otherwise.
  void RadicalPresent(int p, std::string& r) const override {
    if (p >= 4) {
      r.assign(Coupe(Infinitif, 3)).append("qu");
    } else {
      r.assign(Coupe(Infinitif, 2));
    }
  }
  // The stem of nous: "vainquis".
  void RadicalPasseSimple(std::string& r) const override { RadicalPresent(4, r); }
  // No ending for il ("vainc"); TVsst's rule for the other persons.
  void Present(int p, std::string& r) const override {
    if (p == 3) {
      RadicalPresent(3, r);
    } else {
      TVsst::Present(p, r);
    }
  }
  // The infinitive less "cre", the c with it, then "u": "vainu".
  void ParticipePasse(std::string& r) const override { r.assign(Coupe(Infinitif, 3)).append("u"); }
};
const ClasseVerbe classes::TVvaincre = Decrit<morvello::TVvaincre>("TVvaincre");

}  // namespace morvello
