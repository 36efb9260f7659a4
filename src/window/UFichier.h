// SPDX-License-Identifier: MIT
// Writing a file from the windows, with the reason of a failure in French.
#pragma once

#include <QString>
#include <functional>

class QIODevice;

namespace morvello {

// Writes `chemin` through `ecrire`, which returns false when it could not
// write everything. A regular file (or a new one) is replaced only once
// wholly written (QSaveFile); an existing file that is not a regular one
// (/dev/full, a pipe) is written in place, never replaced. On failure,
// false and, in `erreur`, why in French: « le dossier « /x » n'existe pas ».
bool EcritFichier(const QString& chemin, const std::function<bool(QIODevice&)>& ecrire,
                  QString* erreur);

}  // namespace morvello
