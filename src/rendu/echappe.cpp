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
  static constexpr Speciaux Tsv("\\"), Texte("");
  if (TelQuel(s, tsv ? Tsv : Texte)) {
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

std::string Majuscule(std::string_view titre) {
  std::string r(titre);
  if (!r.empty() && r[0] >= 'a' && r[0] <= 'z') r[0] = static_cast<char>(r[0] - 'a' + 'A');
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
  // The widest cell first: the table is computed twice, which costs less
  // than keeping every cell's string.
  std::size_t largeur = 0;
  Parcourt(verbe, pronom, *rendu::LecteurLargeur(largeur, rendu::Cellules::DuMoteur));
  Parcourt(verbe, pronom, *rendu::LecteurTexte(sortie, largeur, rendu::Cellules::DuMoteur));
}

}  // namespace morvello
