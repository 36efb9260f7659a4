// SPDX-License-Identifier: MIT
#include "rendu/echappe.h"

#include "text/chaines.h"
#include "text/francais.h"

namespace morvello {
namespace {

using rendu::AjouteHex;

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

// Appends the character `c`, whose bytes are `octets`, escaped as `m` says.
// An ill-formed sequence is one U+FFFD, its bytes as they are, or each byte
// as \xHH.
void EchappeCaractere(std::string& r, const Caractere& c, std::string_view octets,
                      const Maniere& m) {
  const char32_t cp = c.cp;
  if (!c.valide && m.nonUtf8 == NonUtf8::Garde) {
    r += octets;
  } else if (!c.valide && m.nonUtf8 == NonUtf8::EnHex) {
    for (const char o : octets) AjouteHex(r, "\\x", static_cast<unsigned char>(o), 2);
  } else if (!c.valide) {
    r += Remplacement;
  } else if (m.courts && (cp == '\t' || cp == '\n' || cp == '\r')) {
    r += cp == '\t' ? "\\t" : cp == '\n' ? "\\n" : "\\r";
  } else if (m.barre && cp == '\\') {
    r += "\\\\";
  } else if (EstControle(cp)) {
    AjouteHex(r, cp < 0x80 ? "\\x" : "\\u", cp, cp < 0x80 ? 2 : 4);
  } else {
    r += octets;
  }
}

void Echappe(std::string& r, std::string_view s, const Maniere& m) {
  std::size_t caracteres = 0;
  for (std::size_t i = 0; i < s.size() && caracteres <= m.maximum;) {
    const Caractere c = LitCaractere(s, i);
    if (caracteres++ == m.maximum) {
      r += "…";
    } else {
      EchappeCaractere(r, c, s.substr(i, c.longueur), m);
    }
    i += c.longueur;
  }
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
    const auto octet = static_cast<unsigned char>(c);
    const Caractere lu = octet < 0x80U ? Caractere{octet, 1, true} : LitCaractere(s, i);
    if (octet >= 0x80U && !tableau) {
      // The dictionary's answers keep bytes that are not UTF-8 as they are.
      r += c;
      i += 1;
      continue;
    }
    if (!lu.valide) {
      r += Remplacement;
    } else if (octet >= 0x80U) {
      r.append(s, i, lu.longueur);
    } else if (c == '"' || c == '\\') {
      r += '\\';
      r += c;
    } else if (octet >= 0x20) {
      r += c;
    } else if (c == '\t' || c == '\n' || c == '\r' || (tableau && (c == '\b' || c == '\f'))) {
      static constexpr std::string_view Courts = "btn?fr";  // \b is 8, \r is 13
      r += '\\';
      r += Courts[static_cast<std::size_t>(c - '\b')];
    } else {
      AjouteHex(r, "\\u", octet, 4);
    }
    i += lu.longueur;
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
