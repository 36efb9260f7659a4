// SPDX-License-Identifier: MIT
#include <algorithm>
#include <memory>
#include <optional>

#include "engine/requete.h"
#include "rendu/lecteurs.h"
#include "rendu/rendu.h"
#include "text/chaines.h"

namespace morvello {
namespace {

using rendu::Majuscule;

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

// The cell `k` of a column as shown, written in `tampon` when it needs
// escapes; empty below its last cell.
std::string_view Cellule(const TempsTableau* temps, std::size_t k, bool telleQuelle,
                         std::string& tampon) {
  if (temps == nullptr || k >= temps->cases.size()) return {};
  const std::string_view s = Affichage(temps->cases[k]);
  if (telleQuelle) return s;
  tampon.clear();
  AjouteVisible(tampon, s, false);
  return tampon;
}

// The widest text of the left-hand columns: the tenses in even places.
class TLecteurLargeur : public TLecteurTableau {
 public:
  TLecteurLargeur(std::size_t& largeur, rendu::Cellules cellules)
      : largeur_(largeur), cellules_(cellules) {}
  void Debut(const Tableau& t) override {
    largeur_ = 0;
    tellesQuelles_ = rendu::CellulesTellesQuelles(t, cellules_, rendu::Controles);
  }
  void DebutVoix(const VoixTableau&) override {}
  void DebutMode(const ModeTableau&) override { rang_ = 0; }
  void Temps(const TempsTableau& t) override {
    if (rang_++ % 2 != 0) return;
    largeur_ = std::max(largeur_, Longueur(t.titre));
    for (std::size_t k = 0; k < t.cases.size(); ++k) {
      largeur_ = std::max(largeur_, Longueur(Cellule(&t, k, tellesQuelles_, tampon_)));
    }
  }

 private:
  std::size_t& largeur_;
  std::size_t rang_ = 0;
  rendu::Cellules cellules_;
  bool tellesQuelles_ = false;
  std::string tampon_;
};

// Two tenses side by side: their titles, then their cells row by row.
void PaireTemps(std::string& r, const TempsTableau& gauche, const TempsTableau* droite,
                std::size_t largeur, bool tellesQuelles) {
  LigneTexte(r, Majuscule(gauche.titre), droite ? Majuscule(droite->titre) : "", largeur);
  const std::size_t lignes = std::max(gauche.cases.size(), droite ? droite->cases.size() : 0);
  std::string a, b;
  for (std::size_t k = 0; k < lignes; ++k) {
    LigneTexte(r, Cellule(&gauche, k, tellesQuelles, a), Cellule(droite, k, tellesQuelles, b),
               largeur);
  }
}

// The tenses of a mood two by two: the one in an even place waits for its
// right-hand neighbour.
class TLecteurTexte : public TLecteurTableau {
 public:
  TLecteurTexte(TSortieRendu& sortie, std::size_t largeur, rendu::Cellules cellules)
      : sortie_(sortie), r_(sortie.texte), largeur_(largeur), cellules_(cellules) {}

  void Debut(const Tableau& t) override {
    tellesQuelles_ = rendu::CellulesTellesQuelles(t, cellules_, rendu::Controles);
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
    aGauche_ = false;
  }
  void Temps(const TempsTableau& t) override {
    if (rang_++ % 2 == 0) {
      // Copied into the strings of the previous left-hand tense, reusing them.
      gauche_ = t;
      aGauche_ = true;
      return;
    }
    Paire(&t);
  }
  void FinMode() override {
    if (aGauche_) Paire(nullptr);
  }

 private:
  void Paire(const TempsTableau* droite) {
    if (rang_ > 2) r_ += "\n";
    PaireTemps(r_, gauche_, droite, largeur_, tellesQuelles_);
    aGauche_ = false;
    sortie_.Vide();
  }
  TSortieRendu& sortie_;
  std::string& r_;
  std::size_t largeur_;
  rendu::Cellules cellules_;
  bool tellesQuelles_ = false;
  std::size_t rang_ = 0;
  TempsTableau gauche_;  // the tense waiting for its neighbour, when aGauche_
  bool aGauche_ = false;
};

}  // namespace

std::unique_ptr<TLecteurTableau> rendu::LecteurLargeur(std::size_t& largeur, Cellules cellules) {
  return std::make_unique<TLecteurLargeur>(largeur, cellules);
}

std::unique_ptr<TLecteurTableau> rendu::LecteurTexte(TSortieRendu& sortie, std::size_t largeur,
                                                     Cellules cellules) {
  return std::make_unique<TLecteurTexte>(sortie, largeur, cellules);
}

}  // namespace morvello
