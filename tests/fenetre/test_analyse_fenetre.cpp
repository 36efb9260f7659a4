// SPDX-License-Identifier: MIT
// The window « Analyser un texte »: opened from the main window and from
// the table window, a text pasted or opened, its verb groups listed, and a
// group chosen shown in the main window and the table in its tournure.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeWidget>

#include "pilotage.h"
#include "window/UAnalyse.h"
#include "window/ULexique.h"
#include "window/UTableau.h"

namespace morvello {
namespace {

class FenetreAnalyse : public Fenetre {
 protected:
  void SetUp() override {
    Fenetre::SetUp();
    fprinc_.findChild<TLexiqueFond*>(QStringLiteral("Lexique"))->Attend();
  }

  TFTableau* Table() { return Controle<TFTableau>(fprinc_, "FTableau"); }
  TFAnalyse* Analyse() { return fprinc_.findChild<TFAnalyse*>(QStringLiteral("FAnalyse")); }
  template <class T>
  T* DansAnalyse(const char* nom) {
    T* controle = Analyse()->findChild<T*>(QString::fromLatin1(nom));
    EXPECT_NE(controle, nullptr) << nom;
    return controle;
  }
  // Ctrl+T in the main window.
  void OuvreAnalyse() {
    EditV()->setFocus();
    Touche(Qt::Key_T, Qt::ControlModifier);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Analyse() != nullptr && Analyse()->isVisible(); }));
    EXPECT_TRUE(Table()->isVisible());
  }
  // Pastes `texte` in the box and waits for the list to follow.
  void Colle(const QString& texte) {
    auto* boite = DansAnalyse<QPlainTextEdit>("EditTexte");
    boite->setFocus();
    boite->setPlainText(texte);
    ASSERT_TRUE(QTest::qWaitFor([&] { return ListeAJour(texte); }));
  }
  bool ListeAJour(const QString& texte) {
    return !DansAnalyse<QPlainTextEdit>("EditTexte")->toPlainText().compare(texte) &&
           !Analyse()->Groupes().empty();
  }
  QStringList Lignes() {
    QStringList r;
    auto* liste = DansAnalyse<QTreeWidget>("ListeGroupes");
    for (int i = 0; i < liste->topLevelItemCount(); ++i) r << liste->topLevelItem(i)->text(0);
    return r;
  }
};

TEST_F(FenetreAnalyse, GroupesDuTexteColle) {
  OuvreAnalyse();
  Colle(QStringLiteral("Hier, Claire ne l’a pas vu.\nLa porte est ouverte."));
  const QStringList lignes = Lignes();
  ASSERT_EQ(lignes.size(), 2) << lignes.join(QLatin1Char('\n')).toStdString();
  EXPECT_TRUE(lignes[0].startsWith(
      QStringLiteral("1:14  ne l’a pas vu : voir — indicatif passé composé, il")))
      << lignes[0].toStdString();
  EXPECT_TRUE(lignes[1].startsWith(QStringLiteral("2:10  est ouverte : ouvrir — ")))
      << lignes[1].toStdString();
  EXPECT_EQ(DansAnalyse<QLabel>("LabelEtat")->text(), QStringLiteral("2 groupes verbaux."));
}

TEST_F(FenetreAnalyse, UnGroupeChoisiVaAuxFenetres) {
  OuvreAnalyse();
  Colle(QStringLiteral("Bonjour.\nNous ne nous sommes pas levés."));
  auto* liste = DansAnalyse<QTreeWidget>("ListeGroupes");
  QTreeWidgetItem* item = liste->topLevelItem(0);
  ASSERT_NE(item, nullptr);
  const QRect place = liste->visualItemRect(item);
  QTest::mouseClick(liste->viewport(), Qt::LeftButton, Qt::NoModifier, place.center());
  // The main window takes the verb and the request.
  EXPECT_TRUE(QTest::qWaitFor([&] { return EditV()->text() == QStringLiteral("se lever"); }))
      << EditV()->text().toStdString();
  EXPECT_EQ(Liste("ComboP")->currentIndex(), Requete::Nous);
  EXPECT_EQ(Liste("ComboT")->currentIndex(), Requete::PasseCompose);
  // The table, its tournure.
  EXPECT_TRUE(Table()->findChild<QCheckBox*>(QStringLiteral("CaseNegation"))->isChecked());
  EXPECT_FALSE(Table()->findChild<QCheckBox*>(QStringLiteral("CaseInterrogation"))->isChecked());
  // The group, selected in the text.
  EXPECT_EQ(DansAnalyse<QPlainTextEdit>("EditTexte")->textCursor().selectedText(),
            QStringLiteral("Nous ne nous sommes pas levés"));
}

TEST_F(FenetreAnalyse, DepuisLaTableEtUnFichier) {
  EditV()->setFocus();
  Touche(Qt::Key_F2);
  ASSERT_TRUE(QTest::qWaitFor([&] { return Table()->isVisible(); }));
  auto* bouton = Table()->findChild<QPushButton*>(QStringLiteral("BoutonAnalyser"));
  ASSERT_NE(bouton, nullptr);
  QTest::mouseClick(bouton, Qt::LeftButton);
  ASSERT_TRUE(QTest::qWaitFor([&] { return Analyse() != nullptr && Analyse()->isVisible(); }));

  QTemporaryDir dossier;
  const QString chemin = dossier.filePath(QStringLiteral("lettre.txt"));
  QFile fichier(chemin);
  ASSERT_TRUE(fichier.open(QIODevice::WriteOnly));
  fichier.write("Il pleut. Je reste \xc3\xa0 la maison.\n");
  fichier.close();
  QString erreur;
  ASSERT_TRUE(Analyse()->OuvreFichier(chemin, &erreur)) << erreur.toStdString();
  EXPECT_EQ(Analyse()->Groupes().size(), 2U);
  EXPECT_FALSE(Analyse()->OuvreFichier(dossier.filePath(QStringLiteral("absent.txt")), &erreur));
  EXPECT_FALSE(erreur.isEmpty());
  EXPECT_TRUE(ControlesSansNom(*Analyse()).isEmpty())
      << ControlesSansNom(*Analyse()).join(QLatin1Char(',')).toStdString();
  // Escape closes it.
  ASSERT_TRUE(QTest::qWaitFor([&] {
    Analyse()->activateWindow();
    return QApplication::activeWindow() == Analyse();
  }));
  DansAnalyse<QPlainTextEdit>("EditTexte")->setFocus();
  Touche(Qt::Key_Escape);
  EXPECT_TRUE(QTest::qWaitFor([&] { return !Analyse()->isVisible(); }));
}

}  // namespace
}  // namespace morvello
