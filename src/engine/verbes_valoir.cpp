// SPDX-License-Identifier: MIT
#include "engine/verbes_valoir.h"

#include "text/chaines.h"

namespace morvello {}  // namespace morvello
