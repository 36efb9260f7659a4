// SPDX-License-Identifier: MIT
#include "engine/verbes_dre.h"

#include "text/chaines.h"

namespace morvello {

std::string TVdre::Present(int p) const {
  if (p == 1 || p == 2) return Joindre(RadicalPresent(p), "s");
  if (p == 3) return Joindre(RadicalPresent(3), "");
  return TVerbe::Present(p);
}

std::string TVdre::PasseSimple(int p) const { return Joindre(RadicalPasseSimple(), TermPasseI(p)); }

std::string TVdre::ParticipePasse() const { return RadicalPasseSimple().append("u"); }

std::string TVprendre::RadicalPresent(int p) const {
  if (p >= 4) return Tronque(Infinitif, 3);
  return Tronque(Infinitif, 2);
}

std::string TVprendre::RadicalPasseSimple() const { return Tronque(Infinitif, 5); }

// The n doubles before a silent ending (e, es, e, ent) in the subjunctive
// only: the present keeps a single n ("ils prenent").
std::string TVprendre::SubjPresent(int p) const {
  const std::string_view terminaison = TermSubj(p);
  std::string radical = RadicalPresent(4);
  if (terminaison.starts_with('e')) radical.push_back('n');
  return radical.append(terminaison);
}

std::string TVprendre::ParticipePasse() const { return PasseSimple(1); }

std::string TVcoudre::RadicalPresent(int p) const {
  if (p >= 4) return Tronque(Infinitif, 3).append("s");
  return TVerbe::RadicalPresent(p);
}

std::string TVcoudre::RadicalPasseSimple() const { return RadicalPresent(4); }

std::string TVmoudre::RadicalPresent(int p) const {
  if (p >= 4) return Tronque(Infinitif, 3).append("l");
  return TVerbe::RadicalPresent(p);
}

std::string TVmoudre::RadicalPasseSimple() const { return RadicalPresent(4); }

std::string TVmoudre::PasseSimple(int p) const {
  return Joindre(RadicalPasseSimple(), TermPasseU(p));
}

std::string TVindre::RadicalPresent(int p) const {
  if (p >= 4) return Tronque(Infinitif, 4).append("gn");
  return Tronque(Infinitif, 3);
}

std::string TVindre::RadicalPasseSimple() const { return RadicalPresent(4); }

std::string TVindre::ParticipePasse() const { return Present(3); }

// Cutting four letters for il also drops one t, which the ending t of the
// present puts back: "met".
std::string TVmettre::RadicalPresent(int p) const {
  if (p == 1 || p == 2) return Tronque(Infinitif, 3);
  if (p == 3) return Tronque(Infinitif, 4);
  return Tronque(Infinitif, 2);
}

std::string TVmettre::RadicalPasseSimple() const { return Tronque(Infinitif, 5); }

std::string TVmettre::ParticipePasse() const { return RadicalPasseSimple().append("is"); }

std::string TVsoudre::RadicalPresent(int p) const {
  if (p >= 4) return Tronque(Infinitif, 4).append("lv");
  return Tronque(Infinitif, 3);
}

std::string TVsoudre::RadicalPasseSimple() const { return Tronque(Infinitif, 4).append("l"); }

std::string TVsoudre::PasseSimple(int p) const {
  return Joindre(RadicalPasseSimple(), TermPasseU(p));
}

std::string TVsoudre::ParticipePasse() const { return RadicalPasseSimple().append("u"); }

std::string TVsuivre::RadicalPresent(int p) const {
  if (p <= 3) return Tronque(Infinitif, 3);
  return Tronque(Infinitif, 2);
}

std::string TVvivre::RadicalPasseSimple() const { return Tronque(Infinitif, 4).append("éc"); }

std::string TVvivre::PasseSimple(int p) const { return RadicalPasseSimple().append(TermPasseU(p)); }

std::string TVvivre::ParticipePasse() const { return RadicalPasseSimple().append("u"); }

std::string TVvaincre::RadicalPresent(int p) const {
  if (p >= 4) return Tronque(Infinitif, 3).append("qu");
  return Tronque(Infinitif, 2);
}

std::string TVvaincre::RadicalPasseSimple() const { return RadicalPresent(4); }

std::string TVvaincre::Present(int p) const {
  if (p == 3) return RadicalPresent(3);
  return TVsst::Present(p);
}

// Three letters are cut, the c with them: "vainu".
std::string TVvaincre::ParticipePasse() const { return Tronque(Infinitif, 3).append("u"); }

}  // namespace morvello
