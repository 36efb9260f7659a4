// SPDX-License-Identifier: MIT
// Driving the windows as a user does, shared by the window tests: keys go
// where the application sends them, letters are typed one by one, and the
// main window's controls are found by their names.
#pragma once

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTextDocumentFragment>
#include <QToolTip>
#include <functional>
#include <ostream>
#include <string_view>

#include "window/UPrinc.h"

// Failing expectations show texts as texts.
inline void PrintTo(const QString& texte, std::ostream* flux) { *flux << texte.toStdString(); }

namespace morvello {

inline QString Texte(std::string_view s) {
  return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

// Keys go where the application sends them: to an open list, else to the
// control that has the focus, through the window.
inline void Touche(Qt::Key touche, Qt::KeyboardModifiers modificateurs = Qt::NoModifier) {
  QTest::keyClick(static_cast<QWidget*>(nullptr), touche, modificateurs);
}

// Types `texte` letter by letter; a letter outside ASCII comes with its key
// code, as a keyboard layout that has it sends it.
inline void Tape(const QString& texte) {
  for (const QChar lettre : texte) {
    if (lettre.unicode() < 0x80)
      QTest::keyClick(static_cast<QWidget*>(nullptr), lettre.toLatin1());
    else
      QTest::sendKeyEvent(QTest::Click, static_cast<QWidget*>(nullptr),
                          static_cast<Qt::Key>(lettre.toUpper().unicode()), QString(lettre),
                          Qt::NoModifier);
  }
}

// Shows the window as the program does.
inline void Ouvre(TFPrinc& fprinc) {
  fprinc.show();
  fprinc.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&fprinc));
}

// Escape on an open list, as a user closes it before going on elsewhere.
// The offscreen platform makes a list that opens the active window and
// leaves it so once the list is hidden: the window of the focus is
// activated again, as a real display leaves it.
inline void FermeListe() {
  if (QApplication::activePopupWidget() == nullptr) return;
  Touche(Qt::Key_Escape);
  if (QWidget* focus = QApplication::focusWidget(); focus != nullptr) {
    focus->window()->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(focus->window()));
  }
}

// The tooltip that the mouse resting on `widget` brings up, as plain text
// with plain spaces, without the line breaks around its layout; empty when
// none comes.
inline QString Bulle(QWidget* widget) {
  FermeListe();
  // A tooltip that is shown lingers a moment once told to go.
  QToolTip::hideText();
  EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }));
  QTest::mouseMove(widget->window(), widget->mapTo(widget->window(), QPoint(2, 2)));
  QTest::mouseMove(widget->window(), widget->mapTo(widget->window(), QPoint(4, 4)));
  if (!QTest::qWaitFor([] { return QToolTip::isVisible(); }, 1500)) return {};
  // No-break spaces read as spaces.
  return QTextDocumentFragment::fromHtml(QToolTip::text())
      .toPlainText()
      .trimmed()
      .replace(QChar(0xa0), QLatin1Char(' '));
}

// The name a screen reader says for `i`: its own, else the labels it is
// labelled by. Qt on Linux gives a list the entry it shows as its name,
// which leaves what the list chooses to its label.
inline QString NomLu(QAccessibleInterface& i) {
  const QString nom = i.text(QAccessible::Name).trimmed();
  if (!nom.isEmpty() &&
      !(i.role() == QAccessible::ComboBox && nom == i.text(QAccessible::Value).trimmed()))
    return nom;
  QStringList etiquettes;
  for (const auto& [autre, relation] : i.relations(QAccessible::Label))
    if (autre != nullptr) etiquettes << autre->text(QAccessible::Name).trimmed();
  return etiquettes.join(QLatin1Char(' '));
}

// The controls of `fenetre` that a screen reader does not name (their
// role's number and object name), shown or not: the answers of a search
// before any, a list's entries while it is shut, a field's clear button. The
// cells of tables aside.
inline QStringList ControlesSansNom(QWidget& fenetre) {
  QStringList sansNom;
  std::function<void(QAccessibleInterface*)> parcourt = [&](QAccessibleInterface* i) {
    if (i == nullptr || i->role() == QAccessible::Cell) return;
    const QAccessible::Role role = i->role();
    const bool interactif = role == QAccessible::EditableText || role == QAccessible::ComboBox ||
                            role == QAccessible::CheckBox || role == QAccessible::PushButton ||
                            role == QAccessible::Button || role == QAccessible::Table ||
                            role == QAccessible::List;
    if (interactif && NomLu(*i).isEmpty())
      sansNom << QString::number(role) + QLatin1Char(' ') +
                     (i->object() != nullptr ? i->object()->objectName() : QString());
    for (int n = 0; n < i->childCount(); ++n) parcourt(i->child(n));
  };
  parcourt(QAccessible::queryAccessibleInterface(&fenetre));
  return sansNom;
}

template <class T>
T* Controle(const TFPrinc& fprinc, const char* nom) {
  T* controle = fprinc.findChild<T*>(QString::fromLatin1(nom));
  EXPECT_NE(controle, nullptr) << nom;
  return controle;
}

class Fenetre : public testing::Test {
 protected:
  void SetUp() override { Ouvre(fprinc_); }

  QLineEdit* EditV() { return Controle<QLineEdit>(fprinc_, "EditV"); }
  QComboBox* Liste(const char* nom) { return Controle<QComboBox>(fprinc_, nom); }
  QCheckBox* CheckPronom() { return Controle<QCheckBox>(fprinc_, "CheckPronom"); }
  QString Forme() { return Controle<QLabel>(fprinc_, "LabelForme")->text(); }

  // Selects the whole text of the edit box and types `texte` over it, once
  // the completion list that the dictionary may have opened meanwhile (it
  // arrives while the tests type) is closed: Ctrl+A would go to the list.
  void Remplace(const QString& texte) {
    FermeListe();
    EditV()->setFocus();
    Touche(Qt::Key_A, Qt::ControlModifier);
    if (texte.isEmpty())
      Touche(Qt::Key_Backspace);
    else
      Tape(texte);
    ASSERT_EQ(EditV()->text(), texte);
  }

  // Steps through a list with the arrow keys up to entry `index`, once the
  // completion list that a verb typed may have left open is closed.
  void Choisit(const char* nom, int index) {
    FermeListe();
    QComboBox* liste = Liste(nom);
    liste->setFocus();
    for (int pas = 0; pas < liste->count() && liste->currentIndex() != index; ++pas)
      Touche(liste->currentIndex() < index ? Qt::Key_Down : Qt::Key_Up);
    ASSERT_EQ(liste->currentIndex(), index) << nom;
  }

  void CliqueCase() {
    FermeListe();
    QTest::mouseClick(CheckPronom(), Qt::LeftButton);
  }

  TFPrinc fprinc_;
};

}  // namespace morvello
