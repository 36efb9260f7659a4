// SPDX-License-Identifier: MIT
// The keyboard across the windows: Tab through the table window, the keys
// every window shares, the access keys, and Escape in the search field.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QListWidget>
#include <QMap>
#include <QPlainTextEdit>
#include <QTableWidget>

#include "pilotage.h"
#include "window/ULexique.h"
#include "window/UTableau.h"

namespace morvello {
namespace {

class Clavier : public Fenetre {
 protected:
  void SetUp() override {
    Fenetre::SetUp();
    fprinc_.findChild<TLexiqueFond*>(QStringLiteral("Lexique"))->Attend();
  }

  TFTableau* Table() { return Controle<TFTableau>(fprinc_, "FTableau"); }
  QWidget* DansLaTable(const char* nom) {
    auto* controle = Table()->findChild<QWidget*>(QString::fromLatin1(nom));
    EXPECT_NE(controle, nullptr) << nom;
    return controle;
  }
  QString Focus() {
    return QApplication::focusWidget() != nullptr ? QApplication::focusWidget()->objectName()
                                                  : QString();
  }
  void RevientA(QWidget& fenetre) {
    fenetre.activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &fenetre; }));
  }
  // Ctrl+F: the table with the keyboard in its search field.
  void OuvreRecherche() {
    EditV()->setFocus();
    Touche(Qt::Key_F, Qt::ControlModifier);
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == Table(); }));
    ASSERT_EQ(Focus(), "ChampRecherche");
  }
};

TEST_F(Clavier, TabSuitLEcranEtNeResteJamaisDansLaGrille) {
  OuvreRecherche();
  // The search, the three boxes, the grid once, then the buttons; Shift+Tab
  // goes back the same way.
  const QStringList ordre = {"ChampRecherche", "CaseNegation", "CaseInterrogation", "CaseFeminin",
                             "Grille",         "BoutonCopier", "BoutonEnregistrer"};
  for (int i = 1; i < ordre.size(); ++i) {
    Touche(Qt::Key_Tab);
    EXPECT_EQ(Focus(), ordre[i]);
  }
  for (int i = static_cast<int>(ordre.size()) - 2; i >= 0; --i) {
    Touche(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(Focus(), ordre[i]);
  }
  // Inside the grid the arrows move from form to form.
  auto* grille = static_cast<QTableWidget*>(DansLaTable("Grille"));
  grille->setFocus();
  const QModelIndex avant = grille->currentIndex();
  Touche(Qt::Key_Down);
  EXPECT_EQ(Focus(), "Grille");
  EXPECT_NE(grille->currentIndex(), avant);
}

TEST_F(Clavier, CtrlWFermeLesFenetresSecondairesCtrlQToutes) {
  OuvreRecherche();
  Touche(Qt::Key_W, Qt::ControlModifier);
  EXPECT_TRUE(QTest::qWaitFor([&] { return !Table()->isVisible(); }));
  EXPECT_TRUE(fprinc_.isVisible());

  // Ctrl+T: the analysis window, which Ctrl+W closes alone.
  RevientA(fprinc_);
  Touche(Qt::Key_T, Qt::ControlModifier);
  auto* analyse = Table()->findChild<QWidget*>(QStringLiteral("FAnalyse"));
  ASSERT_NE(analyse, nullptr);
  ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == analyse; }));
  Touche(Qt::Key_W, Qt::ControlModifier);
  EXPECT_TRUE(QTest::qWaitFor([&] { return !analyse->isVisible(); }));
  EXPECT_TRUE(Table()->isVisible());

  // Ctrl+Q from the table window ends everything.
  Table()->PrendClavier();
  ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == Table(); }));
  Touche(Qt::Key_T, Qt::ControlModifier);
  ASSERT_TRUE(QTest::qWaitFor([&] { return analyse->isVisible(); }));
  Touche(Qt::Key_Q, Qt::ControlModifier);
  EXPECT_TRUE(QTest::qWaitFor([&] { return !fprinc_.isVisible(); }));
  EXPECT_FALSE(Table()->isVisible());
  EXPECT_FALSE(analyse->isVisible());
}

TEST_F(Clavier, F1MontreLesRaccourcisDePartoutF2VaAuTableau) {
  for (QWidget* depuis : {static_cast<QWidget*>(&fprinc_), static_cast<QWidget*>(Table())}) {
    if (depuis == Table()) {
      EditV()->setFocus();
      Touche(Qt::Key_F2);
      ASSERT_TRUE(QTest::qWaitFor([&] { return Table()->isVisible(); }));
      // Open already: F2 now hands it the keyboard, in its grid.
      EXPECT_EQ(QApplication::activeWindow(), &fprinc_);
      Touche(Qt::Key_F2);
      ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == Table(); }));
      EXPECT_EQ(Focus(), "Grille");
    }
    Touche(Qt::Key_F1);
    auto* aide = fprinc_.findChild<QWidget*>(QStringLiteral("FAide"));
    ASSERT_NE(aide, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == aide; }));
    const QString texte = aide->findChild<QLabel*>(QStringLiteral("LabelAide"))->text();
    for (const char* touche : {"F1", "F2", "Ctrl+Q", "Ctrl+W", "Échap", "Ctrl+F"})
      EXPECT_TRUE(texte.contains(QString::fromUtf8(touche))) << touche;
    Touche(Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !aide->isVisible(); }));
    EXPECT_TRUE(fprinc_.isVisible());
    RevientA(*depuis);
  }
}

// Every access key of the program's windows, each letter once, so that
// Alt+F means one thing wherever the keyboard is.
TEST_F(Clavier, UneLettreDAccesNeSertQuUneFois) {
  Touche(Qt::Key_T, Qt::ControlModifier);
  ASSERT_TRUE(QTest::qWaitFor([&] { return Table()->isVisible(); }));
  QMap<QChar, QStringList> lettres;
  const auto releve = [&](const QString& texte) {
    for (qsizetype i = texte.indexOf('&'); i >= 0 && i + 1 < texte.size();
         i = texte.indexOf('&', i + 2))
      if (texte[i + 1] != '&') lettres[texte[i + 1].toLower()] << texte;
  };
  for (QLabel* label : fprinc_.findChildren<QLabel*>())
    if (label->buddy() != nullptr && !label->objectName().startsWith("Etiquette"))
      releve(label->text());
  for (QAbstractButton* bouton : fprinc_.findChildren<QAbstractButton*>()) releve(bouton->text());
  EXPECT_GE(lettres.size(), 8);
  for (auto i = lettres.cbegin(); i != lettres.cend(); ++i)
    EXPECT_EQ(i.value().size(), 1) << i.value().join(" | ").toStdString();
}

TEST_F(Clavier, EchapVideLaRechercheAvantDeFermer) {
  OuvreRecherche();
  Tape(QStringLiteral("suis"));
  auto* liste = static_cast<QListWidget*>(DansLaTable("ListeReponses"));
  ASSERT_TRUE(liste->isVisible());
  // A choice puts the answer in the main window and gives the room back.
  Touche(Qt::Key_Return);
  EXPECT_FALSE(liste->isVisible());
  EXPECT_EQ(EditV()->text(), "être");
  Touche(Qt::Key_Escape);
  EXPECT_EQ(static_cast<QLineEdit*>(DansLaTable("ChampRecherche"))->text(), "");
  EXPECT_TRUE(Table()->isVisible());
  Touche(Qt::Key_Escape);
  EXPECT_TRUE(QTest::qWaitFor([&] { return !Table()->isVisible(); }));
}

}  // namespace
}  // namespace morvello
