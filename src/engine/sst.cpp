// SPDX-License-Identifier: MIT
#include "engine/sst.h"

#include "text/chaines.h"

namespace morvello {

void TVsst::RadicalPresent(int p, std::string& r) const { TVerbe::RadicalPresent(p, r); }

void TVsst::Present(int p, std::string& r) const { PresentEnS(p, "t", r); }

// The imperfect subjunctive follows this choice too, because TVerbe::SubjImparfait starts from the
// tu form: a subclass that overrides PasseSimple changes both.
void TVsst::PasseSimple(int p, std::string& r) const { JointAuRadicalPasse(TermPasseI(p), r); }

void TVsst::ParticipePasse(std::string& r) const { RadicalPasseEt("i", r); }

}  // namespace morvello
