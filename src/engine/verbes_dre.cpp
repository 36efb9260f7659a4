// SPDX-License-Identifier: MIT
#include "engine/verbes_dre.h"

#include "text/chaines.h"

namespace morvello {

std::string TVdre::Present(int p) const {
  if (p == 1 || p == 2) return Joindre(RadicalPresent(p), "s");
  if (p == 3) return Joindre(RadicalPresent(3), "");
  return TVerbe::Present(p);
}

std::string TVdre::PasseSimple(int p) const {
  return Joindre(RadicalPasseSimple(), TermPasseI(p));
}

std::string TVdre::ParticipePasse() const { return RadicalPasseSimple().append("u"); }

}  // namespace morvello
