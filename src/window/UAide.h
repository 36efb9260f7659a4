// SPDX-License-Identifier: MIT
// The window « Raccourcis clavier »: the keys of every window of the
// program, in one short table (F1 anywhere).
#pragma once

#include <QString>

class QWidget;

namespace morvello {

// The keys, as the help window shows them: a rich-text table, one row for
// each key, under a heading for each window.
QString TexteAide();

// A dialog that is not modal, child of `parent`, closed by Escape, Enter
// or its button; shown by the caller.
QWidget* NouvelleAide(QWidget* parent);

}  // namespace morvello
