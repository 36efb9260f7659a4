// SPDX-License-Identifier: MIT
#include "rendu/rendu.h"

#include "rendu/lecteurs.h"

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
