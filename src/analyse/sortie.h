// SPDX-License-Identifier: MIT
// The verb groups of a text as flechir --analyser writes them: text, TSV or
// JSON, one group after the other as they are found.
#pragma once

#include <string>
#include <string_view>

#include "analyse/analyse.h"
#include "rendu/rendu.h"

namespace morvello {

// The header line of the TSV of RendGroupe.
std::string_view EnteteAnalyseTsv();

// Appends `groupe` in `format` (Html writes as Texte). « ne l'a pas vu » at
// line 3, column 14, as text: the place and the group, then each reading
// on a line of its own, its tournure and its pronouns after it:
//   3:14 ne l'a pas vu
//     voir — indicatif passé composé, il ; négative ; pronoms : le
// As TSV, one line per reading:
//   3	14	ne l'a pas vu	voir	actif	indicatif	passé composé	il	négative	le
// As JSON, one object per group and per line:
//   {"ligne":3,"colonne":14,"groupe":"ne l'a pas vu","lectures":[{"infinitif":"voir",
//   "voix":"actif","mode":"indicatif","temps":"passé composé","personne":"il",
//   "tournure":{"negation":true,"interrogation":false,"feminin":false},"pronoms":["le"]}]}
// The person is null in JSON, empty elsewhere, for the moods that have
// none; several pronouns are separated by ", " in text and "," in TSV.
void RendGroupe(std::string& s, const GroupeVerbal& groupe, FormatTableau format);

}  // namespace morvello
