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

void TVmourir::RadicalPresent(int p, std::string& r) const {
  r.assign(p == 4 || p == 5 ? "mour" : "meur");
}

void TVmourir::RadicalFutur(std::string& r) const { r.assign(Coupe(Infinitif, 2)).append("r"); }

void TVmourir::PasseSimple(int p, std::string& r) const {
  RadicalPasseSimple(r);
  Joindre(r, TermPasseU(p));
}

void TVmourir::ParticipePasse(std::string& r) const { r.assign("mort"); }

void TVcourir::RadicalFutur(std::string& r) const { r.assign(Coupe(Infinitif, 2)).append("r"); }

void TVcourir::PasseSimple(int p, std::string& r) const {
  RadicalPasseSimple(r);
  Joindre(r, TermPasseU(p));
}

void TVcourir::ParticipePasse(std::string& r) const {
  RadicalPasseSimple(r);
  r.append("u");
}

// The passé simple in "in" has no vowel to circumflex in its second person
// ("vins"), so the third person of the imperfect subjunctive is built here.
void TVvenir::RadicalSubjImparfait(std::string& r) const {
  r.assign(Coupe(Infinitif, 4)).append("în");
}

void TVvenir::RadicalPresent(int p, std::string& r) const {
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

void TVvenir::RadicalFutur(std::string& r) const { r.assign(Coupe(Infinitif, 4)).append("iendr"); }

void TVvenir::PasseSimple(int p, std::string& r) const {
  r.assign(Coupe(Infinitif, 4)).append(ParPersonne(TermPasseVenir, p));
}

void TVvenir::ParticipePasse(std::string& r) const { r.assign(Coupe(Infinitif, 2)).append("u"); }

void TVquerir::RadicalPresent(int p, std::string& r) const {
  r.assign(Coupe(Infinitif, 4));
  if (p >= 1 && p <= 3) {
    r.append("ier");
  } else if (p == 4 || p == 5) {
    r.append("ér");
  } else if (p == 6) {
    r.append("ièr");
  }
}

void TVquerir::RadicalFutur(std::string& r) const { r.assign(Coupe(Infinitif, 4)).append("err"); }

void TVquerir::RadicalPasseSimple(std::string& r) const { r.assign(Coupe(Infinitif, 4)); }

void TVquerir::ParticipePasse(std::string& r) const { PasseSimple(1, r); }

void TVouir::RadicalPresent(int p, std::string& r) const {
  r.assign(p == 4 || p == 5 ? "oy" : "oi");
}

void TVouir::PasseSimple(int p, std::string& r) const { r.assign(ParPersonne(PasseSimpleOuir, p)); }

void TVouir::ParticipePasse(std::string& r) const { r.assign("ouï"); }

void TVgesir::RadicalPresent(int p, std::string& r) const {
  if (p == 1 || p == 2) {
    r.assign("gi");
  } else {
    r.assign(p == 3 ? "gî" : "gis");
  }
}

void TVgesir::Futur(int /*p*/, std::string& r) const { r.clear(); }

void TVgesir::PasseSimple(int /*p*/, std::string& r) const { r.clear(); }

void TVgesir::ParticipePasse(std::string& r) const { r.clear(); }

void TVfaillir::Present(int p, std::string& r) const { r.assign(ParPersonne(PresentFaillir, p)); }

}  // namespace morvello
