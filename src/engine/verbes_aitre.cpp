// SPDX-License-Identifier: MIT
#include "engine/verbes_aitre.h"

#include "text/chaines.h"

namespace morvello {}  // namespace morvello
