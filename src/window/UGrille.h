// SPDX-License-Identifier: MIT
// The table window's grid: a QTableWidget laid out from a PlanGrille, how
// its cells look, and what a screen reader finds in them.
#pragma once

#include <QFont>
#include <QString>

#include "engine/tableau.h"
#include "window/UPlan.h"

class QTableWidget;
class QTableWidgetItem;
class QWidget;

namespace morvello {

// Set to true on the item of the highlighted cell, absent elsewhere.
inline constexpr int RoleSurligne = Qt::UserRole + 1;

// What the cell of `e` shows: a title with its first letter capital, a
// form as it is.
QString TexteAffiche(const ElementGrille& e);

// How a form cell looks, highlighted or not; a form the verb lacks is grey.
void Apparence(QTableWidgetItem& item, const CaseTableau& cellule, bool surligne);

// The font of each kind of heading, from the grid's own.
QFont PoliceDe(QFont police, ElementGrille::Genre genre);

// The grid of the table, `colonnes` wide: no headers and no lines, rows of
// one height, nothing to edit, no text wrapped or elided. One Tab stop:
// the arrows move inside it, Tab leaves it.
QTableWidget* NouvelleGrille(QWidget* parent, int colonnes);

// What a screen reader finds in the item of `plan.elements[n]`.
void Lisible(QTableWidgetItem& item, const PlanGrille& plan, int n);

}  // namespace morvello
