// SPDX-License-Identifier: MIT
#include <array>
#include <memory>
#include <string>

#include "engine/requete.h"
#include "rendu/lecteurs.h"
#include "rendu/rendu.h"

namespace morvello {
namespace {

// Appends `"cle":`.
void Cle(std::string& r, std::string_view cle) {
  // The keys are this file's own words: nothing to escape.
  r += '"';
  r += cle;
  r += "\":";
}

// When `nul` is true `valeur` is ignored, so callers may pass "" for it. AjouteJson brings its own
// quotes, which is why none are added around the value here.
void ChaineOuNull(std::string& r, std::string_view cle, std::string_view valeur, bool nul) {
  Cle(r, cle);
  if (nul) {
    r += "null";
  } else {
    AjouteJson(r, valeur);
  }
}

void Libelle(std::string& r, std::string_view cle, std::string_view libelle, int indice) {
  Cle(r, cle);
  AjouteJson(r, libelle);
  r += ",\"indice\":";
  r += std::to_string(indice);
}

// What a cell writes before its form, `{"personne":"je","forme":` (or
// `{"personne":null,"forme":` outside the personal moods), made once a
// person: a table writes it 188 times a verb.
const std::string& DebutCase(bool personnel, int personne) {
  // Built on the first call and only read afterwards. The array has one slot more than Personnes:
  // the last holds the null opening, so a lookup never has to build a string.
  static const auto debuts = [] {
    std::array<std::string, Personnes.size() + 1> d;
    for (std::size_t i = 0; i < d.size(); ++i) {
      const bool sans = i == Personnes.size();
      d[i] += '{';
      ChaineOuNull(d[i], "personne", sans ? "" : Personnes[i], sans);
      d[i] += ",\"forme\":";
    }
    return d;
  }();
  // `personne` is not checked: when `personnel` is true it must be a valid index of Personnes.
  // When it is false the number is ignored and the extra last slot is used.
  return debuts[personnel ? static_cast<std::size_t>(personne) : Personnes.size()];
}

// The object written piece by piece; each list opens with its first
// element and closes with the next piece above it.
class TLecteurJson : public TLecteurTableau {
 public:
  TLecteurJson(TSortieRendu& sortie, rendu::Cellules cellules)
      : sortie_(sortie), r_(sortie.texte), cellules_(cellules) {}

  void Debut(const Tableau& t) override {
    // Settled once from the heading, then read by Temps for each cell.
    tellesQuelles_ = rendu::CellulesTellesQuelles(t, cellules_, rendu::SpeciauxJson);
    r_ += '{';
    Cle(r_, "verbe");
    AjouteJson(r_, t.verbe);
    r_ += t.connu ? ",\"connu\":true" : ",\"connu\":false";
    connu_ = t.connu;
    // For an unknown verb the object holds only verbe, connu and message. No voix array is opened,
    // and Fin relies on connu_ to know that.
    if (!t.connu) {
      r_ += ',';
      Cle(r_, "message");
      AjouteJson(r_, MessageInconnu(t.verbe));
      return;
    }
    r_ += ',';
    Cle(r_, "auxiliaire");
    AjouteJson(r_, t.auxiliaire);
    r_ += ',';
    Cle(r_, "modele");
    AjouteJson(r_, t.modele);
    r_ += t.pronom ? ",\"pronom\":true" : ",\"pronom\":false";
    r_ += ",\"voix\":[";
  }
  void DebutVoix(const VoixTableau& v) override {
    // The comma depends on a counter, not on what r_ ends with. Each level resets the counter of
    // the level below, while voix_ is never reset, so one reader serves one table.
    if (voix_++ > 0) r_ += ',';
    modes_ = 0;
    r_ += '{';
    Libelle(r_, "voix", Voix[static_cast<std::size_t>(v.voix)], v.voix);
    r_ += ',';
    ChaineOuNull(r_, "absence", v.absence, v.absence.empty());
    r_ += ",\"modes\":[";
  }
  void DebutMode(const ModeTableau& m) override {
    if (modes_++ > 0) r_ += ',';
    temps_ = 0;
    // Kept for Temps, whose argument is not asked whether its mood has persons.
    personnel_ = m.personnel;
    r_ += '{';
    Libelle(r_, "mode", Modes[static_cast<std::size_t>(m.mode)], m.mode);
    r_ += ",\"temps\":[";
  }
  void Temps(const TempsTableau& t) override {
    if (temps_++ > 0) r_ += ',';
    r_ += '{';
    Libelle(r_, "temps", t.titre, t.temps);
    r_ += ",\"formes\":[";
    for (std::size_t k = 0; k < t.cases.size(); ++k) {
      const CaseTableau& c = t.cases[k];
      if (k > 0) r_ += ',';
      r_ += DebutCase(personnel_, c.personne);
      if (!c.existe) {
        r_ += "null";
      } else if (tellesQuelles_) {
        // The quotes are written by hand because this branch bypasses AjouteJson. The apostrophe
        // of an elision needs no escape in a JSON string.
        r_ += '"';
        r_ += c.forme;
        r_ += '"';
      } else {
        AjouteJson(r_, c.forme);
      }
      r_ += '}';
    }
    r_ += "]}";
    sortie_.Vide();
  }
  void FinMode() override { r_ += "]}"; }
  void FinVoix() override { r_ += "]}"; }
  // For a known verb this closes the voix array and then the object; for an unknown one only the
  // object is open.
  void Fin() override { r_ += connu_ ? "]}" : "}"; }

 private:
  // Held by reference, with r_ naming its text: the output must outlive the reader.
  TSortieRendu& sortie_;
  std::string& r_;
  rendu::Cellules cellules_;
  bool tellesQuelles_ = false;
  bool connu_ = false;
  bool personnel_ = true;
  int voix_ = 0, modes_ = 0, temps_ = 0;
};

}  // namespace

std::unique_ptr<TLecteurTableau> rendu::LecteurJson(TSortieRendu& sortie, Cellules cellules) {
  return std::make_unique<TLecteurJson>(sortie, cellules);
}

}  // namespace morvello
