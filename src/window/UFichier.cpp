// SPDX-License-Identifier: MIT
#include "window/UFichier.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace morvello {

namespace {

// Qt's own reasons come from the system in English; these are read from
// what the path is, in the order a user would check it.
QString Raison(const QString& chemin, QFileDevice::FileError erreur) {
  const QFileInfo fichier(chemin);
  const QFileInfo dossier(fichier.absolutePath());
  const QString nomDossier = QDir::toNativeSeparators(dossier.absoluteFilePath());
  // These tests look at the path as it stands after the failure, whatever `erreur` says; the error
  // code only counts once none of them explains it.
  if (chemin.isEmpty()) return QStringLiteral("aucun nom de fichier n'est donné");
  if (fichier.isDir()) return QStringLiteral("c'est un dossier, pas un fichier");
  if (!dossier.exists()) return QStringLiteral("le dossier « %1 » n'existe pas").arg(nomDossier);
  if (!dossier.isDir()) return QStringLiteral("« %1 » n'est pas un dossier").arg(nomDossier);
  if (fichier.exists() && !fichier.isWritable())
    return QStringLiteral("le fichier est protégé en écriture");
  // QSaveFile creates its temporary file in the target's folder, so the right to write there
  // matters even when the target itself is writable.
  if (erreur == QFileDevice::OpenError && !dossier.isWritable())
    return QStringLiteral("vous n'avez pas le droit d'écrire dans le dossier « %1 »")
        .arg(nomDossier);
  if (erreur == QFileDevice::OpenError) return QStringLiteral("le fichier n'a pas pu être ouvert");
  return QStringLiteral("l'écriture a échoué (disque plein ou retiré ?)");
}

// Returns false whatever the reason, so that a caller can fill the message and fail in one
// statement; `message` may be null.
bool Echec(const QString& chemin, QFileDevice::FileError erreur, QString* message) {
  if (message != nullptr) *message = Raison(chemin, erreur);
  return false;
}

}  // namespace

bool EcritFichier(const QString& chemin, const std::function<bool(QIODevice&)>& ecrire,
                  QString* erreur) {
  const QFileInfo info(chemin);
  if (chemin.isEmpty() || info.isDir()) return Echec(chemin, QFileDevice::OpenError, erreur);
  // QSaveFile ends by renaming a temporary file over the target, which would put a regular file in
  // the place of a device or a pipe.
  if (info.exists() && !info.isFile()) {
    QFile direct(chemin);
    if (!direct.open(QIODevice::WriteOnly)) return Echec(chemin, direct.error(), erreur);
    // QFile buffers what it is given, so a full device may only show at the flush; without it, the
    // failure would be lost when `direct` closes.
    if (!ecrire(direct) || !direct.flush()) return Echec(chemin, QFileDevice::WriteError, erreur);
    return true;
  }
  QSaveFile fichier(chemin);
  if (!fichier.open(QIODevice::WriteOnly)) return Echec(chemin, fichier.error(), erreur);
  if (!ecrire(fichier)) {
    fichier.cancelWriting();
    return Echec(chemin, QFileDevice::WriteError, erreur);
  }
  // The rename happens here, and a late write error also surfaces here; until it succeeds, an
  // existing file keeps its old content.
  if (!fichier.commit()) return Echec(chemin, fichier.error(), erreur);
  return true;
}

}  // namespace morvello
