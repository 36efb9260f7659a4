// SPDX-License-Identifier: MIT
// The engine's public entry under its historical name: Flechir and
// VerbeClasse (engine/flechir.h), with the request labels and word lists
// (engine/vocabulaire.h) and the verb model (engine/verbe.h).
#pragma once

#include "engine/flechir.h"
#include "engine/verbe.h"
#include "engine/vocabulaire.h"
