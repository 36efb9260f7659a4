// SPDX-License-Identifier: MIT
// The window « Analyser un texte »: a text pasted or opened, and the list
// of its verb groups (analyse/analyse.h), each of which shows its table.
#pragma once

#include <QWidget>
#include <memory>
#include <vector>

#include "analyse/analyse.h"
#include "engine/requete.h"
#include "tournures/tournures.h"

class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QTimer;
class QTreeWidget;
class QTreeWidgetItem;

namespace morvello {

class TLexiqueFond;

// The text of a file's bytes: UTF-8 (a byte-order mark dropped), else
// Windows-1252 when every byte is a character there; false, with why in
// `erreur`, for a binary file (« ce n'est pas un fichier texte ») or bytes
// that are neither (« ligne 3 : UTF-8 invalide », as flechir --analyser
// says it).
bool LitTexte(const QByteArray& octets, QString& texte, QString& erreur);

// A window of its own, opened from the table window (« Analyser un
// texte… », Ctrl+T; Ctrl+T in the main window too). Text typed, pasted or
// opened (« Ouvrir… », Ctrl+O) in its box is read a moment after the last
// change, on a thread of its own (a bar moves meanwhile; the next change
// stops it and its result is dropped); the list under it gives each verb group found, in order: its
// place (line:column), the group as written and its first reading
// (« 1:14  ne l'a pas vu : voir — indicatif passé composé, il ;
// négation ; pronom : le »), with
// every reading under it when there are several. Choosing a group or a
// reading (a click, Enter) selects the group in the text and hands the
// reading to the table window (LectureChoisie), which shows its table in
// its tournure. Without the dictionary, a line says why and the list stays
// empty. Escape closes the window.
class TFAnalyse : public QWidget {
  Q_OBJECT

 public:
  // The longest text the window reads, opened or pasted: 2 MB, which it
  // reads in a few seconds.
  static constexpr qint64 TexteMax = qint64{2} << 20;

  explicit TFAnalyse(QWidget* parent = nullptr);
  // Stops the analysis under way and waits for its thread.
  ~TFAnalyse() override;

  // The dictionary that the analysis asks, loaded or still loading.
  void AssocieLexique(const TLexiqueFond* lexique);
  // Starts reading the text of the box now; the list follows when the
  // reading ends (Analysee).
  void Analyse();
  // Whether the list gives the groups of the text as it stands: no change
  // waiting to be read, no reading under way.
  bool AJour() const;
  // Puts the text of the file `chemin` in the box, as one edit that Ctrl+Z
  // takes back, and reads it; on failure, false and the reason in
  // `erreur` (LitTexte's, or the file's size).
  bool OuvreFichier(const QString& chemin, QString* erreur = nullptr);
  // Asks for a file, in the documents folder, then opens it, saying in a
  // message box why it could not.
  void Ouvre();
  // Whether the window has had a place yet: restored, or given by the
  // table window the first time it opens.
  bool Place() const { return place_; }
  void Placee() { place_ = true; }
  // The groups that the list shows (those of the last reading that ended).
  const std::vector<GroupeVerbal>& Groupes() const { return groupes_; }

 signals:
  // A reading was chosen: its infinitive (with "se " for a reflexive verb),
  // request and tournure.
  void LectureChoisie(const QString& verbe, const morvello::Requete& requete,
                      const morvello::Tournure& tournure);
  // The list and the status line give a new reading of the text.
  void Analysee();

 protected:
  // Keeps the text, the folder and the place for the next start.
  void hideEvent(QHideEvent* evenement) override;

 private:
  struct Course;

  void CreeControles();
  // Stops every reading under way; their results will be dropped.
  void Arrete();
  void Fin(Course* course);
  void DitEtat();
  void Remplit();
  void Choisit(QTreeWidgetItem* item);
  // Selects the characters of `groupe` in the box.
  void Selectionne(const GroupeVerbal& groupe);

  const TLexiqueFond* lexique_ = nullptr;
  QString dossier_;  // the folder last opened from
  bool place_ = false;
  std::vector<GroupeVerbal> groupes_;
  // The readings whose threads have not ended yet, the last one (courante_)
  // the only one whose result counts.
  std::vector<std::unique_ptr<Course>> courses_;
  Course* courante_ = nullptr;

  QPlainTextEdit* EditTexte;
  QPushButton* BoutonOuvrir;
  QTreeWidget* ListeGroupes;
  QLabel* LabelEtat;
  QProgressBar* Progression;
  QTimer* Attente;
};

}  // namespace morvello
