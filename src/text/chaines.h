// SPDX-License-Identifier: MIT
// String helpers of the engine. Text is UTF-8; every position, length and
// count below is in characters (Unicode code points), counted from 1, so "é"
// is one character. Comparisons are exact, character for character: "e" and
// "é" differ, and so do capital and small letters.
//
// Every helper accepts any bytes, valid UTF-8 or not, and never reads outside
// its arguments; on valid UTF-8 it gives exactly the results stated here.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace morvello {

// The letters that split a text into words (ListeMots): the 39 small letters
// "aàâbcçdeéèêëfghiîïjklmnoôpqrstuüûùvwxyz" followed by the same text with
// only "a" to "z" made capital. Accented capitals ("É", "À") are no letters.
inline constexpr std::u32string_view Lettres =
    U"aàâbcçdeéèêëfghiîïjklmnoôpqrstuüûùvwxyz"
    U"AàâBCçDEéèêëFGHIîïJKLMNOôPQRSTUüûùVWXYZ";

// True when `c` is one of Lettres.
bool EstLettre(char32_t c);

// True when `text` is well-formed UTF-8 (no overlong forms, no surrogates,
// nothing above U+10FFFF).
bool EstUtf8(std::string_view text);

// Number of characters of `text`.
std::size_t Longueur(std::string_view text);

// Byte offset of character `index` (from 1) of `text`; text.size() when the
// text has fewer characters.
std::size_t OctetDe(std::string_view text, std::size_t index);

// `word` ends with `suffix`: "aimer" ends with "er" but not "AIMER"; an empty
// suffix ends every word, a word shorter than the suffix never matches.
inline bool FinitPar(std::string_view suffix, std::string_view word) {
  return word.ends_with(suffix);
}

// `word` without its last `n` characters: Tronque("aimer", 2) is "aim";
// n >= length gives "", n <= 0 the whole word.
std::string Tronque(std::string_view word, long n);
// The same, as a view of `word`'s bytes: Coupe("aimer", 2) is "aim".
std::string_view Coupe(std::string_view word, long n);
// Takes the last `n` characters off `text`, as Tronque does, in place.
void Raccourcit(std::string& text, long n);

// The last character of `word` ("je" gives 'e'); U+0000, which is no letter,
// for the empty word.
char32_t DerniereLettre(std::string_view word);

char32_t PremiereLettreNonAscii(std::string_view word);

// Appends the character `c` to `text`.
void AjouteLettre(std::string& text, char32_t c);

// The first character of `word`; U+0000 for the empty word.
inline char32_t PremiereLettre(std::string_view word) {
  if (word.empty()) return 0;
  const auto c = static_cast<unsigned char>(word.front());
  return c < 0x80U ? c : PremiereLettreNonAscii(word);
}

// A set of letters whose membership is asked often: the ASCII ones as bits,
// the others searched in the list.
class JeuDeLettres {
 public:
  constexpr explicit JeuDeLettres(std::u32string_view lettres) : lettres_(lettres) {
    for (const char32_t c : lettres) {
      if (c < 0x80) ascii_[c / 64] |= std::uint64_t{1} << (c % 64);
    }
  }
  constexpr bool Contient(char32_t c) const {
    if (c < 0x80) return ((ascii_[c / 64] >> (c % 64)) & 1U) != 0;
    return lettres_.find(c) != std::u32string_view::npos;
  }

 private:
  std::uint64_t ascii_[2] = {0, 0};
  std::u32string_view lettres_;
};

// Whether the first character of `word` is one of `letters`; the empty
// word begins with none.
inline bool PremiereLettreParmi(std::string_view word, const JeuDeLettres& letters) {
  const char32_t c = PremiereLettre(word);
  return c != 0 && letters.Contient(c);
}

// `text` without any occurrence of `sub`, searching again from the front
// after every removal, so occurrences that a removal brings together go too:
// "ss''" without "s'" is "". An empty `sub` leaves the text unchanged.
std::string SupprimeTout(std::string_view sub, std::string_view text);

// `text` begins with `prefix`: "se lave" begins with "se ", "seul" does not.
// An empty prefix, or one longer than the text, gives false.
inline bool CommencePar(std::string_view prefix, std::string_view text) {
  return !prefix.empty() && text.starts_with(prefix);
}

// `text` less `count` characters from position `index` on: ("se lave", 1, 3)
// gives "lave". An index below 1 or past the end, or a count <= 0, leaves the
// text unchanged; a count past the end removes the rest.
std::string SupprimePartie(std::string_view text, long index, long count);

// Position of the last occurrence of `sub` in `word` that does not end the
// word, 0 if none: "e" is at 2 in "lev" and at 5 in "se lev", but not found
// in "le". Also 0 when `word` is not longer than `sub`.
long DernierePosition(std::string_view sub, std::string_view word);

// The words of `text` in order: maximal runs of Lettres; any other character
// separates. "geler peler" gives {"geler", "peler"}; "Été" gives {"té"}.
std::vector<std::string> ListeMots(std::string_view text);

// One character read from a text: its code point and its length in bytes.
// An ill-formed sequence reads as one U+FFFD (`valide` false) that spans its
// maximal well-formed start, at least one byte: "\xE2\x82" is one U+FFFD of
// two bytes, "\xFF\xFF" two of one byte each. This is the policy Unicode
// recommends (and the WHATWG decoder follows), and every escape of the
// renderings keeps it.
struct Caractere {
  char32_t cp;
  std::size_t longueur;
  bool valide;
};

// The character that starts at byte `i` of `text` (i < text.size()).
Caractere LitCaractere(std::string_view text, std::size_t i);

// Calls `f(code point, bytes)` for each character of `text`, in order; an
// ill-formed sequence comes as U+FFFD with the bytes "\uFFFD".
template <class F>
void ChaqueCaractere(std::string_view text, F f) {
  for (std::size_t i = 0; i < text.size();) {
    const Caractere c = LitCaractere(text, i);
    f(c.cp, c.valide ? text.substr(i, c.longueur) : std::string_view("\uFFFD"));
    i += c.longueur;
  }
}

// The small letter of a capital of the Latin alphabets: A-Z, the capitals
// of Latin-1 ("É" to "é", "Æ" to "æ") and of Latin Extended-A ("Œ" to
// "œ", "Ÿ" to "ÿ", "İ" to "i"); `c` itself for any other character.
char32_t Minuscule(char32_t c);

// `text` with every capital made small as Minuscule makes it ("ŒUVRE"
// gives "œuvre"); accents stay, and so does every other character.
std::string Minuscules(std::string_view text);

// Minuscules(mot) == minuscules, without building the folded copy.
bool EgalEnMinuscules(std::string_view minuscules, std::string_view mot);

}  // namespace morvello
