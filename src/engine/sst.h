// SPDX-License-Identifier: MIT
// The bases of the third group, from which the families derive: TVsst, and
// TVdre, whose verbs in -dre the verbs in -asseoir follow too.
#pragma once

#include "engine/verbe.h"

namespace morvello {

// Base of the third group, never made itself: present in s, s, t
// ("je sors" for its subclasses), passé simple in i, past participle in i.
class TVsst : public TVerbe {
 public:
  using TVerbe::TVerbe;
  // The infinitive less two letters, as TVerbe's.
  void RadicalPresent(int p, std::string& r) const override;
  // "s", "s", "t" for persons 1..3; TVerbe's rule for every other person.
  void Present(int p, std::string& r) const override;
  // RadicalPasseSimple() with the endings in i.
  void PasseSimple(int p, std::string& r) const override;
  // RadicalPasseSimple() + "i".
  void ParticipePasse(std::string& r) const override;
};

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
