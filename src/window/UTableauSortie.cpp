// SPDX-License-Identifier: MIT
// The table window's ways out: the clipboard and the saved page.
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QMimeData>
#include <QPrintDialog>
#include <QPrinter>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTextDocument>
#include <QTimer>
#include <algorithm>
#include <utility>

#include "rendu/echappe.h"
#include "rendu/rendu.h"
#include "window/UFichier.h"
#include "window/ULexique.h"
#include "window/UTableau.h"

namespace morvello {
namespace {

// The text and, beside it, the HTML that a word processor takes.
void MetDansLePressePapiers(const QString& texte, const QString& html) {
  // No parent and no delete here: QClipboard::setMimeData takes ownership of the object.
  auto* donnees = new QMimeData;
  donnees->setText(texte);
  donnees->setHtml(html);
  QGuiApplication::clipboard()->setMimeData(donnees);
}

QString DossierDocuments() {
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  // writableLocation names a path whether or not the folder is there, so its existence is tested
  // before it is offered.
  return QDir(documents).exists() ? documents : QDir::homePath();
}

}  // namespace

// The table's own verb comes first; verbe_ serves only while no table has been computed.
std::string TFTableau::TitrePage() const {
  std::string titre = "Conjugaison : " + (tableau_ ? tableau_->verbe : verbe_);
  if (!tourne_.Aucune()) titre += " — forme " + NomTournure(tourne_);
  return titre;
}

// tableau_ must be set, since it is dereferenced unchecked: Imprime, Copie and Enregistre each
// return early without one. If the table's HTML has no closing h1, the tournure appears in the
// page title alone.
std::string TFTableau::PageTableau() const {
  std::string tableau = TableauHtml(*tableau_);
  // The tournure in the visible title too, beside the verb.
  if (const auto fin = tableau.find("</h1>"); fin != std::string::npos && !tourne_.Aucune())
    tableau.insert(fin, EchappeHtml(" — forme " + NomTournure(tourne_)));
  return DebutHtml(TitrePage()) + tableau + std::string(FinHtml());
}

QString TFTableau::NomDeFichier() const {
  QString nom = DeUtf8(tableau_ ? tableau_->verbe : verbe_);
  if (!tourne_.Aucune()) nom += QStringLiteral(" (forme %1)").arg(DeUtf8(NomTournure(tourne_)));
  // A slash would make the dialog read the start of the name as a folder. Replacing after the
  // tournure is appended covers both parts.
  nom.replace(QLatin1Char('/'), QLatin1Char('_'));
  return nom + QStringLiteral(".html");
}

void TFTableau::Imprime(QPrinter& imprimante) const {
  if (!tableau_) return;
  QTextDocument document;
  document.setHtml(DeUtf8(PageTableau()));
  document.print(&imprimante);
}

void TFTableau::ImprimeAvecDialogue() {
  if (!tableau_) return;
  QPrinter imprimante;
  imprimante.setDocName(DeUtf8(TitrePage()));
  QPrintDialog dialogue(&imprimante, this);
  dialogue.setWindowTitle(QStringLiteral("Imprimer le tableau"));
  if (dialogue.exec() != QDialog::Accepted) return;
  // The dialog has written the user's choices into imprimante, so the same object must be handed
  // on.
  Imprime(imprimante);
  Annonce(QStringLiteral("Tableau envoyé à l'impression."));
}

void TFTableau::CopieChoix() {
  QList<QTableWidgetItem*> choisies = Grille->selectedItems();
  // Nothing selected, or as many cells as there are forms, means the whole table, which Copie
  // gives with its title.
  if (choisies.isEmpty() || choisies.size() == NombreDeFormes()) {
    Copie();
    return;
  }
  // As the eye reads them: row by row, a tab between the forms of a row.
  std::sort(choisies.begin(), choisies.end(), [](const auto* a, const auto* b) {
    // Pairs compare by row, then by column: (0, 3) comes before (1, 0). selectedItems promises no
    // such order, and the loop below finds row breaks by comparing neighbours.
    return std::pair(a->row(), a->column()) < std::pair(b->row(), b->column());
  });
  QString texte;
  QString html = QStringLiteral("<table><tr>");
  for (qsizetype i = 0; i < choisies.size(); ++i) {
    // Forms at (0, 1), (0, 3) and (1, 1) give "a", tab, "b", newline, "c": a skipped column leaves
    // no gap. Testing i > 0 first keeps i - 1 within the list.
    if (i > 0 && choisies[i]->row() != choisies[i - 1]->row()) {
      texte += QLatin1Char('\n');
      html += QStringLiteral("</tr><tr>");
    } else if (i > 0) {
      texte += QLatin1Char('\t');
    }
    texte += choisies[i]->text();
    // Only the HTML is escaped; the plain text takes the form as it stands.
    html += QStringLiteral("<td>") + choisies[i]->text().toHtmlEscaped() + QStringLiteral("</td>");
  }
  MetDansLePressePapiers(texte, html + QStringLiteral("</tr></table>"));
  // With a single form no separator was added, so texte is exactly that form.
  Annonce(choisies.size() == 1 ? QStringLiteral("Forme copiée : « %1 ».").arg(texte)
                               : QStringLiteral("%1 formes copiées.").arg(choisies.size()));
}

void TFTableau::Copie() {
  if (!tableau_) return;
  std::string texte = TableauTexte(*tableau_);
  // The tournure named under the header, as flechir --tableau names it.
  if (tableau_->connu) NommeTournureTexte(texte, tourne_);
  MetDansLePressePapiers(DeUtf8(texte), DeUtf8(PageTableau()));
  Annonce(QStringLiteral("Tableau copié."));
}

// Counts the plan's elements of genre Forme, leaving out any other genre, for CopieChoix to
// compare with the size of the selection.
int TFTableau::NombreDeFormes() const {
  return static_cast<int>(
      std::count_if(plan_.elements.begin(), plan_.elements.end(),
                    [](const ElementGrille& e) { return e.genre == ElementGrille::Forme; }));
}

// Shows nothing itself: failure comes back as false, with the reason in erreur unless that is
// null.
bool TFTableau::Enregistre(const QString& chemin, QString* erreur) const {
  if (!tableau_) {
    if (erreur != nullptr) *erreur = QStringLiteral("il n'y a pas encore de tableau");
    return false;
  }
  const std::string page = PageTableau();
  return EcritFichier(
      chemin,
      [&](QIODevice& fichier) {
        // A short write counts as a failure too, so a truncated page is not reported as saved.
        // Both sizes are in bytes.
        return fichier.write(page.data(), static_cast<qint64>(page.size())) ==
               static_cast<qint64>(page.size());
      },
      erreur);
}

bool TFTableau::EnregistreOuSignale(const QString& chemin) {
  QString erreur;
  if (Enregistre(chemin, &erreur)) {
    Annonce(QStringLiteral("Enregistré dans « %1 ».").arg(QDir::toNativeSeparators(chemin)));
    return true;
  }
  // The two-argument arg fills both places in one pass, so a "%2" inside the path stays as it is.
  QMessageBox::warning(this, QStringLiteral("Enregistrement impossible"),
                       QStringLiteral("Le tableau n'a pas pu être enregistré dans « %1 » : %2.")
                           .arg(QDir::toNativeSeparators(chemin), erreur));
  return false;
}

void TFTableau::EnregistreSous() {
  if (!tableau_) return;
  QFileDialog dialogue(this, QStringLiteral("Enregistrer le tableau"));
  dialogue.setAcceptMode(QFileDialog::AcceptSave);
  dialogue.setNameFilter(QStringLiteral("Pages HTML (*.html)"));
  // The suffix is added before the dialog asks about overwriting.
  dialogue.setDefaultSuffix(QStringLiteral("html"));
  // The remembered folder may have been removed since, hence the test before it is used again.
  dialogue.setDirectory(dossier_.isEmpty() || !QDir(dossier_).exists() ? DossierDocuments()
                                                                       : dossier_);
  dialogue.selectFile(NomDeFichier());
  if (dialogue.exec() != QDialog::Accepted || dialogue.selectedFiles().isEmpty()) return;
  const QString chemin = dialogue.selectedFiles().constFirst();
  // Kept before the write is tried, so the next dialog opens there even after a failure; hideEvent
  // stores it in the settings.
  dossier_ = QFileInfo(chemin).absolutePath();
  EnregistreOuSignale(chemin);
}

}  // namespace morvello
