// SPDX-License-Identifier: MIT
#include "engine/tableau.h"
