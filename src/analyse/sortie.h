// SPDX-License-Identifier: MIT
// The verb groups of a text as flechir --analyser writes them: text, TSV or
// JSON, one group after the other as they are found.
#pragma once

#include <string>
#include <string_view>

#include "analyse/analyse.h"
#include "rendu/rendu.h"

namespace morvello {

// The header line of the TSV of RendGroupe: the place, then the fields of
// flechir --chercher (rendu/dictionnaire.h), the group in place of the form.
std::string EnteteAnalyseTsv();

// Appends `groupe` in `format` (Html writes as Texte), each reading as
// flechir --chercher writes it. « ne l'a pas vu » at line 3, column 14, as
// text: the place and the group, then each reading on a line of its own:
//   3:14 ne l'a pas vu
//     voir — indicatif passé composé, il ; négation ; pronom : le
// As TSV, one line per reading (tabs between the fields):
//   3 14 ne l'a pas vu voir actif indicatif passé composé il oui il a vu oui non non non le
// As JSON, one object per group and per line, its readings as --chercher
// writes them:
//   {"ligne":3,"colonne":14,"groupe":"ne l'a pas vu","lectures":[{"infinitif":"voir",…}]}
void RendGroupe(std::string& s, const GroupeVerbal& groupe, FormatTableau format);

}  // namespace morvello
