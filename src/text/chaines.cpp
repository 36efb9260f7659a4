// SPDX-License-Identifier: MIT
#include "text/chaines.h"

namespace morvello {
namespace {

// Only the top two bits count, so any byte from 0x80 to 0xBF passes, even one that no first byte
// precedes.
bool EstSuite(unsigned char c) { return (c & 0xC0U) == 0x80U; }

// Byte offset where the `n` last characters of `s` begin (0 if it has fewer).
std::size_t DebutDesDerniers(std::string_view s, long n) {
  std::size_t i = s.size();
  // Each turn steps back one byte, then over continuation bytes to a first byte. For "été" (5
  // bytes) and n = 1, i goes to 4, a continuation byte, then to 3, where the last "é" begins. The
  // tests on i stop at the front when n is too large or no first byte is found.
  while (n > 0 && i > 0) {
    --i;
    while (i > 0 && EstSuite(static_cast<unsigned char>(s[i]))) --i;
    --n;
  }
  return i;
}

// What may follow a first byte: the length of the character it starts (0
// for a byte that starts none) and the range of its second byte, which
// excludes overlong forms, surrogates and code points above U+10FFFF.
struct Sequence {
  std::size_t longueur;
  // By default the second byte may be any continuation byte; only the first bytes that need a
  // narrower range override this.
  unsigned bas = 0x80, haut = 0xBF;
};

// 0 is the answer for continuation bytes, for 0xC0 and 0xC1, which could only start overlong
// forms, and for 0xF5 and above.
constexpr Sequence SequenceDe(unsigned b) {
  if (b < 0x80) return {1};
  if (b >= 0xC2 && b <= 0xDF) return {2};
  if (b == 0xE0) return {3, 0xA0};
  // This must come before the E1 to EF test, which would also take 0xED and let the surrogates
  // through.
  if (b == 0xED) return {3, 0x80, 0x9F};
  if (b >= 0xE1 && b <= 0xEF) return {3};
  if (b == 0xF0) return {4, 0x90};
  if (b == 0xF4) return {4, 0x80, 0x8F};
  if (b >= 0xF1 && b <= 0xF3) return {4};
  return {0};
}

}  // namespace

bool EstLettre(char32_t c) { return c != 0 && Lettres.find(c) != std::u32string_view::npos; }

Caractere LitCaractere(std::string_view text, std::size_t i) {
  const auto octet = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
  const Sequence q = SequenceDe(octet(i));
  if (q.longueur == 1) return {octet(i), 1, true};
  if (q.longueur == 0) return {U'\uFFFD', 1, false};
  // The shift leaves the payload bits of the first byte: 0x1F for two bytes, 0x0F for three, 0x07
  // for four. "É" is C3 89: 0xC3 gives 3, then 3 << 6 with the low bits 9 gives 0xC9.
  char32_t cp = octet(i) & (0xFFU >> (q.longueur + 1));
  std::size_t n = 1;
  for (; n < q.longueur && i + n < text.size(); ++n) {
    const unsigned c = octet(i + n);
    // Only the second byte has a special range. The refused byte is not counted in n, so the
    // caller's next read starts on it: after "\xE2", an "A" is still read as "A".
    if (c < (n == 1 ? q.bas : 0x80U) || c > (n == 1 ? q.haut : 0xBFU)) break;
    cp = (cp << 6U) | (c & 0x3FU);
  }
  // Reached both after a refused byte and when the text ends inside a character.
  if (n < q.longueur) return {U'\uFFFD', n, false};
  return {cp, n, true};
}

bool EstUtf8(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    if (static_cast<unsigned char>(text[i]) < 0x80U) {
      ++i;
      continue;
    }
    const Caractere c = LitCaractere(text, i);
    if (!c.valide) return false;
    i += c.longueur;
  }
  return true;
}

std::size_t Longueur(std::string_view text) {
  // Every byte begins a character but the continuation bytes (10xxxxxx).
  std::size_t n = 0;
  for (const char c : text) n += EstSuite(static_cast<unsigned char>(c)) ? 0 : 1;
  return n;
}

std::size_t OctetDe(std::string_view text, std::size_t index) {
  std::size_t vus = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // The count moves only on first bytes and is raised before the comparison, so index 0 never
    // matches and gives text.size().
    if (!EstSuite(static_cast<unsigned char>(text[i])) && ++vus == index) return i;
  }
  return text.size();
}

std::string Tronque(std::string_view word, long n) { return std::string(Coupe(word, n)); }

std::string_view Coupe(std::string_view word, long n) {
  if (n <= 0) return word;
  return word.substr(0, DebutDesDerniers(word, n));
}

// The view starts at the front of the text, so its size is the new length in bytes.
void Raccourcit(std::string& text, long n) { text.resize(Coupe(text, n).size()); }

char32_t DerniereLettre(std::string_view word) {
  if (word.empty()) return 0;
  // The word is not empty here, so the offset is below its size, as LitCaractere requires.
  return LitCaractere(word, DebutDesDerniers(word, 1)).cp;
}

char32_t PremiereLettreNonAscii(std::string_view word) {
  if (word.empty()) return 0;
  return LitCaractere(word, 0).cp;
}

void AjouteLettre(std::string& text, char32_t c) {
  if (c < 0x80) {
    text.push_back(static_cast<char>(c));
  } else if (c < 0x800) {
    text.push_back(static_cast<char>(0xC0U | (c >> 6U)));
    text.push_back(static_cast<char>(0x80U | (c & 0x3FU)));
  } else if (c < 0x10000) {
    text.push_back(static_cast<char>(0xE0U | (c >> 12U)));
    text.push_back(static_cast<char>(0x80U | ((c >> 6U) & 0x3FU)));
    text.push_back(static_cast<char>(0x80U | (c & 0x3FU)));
  } else {
    text.push_back(static_cast<char>(0xF0U | ((c >> 18U) & 0x07U)));
    text.push_back(static_cast<char>(0x80U | ((c >> 12U) & 0x3FU)));
    text.push_back(static_cast<char>(0x80U | ((c >> 6U) & 0x3FU)));
    text.push_back(static_cast<char>(0x80U | (c & 0x3FU)));
  }
}

std::string SupprimeTout(std::string_view sub, std::string_view text) {
  if (sub.empty() || text.find(sub) == std::string_view::npos) return std::string(text);
  // Removing the leftmost occurrence and searching again from the front ends
  // in the same text as one left-to-right pass that drops an occurrence as
  // soon as the text kept so far ends with it; the pass is linear.
  std::string reste;
  reste.reserve(text.size());
  for (const char c : text) {
    reste.push_back(c);
    // The kept text held no occurrence before this byte, so a new one can only be at its end. With
    // "ss''" and "s'", it grows to "ss'", drops to "s", grows to "s'" and ends empty.
    if (reste.size() >= sub.size() && std::string_view(reste).ends_with(sub)) {
      reste.resize(reste.size() - sub.size());
    }
  }
  return reste;
}

std::string SupprimePartie(std::string_view text, long index, long count) {
  if (index < 1 || count <= 0) return std::string(text);
  const std::size_t debut = OctetDe(text, static_cast<std::size_t>(index));
  if (debut >= text.size()) return std::string(text);
  std::size_t fin = debut;
  // Each turn takes one first byte with its continuation bytes; reaching the end stops a count
  // that is too large.
  for (long k = 0; k < count && fin < text.size(); ++k) {
    ++fin;
    while (fin < text.size() && EstSuite(static_cast<unsigned char>(text[fin]))) ++fin;
  }
  std::string r(text.substr(0, debut));
  r.append(text.substr(fin));
  return r;
}

long DernierePosition(std::string_view sub, std::string_view word) {
  const std::size_t lw = Longueur(word);
  const std::size_t ls = Longueur(sub);
  if (lw <= ls) return 0;
  // An empty `sub` also occurs after the last character, at lw + 1, but that one ends the word;
  // the one before it is at lw.
  if (sub.empty()) return static_cast<long>(lw);
  // The occurrence must end before the last byte of the word.
  const std::size_t dernier = word.size() - sub.size() - 1;
  // More characters need not mean more bytes: for "é" in "ab" `dernier` wraps round, yet rfind
  // finds nothing, as the texts differ. The test for pos == 0 keeps pos - 1 from wrapping and
  // restarting the search at the end.
  for (std::size_t pos = word.rfind(sub, dernier); pos != std::string_view::npos;
       pos = pos == 0 ? std::string_view::npos : word.rfind(sub, pos - 1)) {
    // A match on a continuation byte, possible only when `sub` begins with one, is not at a
    // character's start and is passed over.
    if (!EstSuite(static_cast<unsigned char>(word[pos]))) {
      return static_cast<long>(Longueur(word.substr(0, pos)) + 1);
    }
  }
  return 0;
}

std::vector<std::string> ListeMots(std::string_view text) {
  std::vector<std::string> mots;
  std::string mot;
  std::size_t i = 0;
  while (i < text.size()) {
    const Caractere c = LitCaractere(text, i);
    if (EstLettre(c.cp)) {
      mot.append(text.substr(i, c.longueur));
    } else if (!mot.empty()) {
      mots.push_back(std::move(mot));
      // A moved-from string has unspecified content, so it is emptied before the next word.
      mot.clear();
    }
    i += c.longueur;
  }
  if (!mot.empty()) mots.push_back(std::move(mot));
  return mots;
}

char32_t Minuscule(char32_t c) {
  // 0xD7 is the multiplication sign, which sits among the capitals but has no small form.
  if ((c >= U'A' && c <= U'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7)) return c + 0x20;
  if (c < 0x100 || c > 0x17F) return c;
  if (c == 0x178) return 0xFF;
  // Without this case the pair rule below would turn 0x130 into 0x131, the dotless i.
  if (c == 0x130) return U'i';
  // Latin Extended-A pairs each capital with the small letter after it.
  const bool pair = (c >= 0x100 && c <= 0x137) || (c >= 0x14A && c <= 0x177);
  // Here the capitals are the odd code points: 0x139 gives 0x13A, while "Œ", 0x152, follows the
  // even rule. 0x138, 0x149 and 0x17F lie in neither range and stay as they are.
  const bool impair = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
  return (pair && c % 2 == 0) || (impair && c % 2 == 1) ? c + 1 : c;
}

namespace {

// Calls `f(bytes)` with the bytes of each character of `text` made small
// as Minuscule makes it, in order, until `f` returns false.
template <class F>
bool ChaqueMinuscule(std::string_view text, F f) {
  std::string lettre;
  for (std::size_t i = 0; i < text.size();) {
    const auto octet = static_cast<unsigned char>(text[i]);
    if (octet < 0x80U) {
      const char petite =
          static_cast<char>(octet >= 'A' && octet <= 'Z' ? octet + ('a' - 'A') : octet);
      if (!f(std::string_view(&petite, 1))) return false;
      ++i;
      continue;
    }
    const Caractere c = LitCaractere(text, i);
    // An ill-formed sequence keeps its own bytes: m equals c.cp, so the slice of the source is
    // passed on, not an encoded U+FFFD.
    const char32_t m = c.valide ? Minuscule(c.cp) : c.cp;
    std::string_view octets = text.substr(i, c.longueur);
    if (m != c.cp) {
      lettre.clear();
      AjouteLettre(lettre, m);
      octets = lettre;
    }
    // The bytes may lie in `lettre` or in a local variable, so `f` must use them during the call
    // and not keep the view.
    if (!f(octets)) return false;
    i += c.longueur;
  }
  return true;
}

}  // namespace

std::string Minuscules(std::string_view text) {
  std::string r;
  // Folding never lengthens a character in bytes ("İ" even shrinks from two to one), so this room
  // is enough.
  r.reserve(text.size());
  ChaqueMinuscule(text, [&](std::string_view octets) {
    r += octets;
    return true;
  });
  return r;
}

bool EgalEnMinuscules(std::string_view minuscules, std::string_view mot) {
  std::size_t vus = 0;
  return ChaqueMinuscule(mot,
                         [&](std::string_view octets) {
                           // `vus` advances only over matched bytes, so it never passes the end,
                           // where substr gives an empty view and the comparison fails. A longer
                           // `minuscules` is caught by the final test: "aimer" against "AIME"
                           // stops at 4 of 5 bytes.
                           if (minuscules.substr(vus, octets.size()) != octets) return false;
                           vus += octets.size();
                           return true;
                         }) &&
         vus == minuscules.size();
}

}  // namespace morvello
