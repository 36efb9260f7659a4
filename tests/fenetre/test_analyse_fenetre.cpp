// SPDX-License-Identifier: MIT
// The window « Analyser un texte »: opened from the main window and from
// the table window, a text pasted or opened, its verb groups listed, and a
// group chosen shown in the main window and the table in its tournure.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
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
           Analyse()->AJour() && !Analyse()->Groupes().empty();
  }
  QStringList Lignes() {
    QStringList r;
    auto* liste = DansAnalyse<QTreeWidget>("ListeGroupes");
    for (int i = 0; i < liste->topLevelItemCount(); ++i) {
      QStringList colonnes;
      for (int c = 0; c < liste->columnCount(); ++c) colonnes << liste->topLevelItem(i)->text(c);
      r << colonnes.join(QLatin1Char('|'));
    }
    return r;
  }
};

TEST_F(FenetreAnalyse, GroupesDuTexteColle) {
  OuvreAnalyse();
  Colle(QStringLiteral("Hier, Claire ne l’a pas vu.\nLa porte est ouverte."));
  const QStringList lignes = Lignes();
  ASSERT_EQ(lignes.size(), 2) << lignes.join(QLatin1Char('\n')).toStdString();
  // In columns: place, group, verb, tense, person, tournure; the whole
  // reading on hover.
  EXPECT_EQ(lignes[0], QStringLiteral("l. 1, car. 14|ne l’a pas vu|voir|indicatif passé "
                                      "composé|il|négation ; pronom : le"));
  EXPECT_TRUE(lignes[1].startsWith(QStringLiteral("l. 2, car. 10|est ouverte|ouvrir|")))
      << lignes[1].toStdString();
  const QTreeWidgetItem* premier = DansAnalyse<QTreeWidget>("ListeGroupes")->topLevelItem(0);
  EXPECT_EQ(premier->toolTip(5), QStringLiteral("ne l’a pas vu : voir — indicatif passé "
                                                "composé, il ; négation ; pronom : le"));
  EXPECT_EQ(DansAnalyse<QLabel>("LabelEtat")->text(), QStringLiteral("2 groupes verbaux."));
}

TEST_F(FenetreAnalyse, UnGroupeChoisiVaAuxFenetres) {
  OuvreAnalyse();
  // The window opens beside the others; the table, closed, comes back with
  // the group chosen.
  EXPECT_TRUE(fprinc_.screen()->availableGeometry().contains(Analyse()->frameGeometry()));
  Table()->close();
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
  EXPECT_TRUE(Table()->isVisible());
  // The group, selected in the text.
  EXPECT_EQ(DansAnalyse<QPlainTextEdit>("EditTexte")->textCursor().selectedText(),
            QStringLiteral("Nous ne nous sommes pas levés"));
}

// A file's bytes: UTF-8, else Windows-1252 when they are text there, else
// refused as the command line refuses them; a binary file refused.
TEST(LectureDeFichier, Utf8Windows1252OuRefus) {
  struct Cas {
    QByteArray octets;
    const char* texte;  // nullptr: refused
    const char* erreur;
  };
  const Cas cas[] = {
      {"Nous sommes all\xc3\xa9s.\n", "Nous sommes allés.\n", ""},
      {"\xef\xbb\xbfIl pleut.", "Il pleut.", ""},
      {"Nous sommes all\xe9s \x93vite\x94.\n", "Nous sommes allés “vite”.\n", ""},
      {"Une ligne.\nDeux \x81.\n", nullptr, "ligne 2 : UTF-8 invalide"},
      {QByteArray("\x7f"
                  "ELF\x02\x01\x01\0\0\0",
                  10),
       nullptr, "ce n'est pas un fichier texte"},
      {"texte\x01\x02", nullptr, "ce n'est pas un fichier texte"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.octets.toStdString());
    QString texte;
    QString erreur;
    EXPECT_EQ(LitTexte(c.octets, texte, erreur), c.texte != nullptr);
    if (c.texte != nullptr) {
      EXPECT_EQ(texte, QString::fromUtf8(c.texte));
    }
    EXPECT_EQ(erreur, QString::fromUtf8(c.erreur));
  }
}

// Opening a file is one edit, which Ctrl+Z takes back; a file over the
// size limit or a binary one is refused; the text comes back at the next
// start.
TEST_F(FenetreAnalyse, OuvrirSeDefaitLesRefusEtLeTexteQuiReste) {
  OuvreAnalyse();
  Colle(QStringLiteral("Je chante."));
  QTemporaryDir dossier;
  const auto ecrit = [&](const char* nom, const QByteArray& octets) {
    QFile fichier(dossier.filePath(QString::fromLatin1(nom)));
    EXPECT_TRUE(fichier.open(QIODevice::WriteOnly));
    fichier.write(octets);
    return fichier.fileName();
  };
  QString erreur;
  ASSERT_TRUE(Analyse()->OuvreFichier(ecrit("latin1.txt", "Ils sont all\xe9s."), &erreur));
  auto* boite = DansAnalyse<QPlainTextEdit>("EditTexte");
  EXPECT_EQ(boite->toPlainText(), QStringLiteral("Ils sont allés."));
  boite->setFocus();
  Touche(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(boite->toPlainText(), QStringLiteral("Je chante."));

  const QByteArray long_(static_cast<qsizetype>(TFAnalyse::TexteMax) + 1, 'a');
  EXPECT_FALSE(Analyse()->OuvreFichier(ecrit("long.txt", long_), &erreur));
  EXPECT_EQ(erreur, QStringLiteral("fichier de plus de 2 Mo"));
  EXPECT_FALSE(Analyse()->OuvreFichier(ecrit("binaire", QByteArray("a\0b", 3)), &erreur));
  EXPECT_EQ(erreur, QStringLiteral("ce n'est pas un fichier texte"));
  Colle(QStringLiteral("Nous partons."));
  fprinc_.close();
  TFPrinc suivante;
  Ouvre(suivante);
  suivante.findChild<TLexiqueFond*>(QStringLiteral("Lexique"))->Attend();
  Touche(Qt::Key_T, Qt::ControlModifier);
  auto* analyse = suivante.findChild<TFAnalyse*>(QStringLiteral("FAnalyse"));
  ASSERT_NE(analyse, nullptr);
  EXPECT_EQ(analyse->findChild<QPlainTextEdit*>(QStringLiteral("EditTexte"))->toPlainText(),
            QStringLiteral("Nous partons."));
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
  ASSERT_TRUE(QTest::qWaitFor([&] { return Analyse()->AJour(); }));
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

// A long text is read on a thread of its own: the window answers meanwhile,
// a change drops the reading under way for one of the new text, and the
// window goes cleanly while a reading runs.
TEST_F(FenetreAnalyse, UnTexteLongSeLitAPartEtUneModificationLeRemplace) {
  OuvreAnalyse();
  QString long_;
  while (long_.size() < 400'000) long_ += QStringLiteral("Nous avons chanté toute la nuit.\n");
  auto* boite = DansAnalyse<QPlainTextEdit>("EditTexte");
  boite->setPlainText(long_);
  Analyse()->Analyse();
  EXPECT_FALSE(Analyse()->AJour());
  EXPECT_TRUE(DansAnalyse<QProgressBar>("Progression")->isVisibleTo(Analyse()));
  EXPECT_EQ(DansAnalyse<QLabel>("LabelEtat")->text(), QStringLiteral("Analyse en cours…"));
  // The change comes while the long reading runs: only the new text counts.
  boite->setPlainText(QStringLiteral("Il pleut."));
  ASSERT_TRUE(QTest::qWaitFor([&] { return Analyse()->AJour(); }, 20'000));
  ASSERT_EQ(Analyse()->Groupes().size(), 1U);
  EXPECT_EQ(Analyse()->Groupes()[0].texte, "Il pleut");
  EXPECT_FALSE(DansAnalyse<QProgressBar>("Progression")->isVisibleTo(Analyse()));
  EXPECT_EQ(DansAnalyse<QLabel>("LabelEtat")->text(), QStringLiteral("1 groupe verbal."));

  // Closed while a reading runs; the fixture then destroys the windows and
  // the dictionary's owner under it.
  boite->setPlainText(long_);
  Analyse()->Analyse();
  EXPECT_FALSE(Analyse()->AJour());
  Analyse()->close();
  fprinc_.close();
}

}  // namespace
}  // namespace morvello
