// SPDX-License-Identifier: MIT
// The table window: the whole conjugation of the main window's verb, kept in
// step with it, with the cell of the main window's request highlighted.
#pragma once

#include <QWidget>
#include <optional>
#include <string>
#include <vector>

#include "engine/requete.h"
#include "engine/tableau.h"
#include "rendu/rendu.h"
#include "window/UPlan.h"

class QLabel;
class QPushButton;
class QTableWidget;
class QTimer;

namespace morvello {

// A second, resizable window that the main window feeds with its request.
// Every cell comes from Conjugue; the window only lays the cells out: each
// voice, then its moods in bands of up to four tenses (présent beside passé
// composé...), the small moods two to a band. Ctrl+C copies the table as
// text, Ctrl+S saves it as an HTML page, each saying in the window that it
// worked; Escape closes the window. Columns are wide enough for every form
// in bold, so the highlighted one is never cut, and share the width that
// the window gives beyond that.
class TFTableau : public QWidget {
  Q_OBJECT

 public:
  // Set to true on the item of the highlighted cell, absent elsewhere.
  static constexpr int RoleSurligne = Qt::UserRole + 1;

  explicit TFTableau(QWidget* parent = nullptr);

  // The main window's request: the table of `verbe` (as typed) with or
  // without subject pronouns (requete.pronom), and the cell of the request
  // to highlight. The table is built again only when the verb or the
  // pronoun flag change; while the window is hidden the request is only
  // kept, for the next showing.
  void Suit(const QString& verbe, const Requete& requete);
  // Shows the window without taking the keyboard from `principale`: beside
  // it the first time, sized to the screen's room there (PlaceAupres).
  void MontreAupres(QWidget& principale);

  // The table as text on the clipboard.
  void Copie();
  // Writes the table as an HTML page to `chemin`; on failure, false and the
  // reason in `erreur`.
  bool Enregistre(const QString& chemin, QString* erreur = nullptr) const;
  // Enregistre, saying in the window that it worked, or in a message box
  // why it failed.
  bool EnregistreOuSignale(const QString& chemin);
  // Asks for a file name, in the documents folder, « aimer.html » to
  // begin with, then saves there.
  void EnregistreSous();

  // The width the grid needs for `tableau` without a horizontal scroll bar.
  int LargeurGrille(const Tableau& tableau) const;

 protected:
  void showEvent(QShowEvent* evenement) override;
  bool eventFilter(QObject* objet, QEvent* evenement) override;

 private:
  void CreeControles();
  void Actualise();
  void Construit();
  void Remplit();
  void Surligne();
  // Scrolls the highlighted cell's band to the top of the view.
  void MontreSurlignee();
  // Each column's own width, plus an even share of what the view has more.
  void AjusteColonnes();
  // The widths the columns of `plan` need.
  std::vector<int> Largeurs(const PlanGrille& plan) const;
  void Annonce(const QString& message);

  std::string verbe_;
  std::optional<Requete> requete_;
  std::optional<Tableau> tableau_;  // what the window shows
  PlanGrille plan_;
  std::vector<int> largeurs_;
  int surlignee_ = -1;  // into plan_.elements
  bool place_ = false;

  QLabel* LabelVerbe;
  QLabel* LabelEntete;
  QTableWidget* Grille;
  QPushButton* BoutonCopier;
  QPushButton* BoutonEnregistrer;
  QLabel* LabelEtat;
  QTimer* EffaceEtat;
};

}  // namespace morvello
