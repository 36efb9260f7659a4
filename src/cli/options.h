// SPDX-License-Identifier: MIT
// Reading the command line of flechir.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/requete.h"
#include "rendu/rendu.h"
#include "tournures/tournures.h"

namespace morvello::cli {

enum class Action { Forme, Lot, Tableau, Chercher, Verbes, Analyser, Completer, Aide, Version };

struct Commande {
  Action action = Action::Forme;
  std::string verbe;  // the verb of Action::Forme
  Requete requete;    // the request of Action::Forme; `pronom` for all actions
  // The verbs of Action::Tableau, or the forms of Action::Chercher, in
  // order; "-" stands for those of standard input, one per line. For
  // Action::Analyser, the file to read, none or "-" for standard input. For
  // Action::Completer, the prefix.
  std::vector<std::string> verbes;
  // Texte by default; Tsv by default for Action::Verbes.
  FormatTableau format = FormatTableau::Texte;
  // The dictionary of --dictionnaire (a path without extension); empty for
  // the default one (MORVELLO_DICTIONNAIRE, then the system's). Only
  // --tableau, --chercher, --verbes, --analyser and --completer read a
  // dictionary.
  std::string dictionnaire;
  // --negation, --interrogation, --feminin, and -p elle, elles, on; for a
  // single form, --tableau and --lot.
  Tournure tournure;
};

// The command line, or an error message in French.
struct Analyse {
  std::optional<Commande> commande;
  std::string erreur;
};

Analyse AnalyseArguments(const std::vector<std::string_view>& arguments);

// The help text, in French.
std::string_view Aide();

}  // namespace morvello::cli
