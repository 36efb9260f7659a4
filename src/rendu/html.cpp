// SPDX-License-Identifier: MIT
#include "engine/flexf.h"
#include "rendu/echappe.h"
#include "rendu/rendu.h"
#include "text/chaines.h"

namespace morvello {
namespace {

using rendu::Majuscule;

constexpr std::string_view Remplacement = "\uFFFD";

void AjouteHtml(std::string& r, std::string_view s) {
  if (rendu::TelQuel(s, "&<>\"'")) {
    r += s;
    return;
  }
  ChaqueCaractere(s, [&](char32_t cp, std::string_view caractere) {
    switch (cp) {
      case '&':
        r += "&amp;";
        break;
      case '<':
        r += "&lt;";
        break;
      case '>':
        r += "&gt;";
        break;
      case '"':
        r += "&quot;";
        break;
      case '\'':
        r += "&#39;";
        break;
      case '\t':
      case '\n':
      case '\r':
        r += caractere;
        break;
      default:
        r += rendu::EstControle(cp) ? Remplacement : caractere;
    }
  });
}

void ModeHtml(std::string& r, const ModeTableau& m) {
  r += "<h3>" + Majuscule(Modes[static_cast<std::size_t>(m.mode)]) + "</h3>\n";
  r += "<div class=\"mode\">\n";
  for (const TempsTableau& t : m.temps) {
    r += "<table class=\"temps\">\n<caption>" + Majuscule(t.titre) + "</caption>\n";
    for (const CaseTableau& c : t.cases) {
      r += c.existe ? "<tr><td>" : "<tr><td class=\"manque\">";
      AjouteHtml(r, Affichage(c));
      r += "</td></tr>\n";
    }
    r += "</table>\n";
  }
  r += "</div>\n";
}

void VoixHtml(std::string& r, const VoixTableau& v) {
  r += "<section class=\"voix\">\n<h2>" + Majuscule(v.titre) + "</h2>\n";
  if (!v.absence.empty()) {
    r += "<p class=\"absente\">";
    AjouteHtml(r, v.absence);
    r += "</p>\n";
  }
  for (const ModeTableau& m : v.modes) ModeHtml(r, m);
  r += "</section>\n";
}

}  // namespace

std::string EchappeHtml(std::string_view texte) {
  std::string r;
  AjouteHtml(r, texte);
  return r;
}

std::string TableauHtml(const Tableau& tableau) {
  std::string r = "<section class=\"tableau\">\n<h1>";
  AjouteHtml(r, tableau.verbe);
  r += "</h1>\n";
  if (!tableau.connu) {
    r += "<p class=\"inconnu\">";
    AjouteHtml(r, MessageInconnu(tableau.verbe));
    return r + "</p>\n</section>\n";
  }
  r += "<p class=\"entete\">Auxiliaire : <b>";
  AjouteHtml(r, tableau.auxiliaire);
  r += "</b>. Se conjugue comme <i>";
  AjouteHtml(r, tableau.modele);
  r += "</i>.</p>\n";
  for (const VoixTableau& v : tableau.voix) VoixHtml(r, v);
  return r + "</section>\n";
}

std::string DebutHtml(std::string_view titre) {
  std::string r = "<!DOCTYPE html>\n<html lang=\"fr\">\n<head>\n<meta charset=\"utf-8\"/>\n<title>";
  AjouteHtml(r, titre);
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
  return DebutHtml("Conjugaison : " + tableau.verbe) + TableauHtml(tableau) +
         std::string(FinHtml());
}

}  // namespace morvello
