// SPDX-License-Identifier: MIT
#include <algorithm>
#include <memory>
#include <optional>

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
class TLecteurLargeur : public TLecteurTableau {
 public:
  explicit TLecteurLargeur(std::size_t& largeur) : largeur_(largeur) {}
  void Debut(const Tableau&) override { largeur_ = 0; }
  void DebutVoix(const VoixTableau&) override {}
  void DebutMode(const ModeTableau&) override { rang_ = 0; }
  void Temps(const TempsTableau& t) override {
    if (rang_++ % 2 != 0) return;
    largeur_ = std::max(largeur_, Longueur(t.titre));
    for (const CaseTableau& c : t.cases) {
      largeur_ = std::max(largeur_, Longueur(Visible(Affichage(c))));
    }
  }

 private:
  std::size_t& largeur_;
  std::size_t rang_ = 0;
};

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

// The tenses of a mood two by two: the one in an even place waits for its
// right-hand neighbour.
class TLecteurTexte : public TLecteurTableau {
 public:
  TLecteurTexte(TSortieRendu& sortie, std::size_t largeur)
      : sortie_(sortie), r_(sortie.texte), largeur_(largeur) {}

  void Debut(const Tableau& t) override {
    if (!t.connu) {
      r_ += Visible(MessageInconnu(t.verbe));
      r_ += '\n';
      return;
    }
    r_ += Visible(t.verbe);
    r_ += '\n';
    r_ += LigneEntete(t);
    r_ += '\n';
  }
  void DebutVoix(const VoixTableau& v) override {
    const std::string titre = Majuscule(v.titre);
    r_ += '\n';
    r_ += titre;
    r_ += '\n';
    r_.append(Longueur(titre), '=');
    r_ += '\n';
    if (!v.absence.empty()) {
      r_ += "\n";
      LigneTexte(r_, v.absence, {}, largeur_);
    }
  }
  void DebutMode(const ModeTableau& m) override {
    r_ += '\n';
    r_ += Majuscule(Modes[static_cast<std::size_t>(m.mode)]);
    r_ += '\n';
    rang_ = 0;
    gauche_.reset();
  }
  void Temps(const TempsTableau& t) override {
    if (rang_++ % 2 == 0) {
      gauche_ = t;
      return;
    }
    Paire(&t);
  }
  void FinMode() override {
    if (gauche_) Paire(nullptr);
  }

 private:
  void Paire(const TempsTableau* droite) {
    if (rang_ > 2) r_ += "\n";
    PaireTemps(r_, *gauche_, droite, largeur_);
    gauche_.reset();
    sortie_.Vide();
  }
  TSortieRendu& sortie_;
  std::string& r_;
  std::size_t largeur_;
  std::size_t rang_ = 0;
  std::optional<TempsTableau> gauche_;
};

}  // namespace

std::unique_ptr<TLecteurTableau> rendu::LecteurLargeur(std::size_t& largeur) {
  return std::make_unique<TLecteurLargeur>(largeur);
}

std::unique_ptr<TLecteurTableau> rendu::LecteurTexte(TSortieRendu& sortie, std::size_t largeur) {
  return std::make_unique<TLecteurTexte>(sortie, largeur);
}

std::string TableauTexte(const Tableau& tableau) {
  std::size_t largeur = 0;
  Parcourt(tableau, *rendu::LecteurLargeur(largeur));
  TSortieRendu sortie;
  Parcourt(tableau, *rendu::LecteurTexte(sortie, largeur));
  return std::move(sortie.texte);
}

}  // namespace morvello
