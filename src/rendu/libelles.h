// SPDX-License-Identifier: MIT
// The values of a request as users write them: an index or a label, on the
// command line, in the fields of a batch line, in a link to the web page and
// in the npm package's request objects alike. One reading for all of them.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace morvello {

enum class Champ { Personne, Temps, Mode, Voix };

// The last index of `champ`: 6 persons, 8 tenses, 7 moods, 2 voices.
int DernierIndice(Champ champ);

// The index that `texte` names for `champ`, or nullopt with a French message
// in `erreur`. An index is written in decimal digits only (leading zeros
// allowed, no sign: "-0" and "+1" are refused, the message naming the
// sign). A label is read without regard to capitals, accents, or the
// blanks and hyphens between its words: "Présent", "present", "PASSE
// SIMPLE", "plus que parfait". Tenses also go by the names the table prints:
// "futur simple" is tense 2, "passé composé" and "passé" tense 5.
std::optional<int> LitChamp(Champ champ, std::string_view texte, std::string& erreur);

// `n` when it is an index of `champ` (0 to DernierIndice), or nullopt with
// the message LitChamp gives for an index out of range: « indice de
// personne hors limites : « 9 » (de 0 à 6) ».
std::optional<int> IndiceDansLimites(Champ champ, long long n, std::string& erreur);

// The first label of `champ`, in the order of its list, that begins with
// `debut` read as LitChamp reads a label (so "passé c" and "PASSE C" find
// "passé composé", tense 5; "i" finds "imparfait"); nullopt when none
// does or `debut` folds to nothing. What a list does when its labels are
// typed.
std::optional<int> PremierLibelle(Champ champ, std::string_view debut);

// A batch line's pronoun field: "1" with the pronoun, "0" without.
std::optional<bool> LitPronom(std::string_view texte, std::string& erreur);

// `texte` in small letters without accents (PliSansAccents), each run of
// blanks, hyphens and underscores as one blank, none at either end:
// "  Passé-Simple " gives "passe simple". A byte that is not UTF-8 becomes
// U+FFFD.
std::string Plie(std::string_view texte);

}  // namespace morvello
