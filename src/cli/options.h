// SPDX-License-Identifier: MIT
// Reading the command line and the lines of a batch run of flechir.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/requete.h"

namespace morvello::cli {

enum class Action { Forme, Lot, Tableau, Chercher, Verbes, Aide, Version };

// How --tableau, --chercher and --verbes write their answers.
enum class Format { Texte, Tsv, Json, Html };

struct Commande {
  Action action = Action::Forme;
  std::string verbe;  // the verb of Action::Forme
  Requete requete;    // the request of Action::Forme; `pronom` for all actions
  // The verbs of Action::Tableau, or the forms of Action::Chercher, in
  // order; "-" stands for those of standard input, one per line.
  std::vector<std::string> verbes;
  // Texte by default; Tsv by default for Action::Verbes.
  Format format = Format::Texte;
  // The dictionary of --dictionnaire (a path without extension); empty for
  // the default one (MORVELLO_DICTIONNAIRE, then the system's). Only
  // --tableau, --chercher and --verbes read a dictionary.
  std::string dictionnaire;
};

// The command line, or an error message in French.
struct Analyse {
  std::optional<Commande> commande;
  std::string erreur;
};

Analyse AnalyseArguments(const std::vector<std::string_view>& arguments);

// One batch line "verbe<TAB>personne<TAB>temps<TAB>mode<TAB>voix<TAB>pronom"
// (without its newline). The four index fields take an index or a label as
// the options do (LitChamp: "aimer\t1\t5\t1\t1\t1" and "aimer\tje\tpassé
// composé\tindicatif\tactif\t1" are one request); the pronoun is 0 or 1.
// On error `erreur` says what is wrong.
struct LigneLot {
  std::string_view verbe;
  Requete requete;
};
std::optional<LigneLot> AnalyseLigne(std::string_view ligne, std::string& erreur);
// The request of a line that is `verbe`, a verb field already read from an
// earlier line (so UTF-8 and without a tab), followed by five one-digit
// indices in range: what AnalyseLigne gives for it, found without reading
// the verb again, in `requete`. False for any other line, which then goes
// to AnalyseLigne. (The request comes back through a reference, not as a
// returned copy: a batch reads it field by field right away.)
bool AnalyseLigneMemeVerbe(std::string_view ligne, std::string_view verbe, Requete& requete);

// The help text, in French.
std::string_view Aide();

}  // namespace morvello::cli
