// SPDX-License-Identifier: MIT
// The main window: an infinitive, four lists and a check box in, one form out.
#pragma once

#include <QFont>
#include <QWidget>
#include <span>
#include <string_view>

#include "engine/requete.h"

class QCheckBox;
class QComboBox;
class QCompleter;
class QStringListModel;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;

namespace morvello {

class TFTableau;
class TLexiqueFond;

// The main window of the program. It keeps no state of its own: every form is
// computed by Flechir from what the controls show at that moment. The
// controls carry their names as object names ("EditV", "ComboP"...). F2 or
// "Tableau…" opens the table window, which follows the controls live while
// the keyboard stays here; Ctrl+F opens it with the keyboard in its search
// field; Ctrl+T opens it and its window « Analyser un texte ». Escape
// closes the window from any control; with a list or a menu
// open, it closes only that first. F2 with the table open gives it the
// keyboard. In every window of the program, Ctrl+Q ends it (as closing the
// main window does) and F1 shows the keys (UAide.h). Alt with a letter that is no access key
// types nothing. The edit box's "aimer" is selected at start, so that what
// is typed first replaces it; a click on the pronoun box leaves the
// keyboard where it was. The lists use a narrow face of the
// window's font where one is installed, so that every label shows whole.
//
// The verb dictionary loads in the background once the window is up (the
// QObject "Lexique"); from then on the edit box offers the infinitives that
// begin like its text, blind to accents and capitals, reflexive ones also
// with "se "/"s'" ("lev": lever, se lever, léviger…), in a list under
// the form, as wide as its longest offer. The list stays open while the
// text is one of its offers, that one highlighted, so that Escape closes
// the list first, as any other. Enter takes the highlighted offer, and
// keeps the text when none is. The table window's search and suggestion links
// set the main window's verb and lists (MontreRequete).
class TFPrinc : public QWidget {
  Q_OBJECT

 public:
  explicit TFPrinc(QWidget* parent = nullptr);

  // Shows the form of `verbe` for `requete`: the edit box takes the verb
  // and the four lists the request (the pronoun box stays as it is).
  void MontreRequete(const QString& verbe, const Requete& requete);

 protected:
  // Activation of the window recomputes the form (FormActivate).
  bool event(QEvent* evenement) override;
  // The table window goes with the main window.
  void closeEvent(QCloseEvent* evenement) override;
  // Key preview: sees the keys of every control, open lists included.
  bool eventFilter(QObject* objet, QEvent* evenement) override;

 private:
  void CreeControles();
  void CreeBoutons();
  void Relie();
  // Appends entries 0 to `dernier` of `table` to `liste`, then selects item 1.
  void RemplitCombo(QComboBox* liste, std::span<const std::string_view> table, int dernier);
  void FormCreate();
  void FormActivate();
  // The request that the lists and the box make up.
  Requete Demande() const;
  // Shows the form of the request that the controls make up.
  void EditVChange();
  // The form label's tooltip: why the answer is no form ("?", "erreur",
  // nothing), in one sentence; for a form of a verb the dictionary does not
  // list, that it does not, with its suggestions; none for any other form.
  void ExpliqueForme();
  // Hands the request that the controls make up to the table window.
  void SuitTableau();
  void OuvreTableau();
  // The window « Raccourcis clavier » (F1 in every window).
  void MontreAide();
  // Escape closes the open popup, else the window; F2 opens the table,
  // Ctrl+F its search; Alt with a letter is kept from the edit box. True
  // when the key was used here.
  bool FormKeyDown(const QObject& cible, const QKeyEvent& touche);
  bool EstDansLaFenetre(const QObject* objet) const;
  // Offers the dictionary's infinitives that begin like `texte`.
  void Complete(const QString& texte);
  // Where the completion list goes, as QCompleter::complete takes it.
  QRect PlaceCompletion() const;

  QLabel* LabelForme;
  QLineEdit* EditV;
  QComboBox* ComboP;
  QComboBox* ComboT;
  QComboBox* ComboM;
  QComboBox* ComboV;
  QCheckBox* CheckPronom;
  QPushButton* BitBtn1;
  QPushButton* BoutonTableau;
  QWidget* Aide = nullptr;
  TFTableau* FTableau;
  TLexiqueFond* Lexique_;
  QCompleter* Completeur;
  QStringListModel* ModeleCompletion;
  // Whether a list or menu was open when Qt offered the Escape key around.
  bool popupAvantEchap_ = false;
  // Whether a key was typed while the dictionary was loading: its list
  // comes once the dictionary is there.
  bool completionAttendue_ = false;
};

// The window's font for the lists: a narrow face of the fallback family
// where one is installed (Liberation Sans Narrow, DejaVu Sans Condensed),
// `pixels` high, so that « plus-que-parfait » fits the tense list.
QFont PoliceListes(int pixels);

// Loads Qt's own texts in French (file dialog, message boxes, context
// menus), whatever the locale: the program speaks French throughout.
void InstalleTraductionQt();

}  // namespace morvello
