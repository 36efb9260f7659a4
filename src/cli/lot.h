// SPDX-License-Identifier: MIT
// flechir --lot: a stream of requests, one form per line.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/requete.h"

namespace morvello::cli {

// One batch line "verbe<TAB>personne<TAB>temps<TAB>mode<TAB>voix<TAB>pronom"
// (without its newline). The four index fields take an index or a label as
// the options do (LitChamp: "aimer\t1\t5\t1\t1\t1" and "aimer\tje\tpassé
// composé\tindicatif\tactif\t1" are one request); the pronoun is 0 or 1.
// On error `erreur` says what is wrong, in French.
struct LigneLot {
  std::string_view verbe;
  Requete requete;
};
std::optional<LigneLot> AnalyseLigne(std::string_view ligne, std::string& erreur);

// Answers the requests of standard input (AnalyseLigne), one form per line
// on standard output, in the order of the lines. Stops at the first bad
// line, after the forms of the lines before it. 0, or the exit status after
// a message on standard error: 2 for a bad line, 1 for a read or write
// error.
int Lot();

}  // namespace morvello::cli
