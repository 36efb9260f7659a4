// SPDX-License-Identifier: MIT
#include "engine/sst.h"

#include "text/chaines.h"

namespace morvello {

std::string TVsst::RadicalPresent(int p) const { return TVerbe::RadicalPresent(p); }

std::string TVsst::Present(int p) const {
  if (p == 1 || p == 2) return Joindre(RadicalPresent(p), "s");
  if (p == 3) return Joindre(RadicalPresent(3), "t");
  return TVerbe::Present(p);
}

std::string TVsst::PasseSimple(int p) const { return Joindre(RadicalPasseSimple(), TermPasseI(p)); }

std::string TVsst::ParticipePasse() const { return RadicalPasseSimple().append("i"); }

}  // namespace morvello
