// SPDX-License-Identifier: MIT
// Reading the command line and the lines of a batch run of flechir.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace morvello::cli {

// One request for Flechir.
struct Requete {
  std::string verbe;
  int personne = 1;  // je
  int temps = 1;     // présent
  int mode = 1;      // indicatif
  int voix = 1;      // actif
  bool pronom = true;
};

enum class Action { Forme, Lot, Tableau, Aide, Version };

// How --tableau writes its tables.
enum class Format { Texte, Tsv, Json, Html };

struct Commande {
  Action action = Action::Forme;
  Requete requete;  // the verb and the indices of Action::Forme; `pronom` for all
  // The verbs of Action::Tableau, in order; "-" stands for the verbs of
  // standard input, one per line.
  std::vector<std::string> verbes;
  Format format = Format::Texte;
};

// The command line, or an error message in French.
struct Analyse {
  std::optional<Commande> commande;
  std::string erreur;
};

Analyse AnalyseArguments(const std::vector<std::string_view>& arguments);

// One batch line "verbe<TAB>personne<TAB>temps<TAB>mode<TAB>voix<TAB>pronom"
// (without its newline). On error `erreur` says what is wrong.
struct LigneLot {
  std::string_view verbe;
  int personne = 0;
  int temps = 0;
  int mode = 0;
  int voix = 0;
  bool pronom = false;
};
std::optional<LigneLot> AnalyseLigne(std::string_view ligne, std::string& erreur);
// The same for a line that begins with `verbe`, a verb field already read
// from an earlier line (so UTF-8 and without a tab), followed by five
// one-digit fields in range: what AnalyseLigne gives for it, found without
// reading the verb again. nullopt for any other line, which then goes to
// AnalyseLigne.
std::optional<LigneLot> AnalyseLigneMemeVerbe(std::string_view ligne, std::string_view verbe);

// The help text, in French.
std::string_view Aide();

}  // namespace morvello::cli
