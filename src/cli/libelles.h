// SPDX-License-Identifier: MIT
// The values of a request as users type them: an index or a label, on the
// command line and in the fields of a batch line alike.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace morvello::cli {

enum class Champ { Personne, Temps, Mode, Voix };

// The index that `texte` names for `champ`, or nullopt with a French message
// in `erreur`. An index is written in decimal digits only (leading zeros
// allowed, no sign: "-0" and "+1" are refused, the message naming the
// sign). A label is read without regard to capitals, accents, or the
// blanks and hyphens between its words: "Présent", "present", "PASSE
// SIMPLE", "plus que parfait". Tenses also go by the names the table prints:
// "futur simple" is tense 2, "passé composé" and "passé" tense 5.
std::optional<int> LitChamp(Champ champ, std::string_view texte, std::string& erreur);

// A batch line's pronoun field: "1" with the pronoun, "0" without.
std::optional<bool> LitPronom(std::string_view texte, std::string& erreur);

// `texte` in small letters without accents, each run of blanks, hyphens and
// underscores as one blank, none at either end: "  Passé-Simple " gives
// "passe simple". A byte that is not UTF-8 becomes U+FFFD.
std::string Plie(std::string_view texte);

}  // namespace morvello::cli
