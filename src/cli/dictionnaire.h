// SPDX-License-Identifier: MIT
// What flechir asks the verb dictionary (lexique/lexique.h): --chercher,
// --verbes, and the message of --tableau for a dictionary verb that the
// rules do not conjugate. Part of the flechir program only, so that the
// command line's parsing (morvello_cli) does not depend on Hunspell.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "cli/options.h"
#include "lexique/lexique.h"

namespace morvello::cli {

// --chercher: the requests whose form is each text of `commande.verbes`
// ("-": the lines of standard input). Exit status 0 when every text has an
// answer, 1 when some have none (or on a read or write error, with a
// message), 2 when the dictionary cannot be loaded or a line is not UTF-8.
// "suis" in TSV gives, after the header:
//   suis	être	actif	indicatif	présent	je	oui	suis
int Chercher(const Commande& commande);

// --verbes: every infinitive of the dictionary, one per line, in TSV after
// a header or as one JSON object a line:
//   aimer	1	avoir	oui	aimer
//   {"infinitif":"aimer","groupe":1,"auxiliaires":["avoir"],"pronominal":"oui","modele":"aimer"}
// Exit status 0, 1 on a write error, 2 when the dictionary cannot be loaded.
int Verbes(const Commande& commande);

// For --tableau: what stands for the table of `verbe`, which the rules do
// not conjugate, in `format`, when the dictionary knows the verb; nullopt
// when it does not or when there is no dictionary. The dictionary
// (`chemin`, or the default one when empty) is loaded at the first call
// only; a dictionary named by --dictionnaire or MORVELLO_DICTIONNAIRE that
// cannot be loaded is said once on standard error, the system's missing one
// is not. "rompre" gives « rompre » est un verbe du
// dictionnaire, mais les règles de Morvello ne le conjuguent pas.
std::optional<std::string> TableauDictionnaire(std::string_view verbe, FormatTableau format,
                                               const std::string& chemin);

// The dictionary at `chemin` (the default one when empty), loaded whole; or
// nullopt after its message on standard error ("flechir : Dictionnaire
// introuvable : …"). Memory running out throws std::bad_alloc.
std::optional<Lexique> ChargeLexique(const std::string& chemin);

}  // namespace morvello::cli
