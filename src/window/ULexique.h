// SPDX-License-Identifier: MIT
// The verb dictionary of the windows, loaded on a background thread so that
// the main window shows its first form as soon as it would without it.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <memory>
#include <string_view>

#include "lexique/lexique.h"

namespace morvello {

// Loads the dictionary (Lexique::Charge with the default path:
// MORVELLO_DICTIONNAIRE, else the system's) once Lance is called, and says
// Pret once it is there or known to be missing. Until then Lexique() is
// null and every question gets an empty answer. The loading runs on a
// thread of its own that nobody waits for: destroyed before it ends, the
// object leaves it to finish alone and drop its result, so that closing the
// window never waits on a slow or stuck dictionary. The program may even
// exit while it runs: it touches only what it shares with the object, the
// lexicon and the engine, whose shared data no static destructor frees.
class TLexiqueFond : public QObject {
  Q_OBJECT

 public:
  explicit TLexiqueFond(QObject* parent = nullptr);
  ~TLexiqueFond() override;

  // Starts the loading; a second call does nothing.
  void Lance();
  // Waits for the loading to end (for tests).
  void Attend();

  bool Termine() const { return termine_; }
  // The loaded dictionary; null while loading or when it is missing.
  const morvello::Lexique* Lexique() const;
  // The same, kept alive as long as the pointer is held (for a thread that
  // reads it while this object may go).
  std::shared_ptr<const morvello::Lexique> LexiqueGarde() const;
  // Why the dictionary is missing and what to do, in two French sentences
  // naming the file (quoted) and the package to install; empty otherwise.
  const QString& Erreur() const { return erreur_; }

  // Lexique::Completions, as QStrings; empty without a dictionary.
  QStringList Completions(const QString& prefixe, int max) const;

 signals:
  void Pret();

 private:
  struct Charge;
  struct Partage;
  void Fin();

  std::shared_ptr<Charge> charge_;
  // What the loading thread and this object share; null before Lance.
  std::shared_ptr<Partage> partage_;
  QString erreur_;
  bool termine_ = false;
};

// A std::string_view of a QString's UTF-8, held in `octets`.
std::string_view Utf8(const QString& texte, QByteArray& octets);
// UTF-8 to QString.
QString DeUtf8(std::string_view texte);

}  // namespace morvello
