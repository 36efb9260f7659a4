// SPDX-License-Identifier: MIT
// The table window: the whole conjugation of the main window's verb, kept in
// step with it, with the cell of the main window's request highlighted.
#pragma once

#include <QWidget>

#include <optional>
#include <string>
#include <vector>

#include "engine/tableau.h"
#include "rendu/rendu.h"

class QLabel;
class QPushButton;
class QTableWidget;

namespace morvello {

// A second, resizable window that the main window feeds with its request.
// Every cell comes from Conjugue; the window only lays the cells out: each
// voice, then its moods in bands of up to four tenses (présent beside passé
// composé...), the small moods two to a band. Ctrl+C copies the table as
// text, Ctrl+S saves it as an HTML page, Escape closes the window.
class TFTableau : public QWidget {
  Q_OBJECT

 public:
  // Set to true on the item of the highlighted cell, absent elsewhere.
  static constexpr int RoleSurligne = Qt::UserRole + 1;

  explicit TFTableau(QWidget* parent = nullptr);

  // The main window's request: the table of `verbe` (as typed) with or
  // without subject pronouns, and the cell to highlight. The table is built
  // again only when the verb or the pronoun flag change; while the window is
  // hidden the request is only kept, for the next showing.
  void Suit(const QString& verbe, bool pronom, int personne, int temps, int mode, int voix);
  // Shows and activates the window, beside `principale` the first time.
  void MontreAupres(const QWidget& principale);

  // The table as text on the clipboard.
  void Copie() const;
  // Writes the table as an HTML page to `chemin`; on failure, false and the
  // reason in `erreur`.
  bool Enregistre(const QString& chemin, QString* erreur = nullptr) const;
  // Enregistre, telling the user in a message box when it fails.
  bool EnregistreOuSignale(const QString& chemin);
  // Asks for a file name, then saves there.
  void EnregistreSous();

 protected:
  void showEvent(QShowEvent* evenement) override;

 private:
  struct Demande {
    std::string verbe;
    bool pronom;
    int personne, temps, mode, voix;
  };
  // Where the grid shows a cell of the table, and the first row of its band
  // (with its headings).
  struct Emplacement {
    PositionCase position;
    int ligne, colonne, bande;
  };

  void Actualise();
  void Construit();
  void Surligne();
  // Scrolls the highlighted cell's band to the top of the view.
  void MontreSurlignee();

  std::optional<Demande> demande_;
  std::optional<Tableau> tableau_;  // what the window shows
  std::vector<Emplacement> emplacements_;
  std::optional<std::size_t> surlignee_;  // into emplacements_
  bool place_ = false;

  QLabel* LabelVerbe;
  QLabel* LabelEntete;
  QTableWidget* Grille;
  QPushButton* BoutonCopier;
  QPushButton* BoutonEnregistrer;
};

}  // namespace morvello
