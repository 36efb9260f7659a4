// SPDX-License-Identifier: MIT
#include "engine/auxiliaires.h"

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

void TVetre::RadicalFutur(std::string& r) const { r.assign("ser"); }
void TVetre::RadicalPasseSimple(std::string& r) const { r.assign(1, 'f'); }
void TVetre::Present(int p, std::string& r) const { r.assign(ParPersonne(PresentEtre, p)); }
void TVetre::Imparfait(int p, std::string& r) const {
  r.assign("ét");
  Joindre(r, TermImparfait(p));
}
void TVetre::PasseSimple(int p, std::string& r) const {
  RadicalPasseSimple(r);
  Joindre(r, TermPasseU(p));
}
void TVetre::SubjPresent(int p, std::string& r) const { r.assign(ParPersonne(SubjEtre, p)); }
void TVetre::Imperatif(int p, std::string& r) const {
  if (p == 2 || p == 4 || p == 5) {
    SubjPresent(p, r);
  } else {
    r.assign("erreur");
  }
}
void TVetre::ParticipePresent(std::string& r) const { r.assign("étant"); }
void TVetre::ParticipePasse(std::string& r) const { r.assign("été"); }

void TVavoir::RadicalFutur(std::string& r) const { r.assign("aur"); }
void TVavoir::Present(int p, std::string& r) const { r.assign(ParPersonne(PresentAvoir, p)); }
void TVavoir::Imparfait(int p, std::string& r) const {
  r.assign("av");
  Joindre(r, TermImparfait(p));
}
void TVavoir::PasseSimple(int p, std::string& r) const {
  r.assign(1, 'e');
  Joindre(r, TermPasseU(p));
}
void TVavoir::SubjPresent(int p, std::string& r) const { r.assign(ParPersonne(SubjAvoir, p)); }
void TVavoir::Imperatif(int p, std::string& r) const { r.assign(ParPersonne(ImperatifAvoir, p)); }
void TVavoir::ParticipePresent(std::string& r) const { r.assign("ayant"); }
void TVavoir::ParticipePasse(std::string& r) const { r.assign("eu"); }

void TValler::RadicalFutur(std::string& r) const { r.assign(Coupe(Infinitif, 5)).append("ir"); }
void TValler::Present(int p, std::string& r) const { r.assign(ParPersonne(PresentAller, p)); }
void TValler::SubjPresent(int p, std::string& r) const {
  r.assign(p == 4 || p == 5 ? "all" : "aill").append(TermSubj(p));
}

}  // namespace morvello
