// SPDX-License-Identifier: MIT
#include "text/chaines.h"

namespace morvello {
namespace {

bool EstSuite(unsigned char c) { return (c & 0xC0U) == 0x80U; }

// Decodes the character that starts at byte `i`; returns the code point and
// moves `i` past it. Malformed bytes decode as themselves, one byte each.
char32_t Decode(std::string_view s, std::size_t& i) {
  const auto c0 = static_cast<unsigned char>(s[i]);
  std::size_t n = 0;
  char32_t cp = c0;
  if (c0 >= 0xF0U) {
    n = 3;
    cp = c0 & 0x07U;
  } else if (c0 >= 0xE0U) {
    n = 2;
    cp = c0 & 0x0FU;
  } else if (c0 >= 0xC0U) {
    n = 1;
    cp = c0 & 0x1FU;
  }
  if (n != 0 && i + n >= s.size()) {
    ++i;
    return c0;
  }
  for (std::size_t k = 1; k <= n; ++k) {
    const auto ck = static_cast<unsigned char>(s[i + k]);
    if (!EstSuite(ck)) {
      ++i;
      return c0;
    }
    cp = (cp << 6U) | (ck & 0x3FU);
  }
  i += n + 1;
  return cp;
}

// Byte offset where the `n` last characters of `s` begin (0 if it has fewer).
std::size_t DebutDesDerniers(std::string_view s, long n) {
  std::size_t i = s.size();
  while (n > 0 && i > 0) {
    --i;
    while (i > 0 && EstSuite(static_cast<unsigned char>(s[i]))) --i;
    --n;
  }
  return i;
}

// The length of the well-formed character of two to four bytes at text[i]
// (no overlong form, no surrogate, nothing above U+10FFFF); 0 when the bytes
// there are not one.
std::size_t LongueurMultiOctet(std::string_view text, std::size_t i) {
  const auto c = static_cast<unsigned char>(text[i]);
  std::size_t suite = 0;
  char32_t min = 0;
  char32_t cp = 0;
  if (c >= 0xC2U && c <= 0xDFU) {
    suite = 1;
    min = 0x80;
    cp = c & 0x1FU;
  } else if (c >= 0xE0U && c <= 0xEFU) {
    suite = 2;
    min = 0x800;
    cp = c & 0x0FU;
  } else if (c >= 0xF0U && c <= 0xF4U) {
    suite = 3;
    min = 0x10000;
    cp = c & 0x07U;
  } else {
    return 0;
  }
  if (text.size() - i <= suite) return 0;
  for (std::size_t k = 1; k <= suite; ++k) {
    const auto ck = static_cast<unsigned char>(text[i + k]);
    if (!EstSuite(ck)) return 0;
    cp = (cp << 6U) | (ck & 0x3FU);
  }
  if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
  return suite + 1;
}

}  // namespace

bool EstLettre(char32_t c) { return c != 0 && Lettres.find(c) != std::u32string_view::npos; }

bool EstUtf8(std::string_view text) {
  std::size_t i = 0;
  const std::size_t n = text.size();
  while (i < n) {
    if (static_cast<unsigned char>(text[i]) < 0x80U) {
      ++i;
      continue;
    }
    const std::size_t longueur = LongueurMultiOctet(text, i);
    if (longueur == 0) return false;
    i += longueur;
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
    if (!EstSuite(static_cast<unsigned char>(text[i])) && ++vus == index) return i;
  }
  return text.size();
}

std::string Tronque(std::string_view word, long n) { return std::string(Coupe(word, n)); }

std::string_view Coupe(std::string_view word, long n) {
  if (n <= 0) return word;
  return word.substr(0, DebutDesDerniers(word, n));
}

void Raccourcit(std::string& text, long n) { text.resize(Coupe(text, n).size()); }

char32_t DerniereLettre(std::string_view word) {
  if (word.empty()) return 0;
  std::size_t i = DebutDesDerniers(word, 1);
  return Decode(word, i);
}

char32_t PremiereLettreNonAscii(std::string_view word) {
  if (word.empty()) return 0;
  std::size_t i = 0;
  return Decode(word, i);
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
  if (sub.empty()) return static_cast<long>(lw);
  // The occurrence must end before the last byte of the word.
  const std::size_t dernier = word.size() - sub.size() - 1;
  for (std::size_t pos = word.rfind(sub, dernier); pos != std::string_view::npos;
       pos = pos == 0 ? std::string_view::npos : word.rfind(sub, pos - 1)) {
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
    const std::size_t debut = i;
    const char32_t c = Decode(text, i);
    if (EstLettre(c)) {
      mot.append(text.substr(debut, i - debut));
    } else if (!mot.empty()) {
      mots.push_back(std::move(mot));
      mot.clear();
    }
  }
  if (!mot.empty()) mots.push_back(std::move(mot));
  return mots;
}

namespace {

// Calls `f(i, octet)` with each byte of `text` folded as Minuscules folds it.
template <class F>
bool ChaqueOctetPlie(std::string_view text, F f) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    auto c = static_cast<unsigned char>(text[i]);
    if (c >= 'A' && c <= 'Z') {
      c = static_cast<unsigned char>(c + ('a' - 'A'));
    } else if (c == 0xC3U && i + 1 < text.size()) {
      // U+00C0..U+00DE are "À".."Þ" (but for U+00D7, the multiplication sign):
      // their small forms are 0x20 further on, within the same lead byte.
      if (!f(i, c)) return false;
      c = static_cast<unsigned char>(text[++i]);
      if (c >= 0x80U && c <= 0x9EU && c != 0x97U) c = static_cast<unsigned char>(c + 0x20U);
    }
    if (!f(i, c)) return false;
  }
  return true;
}

}  // namespace

std::string Minuscules(std::string_view text) {
  std::string r(text);
  ChaqueOctetPlie(text, [&](std::size_t i, unsigned char c) {
    r[i] = static_cast<char>(c);
    return true;
  });
  return r;
}

bool EgalEnMinuscules(std::string_view minuscules, std::string_view mot) {
  return minuscules.size() == mot.size() &&
         ChaqueOctetPlie(mot, [&](std::size_t i, unsigned char c) {
           return static_cast<unsigned char>(minuscules[i]) == c;
         });
}

}  // namespace morvello
