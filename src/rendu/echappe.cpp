// SPDX-License-Identifier: MIT
#include "rendu/echappe.h"

#include "text/chaines.h"

namespace morvello {
namespace {

using rendu::AjouteHex;
using rendu::EstControle;

constexpr std::string_view Remplacement = "\uFFFD";

// What becomes of a byte that starts no well-formed character.
enum class NonUtf8 { Remplace, Garde, EnHex };

// The ways of the one escape behind AjouteVisible and Cite: control
// characters as \xHH below U+0080 and \uHHHH above; with `courts`, tab,
// newline and carriage return as \t, \n, \r; with `barre`, the backslash
// doubled; at most `maximum` characters, then "…".
struct Maniere {
  bool courts;
  bool barre;
  NonUtf8 nonUtf8;
  std::size_t maximum = std::string_view::npos;
};

// Appends the character `cp`, whose bytes are `caractere`, escaped as `m`
// says; `brut`: the byte `octet`, which starts no well-formed character.
void EchappeCaractere(std::string& r, char32_t cp, std::string_view caractere, bool brut,
                      unsigned char octet, const Maniere& m) {
  if (brut && m.nonUtf8 == NonUtf8::Garde) {
    r += static_cast<char>(octet);
  } else if (brut && m.nonUtf8 == NonUtf8::EnHex) {
    AjouteHex(r, "\\x", octet, 2);
  } else if (m.courts && (cp == '\t' || cp == '\n' || cp == '\r')) {
    r += cp == '\t' ? "\\t" : cp == '\n' ? "\\n" : "\\r";
  } else if (m.barre && cp == '\\') {
    r += "\\\\";
  } else if (EstControle(cp)) {
    AjouteHex(r, cp < 0x80 ? "\\x" : "\\u", cp, cp < 0x80 ? 2 : 4);
  } else {
    r += caractere;
  }
}

void Echappe(std::string& r, std::string_view s, const Maniere& m) {
  std::size_t i = 0;  // the byte of the character at hand
  std::size_t caracteres = 0;
  ChaqueCaractere(s, [&](char32_t cp, std::string_view caractere) {
    // A byte that starts no well-formed character comes as U+FFFD, not from `s`.
    const bool brut = caractere.data() < s.data() || caractere.data() >= s.data() + s.size();
    const auto octet = static_cast<unsigned char>(s[i]);
    i += brut ? 1 : caractere.size();
    if (caracteres > m.maximum) return;  // cut already
    if (caracteres++ == m.maximum) {
      r += "…";
    } else {
      EchappeCaractere(r, cp, caractere, brut, octet, m);
    }
  });
}

// What may follow a first byte: the length of the character it starts
// (0 for a byte that starts none) and the range of its second byte.
struct Sequence {
  std::size_t longueur;
  unsigned bas = 0x80, haut = 0xBF;
};

constexpr Sequence SequenceDe(unsigned b) {
  if (b < 0x80) return {1};
  if (b >= 0xC2 && b <= 0xDF) return {2};
  if (b == 0xE0) return {3, 0xA0};
  if (b == 0xED) return {3, 0x80, 0x9F};
  if (b >= 0xE1 && b <= 0xEF) return {3};
  if (b == 0xF0) return {4, 0x90};
  if (b == 0xF4) return {4, 0x80, 0x8F};
  if (b >= 0xF1 && b <= 0xF3) return {4};
  return {0};
}

// The length of the well-formed start of the character at `s[i]`: its whole
// length `attendu` when it is complete, less when a byte is missing or out
// of place, 0 for a byte that starts no character.
std::size_t DebutValide(std::string_view s, std::size_t i, std::size_t& attendu) {
  const auto octet = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
  const Sequence q = SequenceDe(octet(i));
  attendu = q.longueur == 0 ? 1 : q.longueur;
  if (q.longueur <= 1) return q.longueur;
  std::size_t n = 1;
  for (; n < attendu && i + n < s.size(); ++n) {
    const unsigned c = octet(i + n);
    if (c < (n == 1 ? q.bas : 0x80U) || c > (n == 1 ? q.haut : 0xBFU)) break;
  }
  return n;
}

// Text known to be UTF-8 without control characters: only the five
// characters below change, each a single byte.
void AjouteHtmlSur(std::string& r, std::string_view s) {
  std::size_t debut = 0;
  for (std::size_t i = 0; i < s.size(); ++i) {
    std::string_view reference;
    switch (s[i]) {
      case '&':
        reference = "&amp;";
        break;
      case '<':
        reference = "&lt;";
        break;
      case '>':
        reference = "&gt;";
        break;
      case '"':
        reference = "&quot;";
        break;
      case '\'':
        reference = "&#39;";
        break;
      default:
        continue;
    }
    r.append(s, debut, i - debut);
    r += reference;
    debut = i + 1;
  }
  r.append(s, debut);
}

}  // namespace

void AjouteVisible(std::string& r, std::string_view s, bool tsv, Echappement echappement) {
  if (rendu::TelQuel(s, tsv ? rendu::ControlesEtBarre : rendu::Controles)) {
    r += s;
    return;
  }
  Echappe(r, s,
          {true, tsv, echappement == Echappement::Tableau ? NonUtf8::Remplace : NonUtf8::Garde});
}

std::string Visible(std::string_view s) {
  std::string r;
  AjouteVisible(r, s, false);
  return r;
}

std::string Cite(std::string_view texte) {
  std::string r;
  Echappe(r, texte, {false, false, NonUtf8::EnHex, 40});
  return r;
}

void AjouteJson(std::string& r, std::string_view s, Echappement echappement) {
  r += '"';
  if (rendu::TelQuel(s, rendu::SpeciauxJson)) {
    r += s;
    r += '"';
    return;
  }
  const bool tableau = echappement == Echappement::Tableau;
  for (std::size_t i = 0; i < s.size();) {
    const char c = s[i];
    std::size_t attendu = 1;
    const std::size_t n = tableau ? DebutValide(s, i, attendu) : 1;
    if (n == attendu && n > 1) {
      r.append(s, i, n);
    } else if (n < attendu || n == 0) {
      r += Remplacement;
    } else if (c == '"' || c == '\\') {
      r += '\\';
      r += c;
    } else if (static_cast<unsigned char>(c) >= 0x20) {
      r += c;
    } else if (c == '\t' || c == '\n' || c == '\r' || (tableau && (c == '\b' || c == '\f'))) {
      static constexpr std::string_view Courts = "btn?fr";  // \b is 8, \r is 13
      r += '\\';
      r += Courts[static_cast<std::size_t>(c - '\b')];
    } else {
      AjouteHex(r, "\\u", static_cast<unsigned char>(c), 4);
    }
    i += n == 0 ? 1 : n;
  }
  r += '"';
}

void AjouteHtml(std::string& r, std::string_view s) {
  if (rendu::TelQuel(s, rendu::Controles)) {
    AjouteHtmlSur(r, s);
    return;
  }
  ChaqueCaractere(s, [&](char32_t cp, std::string_view caractere) {
    if (cp < 0x80 && !EstControle(cp)) {
      AjouteHtmlSur(r, caractere);
    } else if (cp == '\t' || cp == '\n' || cp == '\r') {
      r += caractere;
    } else {
      r += EstControle(cp) ? Remplacement : caractere;
    }
  });
}

std::string EchappeHtml(std::string_view texte) {
  std::string r;
  AjouteHtml(r, texte);
  return r;
}

namespace rendu {

void AjouteHex(std::string& r, std::string_view prefixe, char32_t cp, int chiffres) {
  static constexpr std::string_view Hex = "0123456789abcdef";
  r += prefixe;
  for (int k = chiffres - 1; k >= 0; --k) r += Hex[(cp >> (4 * k)) & 0xFU];
}

bool TelQuel(std::string_view s, const Speciaux& speciaux) {
  bool ascii = true;
  for (std::size_t i = 0; i < s.size(); ++i) {
    const auto c = static_cast<unsigned char>(s[i]);
    const unsigned char classe = speciaux.classe[c];
    if (classe == 0) continue;
    if (classe == 1) return false;
    ascii = false;
    // C1 controls, U+0080 to U+009F, are C2 80 to C2 9F.
    if (c == 0xC2 && i + 1 < s.size() && static_cast<unsigned char>(s[i + 1]) < 0xA0) {
      return false;
    }
  }
  return ascii || EstUtf8(s);
}

void AjouteMajuscule(std::string& r, std::string_view titre) {
  const std::size_t premier = r.size();
  r += titre;
  if (r.size() > premier && r[premier] >= 'a' && r[premier] <= 'z') {
    r[premier] = static_cast<char>(r[premier] - 'a' + 'A');
  }
}

std::string Majuscule(std::string_view titre) {
  std::string r;
  AjouteMajuscule(r, titre);
  return r;
}

}  // namespace rendu
}  // namespace morvello
