// SPDX-License-Identifier: MIT
// Where the table window puts things, worked out without drawing anything:
// the grid of a conjugation table, and the place of the window beside the
// main window.
#pragma once

#include <QRect>
#include <string>
#include <string_view>
#include <vector>

#include "engine/tableau.h"

namespace morvello {

// One thing the grid shows: a heading or a form, at a row and a column,
// spanning `largeur` columns.
struct ElementGrille {
  enum Genre { TitreVoix, Absence, TitreMode, TitreTemps, Forme };
  Genre genre;
  int ligne, colonne, largeur;
  std::string texte;          // as the engine gives it ("présent", "j'aime", "—")
  std::string_view personne;  // a form's person for its tooltip ("je"); empty elsewhere
  // A form's cell in the table; for a title, the voice, mood and tense it
  // heads (the first of each below it).
  PositionCase position{};
  int bande = 0;  // a form's band: the first row of its headings
};

// The grid of a table: each voice with its title (and the sentence saying
// why it has no form), then its moods in bands of up to `colonnes` tenses
// side by side: présent, passé composé, imparfait, plus-que-parfait in the
// first band of the indicative; a mood of two tenses shares its band with
// the next one (conditionnel beside impératif). A band is a row of mood
// titles when a mood begins there, a row of tense titles, then a row per
// person. A half-height row comes before every band and every voice but
// the first. Empty for an unknown verb.
struct PlanGrille {
  int colonnes = 4;
  int lignes = 0;
  std::vector<int> intervalles;  // the half-height rows
  std::vector<ElementGrille> elements;
};

PlanGrille PlanDe(const Tableau& tableau, int colonnes = 4);

// The index in `plan.elements` of the form at `position`, or -1.
int ElementDe(const PlanGrille& plan, const PositionCase& position);

// The titles above the form `element` (an index in `plan.elements`), as
// indices in it: its voice's, its mood's and its tense's, in that order
// (« Voix active », « Indicatif », « Imparfait » above « nous aimions »).
// Empty for anything but a form.
std::vector<int> TitresDe(const PlanGrille& plan, int element);

// Where a window of size `voulue` goes beside `principale` (the main
// window's frame) inside `ecran` (the screen's available area) without
// covering it: on the right, else the left, else below, else above, the
// first side where it fits whole; where none does, the side with the most
// room, the window shrunk to it. Its top is level with the main window's,
// or its left edge with it when it goes below or above, as far as the
// screen allows. On a 1024×768 screen with the main window at 274,182 the
// table goes below it, 1024 wide.
QRect PlaceAupres(const QRect& principale, QSize voulue, const QRect& ecran, int ecart);

}  // namespace morvello
