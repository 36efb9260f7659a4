// SPDX-License-Identifier: MIT
// Accent-blind comparison of French words: a word folded to small letters
// without accents, and the edit distance between two folded words.
#pragma once

#include <string>
#include <string_view>

namespace morvello {

// `texte` (UTF-8) as code points in small letters without accents or
// cedilla, the ligatures spelled out and the typographic apostrophe as
// "'": "Être" gives U"etre", "cœur" U"coeur", "aujourd’hui"
// U"aujourd'hui". Bytes that are not UTF-8 go through as U+FFFD.
std::u32string PliSansAccents(std::string_view texte);

// The optimal string alignment distance between `a` and `b`: the number of
// letters missing, added or changed, or of two neighbours swapped, that
// turn one into the other ("conaitre" / "connaitre": 1, "aimre" / "aimer":
// 1). Any distance over `borne` gives borne + 1, and so does a word of 39
// letters or more.
int DistanceEdition(std::u32string_view a, std::u32string_view b, int borne);

}  // namespace morvello
