// SPDX-License-Identifier: MIT
// Spelling variants of the first group: a grave or acute accent that moves, a doubled consonant, y that turns to i.
#pragma once

#include "engine/verbe.h"

namespace morvello {

// TODO: verbs modelled; a telltale form
class TVeter : public TVerbe {
 public:
  using TVerbe::TVerbe;
};

// TODO: verbs modelled; a telltale form
class TVebrer : public TVerbe {
 public:
  using TVerbe::TVerbe;
};

// TODO: verbs modelled; a telltale form
class TVettell : public TVerbe {
 public:
  using TVerbe::TVerbe;
};

// TODO: verbs modelled; a telltale form
class TVyer : public TVerbe {
 public:
  using TVerbe::TVerbe;
};

}  // namespace morvello
