// SPDX-License-Identifier: MIT
#include "rendu/echappe.h"

#include "rendu/rendu.h"
#include "text/chaines.h"

namespace morvello::rendu {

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

void AjouteVisible(std::string& r, std::string_view s, bool tsv) {
  if (TelQuel(s, tsv ? ControlesEtBarre : Controles)) {
    r += s;
    return;
  }
  ChaqueCaractere(s, [&](char32_t cp, std::string_view caractere) {
    if (cp == '\t') {
      r += "\\t";
    } else if (cp == '\n') {
      r += "\\n";
    } else if (cp == '\r') {
      r += "\\r";
    } else if (tsv && cp == '\\') {
      r += "\\\\";
    } else if (cp < 0x80 && EstControle(cp)) {
      AjouteHex(r, "\\x", cp, 2);
    } else if (EstControle(cp)) {
      AjouteHex(r, "\\u", cp, 4);
    } else {
      r += caractere;
    }
  });
}

std::string Visible(std::string_view s) {
  std::string r;
  AjouteVisible(r, s, false);
  return r;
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

}  // namespace morvello::rendu

namespace morvello {

std::string MessageInconnu(std::string_view verbe) {
  return "« " + std::string(verbe) +
         " » n'est pas un infinitif reconnu : pas de tableau de conjugaison.";
}

std::string LigneEntete(const Tableau& tableau) {
  std::string r = "Auxiliaire : " + tableau.auxiliaire + ". Se conjugue comme ";
  r += tableau.modele;
  r += '.';
  return r;
}

}  // namespace morvello

namespace morvello {

void RendTableau(const VerbeClasse& verbe, bool pronom, FormatTableau format,
                 TSortieRendu& sortie) {
  switch (format) {
    case FormatTableau::Tsv:
      Parcourt(verbe, pronom, *rendu::LecteurTsv(sortie, rendu::Cellules::DuMoteur));
      return;
    case FormatTableau::Html:
      Parcourt(verbe, pronom, *rendu::LecteurHtml(sortie, rendu::Cellules::DuMoteur));
      return;
    case FormatTableau::Json:
      Parcourt(verbe, pronom, *rendu::LecteurJson(sortie, rendu::Cellules::DuMoteur));
      return;
    case FormatTableau::Texte:
      break;
  }
  // The widest cell first. A short verb's table is computed once into
  // cells kept from verb to verb, measured, then written; a long one is
  // computed twice rather than kept whole.
  constexpr std::size_t Court = 1 << 10;
  std::size_t largeur = 0;
  if (verbe.Verbe().size() <= Court) {
    thread_local Tableau tableau;
    Conjugue(verbe, pronom, tableau);
    Parcourt(tableau, *rendu::LecteurLargeur(largeur, rendu::Cellules::DuMoteur));
    Parcourt(tableau, *rendu::LecteurTexte(sortie, largeur, rendu::Cellules::DuMoteur));
    return;
  }
  Parcourt(verbe, pronom, *rendu::LecteurLargeur(largeur, rendu::Cellules::DuMoteur));
  Parcourt(verbe, pronom, *rendu::LecteurTexte(sortie, largeur, rendu::Cellules::DuMoteur));
}

}  // namespace morvello
