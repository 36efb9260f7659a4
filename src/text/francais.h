// SPDX-License-Identifier: MIT
// The words of French that every layer reads: the verbs with an aspirated
// h, the pronouns, the elided words, the second words of a negation, and
// which characters are blanks, apostrophes and control characters. Each
// list is here once; the engine, the lexicon, the tournures, the reader
// and the analysis of running text all ask it.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

namespace morvello {

// A six-entry table indexed by person 1..6 (je, tu, il, nous, vous, ils).
using TablePersonnes = std::array<std::string_view, 6>;

// Entry `p` (1..6) of a person table; the empty string for any other `p`
// (person 0, the blank entry of the person list, included).
constexpr std::string_view ParPersonne(const TablePersonnes& table, int p) {
  return p >= 1 && p <= 6 ? table[static_cast<std::size_t>(p - 1)] : std::string_view{};
}

// Reflexive pronouns for persons 1..6.
inline constexpr TablePersonnes PronomsReflechis{"me", "te", "se", "nous", "vous", "se"};

// Whether the infinitive (in small letters, without "se ") begins with an
// aspirated h, before which nothing is elided: "se hâter", "je ne hurle
// pas"; every other h is mute ("s'habiller", "je n'habite pas").
bool HAspire(std::string_view infinitif);
// The aspirated-h verbs, sorted byte by byte.
std::span<const std::string_view> VerbesHAspire();

// The person of a personal subject pronoun: je and j' 1, tu 2, il, elle,
// on 3, nous 4, vous 5, ils, elles 6; 0 for another word.
int PersonneSujet(std::string_view mot);
// The subjects of the third person that are no personal pronoun: ce, c',
// ça, cela, ceci ("c'est", "ça va").
bool EstSujetDemonstratif(std::string_view mot);
// The person of a reflexive pronoun before a verb, elided or not: me and
// m' 1, te and t' 2, se and s' 3, nous 4, vous 5; 0 for another word.
int PersonneReflechi(std::string_view mot);

// Object and adverbial pronouns before a verb, in any order.
inline constexpr std::array<std::string_view, 17> PronomsObjets{
    "me", "m'", "te",  "t'",  "se",   "s'", "nous", "vous", "le",
    "la", "l'", "les", "lui", "leur", "y",  "en",   "leurs"};

// The pronouns a hyphen ties to a verb: the subject of an inversion
// ("aimes-tu", "est-ce") and the pronouns after an imperative
// ("donne-le-moi").
inline constexpr std::array<std::string_view, 19> PronomsApresTrait{
    "je", "tu", "il",  "elle", "on",   "nous", "vous", "ils", "elles", "ce",
    "le", "la", "les", "lui",  "leur", "moi",  "toi",  "y",   "en"};

// A word elided before a vowel, apostrophe included. `soude` marks those
// that only fixed words join to the next ("jusqu'à", "quelqu'un",
// "presqu'île"): a verb group is never cut after them.
struct MotElide {
  std::string_view mot;
  bool soude;
};
inline constexpr std::array<MotElide, 15> MotsElides{{{"l'", false},
                                                      {"j'", false},
                                                      {"m'", false},
                                                      {"t'", false},
                                                      {"s'", false},
                                                      {"c'", false},
                                                      {"d'", false},
                                                      {"n'", false},
                                                      {"qu'", false},
                                                      {"lorsqu'", false},
                                                      {"puisqu'", false},
                                                      {"quoiqu'", false},
                                                      {"jusqu'", true},
                                                      {"quelqu'", true},
                                                      {"presqu'", true}}};

// The second word of a negation: pas, plus, jamais, rien, point, guère,
// personne, aucun, aucune, nullement, que.
inline constexpr std::array<std::string_view, 11> SecondesNegations{
    "pas",      "plus",  "jamais", "rien",      "point", "guère",
    "personne", "aucun", "aucune", "nullement", "que"};

// The apostrophes: "'", the typographic "’" and the letter apostrophe "ʼ".
constexpr bool EstApostrophe(char32_t c) { return c == U'\'' || c == U'’' || c == U'ʼ'; }
// The control characters, C0 and C1 (tab and line ends among them).
constexpr bool EstControle(char32_t c) { return c < 0x20 || (c >= 0x7F && c < 0xA0); }
// The blanks between two words: space, tab, line ends, the no-break
// spaces (U+00A0, the narrow U+202F) and the thin space U+2009.
constexpr bool EstBlanc(char32_t c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == 0xA0 || c == 0x202F || c == 0x2009;
}

}  // namespace morvello
