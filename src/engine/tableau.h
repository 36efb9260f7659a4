// SPDX-License-Identifier: MIT
// The table of a whole conjugation.
#pragma once
