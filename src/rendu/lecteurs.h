// SPDX-License-Identifier: MIT
// The readers that write each rendering of rendu.h as the table comes
// (inside src/rendu only).
#pragma once

#include <cstddef>
#include <memory>

#include "engine/tableau.h"
#include "rendu/echappe.h"

namespace morvello {
class TSortieRendu;
}  // namespace morvello

namespace morvello::rendu {

// Where the cells a reader is given come from: the engine, as it computes
// them, or anywhere (a Tableau made by hand).
enum class Cellules { DuMoteur, Quelconques };

// Whether the cells of the table that `entete` opens can be written without
// checking each one. A cell the engine computes is made of the infinitive's
// own characters (stems cut at character boundaries, a letter changed for
// another), the endings, the auxiliaries and the pronouns: when the
// infinitive is UTF-8 free of control characters and of `speciaux`, every
// cell is too, but for the apostrophe of an elision ("j'aime").
inline bool CellulesTellesQuelles(const Tableau& entete, Cellules cellules,
                                  const Speciaux& speciaux) {
  return cellules == Cellules::DuMoteur && entete.connu && TelQuel(entete.verbe, speciaux);
}

// The readers that write each rendering into `sortie` as the table comes
// (Parcourt). The text needs the width of its left-hand columns, which
// LecteurLargeur finds in a first reading.
std::unique_ptr<TLecteurTableau> LecteurTexte(TSortieRendu& sortie, std::size_t largeur,
                                              Cellules cellules);
std::unique_ptr<TLecteurTableau> LecteurLargeur(std::size_t& largeur, Cellules cellules);
std::unique_ptr<TLecteurTableau> LecteurTsv(TSortieRendu& sortie, Cellules cellules);
std::unique_ptr<TLecteurTableau> LecteurHtml(TSortieRendu& sortie, Cellules cellules);
std::unique_ptr<TLecteurTableau> LecteurJson(TSortieRendu& sortie, Cellules cellules);

}  // namespace morvello::rendu
