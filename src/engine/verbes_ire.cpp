// SPDX-License-Identifier: MIT
#include "engine/verbes_ire.h"

#include "text/chaines.h"

namespace morvello {}  // namespace morvello
