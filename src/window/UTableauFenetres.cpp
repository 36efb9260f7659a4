// SPDX-License-Identifier: MIT
// The table window among the others: its place beside the main window, kept
// from one start to the next, and the window « Analyser un texte » that it
// opens beside them both.
#include <QCheckBox>
#include <QLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QTableWidget>
#include <algorithm>
#include <string_view>

#include "window/UAnalyse.h"
#include "window/UPlan.h"
#include "window/UTableau.h"

namespace morvello {
namespace {

constexpr int HauteurInitiale = 640;
constexpr int EcartFenetres = 12;
// A reflexive verb with long forms (nous nous serions ressouvenus): the
// window's first width fits its table where the screen allows.
constexpr std::string_view VerbeLarge = "se ressouvenir";

}  // namespace

void TFTableau::MontreAupres(QWidget& principale) {
  Actualise();
  if (!place_) {
    place_ = true;
    // The frame's decorations are taken to be those of the main window.
    const QSize decor = principale.frameGeometry().size() - principale.size();
    const int largeur = std::max(LargeurGrille(Conjugue(VerbeLarge, true)),
                                 tableau_ ? LargeurGrille(*tableau_) : 0) +
                        layout()->contentsMargins().left() + layout()->contentsMargins().right();
    const QRect ecran = principale.screen()->availableGeometry();
    const QRect place = PlaceAupres(principale.frameGeometry(),
                                    QSize(largeur, HauteurInitiale) + decor, ecran, EcartFenetres);
    // Where the user last left it, else beside the main window.
    if (!restoreGeometry(QSettings().value(QStringLiteral("tableau/geometrie")).toByteArray())) {
      resize((place.size() - decor).expandedTo(minimumSizeHint()));
      move(place.topLeft());
    }
    // The keyboard goes to the table when the window is first activated,
    // whether or not the dictionary has enabled the search field yet.
    Grille->setFocus();
  }
  show();
  raise();
  principale.activateWindow();
}

void TFTableau::PrendClavier() {
  activateWindow();
  raise();
  Grille->setFocus(Qt::ShortcutFocusReason);
}

void TFTableau::hideEvent(QHideEvent* evenement) {
  QSettings reglages;
  reglages.setValue(QStringLiteral("tableau/geometrie"), saveGeometry());
  reglages.setValue(QStringLiteral("tableau/negation"), CaseNegation->isChecked());
  reglages.setValue(QStringLiteral("tableau/interrogation"), CaseInterrogation->isChecked());
  reglages.setValue(QStringLiteral("tableau/feminin"), CaseFeminin->isChecked());
  reglages.setValue(QStringLiteral("tableau/dossier"), dossier_);
  QWidget::hideEvent(evenement);
}

void TFTableau::MontreTournure(const Tournure& tournure) {
  CaseNegation->setChecked(tournure.negation);
  CaseInterrogation->setChecked(tournure.interrogation);
  CaseFeminin->setChecked(tournure.feminin);
}

QPushButton* TFTableau::NouveauBoutonAnalyser() {
  auto* bouton = new QPushButton(QIcon::fromTheme(QStringLiteral("document-open")),
                                 QStringLiteral("Analyser un texte…"), this);
  bouton->setObjectName(QStringLiteral("BoutonAnalyser"));
  bouton->setToolTip(QStringLiteral("Relève les groupes verbaux d'un texte (Ctrl+T)"));
  bouton->setAutoDefault(false);
  return bouton;
}

void TFTableau::OuvreAnalyse() {
  if (FAnalyse == nullptr) {
    FAnalyse = new TFAnalyse(this);
    if (lexique_ != nullptr) FAnalyse->AssocieLexique(lexique_);
    connect(FAnalyse, &TFAnalyse::LectureChoisie, this,
            [this](const QString& verbe, const Requete& requete, const Tournure& tournure) {
              MontreTournure(tournure);
              emit RequeteChoisie(verbe, requete);
              // The table comes up if it was closed; the keyboard stays in
              // the analysis.
              if (!isVisible() && parentWidget() != nullptr) {
                MontreAupres(*parentWidget());
                FAnalyse->activateWindow();
              }
            });
  }
  if (!FAnalyse->Place() && parentWidget() != nullptr) {
    // Beside the main window and the table, where the screen has room.
    FAnalyse->Placee();
    const QRect autres = parentWidget()->frameGeometry().united(
        isVisible() ? frameGeometry() : parentWidget()->frameGeometry());
    const QSize decor = parentWidget()->frameGeometry().size() - parentWidget()->size();
    const QSize voulue = FAnalyse->size() + decor;
    const QRect place =
        PlaceAupres(autres, voulue, parentWidget()->screen()->availableGeometry(), EcartFenetres);
    // A side too narrow for the window would squeeze its columns: the
    // window then keeps its size where the window manager puts it.
    if (place.size() == voulue) FAnalyse->move(place.topLeft());
  }
  FAnalyse->show();
  FAnalyse->raise();
  FAnalyse->activateWindow();
  FAnalyse->findChild<QPlainTextEdit*>(QStringLiteral("EditTexte"))
      ->setFocus(Qt::ShortcutFocusReason);
}

}  // namespace morvello
