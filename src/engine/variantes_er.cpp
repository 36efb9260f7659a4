// SPDX-License-Identifier: MIT
#include "engine/variantes_er.h"

#include "text/chaines.h"

namespace morvello {}  // namespace morvello
