// SPDX-License-Identifier: MIT
// What flechir asks the verb dictionary (lexique/lexique.h): --chercher,
// --verbes, and what --tableau says of a verb the dictionary does not list
// or the rules do not conjugate. Part of the flechir program only, so that the
// command line's parsing (morvello_cli) does not depend on Hunspell.
#pragma once

#include <string>
#include <string_view>

#include "cli/options.h"
#include "lexique/lexique.h"

namespace morvello::cli {

// --chercher: the requests whose form is each text of `commande.verbes`
// ("-": the lines of standard input). Exit status 0 when every text has an
// answer, 1 when some have none (or on a read or write error, with a
// message), 2 when the dictionary cannot be loaded or a line is not UTF-8.
// "suis" in TSV gives, after the header, lines such as this one, and a tab
// before the empty field of the suggestions (RendRecherche):
//   suis	être	actif	indicatif	présent	je	oui	suis
int Chercher(const Commande& commande);

// --verbes: every infinitive of the dictionary, one per line, in TSV after
// a header or as one JSON object a line:
//   aimer	1	avoir	oui	aimer
//   {"infinitif":"aimer","groupe":1,"auxiliaires":["avoir"],"pronominal":"oui","modele":"aimer"}
// Exit status 0, 1 on a write error, 2 when the dictionary cannot be loaded.
int Verbes(const Commande& commande);

// --completer: the infinitives that begin with `commande.verbes[0]`, blind
// to accents and capitals, one a line, the most used first
// (Lexique::Completions). Exit status 0 when some are written, 1 when none
// begins so (or on a write error), 2 when the dictionary cannot be loaded.
int Completer(const Commande& commande);

// What the dictionary adds to the table of a verb for --tableau.
struct AvisTableau {
  // For a verb the rules do not conjugate and the dictionary knows: what
  // stands for its table in text or HTML (RendNonConjugue), and the
  // sentence for standard error in TSV and JSON: « rompre » est un verbe du
  // dictionnaire, mais les règles de Morvello ne le conjuguent pas.
  std::string remplacement, nonConjugue;
  // For a verb the dictionary does not list: « apeler » n'est pas dans le
  // dictionnaire ; vouliez-vous dire « appeler » ?
  std::string horsDictionnaire;
};

// For --tableau: what the dictionary says of `verbe`, which the rules
// conjugate or not (`conjugue`), for a table in `format`; nothing without a
// dictionary. The dictionary (`chemin`, or the default one when empty) is
// loaded at the first call only; a dictionary named by --dictionnaire or
// MORVELLO_DICTIONNAIRE that cannot be loaded is said once on standard
// error, the system's missing one is not.
AvisTableau AviseTableau(std::string_view verbe, bool conjugue, FormatTableau format,
                         const std::string& chemin);

// The dictionary at `chemin` (the default one when empty), loaded whole; or
// nullopt after its message on standard error ("flechir : Dictionnaire
// introuvable : …"). Memory running out throws std::bad_alloc.
std::optional<Lexique> ChargeLexique(const std::string& chemin);

}  // namespace morvello::cli
