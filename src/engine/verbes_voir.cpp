// SPDX-License-Identifier: MIT
#include "engine/verbes_voir.h"

#include "text/chaines.h"

namespace morvello {}  // namespace morvello
