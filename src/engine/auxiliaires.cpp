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

std::string TVetre::RadicalFutur() const { return "ser"; }
std::string TVetre::RadicalPasseSimple() const { return "f"; }
std::string TVetre::Present(int p) const { return std::string(ParPersonne(PresentEtre, p)); }
std::string TVetre::Imparfait(int p) const { return Joindre("ét", TermImparfait(p)); }
std::string TVetre::PasseSimple(int p) const {
  return Joindre(RadicalPasseSimple(), TermPasseU(p));
}
std::string TVetre::SubjPresent(int p) const { return std::string(ParPersonne(SubjEtre, p)); }
std::string TVetre::Imperatif(int p) const {
  return p == 2 || p == 4 || p == 5 ? SubjPresent(p) : "erreur";
}
std::string TVetre::ParticipePresent() const { return "étant"; }
std::string TVetre::ParticipePasse() const { return "été"; }

std::string TVavoir::RadicalFutur() const { return "aur"; }
std::string TVavoir::Present(int p) const { return std::string(ParPersonne(PresentAvoir, p)); }
std::string TVavoir::Imparfait(int p) const { return Joindre("av", TermImparfait(p)); }
std::string TVavoir::PasseSimple(int p) const { return Joindre("e", TermPasseU(p)); }
std::string TVavoir::SubjPresent(int p) const { return std::string(ParPersonne(SubjAvoir, p)); }
std::string TVavoir::Imperatif(int p) const { return std::string(ParPersonne(ImperatifAvoir, p)); }
std::string TVavoir::ParticipePresent() const { return "ayant"; }
std::string TVavoir::ParticipePasse() const { return "eu"; }

std::string TValler::RadicalFutur() const { return Tronque(Infinitif, 5).append("ir"); }
std::string TValler::Present(int p) const { return std::string(ParPersonne(PresentAller, p)); }
std::string TValler::SubjPresent(int p) const {
  return std::string(p == 4 || p == 5 ? "all" : "aill").append(TermSubj(p));
}

}  // namespace morvello
