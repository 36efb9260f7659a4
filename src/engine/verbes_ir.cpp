// SPDX-License-Identifier: MIT
#include "engine/verbes_ir.h"

#include "text/chaines.h"

namespace morvello {

std::string TVir::RadicalPresent(int p) const {
  std::string r = Tronque(Infinitif, 1);
  return p >= 4 ? r.append("ss") : r;
}

std::string TVir::PasseSimple(int p) const { return TVsst::PasseSimple(p); }

std::string TVir::ParticipePasse() const { return Tronque(Infinitif, 2).append("i"); }

std::string TVtir::RadicalPresent(int p) const {
  return p >= 4 ? TVsst::RadicalPresent(p) : Tronque(Infinitif, 3);
}

std::string TVtir::PasseSimple(int p) const { return TVsst::PasseSimple(p); }

std::string TVbattre::RadicalPresent(int p) const {
  return p == 3 ? Tronque(Infinitif, 4) : TVtir::RadicalPresent(p);
}

std::string TVbattre::ParticipePasse() const { return RadicalPasseSimple().append("u"); }

std::string TVvetir::RadicalPresent(int p) const {
  return p == 3 ? Tronque(Infinitif, 3) : TVsst::RadicalPresent(p);
}

std::string TVvetir::ParticipePasse() const { return RadicalPasseSimple().append("u"); }

// Person 0, the blank entry, falls with the singular in the tests p >= 4.
std::string TVbouillir::RadicalPresent(int p) const { return Tronque(Infinitif, p >= 4 ? 2 : 5); }

std::string TVdormir::RadicalPresent(int p) const { return Tronque(Infinitif, p >= 4 ? 2 : 3); }

// Unlike its neighbours, "servir" gives person 0 the plural stem ("serv").
std::string TVservir::RadicalPresent(int p) const {
  return Tronque(Infinitif, p >= 1 && p <= 3 ? 3 : 2);
}

std::string TVfuir::RadicalPresent(int p) const {
  return p == 4 || p == 5 ? Tronque(Infinitif, 2).append("y") : Tronque(Infinitif, 1);
}

std::string TVouvrir::PasseSimple(int p) const {
  return Joindre(RadicalPasseSimple(), TermPasseI(p));
}

std::string TVouvrir::ParticipePasse() const { return Tronque(Infinitif, 3).append("ert"); }

}  // namespace morvello
