// SPDX-License-Identifier: MIT
// The table window's grid as a screen reader walks it. The grid stacks
// bands of four tenses under the titles of their voice and mood, so that
// no row or column of the view has one header: each item names its own,
// as the `headers` attribute of an HTML cell does, and the grid's
// accessible interface hands them out. The titles are announced as column
// headers, the persons as row headers.
#pragma once

#include <Qt>

class QTableWidget;

namespace morvello {

// Item data roles that the grid's items carry for a screen reader.
// The cells of the titles above a form, outermost first, as a QVariantList
// of QPoint(column, row): « Voix active », « Indicatif », « Imparfait »
// above « nous aimions ».
inline constexpr int RoleTitres = Qt::UserRole + 5;
// The person of a form ("nous"), its row header; absent where the mood has
// none (infinitif, participe).
inline constexpr int RolePersonne = Qt::UserRole + 6;
// True on the item of a title: a column header rather than a cell.
inline constexpr int RoleTitre = Qt::UserRole + 7;

// Gives `grille` the accessible interface that reads the roles above, in
// place of Qt's, whose headers are the view's hidden ones (1, 2, 3…) and
// whose titles would be ordinary cells. Its children keep the order of
// Qt's, which the view's focus events count on: a corner, a header per
// column, then each row's header before its cells; the rows that hold
// several persons (the conditionnel beside the impératif) add a header per
// further person at the end. The columns' own headers name the tenses as a
// whole (« Temps »), each band titling its own.
void RendLisible(QTableWidget& grille);

}  // namespace morvello
