// SPDX-License-Identifier: MIT
// flechir --analyser: the verb groups of running text (analyse/analyse.h).
// Part of the flechir program only, as the dictionary's actions are.
#pragma once

#include "cli/options.h"

namespace morvello::cli {

// Reads the file `commande.verbes[0]` (standard input when there is none,
// or for "-") line by line and writes its verb groups in
// `commande.format` as each sentence ends (analyse/sortie.h). Exit status
// 0; 2 when the dictionary cannot be loaded, the file cannot be opened or
// is a folder, or a line is not UTF-8 (after the groups before it); 1 on a
// read or write error.
int Analyser(const Commande& commande);

}  // namespace morvello::cli
