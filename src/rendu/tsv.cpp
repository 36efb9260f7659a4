// SPDX-License-Identifier: MIT
#include "engine/flexf.h"
#include "rendu/echappe.h"
#include "rendu/rendu.h"

namespace morvello {

std::string_view EnteteTsv() {
  return "verbe\tauxiliaire\tmodele\tvoix\tmode\ttemps\tpersonne\tforme\n";
}

std::string TableauTsv(const Tableau& tableau) {
  // The first three fields are the same on every line of the table.
  std::string debut;
  for (const std::string_view champ : {std::string_view(tableau.verbe),
                                       std::string_view(tableau.auxiliaire), tableau.modele}) {
    rendu::AjouteVisible(debut, champ, true);
    debut += '\t';
  }
  std::string r;
  const auto ligne = [&](std::string_view voix, std::string_view mode, std::string_view temps,
                         std::string_view personne, std::string_view forme) {
    r += debut;
    for (const std::string_view champ : {voix, mode, temps, personne}) {
      rendu::AjouteVisible(r, champ, true);
      r += '\t';
    }
    rendu::AjouteVisible(r, forme, true);
    r += '\n';
  };
  if (!tableau.connu) ligne({}, {}, {}, {}, MessageInconnu(tableau.verbe));
  for (const VoixTableau& v : tableau.voix) {
    const std::string_view voix = Voix[static_cast<std::size_t>(v.voix)];
    if (!v.absence.empty()) ligne(voix, {}, {}, {}, v.absence);
    for (const ModeTableau& m : v.modes) {
      for (const TempsTableau& t : m.temps) {
        for (const CaseTableau& c : t.cases) {
          ligne(voix, Modes[static_cast<std::size_t>(m.mode)], t.titre,
                m.personnel ? Personnes[static_cast<std::size_t>(c.personne)] : "", Affichage(c));
        }
      }
    }
  }
  return r;
}

}  // namespace morvello
