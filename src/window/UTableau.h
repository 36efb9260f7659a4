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
#include "tournures/tournures.h"
#include "window/UGrille.h"
#include "window/UPlan.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QKeyEvent;
class QListWidgetItem;
class QPrinter;
class QPushButton;
class QTableWidget;
class QTableWidgetItem;
class QTimer;

namespace morvello {

class TFAnalyse;
class TLexiqueFond;

// A second, resizable window that the main window feeds with its request.
// Every cell comes from Conjugue; the window only lays the cells out: each
// voice, then its moods in bands of up to four tenses (présent beside passé
// composé...), the small moods two to a band. Ctrl+C copies the table as
// text, Ctrl+S saves it as an HTML page, each saying in the window that it
// worked (Ctrl+C in the grid copies the one form selected there, after a
// click for instance); Escape closes the window. A click on a form, or Enter
// on it, shows it in the main window (RequeteChoisie), where it becomes the
// highlighted cell. Columns are wide enough for every form
// in bold, so the highlighted one is never cut, and share the width that
// the window gives beyond that.
//
// With the verb dictionary (TLexiqueFond), a line under the heading says
// when the verb is not in it, with up to five spellings as links that
// replace the main window's verb (VerbeChoisi); for a verb without a class,
// one sentence in place of the heading says why (PourquoiInconnu: a
// dictionary verb the rules do not conjugate, or neither). Without it, a
// line says that the dictionary is missing and which package brings it.
// The field « Chercher une forme » (Ctrl+F) lists every verb and request
// whose form is its text ("suis": être, indicatif présent, je; suivre…),
// the text read as a verb group of a sentence ("Ne me suis-je pas levée ?":
// se lever, with the negation, the question and the feminine; "je le
// crois": croire, with the pronoun "le"), with the note of a form the
// dictionary lacks; the arrows move the highlight through them from the
// field, and choosing one (Enter, a click) hands it to the main window
// (RequeteChoisie) and sets the three boxes of the tournure to what it
// read.
//
// Three check boxes above the grid, « Négation », « Interrogation » and
// « Féminin », put the whole table in that tournure (Tourne); they stay as
// they are from verb to verb, and copying and saving follow them.
//
// « Analyser un texte… » (Ctrl+T) opens the window of that name
// (UAnalyse.h); a verb group chosen there comes to the main window
// (RequeteChoisie) and the table takes its tournure.
class TFTableau : public QWidget {
  Q_OBJECT

 public:
  // Set to true on the item of the highlighted cell, absent elsewhere.
  static constexpr int RoleSurligne = morvello::RoleSurligne;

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

  // The window to the front with the keyboard in its grid.
  void PrendClavier();

  // The table on the clipboard, as text and as HTML beside it (the button,
  // Ctrl+Shift+C).
  void Copie();
  // Ctrl+C: the forms selected in the grid (a tab between those of a row,
  // a line for each row; an HTML table beside), else the table (Copie);
  // either way, saying so in the window.
  void CopieChoix();
  // The search field with the keyboard, its text selected: the window
  // comes to the front. Nothing without a dictionary.
  void OuvreRecherche();
  // Writes the table as an HTML page to `chemin`; on failure, false and the
  // reason in `erreur`.
  bool Enregistre(const QString& chemin, QString* erreur = nullptr) const;
  // Enregistre, saying in the window that it worked, or in a message box
  // why it failed.
  bool EnregistreOuSignale(const QString& chemin);
  // Asks for a file name, in the folder last saved to (the documents
  // folder at first), « aimer.html » to begin with (« aimer (forme
  // négative).html » in a tournure), then saves there.
  void EnregistreSous();
  // The file name EnregistreSous offers.
  QString NomDeFichier() const;
  // Prints the table as the saved page shows it.
  void Imprime(QPrinter& imprimante) const;
  // Ctrl+P: Qt's print dialog (a PDF file included), then Imprime.
  void ImprimeAvecDialogue();

  // The width the grid needs for `tableau` without a horizontal scroll bar.
  int LargeurGrille(const Tableau& tableau) const;

  // The dictionary that the window asks, loaded or still loading.
  void AssocieLexique(const TLexiqueFond* lexique);

  // The tournure the check boxes ask.
  Tournure TournureChoisie() const;
  // Ticks the check boxes of `tournure`, and only those.
  void MontreTournure(const Tournure& tournure);

  // Opens the window « Analyser un texte », made the first time.
  void OuvreAnalyse();

 signals:
  // A suggestion link was followed: the main window takes `verbe`.
  void VerbeChoisi(const QString& verbe);
  // An answer of the search was chosen: the main window shows its form.
  void RequeteChoisie(const QString& verbe, const morvello::Requete& requete);

 protected:
  void showEvent(QShowEvent* evenement) override;
  // Keeps the window's place, boxes and folder for the next start.
  void hideEvent(QHideEvent* evenement) override;
  bool eventFilter(QObject* objet, QEvent* evenement) override;

 private:
  void CreeControles();
  // The boxes and the folder of the last start (hideEvent keeps them).
  void Restaure();
  // The buttons under the grid and the status line beside them.
  void CreeBoutons();
  // The button « Analyser un texte… ».
  QPushButton* NouveauBoutonAnalyser();
  void Dispose();
  void Actualise();
  void Construit();
  // Keeps the last table, greyed, for a verb without a class.
  void Grise();
  // Whether the typed verb has no class (its table, or the last one greyed).
  bool Inconnu() const { return grise_ || (tableau_ && !tableau_->connu); }
  void Remplit();
  void Surligne();
  // Scrolls the highlighted cell's band to the top of the view.
  void MontreSurlignee();
  // Each column's own width, plus an even share of what the view has more.
  void AjusteColonnes();
  // The widths the columns of `plan` need.
  std::vector<int> Largeurs(const PlanGrille& plan) const;
  void Annonce(const QString& message);
  // The title of the window and of the saved page: « Conjugaison : aimer »,
  // then « — forme négative » in a tournure.
  std::string TitrePage() const;
  // The table as the saved page has it.
  std::string PageTableau() const;
  // How many forms the grid shows.
  int NombreDeFormes() const;
  // The line about the verb in the dictionary.
  void MontreDictionnaire();
  // Lists the answers of the search field's text.
  void Cherche();
  void ChoisitReponse(QListWidgetItem* item);
  // A key pressed or offered around (ShortcutOverride) in the search field
  // that the window handles; true when used.
  bool ToucheDeRecherche(QKeyEvent& touche);
  // A form cell clicked or activated: the main window shows its request.
  void ChoisitCase(QTableWidgetItem* item);
  // The request of the cell at `position`, with the pronoun flag followed.
  Requete RequeteDe(const PositionCase& position) const;

  std::string verbe_;
  std::optional<Requete> requete_;
  std::optional<Tableau> tableau_;  // what the window shows
  Tournure tourne_;                 // the tournure of tableau_
  bool grise_ = false;              // tableau_ greyed, for verbeGrise_
  std::string verbeGrise_;
  PlanGrille plan_;
  std::vector<int> largeurs_;
  int surlignee_ = -1;               // into plan_.elements
  std::optional<PositionCase> vue_;  // the cell last highlighted
  bool horsVue_ = false;             // it was out of view when the table changed
  bool place_ = false;
  const TLexiqueFond* lexique_ = nullptr;
  QString dossier_;  // the folder last saved to

  QLabel* LabelVerbe;
  QLabel* LabelEntete;
  QLabel* LabelDictionnaire;
  QLineEdit* ChampRecherche;
  QListWidget* ListeReponses;
  QCheckBox* CaseNegation;
  QCheckBox* CaseInterrogation;
  QCheckBox* CaseFeminin;
  QTableWidget* Grille;
  QPushButton* BoutonCopier;
  QPushButton* BoutonEnregistrer;
  QPushButton* BoutonImprimer;
  QPushButton* BoutonAnalyser;
  TFAnalyse* FAnalyse = nullptr;
  QLabel* LabelEtat;
  QTimer* EffaceEtat;
};

}  // namespace morvello
