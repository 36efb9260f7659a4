// SPDX-License-Identifier: MIT
#include "analyse/sortie.h"

#include "rendu/dictionnaire.h"
#include "rendu/echappe.h"

namespace morvello {
namespace {

void AjouteTexte(std::string& s, const GroupeVerbal& g) {
  s += std::to_string(g.ligne) + ':' + std::to_string(g.colonne) + ' ';
  AjouteVisible(s, g.texte, false);
  s += '\n';
  for (const Lecture& l : g.lectures) {
    s += "  ";
    AjouteVisible(s, l.resultat.infinitif, false);
    s += " — ";
    s += LibelleRequete(l.resultat.requete);
    if (const std::string notes = NotesLecture(l); !notes.empty()) {
      s += " ; ";
      AjouteVisible(s, notes, false);
    }
    s += '\n';
  }
}

void AjouteTsv(std::string& s, const GroupeVerbal& g) {
  // The place and the group are repeated on each reading's line, so that every row stands alone; a
  // group without readings would write no row.
  const std::string place = std::to_string(g.ligne) + '\t' + std::to_string(g.colonne) + '\t';
  for (const Lecture& l : g.lectures) {
    s += place;
    RendLectureTsv(s, g.texte, l);
    s += '\n';
  }
}

void AjouteJson(std::string& s, const GroupeVerbal& g) {
  s += "{\"ligne\":" + std::to_string(g.ligne) + ",\"colonne\":" + std::to_string(g.colonne) +
       ",\"groupe\":";
  // The qualifier is needed: inside this function the plain name finds the overload for groups
  // first, which hides the one of namespace morvello that takes a string.
  morvello::AjouteJson(s, g.texte);
  s += ",\"lectures\":[";
  for (std::size_t i = 0; i < g.lectures.size(); ++i) {
    if (i > 0) s += ',';
    RendLectureJson(s, g.lectures[i]);
  }
  s += "]}\n";
}

}  // namespace

std::string EnteteAnalyseTsv() {
  // The fields of --chercher, the group in place of the form, without the
  // suggestions, which only a text without an answer calls for.
  std::string_view recherche = EnteteRechercheTsv();
  // Drops the first field's name but keeps the tab after it, which then follows "groupe" in the
  // result.
  recherche.remove_prefix(recherche.find('\t'));
  // Cuts by length without comparing the text: the header of --chercher must end with exactly this
  // field and newline, or another column's name would be damaged. The newline is put back below.
  recherche.remove_suffix(std::string_view("\tsuggestions\n").size());
  return "ligne\tcolonne\tgroupe" + std::string(recherche) + '\n';
}

void RendGroupe(std::string& s, const GroupeVerbal& groupe, FormatTableau format) {
  switch (format) {
    case FormatTableau::Tsv:
      AjouteTsv(s, groupe);
      break;
    case FormatTableau::Json:
      AjouteJson(s, groupe);
      break;
    case FormatTableau::Texte:
    case FormatTableau::Html:
      AjouteTexte(s, groupe);
      break;
  }
}

}  // namespace morvello
