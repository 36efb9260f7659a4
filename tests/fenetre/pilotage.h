// SPDX-License-Identifier: MIT
// Driving the windows as a user does, shared by the window tests: keys go
// where the application sends them, letters are typed one by one, and the
// main window's controls are found by their names.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <string_view>

#include "window/UPrinc.h"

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

  // Selects the whole text of the edit box and types `texte` over it.
  void Remplace(const QString& texte) {
    EditV()->setFocus();
    Touche(Qt::Key_A, Qt::ControlModifier);
    if (texte.isEmpty())
      Touche(Qt::Key_Backspace);
    else
      Tape(texte);
    ASSERT_EQ(EditV()->text(), texte);
  }

  // Steps through a list with the arrow keys up to entry `index`.
  void Choisit(const char* nom, int index) {
    QComboBox* liste = Liste(nom);
    liste->setFocus();
    for (int pas = 0; pas < liste->count() && liste->currentIndex() != index; ++pas)
      Touche(liste->currentIndex() < index ? Qt::Key_Down : Qt::Key_Up);
    ASSERT_EQ(liste->currentIndex(), index) << nom;
  }

  void CliqueCase() { QTest::mouseClick(CheckPronom(), Qt::LeftButton); }

  TFPrinc fprinc_;
};

}  // namespace morvello
