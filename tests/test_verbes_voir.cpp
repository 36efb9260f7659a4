// SPDX-License-Identifier: MIT
#include "forme_cas.h"
