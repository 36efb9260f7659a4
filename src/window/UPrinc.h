// SPDX-License-Identifier: MIT
// The main window: an infinitive, four lists and a check box in, one form out.
#pragma once

#include <QWidget>

#include <span>
#include <string_view>

class QCheckBox;
class QComboBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;

namespace morvello {

class TFTableau;

// The main window of the program. It keeps no state of its own: every form is
// computed by Flechir from what the controls show at that moment. The
// controls carry their names as object names ("EditV", "ComboP"...). F2 or
// "Tableau…" opens the table window, which follows the controls live.
class TFPrinc : public QWidget {
  Q_OBJECT

 public:
  explicit TFPrinc(QWidget* parent = nullptr);

 protected:
  // Activation of the window recomputes the form (FormActivate).
  bool event(QEvent* evenement) override;
  // The table window goes with the main window.
  void closeEvent(QCloseEvent* evenement) override;
  // Key preview: sees the keys of every control, open lists included.
  bool eventFilter(QObject* objet, QEvent* evenement) override;

 private:
  // Appends entries 0 to `dernier` of `table` to `liste`, then selects item 1.
  void RemplitCombo(QComboBox* liste, std::span<const std::string_view> table, int dernier);
  void FormCreate();
  void FormActivate();
  // Shows the form of the request that the controls make up.
  void EditVChange();
  // Hands the request that the controls make up to the table window.
  void SuitTableau();
  void OuvreTableau();
  // Escape closes the window, F2 opens the table; true when the key was used here.
  bool FormKeyDown(const QKeyEvent& touche);
  bool EstDansLaFenetre(const QObject* objet) const;

  QLabel* LabelForme;
  QLineEdit* EditV;
  QComboBox* ComboP;
  QComboBox* ComboT;
  QComboBox* ComboM;
  QComboBox* ComboV;
  QCheckBox* CheckPronom;
  QPushButton* BitBtn1;
  QPushButton* BoutonTableau;
  TFTableau* FTableau;
};

}  // namespace morvello
