// SPDX-License-Identifier: MIT
// The base of the verbs in -dre, which the verbs in -asseoir derive from too
// (verbes_valoir.cpp). The other classes of both families are declared where
// they are defined.
#pragma once

#include "engine/verbe.h"

namespace morvello {

// vendre, rendre, perdre, répondre: il vend (no ending), vendis, vendu.
class TVdre : public TVerbe {
 public:
  using TVerbe::TVerbe;
  // "s", "s" and no ending for persons 1..3; TVerbe's rule for the others.
  void Present(int p, std::string& r) const override;
  // RadicalPasseSimple() with the endings in i.
  void PasseSimple(int p, std::string& r) const override;
  // RadicalPasseSimple() + "u".
  void ParticipePasse(std::string& r) const override;
};

}  // namespace morvello
