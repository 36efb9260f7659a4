// SPDX-License-Identifier: MIT
#include <memory>

#include "engine/requete.h"
#include "rendu/lecteurs.h"
#include "rendu/rendu.h"

namespace morvello {

std::string_view EnteteTsv() {
  return "verbe\tauxiliaire\tmodele\tvoix\tmode\ttemps\tpersonne\tforme\n";
}

namespace rendu {
namespace {

// One line per cell, written tense by tense.
class TLecteurTsv : public TLecteurTableau {
 public:
  TLecteurTsv(TSortieRendu& sortie, Cellules cellules)
      : sortie_(sortie), r_(sortie.texte), cellules_(cellules) {}

  void Debut(const Tableau& t) override {
    tellesQuelles_ = CellulesTellesQuelles(t, cellules_, ControlesEtBarre);
    // The first three fields are the same on every line of the table.
    for (const std::string_view champ :
         {std::string_view(t.verbe), std::string_view(t.auxiliaire), t.modele}) {
      AjouteVisible(debut_, champ, true);
      debut_ += '\t';
    }
    if (!t.connu) Ligne({}, {}, {}, {}, MessageInconnu(t.verbe));
  }
  void DebutVoix(const VoixTableau& v) override {
    voix_ = Voix[static_cast<std::size_t>(v.voix)];
    if (!v.absence.empty()) Ligne(voix_, {}, {}, {}, v.absence);
  }
  void DebutMode(const ModeTableau& m) override {
    mode_ = Modes[static_cast<std::size_t>(m.mode)];
    personnel_ = m.personnel;
  }
  void Temps(const TempsTableau& t) override {
    // The fields before the person are the same for every cell of the tense.
    milieu_ = debut_;
    for (const std::string_view champ : {voix_, mode_, t.titre}) {
      AjouteVisible(milieu_, champ, true);
      milieu_ += '\t';
    }
    for (const CaseTableau& c : t.cases) {
      r_ += milieu_;
      // The persons' labels are plain words.
      if (personnel_) r_ += Personnes[static_cast<std::size_t>(c.personne)];
      r_ += '\t';
      if (tellesQuelles_) {
        r_ += Affichage(c);
      } else {
        AjouteVisible(r_, Affichage(c), true);
      }
      r_ += '\n';
    }
    sortie_.Vide();
  }

 private:
  void Ligne(std::string_view voix, std::string_view mode, std::string_view temps,
             std::string_view personne, std::string_view forme) {
    r_ += debut_;
    for (const std::string_view champ : {voix, mode, temps, personne}) {
      AjouteVisible(r_, champ, true);
      r_ += '\t';
    }
    AjouteVisible(r_, forme, true);
    r_ += '\n';
  }
  TSortieRendu& sortie_;
  std::string& r_;
  std::string debut_, milieu_;
  std::string_view voix_, mode_;
  bool personnel_ = true;
  Cellules cellules_;
  bool tellesQuelles_ = false;
};

}  // namespace

std::unique_ptr<TLecteurTableau> LecteurTsv(TSortieRendu& sortie, Cellules cellules) {
  return std::make_unique<TLecteurTsv>(sortie, cellules);
}

}  // namespace rendu
}  // namespace morvello
