// SPDX-License-Identifier: MIT
#include "engine/ir_irreguliers.h"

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

std::string TVmourir::RadicalPresent(int p) const { return p == 4 || p == 5 ? "mour" : "meur"; }

std::string TVmourir::RadicalFutur() const { return Tronque(Infinitif, 2).append("r"); }

std::string TVmourir::PasseSimple(int p) const {
  return Joindre(RadicalPasseSimple(), TermPasseU(p));
}

std::string TVmourir::ParticipePasse() const { return "mort"; }

std::string TVcourir::RadicalFutur() const { return Tronque(Infinitif, 2).append("r"); }

std::string TVcourir::PasseSimple(int p) const {
  return Joindre(RadicalPasseSimple(), TermPasseU(p));
}

std::string TVcourir::ParticipePasse() const { return RadicalPasseSimple().append("u"); }

// The passé simple in "in" has no vowel to circumflex in its second person
// ("vins"), so the third person of the imperfect subjunctive is built here.
std::string TVvenir::RadicalSubjImparfait() const { return Tronque(Infinitif, 4).append("în"); }

std::string TVvenir::RadicalPresent(int p) const {
  if (p >= 1 && p <= 3) return Tronque(Infinitif, 4).append("ien");
  if (p == 4 || p == 5) return Tronque(Infinitif, 2);
  if (p == 6) return Tronque(Infinitif, 4).append("ienn");
  return {};
}

std::string TVvenir::RadicalFutur() const { return Tronque(Infinitif, 4).append("iendr"); }

std::string TVvenir::PasseSimple(int p) const {
  return Tronque(Infinitif, 4).append(ParPersonne(TermPasseVenir, p));
}

std::string TVvenir::ParticipePasse() const { return Tronque(Infinitif, 2).append("u"); }

std::string TVquerir::RadicalPresent(int p) const {
  std::string r = Tronque(Infinitif, 4);
  if (p >= 1 && p <= 3) return r.append("ier");
  if (p == 4 || p == 5) return r.append("ér");
  if (p == 6) return r.append("ièr");
  return r;
}

std::string TVquerir::RadicalFutur() const { return Tronque(Infinitif, 4).append("err"); }

std::string TVquerir::RadicalPasseSimple() const { return Tronque(Infinitif, 4); }

std::string TVquerir::ParticipePasse() const { return PasseSimple(1); }

std::string TVouir::RadicalPresent(int p) const { return p == 4 || p == 5 ? "oy" : "oi"; }

std::string TVouir::PasseSimple(int p) const {
  return std::string(ParPersonne(PasseSimpleOuir, p));
}

std::string TVouir::ParticipePasse() const { return "ouï"; }

std::string TVgesir::RadicalPresent(int p) const {
  if (p == 1 || p == 2) return "gi";
  return p == 3 ? "gî" : "gis";
}

std::string TVgesir::Futur(int /*p*/) const { return {}; }

std::string TVgesir::PasseSimple(int /*p*/) const { return {}; }

std::string TVgesir::ParticipePasse() const { return {}; }

std::string TVfaillir::Present(int p) const { return std::string(ParPersonne(PresentFaillir, p)); }

}  // namespace morvello
