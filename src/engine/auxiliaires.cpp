// SPDX-License-Identifier: MIT
// The three most irregular verbs: "être" and "avoir", which also give the
// auxiliary of every compound tense and of the passive, and "aller".
#include "engine/classement.h"
#include "engine/verbe.h"
#include "text/chaines.h"

namespace morvello {

namespace {

// Maps person to the present and the present subjunctive of "être", "avoir"
// and "aller", and to the imperative of "avoir".
constexpr TablePersonnes PresentEtre{"suis", "es", "est", "sommes", "êtes", "sont"};
constexpr TablePersonnes SubjEtre{"sois", "sois", "soit", "soyons", "soyez", "soient"};
constexpr TablePersonnes PresentAvoir{"ai", "as", "a", "avons", "avez", "ont"};
constexpr TablePersonnes SubjAvoir{"aie", "aies", "ait", "ayons", "ayez", "aient"};
constexpr TablePersonnes ImperatifAvoir{"", "aie", "", "ayons", "ayez", ""};
constexpr TablePersonnes PresentAller{"vais", "vas", "va", "allons", "allez", "vont"};

}  // namespace

// "être" alone: je suis, j'étais, je fus, je serai, que je sois; été.
class TVetre : public TVerbe {
 public:
  using TVerbe::TVerbe;
  void RadicalFutur(std::string& r) const override { r.assign("ser"); }
  void RadicalPasseSimple(std::string& r) const override { r.assign(1, 'f'); }
  // suis, es, est, ...
  void Present(int p, std::string& r) const override { r.assign(ParPersonne(PresentEtre, p)); }
  // étais, ...
  void Imparfait(int p, std::string& r) const override {
    r.assign("ét");
    Joindre(r, TermImparfait(p));
  }
  // fus, ... fûmes
  void PasseSimple(int p, std::string& r) const override { JointAuRadicalPasse(TermPasseU(p), r); }
  // sois, ... soient
  void SubjPresent(int p, std::string& r) const override { r.assign(ParPersonne(SubjEtre, p)); }
  // sois, soyons, soyez
  void Imperatif(int p, std::string& r) const override {
    if (p == 2 || p == 4 || p == 5) {
      SubjPresent(p, r);
    } else {
      r.assign("erreur");
    }
  }
  void ParticipePresent(std::string& r) const override { r.assign("étant"); }
  void ParticipePasse(std::string& r) const override { r.assign("été"); }
};
const ClasseVerbe classes::TVetre = Decrit<morvello::TVetre>("TVetre");

// "avoir" alone: j'ai, j'avais, j'eus, j'aurai, que j'aie; eu.
class TVavoir : public TVerbe {
 public:
  using TVerbe::TVerbe;
  void RadicalFutur(std::string& r) const override { r.assign("aur"); }
  // ai, as, a, ...
  void Present(int p, std::string& r) const override { r.assign(ParPersonne(PresentAvoir, p)); }
  // avais, ...
  void Imparfait(int p, std::string& r) const override {
    r.assign("av");
    Joindre(r, TermImparfait(p));
  }
  // eus, ... eûmes
  void PasseSimple(int p, std::string& r) const override {
    r.assign(1, 'e');
    Joindre(r, TermPasseU(p));
  }
  // aie, aies, ait, ...
  void SubjPresent(int p, std::string& r) const override { r.assign(ParPersonne(SubjAvoir, p)); }
  // aie, ayons, ayez; the empty string for persons 1, 3 and 6.
  void Imperatif(int p, std::string& r) const override { r.assign(ParPersonne(ImperatifAvoir, p)); }
  void ParticipePresent(std::string& r) const override { r.assign("ayant"); }
  void ParticipePasse(std::string& r) const override { r.assign("eu"); }
};
const ClasseVerbe classes::TVavoir = Decrit<morvello::TVavoir>("TVavoir");

// "aller" alone: je vais, j'irai, que j'aille; otherwise like "aimer".
class TValler : public TVerbe {
 public:
  using TVerbe::TVerbe;
  // The infinitive less "aller", then "ir": "ir".
  void RadicalFutur(std::string& r) const override { r.assign(Coupe(Infinitif, 5)).append("ir"); }
  // vais, vas, va, ...
  void Present(int p, std::string& r) const override { r.assign(ParPersonne(PresentAller, p)); }
  // aille, ..., allions
  void SubjPresent(int p, std::string& r) const override {
    r.assign(p == 4 || p == 5 ? "all" : "aill").append(TermSubj(p));
  }
};
const ClasseVerbe classes::TValler = Decrit<morvello::TValler>("TValler");

}  // namespace morvello
