// SPDX-License-Identifier: MIT
// Running French text cut into words and punctuation, one line at a time:
// the elided words stand apart from the word they lean on ("j'ai" is "j'"
// and "ai", "qu’il" "qu'" and "il"), and so do the pronouns that a hyphen
// ties to a verb ("dit-il" is "dit" and "-il", "a-t-il" "a", "-t" and
// "-il", "donne-le-moi" "donne", "-le" and "-moi"); other hyphenated words
// stay whole ("peut-être", "grand-mère", "porte-parole").
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace morvello {

// One word or punctuation mark of a line.
struct Jeton {
  enum class Genre : std::uint8_t {
    Mot,          // letters, digits, inner apostrophes and hyphens
    Ponctuation,  // any other visible character: , ; : « » ( ) — " …
    Fin           // what ends a sentence: . ! ? …
  };
  Genre genre = Genre::Mot;
  // As written, with the hyphen that ties it to the word before: "J’",
  // "-t", "-il".
  std::string ecrit;
  // In small letters, "'" for the typographic apostrophe, without the
  // hyphen that ties it: "j'", "t", "il". The same as `ecrit` for
  // punctuation.
  std::string mot;
  // What stands between the previous token of the same line and this one
  // (blanks as written, empty for "j'|ai" or "dit|-il"); a single space for
  // the first token of a line.
  std::string avant;
  // Where it begins: the line and the column, from 1, the column counted in
  // characters (an ill-formed UTF-8 sequence counts as one, as it is one
  // U+FFFD).
  long ligne = 0, colonne = 0;
  // True when a hyphen ties it to the word before ("-il", "-t", "-moi").
  bool trait = false;
  // True when its first letter is a capital.
  bool majuscule = false;
};

// Appends the tokens of `ligne` (its number `numero`, without its newline)
// to `jetons`. Blanks, control characters and bytes that are not UTF-8
// separate tokens and make none. `colonne` characters stand before `ligne`
// on its line: a long line may be cut in pieces at blanks.
void Decoupe(std::string_view ligne, long numero, std::vector<Jeton>& jetons, long colonne = 0);

}  // namespace morvello
