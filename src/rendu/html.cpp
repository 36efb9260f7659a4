// SPDX-License-Identifier: MIT
#include <memory>

#include "engine/requete.h"
#include "rendu/lecteurs.h"
#include "rendu/rendu.h"
#include "text/chaines.h"

namespace morvello {
namespace {

// What a cell written unchecked may not hold: the apostrophe, which the
// elision puts in most cells, is looked for alone.
constexpr rendu::Speciaux SpeciauxCellule("&<>\"");

// A cell of UTF-8 without control characters and without & < > ": only
// its apostrophes change.
void AjouteCelluleHtml(std::string& r, std::string_view s) {
  // `s` shrinks at each turn, so `k` counts from the start of what is left. "j'aime" appends "j",
  // then the reference, and leaves "aime", which the append after the loop writes.
  for (std::size_t k = s.find('\''); k != std::string_view::npos; k = s.find('\'')) {
    r.append(s.substr(0, k));
    r += "&#39;";
    s.remove_prefix(k + 1);
  }
  r.append(s);
}

// "<h3>Indicatif</h3>\n": a title between its tags, capitalised.
void AjouteTitre(std::string& r, std::string_view avant, std::string_view titre,
                 std::string_view apres) {
  // `titre` is written without escaping, so it must hold no markup characters; `avant` and `apres`
  // are markup and go out as they are.
  r += avant;
  rendu::AjouteMajuscule(r, titre);
  r += apres;
}

// The <section> of the table, written piece by piece.
class TLecteurHtml : public TLecteurTableau {
 public:
  // `r_` is another name for sortie.texte, so pieces written here and the calls on `sortie_` act
  // on the same string. The output must outlive this reader.
  TLecteurHtml(TSortieRendu& sortie, rendu::Cellules cellules)
      : sortie_(sortie), r_(sortie.texte), cellules_(cellules) {}

  void Debut(const Tableau& t) override {
    // Settled once per table, before any cell, because Temps relies on it to choose how cells are
    // written.
    tellesQuelles_ = rendu::CellulesTellesQuelles(t, cellules_, SpeciauxCellule);
    r_ += "<section class=\"tableau\">\n<h1>";
    AjouteHtml(r_, t.verbe);
    r_ += "</h1>\n";
    if (!t.connu) {
      r_ += "<p class=\"inconnu\">";
      AjouteHtml(r_, MessageInconnu(t.verbe));
      r_ += "</p>\n";
      // Leaves the <section> open: Fin closes it, for an unknown verb as for a known one, so Fin
      // must follow in both cases.
      return;
    }
    r_ += "<p class=\"entete\">Auxiliaire : <b>";
    AjouteHtml(r_, t.auxiliaire);
    r_ += "</b>. Se conjugue comme <i>";
    AjouteHtml(r_, t.modele);
    r_ += "</i>.</p>\n";
  }
  void DebutVoix(const VoixTableau& v) override {
    // The section opened here is closed by FinVoix, even when it holds nothing but the note on a
    // missing voice.
    AjouteTitre(r_, "<section class=\"voix\">\n<h2>", v.titre, "</h2>\n");
    if (!v.absence.empty()) {
      r_ += "<p class=\"absente\">";
      AjouteHtml(r_, v.absence);
      r_ += "</p>\n";
    }
  }
  void DebutMode(const ModeTableau& m) override {
    // The mode is used directly as an index, so it must lie within Modes. The <div> opened below
    // stays open for the tables of Temps until FinMode.
    AjouteTitre(r_, "<h3>", Modes[static_cast<std::size_t>(m.mode)], "</h3>\n");
    r_ += "<div class=\"mode\">\n";
  }
  void Temps(const TempsTableau& t) override {
    AjouteTitre(r_, "<table class=\"temps\">\n<caption>", t.titre, "</caption>\n");
    for (const CaseTableau& c : t.cases) {
      r_ += c.existe ? "<tr><td>" : "<tr><td class=\"manque\">";
      // Both branches turn an apostrophe into the same reference; the first merely skips the other
      // checks. A cell holding & or < would come out as markup there, so the flag must cover all
      // cells of the table.
      if (tellesQuelles_) {
        AjouteCelluleHtml(r_, Affichage(c));
      } else {
        AjouteHtml(r_, Affichage(c));
      }
      r_ += "</td></tr>\n";
    }
    r_ += "</table>\n";
    // Called once the table is closed, so the text handed over at this point never stops inside a
    // tense or a tag.
    sortie_.Vide();
  }
  void FinMode() override { r_ += "</div>\n"; }
  void FinVoix() override { r_ += "</section>\n"; }
  void Fin() override { r_ += "</section>\n"; }

 private:
  TSortieRendu& sortie_;
  std::string& r_;
  rendu::Cellules cellules_;
  bool tellesQuelles_ = false;
};

}  // namespace

std::unique_ptr<TLecteurTableau> rendu::LecteurHtml(TSortieRendu& sortie, Cellules cellules) {
  // The caller owns the reader, which keeps a reference to `sortie` and must not be used after it
  // is gone.
  return std::make_unique<TLecteurHtml>(sortie, cellules);
}

std::string DebutHtml(std::string_view titre) {
  std::string r = "<!DOCTYPE html>\n<html lang=\"fr\">\n<head>\n<meta charset=\"utf-8\"/>\n<title>";
  // Escaped here, so callers pass the title raw.
  AjouteHtml(r, titre);
  // The class names in these rules are those TLecteurHtml writes (tableau, voix aside, entete,
  // mode, temps, manque, absente, inconnu); rename them on both sides. In print, the rule on
  // adjacent tableau sections starts each table after the first on a new page. The text ends
  // inside <body>, which FinHtml closes, so several tables can go between the two.
  r += "</title>\n<style>\n"
       "body { font-family: \"Helvetica Neue\", Arial, \"Liberation Sans\", sans-serif;"
       " font-size: 11pt; color: #222; margin: 1.5em; }\n"
       "h1 { font-size: 1.6em; margin: 0 0 0.2em; }\n"
       "h2 { font-size: 1.2em; margin: 1em 0 0.3em; border-bottom: 1px solid #bbb;"
       " break-after: avoid; }\n"
       "h3 { font-size: 1em; margin: 0.8em 0 0.3em; color: #444; break-after: avoid; }\n"
       "p.entete { margin: 0 0 0.5em; color: #444; }\n"
       "section.tableau { margin-bottom: 3em; }\n"
       "div.mode { display: flex; flex-wrap: wrap; gap: 0.6em 1.6em; break-inside: avoid; }\n"
       "table.temps { border-collapse: collapse; }\n"
       "table.temps caption { font-weight: bold; text-align: left; white-space: nowrap;"
       " padding-bottom: 0.15em; }\n"
       "table.temps td { white-space: nowrap; padding: 0.1em 0.4em 0.1em 0;"
       " border-bottom: 1px solid #e3e3e3; }\n"
       "td.manque { color: gray; }\n"
       "p.absente, p.inconnu { font-style: italic; }\n"
       "@media print {\n"
       "  @page { size: A4; margin: 12mm; }\n"
       "  body { font-size: 9pt; margin: 0; color: black; }\n"
       "  h2 { margin-top: 0.6em; }\n"
       "  section.tableau { margin-bottom: 0; }\n"
       "  section.tableau + section.tableau { break-before: page; }\n"
       "}\n"
       "</style>\n</head>\n<body>\n";
  return r;
}

std::string_view FinHtml() { return "</body>\n</html>\n"; }

std::string PageHtml(const Tableau& tableau) {
  // The verb is joined unescaped because DebutHtml escapes the whole title; doing it here as well
  // would show "&amp;" to the reader.
  return DebutHtml("Conjugaison : " + tableau.verbe) + TableauHtml(tableau) +
         std::string(FinHtml());
}

}  // namespace morvello
