// SPDX-License-Identifier: MIT
#include "engine/verbes_ir.h"

#include "text/chaines.h"

namespace morvello {

void TVir::RadicalPresent(int p, std::string& r) const {
  r.assign(Coupe(Infinitif, 1));
  if (p >= 4) r.append("ss");
}

void TVir::PasseSimple(int p, std::string& r) const { TVsst::PasseSimple(p, r); }

void TVir::ParticipePasse(std::string& r) const { r.assign(Coupe(Infinitif, 2)).append("i"); }

void TVtir::RadicalPresent(int p, std::string& r) const {
  if (p >= 4) {
    TVsst::RadicalPresent(p, r);
  } else {
    r.assign(Coupe(Infinitif, 3));
  }
}

void TVtir::PasseSimple(int p, std::string& r) const { TVsst::PasseSimple(p, r); }

void TVbattre::RadicalPresent(int p, std::string& r) const {
  if (p == 3) {
    r.assign(Coupe(Infinitif, 4));
  } else {
    TVtir::RadicalPresent(p, r);
  }
}

void TVbattre::ParticipePasse(std::string& r) const {
  RadicalPasseSimple(r);
  r.append("u");
}

void TVvetir::RadicalPresent(int p, std::string& r) const {
  if (p == 3) {
    r.assign(Coupe(Infinitif, 3));
  } else {
    TVsst::RadicalPresent(p, r);
  }
}

void TVvetir::ParticipePasse(std::string& r) const {
  RadicalPasseSimple(r);
  r.append("u");
}

// Person 0, the blank entry, falls with the singular in the tests p >= 4.
void TVbouillir::RadicalPresent(int p, std::string& r) const {
  r.assign(Coupe(Infinitif, p >= 4 ? 2 : 5));
}

void TVdormir::RadicalPresent(int p, std::string& r) const {
  r.assign(Coupe(Infinitif, p >= 4 ? 2 : 3));
}

// Unlike its neighbours, "servir" gives person 0 the plural stem ("serv").
void TVservir::RadicalPresent(int p, std::string& r) const {
  r.assign(Coupe(Infinitif, p >= 1 && p <= 3 ? 3 : 2));
}

void TVfuir::RadicalPresent(int p, std::string& r) const {
  if (p == 4 || p == 5) {
    r.assign(Coupe(Infinitif, 2)).append("y");
  } else {
    r.assign(Coupe(Infinitif, 1));
  }
}

void TVouvrir::PasseSimple(int p, std::string& r) const {
  RadicalPasseSimple(r);
  Joindre(r, TermPasseI(p));
}

void TVouvrir::ParticipePasse(std::string& r) const { r.assign(Coupe(Infinitif, 3)).append("ert"); }

}  // namespace morvello
