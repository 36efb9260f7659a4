// SPDX-License-Identifier: MIT
#include <algorithm>

#include "engine/flexf.h"
#include "rendu/echappe.h"
#include "rendu/rendu.h"
#include "text/chaines.h"

namespace morvello {
namespace {

using rendu::Majuscule;
using rendu::Visible;

constexpr std::size_t Marge = 2;
constexpr std::size_t Ecart = 3;

void LigneTexte(std::string& r, std::string_view gauche, std::string_view droite,
                std::size_t largeur) {
  r.append(Marge, ' ');
  r += gauche;
  if (!droite.empty()) {
    r.append(largeur - Longueur(gauche) + Ecart, ' ');
    r += droite;
  }
  r += '\n';
}

// The widest text of the left-hand columns: the tenses in even places.
std::size_t LargeurGauche(const Tableau& t) {
  std::size_t largeur = 0;
  for (const VoixTableau& v : t.voix) {
    for (const ModeTableau& m : v.modes) {
      for (std::size_t i = 0; i < m.temps.size(); i += 2) {
        largeur = std::max(largeur, Longueur(m.temps[i].titre));
        for (const CaseTableau& c : m.temps[i].cases) {
          largeur = std::max(largeur, Longueur(Visible(Affichage(c))));
        }
      }
    }
  }
  return largeur;
}

// The cell `k` of a column as shown; empty below its last cell.
std::string Cellule(const TempsTableau* temps, std::size_t k) {
  return temps != nullptr && k < temps->cases.size() ? Visible(Affichage(temps->cases[k])) : "";
}

// Two tenses side by side: their titles, then their cells row by row.
void PaireTemps(std::string& r, const TempsTableau& gauche, const TempsTableau* droite,
                std::size_t largeur) {
  LigneTexte(r, Majuscule(gauche.titre), droite ? Majuscule(droite->titre) : "", largeur);
  const std::size_t lignes = std::max(gauche.cases.size(), droite ? droite->cases.size() : 0);
  for (std::size_t k = 0; k < lignes; ++k) {
    LigneTexte(r, Cellule(&gauche, k), Cellule(droite, k), largeur);
  }
}

void ModeTexte(std::string& r, const ModeTableau& m, std::size_t largeur) {
  r += '\n';
  r += Majuscule(Modes[static_cast<std::size_t>(m.mode)]);
  r += '\n';
  for (std::size_t i = 0; i < m.temps.size(); i += 2) {
    if (i > 0) r += "\n";
    PaireTemps(r, m.temps[i], i + 1 < m.temps.size() ? &m.temps[i + 1] : nullptr, largeur);
  }
}

void VoixTexte(std::string& r, const VoixTableau& v, std::size_t largeur) {
  const std::string titre = Majuscule(v.titre);
  r += '\n';
  r += titre;
  r += '\n';
  r.append(Longueur(titre), '=');
  r += '\n';
  if (!v.absence.empty()) {
    r += "\n";
    LigneTexte(r, v.absence, {}, largeur);
  }
  for (const ModeTableau& m : v.modes) ModeTexte(r, m, largeur);
}

}  // namespace

std::string TableauTexte(const Tableau& tableau) {
  if (!tableau.connu) return Visible(MessageInconnu(tableau.verbe)) + "\n";
  std::string r = Visible(tableau.verbe);
  r += '\n';
  r += LigneEntete(tableau);
  r += '\n';
  const std::size_t largeur = LargeurGauche(tableau);
  for (const VoixTableau& v : tableau.voix) VoixTexte(r, v, largeur);
  return r;
}

}  // namespace morvello
