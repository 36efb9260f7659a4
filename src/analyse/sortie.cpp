// SPDX-License-Identifier: MIT
#include "analyse/sortie.h"

#include <utility>

#include "rendu/dictionnaire.h"
#include "rendu/echappe.h"

namespace morvello {
namespace {

// Whether the reading has a tournure to name: "on" alone is none.
bool Tournee(const Tournure& t) { return t.negation || t.interrogation || t.feminin; }

void AjouteTexte(std::string& s, const GroupeVerbal& g) {
  s += std::to_string(g.ligne) + ':' + std::to_string(g.colonne) + ' ';
  AjouteVisible(s, g.texte, false);
  s += '\n';
  for (const Lecture& l : g.lectures) {
    s += "  ";
    AjouteVisible(s, l.resultat.infinitif, false);
    s += " — ";
    s += LibelleRequete(l.resultat.requete);
    if (Tournee(l.tournure)) s += " ; " + NomTournure(l.tournure);
    for (std::size_t i = 0; i < l.pronoms.size(); ++i) {
      s += i == 0 ? " ; pronoms : " : ", ";
      AjouteVisible(s, l.pronoms[i], false);
    }
    s += '\n';
  }
}

void AjouteTsv(std::string& s, const GroupeVerbal& g) {
  const std::string debut =
      std::to_string(g.ligne) + '\t' + std::to_string(g.colonne) + '\t';
  for (const Lecture& l : g.lectures) {
    s += debut;
    const LibellesRequete e = Libelles(l.resultat.requete);
    for (const std::string_view champ :
         {std::string_view(g.texte), std::string_view(l.resultat.infinitif), e.voix, e.mode,
          e.temps, e.personne}) {
      AjouteVisible(s, champ, true);
      s += '\t';
    }
    s += NomTournure(l.tournure);
    s += '\t';
    for (std::size_t i = 0; i < l.pronoms.size(); ++i) {
      if (i > 0) s += ',';
      AjouteVisible(s, l.pronoms[i], true);
    }
    s += '\n';
  }
}

void Cle(std::string& s, std::string_view cle) {
  AjouteJson(s, cle);
  s += ':';
}

void AjouteLectureJson(std::string& s, const Lecture& l) {
  const LibellesRequete e = Libelles(l.resultat.requete);
  s += '{';
  Cle(s, "infinitif");
  AjouteJson(s, l.resultat.infinitif);
  for (const auto& [cle, valeur] : {std::pair<std::string_view, std::string_view>{"voix", e.voix},
                                    {"mode", e.mode},
                                    {"temps", e.temps}}) {
    s += ',';
    Cle(s, cle);
    AjouteJson(s, valeur);
  }
  s += ',';
  Cle(s, "personne");
  if (e.personne.empty()) {
    s += "null";
  } else {
    AjouteJson(s, e.personne);
  }
  s += ',';
  Cle(s, "tournure");
  s += TournureJson(l.tournure);
  s += ',';
  Cle(s, "pronoms");
  s += '[';
  for (std::size_t i = 0; i < l.pronoms.size(); ++i) {
    if (i > 0) s += ',';
    AjouteJson(s, l.pronoms[i]);
  }
  s += "]}";
}

void AjouteJsonGroupe(std::string& s, const GroupeVerbal& g) {
  s += "{\"ligne\":" + std::to_string(g.ligne) + ",\"colonne\":" + std::to_string(g.colonne) + ',';
  Cle(s, "groupe");
  AjouteJson(s, g.texte);
  s += ',';
  Cle(s, "lectures");
  s += '[';
  for (std::size_t i = 0; i < g.lectures.size(); ++i) {
    if (i > 0) s += ',';
    AjouteLectureJson(s, g.lectures[i]);
  }
  s += "]}\n";
}

}  // namespace

std::string_view EnteteAnalyseTsv() {
  return "ligne\tcolonne\tgroupe\tinfinitif\tvoix\tmode\ttemps\tpersonne\ttournure\tpronoms\n";
}

void RendGroupe(std::string& s, const GroupeVerbal& groupe, FormatTableau format) {
  switch (format) {
    case FormatTableau::Tsv:
      AjouteTsv(s, groupe);
      break;
    case FormatTableau::Json:
      AjouteJsonGroupe(s, groupe);
      break;
    case FormatTableau::Texte:
    case FormatTableau::Html:
      AjouteTexte(s, groupe);
      break;
  }
}

}  // namespace morvello
