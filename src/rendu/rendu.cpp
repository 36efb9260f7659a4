// SPDX-License-Identifier: MIT
#include "rendu/rendu.h"

#include "rendu/lecteurs.h"

namespace morvello {
namespace {

// The reader that writes `format` into `sortie`; the text's left-hand
// columns are `largeur` wide.
std::unique_ptr<TLecteurTableau> Lecteur(FormatTableau format, TSortieRendu& sortie,
                                         std::size_t largeur, rendu::Cellules cellules) {
  // Texte leaves the switch for the return below it, which also gives the function a result on
  // every path.
  switch (format) {
    case FormatTableau::Tsv:
      return rendu::LecteurTsv(sortie, cellules);
    case FormatTableau::Html:
      return rendu::LecteurHtml(sortie, cellules);
    case FormatTableau::Json:
      return rendu::LecteurJson(sortie, cellules);
    case FormatTableau::Texte:
      break;
  }
  return rendu::LecteurTexte(sortie, largeur, cellules);
}

// Takes a table already made, perhaps by hand, so its cells are declared Quelconques and the
// readers may not assume they can be written unchecked.
std::string Rend(const Tableau& tableau, FormatTableau format) {
  std::size_t largeur = 0;
  if (format == FormatTableau::Texte) {
    // LecteurLargeur stores its result in `largeur` through the reference, so this pass must
    // finish before the text reader is made with that width. The other formats leave it at 0.
    Parcourt(tableau, *rendu::LecteurLargeur(largeur, rendu::Cellules::Quelconques));
  }
  TSortieRendu sortie;
  Parcourt(tableau, *Lecteur(format, sortie, largeur, rendu::Cellules::Quelconques));
  // A member of a local is not moved implicitly on return; without std::move the whole text would
  // be copied.
  return std::move(sortie.texte);
}

}  // namespace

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
  // These formats need no measured width, so the verb is conjugated and written in a single pass.
  if (format != FormatTableau::Texte) {
    Parcourt(verbe, pronom, *Lecteur(format, sortie, 0, rendu::Cellules::DuMoteur));
    return;
  }
  // The widest cell first. A short verb's table is computed once into
  // cells kept from verb to verb, measured, then written; a long one is
  // computed twice rather than kept whole.
  constexpr std::size_t Court = 1 << 10;
  std::size_t largeur = 0;
  // The size is in bytes, not characters: up to 1024 of them the table is kept.
  if (verbe.Verbe().size() <= Court) {
    // Each thread has its own cells, so concurrent calls do not share them. Their content is good
    // only until the next short verb on the same thread.
    thread_local Tableau tableau;
    Conjugue(verbe, pronom, tableau);
    Parcourt(tableau, *rendu::LecteurLargeur(largeur, rendu::Cellules::DuMoteur));
    Parcourt(tableau, *rendu::LecteurTexte(sortie, largeur, rendu::Cellules::DuMoteur));
    return;
  }
  // Both passes must be given the same verb and `pronom`, or the measured width would not fit the
  // cells written.
  Parcourt(verbe, pronom, *rendu::LecteurLargeur(largeur, rendu::Cellules::DuMoteur));
  Parcourt(verbe, pronom, *rendu::LecteurTexte(sortie, largeur, rendu::Cellules::DuMoteur));
}

std::string TableauTexte(const Tableau& tableau) { return Rend(tableau, FormatTableau::Texte); }
std::string TableauTsv(const Tableau& tableau) { return Rend(tableau, FormatTableau::Tsv); }
std::string TableauHtml(const Tableau& tableau) { return Rend(tableau, FormatTableau::Html); }
std::string TableauJson(const Tableau& tableau) { return Rend(tableau, FormatTableau::Json); }

}  // namespace morvello
