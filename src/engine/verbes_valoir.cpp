// SPDX-License-Identifier: MIT
#include "engine/verbes_valoir.h"

#include "text/chaines.h"

namespace morvello {
namespace {

// Maps person to the present indicative of pouvoir.
constexpr TablePersonnes PresentPouvoir{"peux", "peux", "peut", "pouvons", "pouvez", "peuvent"};

}  // namespace

std::string TVpouvoir::RadicalFutur() const { return Tronque(Infinitif, 4).append("rr"); }

std::string TVpouvoir::RadicalPasseSimple() const { return "p"; }

std::string TVpouvoir::Present(int p) const { return std::string(ParPersonne(PresentPouvoir, p)); }

std::string TVpouvoir::PasseSimple(int p) const {
  return Joindre(RadicalPasseSimple(), TermPasseU(p));
}

std::string TVpouvoir::SubjPresent(int p) const { return std::string("puiss").append(TermSubj(p)); }

std::string TVpouvoir::ParticipePasse() const { return "pu"; }

std::string TVxxt::RadicalPasseSimple() const { return Tronque(Infinitif, 3); }

// Person 0 falls with je and tu: the blank entry of the person list shows
// the stem and its "x".
std::string TVxxt::Present(int p) const {
  if (p <= 2) return RadicalPresent(p).append("x");
  return TVsst::Present(p);
}

std::string TVxxt::PasseSimple(int p) const { return Joindre(RadicalPasseSimple(), TermPasseU(p)); }

std::string TVvaloir::RadicalPresent(int p) const {
  if (p >= 4) return Tronque(Infinitif, 3);
  return Tronque(Infinitif, 4).append("u");
}

std::string TVvaloir::RadicalFutur() const { return Tronque(Infinitif, 4).append("udr"); }

std::string TVvaloir::ParticipePasse() const { return RadicalPasseSimple().append("u"); }

std::string TVvouloir::RadicalPresent(int p) const {
  if (p >= 1 && p <= 3) return Tronque(Infinitif, 6).append("eu");
  if (p == 4 || p == 5) return Tronque(Infinitif, 3);
  if (p == 6) return Tronque(Infinitif, 6).append("eul");
  return {};
}

std::string TVvouloir::RadicalFutur() const { return Tronque(Infinitif, 4).append("dr"); }

// Only the exact word "vouloir" reaches this class, so the stems are fixed.
std::string TVvouloir::SubjPresent(int p) const {
  const std::string_view terminaison = TermSubj(p);
  return std::string(terminaison.starts_with('e') ? "veuill" : "voul").append(terminaison);
}

std::string TVvouloir::ParticipePasse() const { return RadicalPasseSimple().append("u"); }

std::string TVasseoir::RadicalPresent(int p) const {
  if (p >= 4) return Tronque(Infinitif, 3).append("y");
  return Tronque(Infinitif, 4).append("ie");
}

std::string TVasseoir::RadicalPasseSimple() const { return Tronque(Infinitif, 4); }

std::string TVasseoir::Present(int p) const {
  if (p == 1 || p == 2) return Joindre(RadicalPresent(p), "ds");
  if (p == 3) return Joindre(RadicalPresent(3), "d");
  return TVdre::Present(p);
}

// Already ending in "s", so "nous sommes assis" takes no plural "s".
std::string TVasseoir::ParticipePasse() const { return RadicalPasseSimple().append("is"); }

// Only the exact word "surseoir" reaches this class, so the stem is fixed.
std::string TVsurseoir::RadicalPresent(int p) const {
  return std::string("surso").append(p == 4 || p == 5 ? "y" : "i");
}

std::string TVsurseoir::RadicalPasseSimple() const { return Tronque(Infinitif, 4); }

std::string TVsurseoir::ParticipePasse() const { return PasseSimple(1); }

}  // namespace morvello
