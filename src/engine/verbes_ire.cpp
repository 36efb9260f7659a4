// SPDX-License-Identifier: MIT
#include "engine/verbes_ire.h"

#include "text/chaines.h"

namespace morvello {
namespace {

// `radical`, with `ajout` appended for nous, vous and ils: the plural
// persons of these verbs take an extra consonant (lisons, écrivons).
std::string AuPluriel(std::string radical, int p, std::string_view ajout) {
  if (p >= 4) radical.append(ajout);
  return radical;
}

}  // namespace

std::string TVlire::RadicalPresent(int p) const { return AuPluriel(Tronque(Infinitif, 2), p, "s"); }

std::string TVlire::RadicalPasseSimple() const { return Tronque(Infinitif, 3); }

std::string TVlire::PasseSimple(int p) const {
  return Joindre(RadicalPasseSimple(), TermPasseU(p));
}

std::string TVlire::ParticipePasse() const { return RadicalPasseSimple().append("u"); }

std::string TVtaire::RadicalPasseSimple() const { return Tronque(Infinitif, 4); }

std::string TVtaire::PasseSimple(int p) const { return RadicalPasseSimple().append(TermPasseU(p)); }

std::string TVdire::RadicalPresent(int p) const {
  std::string r = Tronque(Infinitif, 2);
  // Only je, tu and il go without the "s": the blank person takes it too.
  if (p < 1 || p > 3) r.append("s");
  return r;
}

std::string TVdire::RadicalPasseSimple() const { return Tronque(Infinitif, 3); }

std::string TVdire::Present(int p) const {
  // Only the simple verb has "dites"; its compounds follow the rule (redisez).
  if (p == 5 && Infinitif == "dire") return "dites";
  return TVsst::Present(p);
}

std::string TVdire::ParticipePasse() const { return Tronque(Infinitif, 2).append("t"); }

std::string TVecrire::RadicalPresent(int p) const {
  return AuPluriel(Tronque(Infinitif, 2), p, "v");
}

std::string TVecrire::RadicalPasseSimple() const { return RadicalPresent(4); }

std::string TVecrire::ParticipePasse() const { return Tronque(Infinitif, 2).append("t"); }

std::string TVfaire::RadicalPresent(int p) const {
  return AuPluriel(Tronque(Infinitif, 2), p, "s");
}

std::string TVfaire::RadicalFutur() const { return Tronque(Infinitif, 4).append("er"); }

std::string TVfaire::RadicalPasseSimple() const { return Tronque(Infinitif, 4); }

std::string TVfaire::Present(int p) const {
  if (p == 5) return Tronque(Infinitif, 2).append("tes");
  if (p == 6) return Tronque(Infinitif, 4).append("ont");
  return TVsst::Present(p);
}

std::string TVfaire::SubjPresent(int p) const {
  return Tronque(Infinitif, 3).append("ss").append(TermSubj(p));
}

std::string TVfaire::ParticipePasse() const { return Present(3); }

std::string TVplaire::RadicalPresent(int p) const {
  if (p == 1 || p == 2) return Tronque(Infinitif, 2);
  // The circumflex stays before the "t" of il plaît.
  if (p == 3) return Tronque(Infinitif, 3).append("î");
  return Tronque(Infinitif, 2).append("s");
}

std::string TVplaire::RadicalPasseSimple() const { return Tronque(Infinitif, 4); }

std::string TVplaire::PasseSimple(int p) const {
  return Joindre(RadicalPasseSimple(), TermPasseU(p));
}

std::string TVplaire::ParticipePasse() const { return RadicalPasseSimple().append("u"); }

std::string TVtraire::RadicalPresent(int p) const {
  if (p == 4 || p == 5) return Tronque(Infinitif, 3).append("y");
  return Tronque(Infinitif, 2);
}

std::string TVtraire::PasseSimple(int /*p*/) const { return {}; }

std::string TVtraire::ParticipePasse() const { return Present(3); }

std::string TVuire::RadicalPresent(int p) const { return AuPluriel(Tronque(Infinitif, 2), p, "s"); }

std::string TVuire::RadicalPasseSimple() const { return RadicalPresent(4); }

std::string TVuire::ParticipePasse() const {
  // Exactly "luire" and "nuire" drop the "t" (lui, nui); "reluire" keeps it (reluit).
  if (Infinitif == "luire" || Infinitif == "nuire") return Tronque(Infinitif, 2);
  return Present(3);
}

std::string TVconfire::RadicalPresent(int p) const {
  return AuPluriel(Tronque(Infinitif, 2), p, "s");
}

std::string TVconfire::RadicalPasseSimple() const { return Tronque(Infinitif, 3); }

std::string TVconfire::ParticipePasse() const { return RadicalPasseSimple().append("it"); }

std::string TVrire::RadicalPasseSimple() const { return Tronque(Infinitif, 3); }

}  // namespace morvello
