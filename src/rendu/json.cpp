// SPDX-License-Identifier: MIT
#include <array>

#include "engine/flexf.h"
#include "rendu/echappe.h"
#include "rendu/rendu.h"

namespace morvello {
namespace {

constexpr std::string_view Remplacement = "\uFFFD";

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

// A JSON string: ", \ and control characters below U+0020 escaped as the
// shortest form JSON allows, anything else as UTF-8; a broken character
// (its well-formed start) becomes one U+FFFD.
void AjouteChaine(std::string& r, std::string_view s) {
  r += '"';
  for (std::size_t i = 0; i < s.size();) {
    const char c = s[i];
    std::size_t attendu = 1;
    const std::size_t n = DebutValide(s, i, attendu);
    if (n == attendu && n > 1) {
      r.append(s, i, n);
    } else if (n < attendu || n == 0) {
      r += Remplacement;
    } else if (c == '"' || c == '\\') {
      r += '\\';
      r += c;
    } else if (static_cast<unsigned char>(c) >= 0x20) {
      r += c;
    } else {
      static constexpr std::array<std::string_view, 14> Courts{
          "", "", "", "", "", "", "", "", "\\b", "\\t", "\\n", "", "\\f", "\\r"};
      const auto k = static_cast<std::size_t>(c);
      if (k < Courts.size() && !Courts[k].empty()) {
        r += Courts[k];
      } else {
        rendu::AjouteHex(r, "\\u", static_cast<char32_t>(k), 4);
      }
    }
    i += n == 0 ? 1 : n;
  }
  r += '"';
}

// Appends `"cle":`.
void Cle(std::string& r, std::string_view cle) {
  AjouteChaine(r, cle);
  r += ':';
}

void ChaineOuNull(std::string& r, std::string_view cle, std::string_view valeur, bool nul) {
  Cle(r, cle);
  if (nul) {
    r += "null";
  } else {
    AjouteChaine(r, valeur);
  }
}

void Libelle(std::string& r, std::string_view cle, std::string_view libelle, int indice) {
  Cle(r, cle);
  AjouteChaine(r, libelle);
  r += ",\"indice\":";
  r += std::to_string(indice);
}

void TempsJson(std::string& r, const TempsTableau& t, bool personnel) {
  r += '{';
  Libelle(r, "temps", t.titre, t.temps);
  r += ",\"formes\":[";
  for (std::size_t k = 0; k < t.cases.size(); ++k) {
    const CaseTableau& c = t.cases[k];
    if (k > 0) r += ',';
    r += '{';
    ChaineOuNull(r, "personne", personnel ? Personnes[static_cast<std::size_t>(c.personne)] : "",
                 !personnel);
    r += ',';
    ChaineOuNull(r, "forme", c.forme, !c.existe);
    r += '}';
  }
  r += "]}";
}

void ModeJson(std::string& r, const ModeTableau& m) {
  r += '{';
  Libelle(r, "mode", Modes[static_cast<std::size_t>(m.mode)], m.mode);
  r += ",\"temps\":[";
  for (std::size_t k = 0; k < m.temps.size(); ++k) {
    if (k > 0) r += ',';
    TempsJson(r, m.temps[k], m.personnel);
  }
  r += "]}";
}

void VoixJson(std::string& r, const VoixTableau& v) {
  r += '{';
  Libelle(r, "voix", Voix[static_cast<std::size_t>(v.voix)], v.voix);
  r += ',';
  ChaineOuNull(r, "absence", v.absence, v.absence.empty());
  r += ",\"modes\":[";
  for (std::size_t k = 0; k < v.modes.size(); ++k) {
    if (k > 0) r += ',';
    ModeJson(r, v.modes[k]);
  }
  r += "]}";
}

}  // namespace

std::string TableauJson(const Tableau& t) {
  std::string r = "{";
  Cle(r, "verbe");
  AjouteChaine(r, t.verbe);
  r += t.connu ? ",\"connu\":true" : ",\"connu\":false";
  if (!t.connu) {
    r += ',';
    Cle(r, "message");
    AjouteChaine(r, MessageInconnu(t.verbe));
    return r + '}';
  }
  r += ',';
  Cle(r, "auxiliaire");
  AjouteChaine(r, t.auxiliaire);
  r += ',';
  Cle(r, "modele");
  AjouteChaine(r, t.modele);
  r += t.pronom ? ",\"pronom\":true" : ",\"pronom\":false";
  r += ",\"voix\":[";
  for (std::size_t k = 0; k < t.voix.size(); ++k) {
    if (k > 0) r += ',';
    VoixJson(r, t.voix[k]);
  }
  return r + "]}";
}

}  // namespace morvello
