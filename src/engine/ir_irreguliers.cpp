// SPDX-License-Identifier: MIT
#include "engine/ir_irreguliers.h"

#include "text/chaines.h"

namespace morvello {}  // namespace morvello
