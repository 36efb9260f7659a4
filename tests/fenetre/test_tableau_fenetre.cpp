// SPDX-License-Identifier: MIT
// The table window, opened and fed from the main window with keys and
// clicks: what it shows, its highlight, copying, saving and closing.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QXmlStreamReader>

#include <functional>
#include <memory>

#include "engine/tableau.h"
#include "rendu/rendu.h"
#include "pilotage.h"
#include "window/UTableau.h"

namespace morvello {
namespace {

TFTableau* TableDe(const TFPrinc& fprinc) { return Controle<TFTableau>(fprinc, "FTableau"); }

QTableWidget* GrilleDe(const TFPrinc& fprinc) {
  return TableDe(fprinc)->findChild<QTableWidget*>(QStringLiteral("Grille"));
}

QString LibelleDe(const TFPrinc& fprinc, const char* nom) {
  return TableDe(fprinc)->findChild<QLabel*>(QString::fromLatin1(nom))->text();
}

// The text of the one highlighted cell, which must lie in view; a null
// string when no cell is highlighted.
QString Surlignee(const TFPrinc& fprinc) {
  const QTableWidget* grille = GrilleDe(fprinc);
  QString texte;
  int nombre = 0;
  for (int l = 0; l < grille->rowCount(); ++l) {
    for (int c = 0; c < grille->columnCount(); ++c) {
      const QTableWidgetItem* item = grille->item(l, c);
      if (item == nullptr || !item->data(TFTableau::RoleSurligne).toBool()) continue;
      ++nombre;
      texte = item->text();
      EXPECT_TRUE(grille->viewport()->rect().contains(grille->visualItemRect(item))) << l;
    }
  }
  EXPECT_LE(nombre, 1);
  return texte;
}

// The texts of the form cells, row by row.
QStringList Cases(const TFPrinc& fprinc) {
  const QTableWidget* grille = GrilleDe(fprinc);
  QStringList textes;
  for (int l = 0; l < grille->rowCount(); ++l)
    for (int c = 0; c < grille->columnCount(); ++c)
      if (const QTableWidgetItem* item = grille->item(l, c);
          item != nullptr && (item->flags() & Qt::ItemIsSelectable))
        textes << item->text();
  return textes;
}

// Calls `agir` with the first modal window that opens from now on, from
// inside the event loop that the window runs. Stops with the returned timer.
std::unique_ptr<QTimer> QuandModal(std::function<void(QWidget*)> agir) {
  auto minuterie = std::make_unique<QTimer>();
  QObject::connect(minuterie.get(), &QTimer::timeout, [m = minuterie.get(), agir] {
    if (QWidget* modale = QApplication::activeModalWidget()) {
      m->stop();
      agir(modale);
    }
  });
  minuterie->start(10);
  return minuterie;
}

QString Temporaire(const char* nom) {
  return QString::fromStdString(testing::TempDir()) + QString::fromLatin1(nom) +
         QString::number(getpid());
}

class FenetreTableau : public Fenetre {
 protected:
  void TearDown() override { QGuiApplication::clipboard()->clear(); }

  TFTableau* Table() { return TableDe(fprinc_); }
  QString Verbe() { return LibelleDe(fprinc_, "LabelVerbe"); }
  QString Entete() { return LibelleDe(fprinc_, "LabelEntete"); }
  QString Surlignee() { return morvello::Surlignee(fprinc_); }
  QStringList Cases() { return morvello::Cases(fprinc_); }

  // F2 from the edit box; the table window comes up active.
  void OuvreTable() {
    EditV()->setFocus();
    Touche(Qt::Key_F2);
    ASSERT_TRUE(QTest::qWaitForWindowActive(Table()));
  }
  // Back to the main window, as a click on it brings the user. Waits for
  // the application's active window: the platform window of the main window
  // counts as active as long as its table window is.
  void RevientALaFenetre() {
    fprinc_.activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &fprinc_; }));
  }
};

TEST(FenetreTableauOuverture, F2LeBoutonOuAltTOuvrentUneFenetreNonModale) {
  enum Moyen { F2, F2ListeOuverte, Clic, AltT };
  for (const Moyen moyen : {F2, F2ListeOuverte, Clic, AltT}) {
    SCOPED_TRACE(moyen);
    TFPrinc fprinc;
    Ouvre(fprinc);
    TFTableau* table = TableDe(fprinc);
    ASSERT_FALSE(table->isVisible());
    if (moyen == F2ListeOuverte) {
      Controle<QComboBox>(fprinc, "ComboT")->setFocus();
      Touche(Qt::Key_F4);
      ASSERT_NE(QApplication::activePopupWidget(), nullptr);
    }
    if (moyen == Clic)
      QTest::mouseClick(Controle<QPushButton>(fprinc, "BoutonTableau"), Qt::LeftButton);
    else if (moyen == AltT)
      Touche(Qt::Key_T, Qt::AltModifier);
    else
      Touche(Qt::Key_F2);
    // A shortcut presses the button for a moment before it acts.
    ASSERT_TRUE(QTest::qWaitFor([&] { return table->isActiveWindow(); }, 2000));

    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_TRUE(table->isWindow());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_LT(table->minimumSize().width(), table->maximumSize().width());
    EXPECT_LT(table->minimumSize().height(), table->maximumSize().height());
    EXPECT_TRUE(fprinc.isVisible());
    EXPECT_EQ(table->windowTitle(), "Conjugaison : aimer");
    EXPECT_EQ(LibelleDe(fprinc, "LabelVerbe"), "aimer");
    EXPECT_EQ(LibelleDe(fprinc, "LabelEntete"), "Auxiliaire : avoir. Se conjugue comme aimer.");
    EXPECT_EQ(Surlignee(fprinc), "j'aime");
    EXPECT_TRUE(Cases(fprinc).contains("nous aurions été aimés"));
  }
}

TEST_F(FenetreTableau, SuitLeTexteEtLaCaseQuandLeLibelleAttend) {
  OuvreTable();
  RevientALaFenetre();
  Remplace(QStringLiteral("finir"));
  EXPECT_EQ(Verbe(), "finir");
  EXPECT_EQ(Table()->windowTitle(), "Conjugaison : finir");
  EXPECT_EQ(Forme(), "je finis");
  EXPECT_EQ(Surlignee(), "je finis");

  // An empty or blank text leaves the table as it is, as it leaves the form.
  for (const char* blanc : {"", "   "}) {
    Remplace(QString::fromLatin1(blanc));
    EXPECT_EQ(Verbe(), "finir") << '"' << blanc << '"';
    EXPECT_EQ(Surlignee(), "je finis");
  }
  Remplace(QStringLiteral("finir"));

  // The box changes the table at once; the form waits for the next change.
  CliqueCase();
  EXPECT_EQ(Forme(), "je finis");
  EXPECT_EQ(Surlignee(), "finis");
  EXPECT_TRUE(Cases().contains("finissons"));
  EXPECT_FALSE(Cases().contains("nous finissons"));
  Touche(Qt::Key_Space);
  ASSERT_TRUE(CheckPronom()->isChecked());
  EXPECT_EQ(Surlignee(), "je finis");
  EXPECT_TRUE(Cases().contains("nous finissons"));
}

TEST_F(FenetreTableau, LaSurbrillanceSuitLesListes) {
  OuvreTable();
  RevientALaFenetre();
  struct Choix {
    const char* liste;
    int index;
    // The highlighted cell; nullptr: the cell of the form shown, "": none,
    // for a request that the table has no cell for.
    const char* surlignee;
  };
  // From aimer, je, présent, indicatif, actif; each pick keeps the others.
  const Choix choix[] = {
      {"ComboT", 5, nullptr},  // j'ai aimé
      {"ComboP", 6, nullptr},  // ils ont aimé
      {"ComboM", 2, nullptr},  // subjunctive
      {"ComboV", 2, nullptr},  // passive, far down the grid
      {"ComboM", 4, ""},       // imperative of ils: erreur
      {"ComboP", 5, nullptr},  // imperative of vous
      // The infinitive has one cell, whatever the person: the singular.
      {"ComboM", 5, "avoir été aimé"},
      {"ComboM", 7, ""},       // gérondif
      {"ComboM", 0, ""},       // the blank entry
      {"ComboM", 3, nullptr},  // conditional
      {"ComboT", 0, ""},       // the blank entry
  };
  for (const Choix& c : choix) {
    SCOPED_TRACE(testing::Message() << c.liste << ' ' << c.index);
    Choisit(c.liste, c.index);
    ASSERT_FALSE(Forme().isEmpty());
    EXPECT_EQ(Surlignee(), c.surlignee ? QString::fromUtf8(c.surlignee) : Forme());
  }
  // A new verb: a new grid, the highlight on the same request.
  Choisit("ComboT", 5);
  Choisit("ComboV", 1);
  Remplace(QStringLiteral("venir"));
  EXPECT_EQ(Forme(), "vous seriez venus");
  EXPECT_EQ(Surlignee(), Forme());
}

TEST_F(FenetreTableau, UnePhraseAuLieuDesFormesAbsentes) {
  OuvreTable();
  RevientALaFenetre();
  struct Cas {
    const char* verbe;
    const char* phrase;  // nullptr: the one line for a verb without a class
  };
  const Cas cas[] = {
      {"aimerr", nullptr},
      {"aller", "Un verbe conjugué avec « être » n'a pas de voix passive."},
      {"se laver", "Un verbe pronominal n'a pas de voix passive."},
  };
  Choisit("ComboV", 2);
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.verbe);
    const QString verbe = QString::fromUtf8(c.verbe);
    Remplace(verbe);
    EXPECT_EQ(Surlignee(), QString());
    const QTableWidget* grille = GrilleDe(fprinc_);
    if (c.phrase == nullptr) {
      EXPECT_EQ(Entete(), Texte(MessageInconnu(verbe.toStdString())));
      EXPECT_FALSE(grille->isVisible());
      EXPECT_FALSE(Table()->findChild<QLabel*>(QStringLiteral("LabelVerbe"))->isVisible());
    } else {
      EXPECT_TRUE(grille->isVisible());
      EXPECT_FALSE(grille->findItems(QString::fromUtf8(c.phrase), Qt::MatchExactly).isEmpty());
    }
  }
  // The voice that has forms comes back with the grid.
  Remplace(QStringLiteral("aimer"));
  EXPECT_TRUE(GrilleDe(fprinc_)->isVisible());
  EXPECT_EQ(Surlignee(), "je suis aimé");
}

TEST_F(FenetreTableau, CopieEnTexteEtEnregistreEnHtml) {
  QClipboard* pressePapiers = QGuiApplication::clipboard();
  OuvreTable();
  // Ctrl+C in the grid copies the whole table, not the grid's current cell.
  ASSERT_EQ(QApplication::focusWidget(), GrilleDe(fprinc_));
  Touche(Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(pressePapiers->text(), Texte(TableauTexte(Conjugue("aimer", true))));

  RevientALaFenetre();
  CliqueCase();
  Table()->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(Table()));
  pressePapiers->clear();
  QTest::mouseClick(Table()->findChild<QPushButton*>(QStringLiteral("BoutonCopier")),
                    Qt::LeftButton);
  EXPECT_EQ(pressePapiers->text(), Texte(TableauTexte(Conjugue("aimer", false))));

  // The page holds the table as shown, and parses as XML.
  const QString chemin = Temporaire("tableau_") + QStringLiteral(".html");
  ASSERT_TRUE(Table()->Enregistre(chemin));
  QFile fichier(chemin);
  ASSERT_TRUE(fichier.open(QIODevice::ReadOnly));
  const QByteArray page = fichier.readAll();
  EXPECT_EQ(page.toStdString(), PageHtml(Conjugue("aimer", false)));
  QXmlStreamReader lecteur(page);
  QStringList titres;
  while (!lecteur.atEnd())
    if (lecteur.readNext() == QXmlStreamReader::StartElement && lecteur.name() == u"h1")
      titres << lecteur.readElementText();
  EXPECT_FALSE(lecteur.hasError()) << lecteur.errorString().toStdString();
  EXPECT_EQ(titres, QStringList{"aimer"});
  fichier.close();
  QFile::remove(chemin);

  // Ctrl+S asks for the name; the suffix comes by itself.
  const QString sansSuffixe = Temporaire("enregistre_");
  QStringList filtres;
  auto dialogue = QuandModal([&](QWidget* modale) {
    auto* choix = qobject_cast<QFileDialog*>(modale);
    ASSERT_NE(choix, nullptr);
    filtres = choix->nameFilters();
    choix->selectFile(sansSuffixe);
    static_cast<QDialog*>(choix)->accept();  // QFileDialog's own, through QDialog's public one
  });
  Touche(Qt::Key_S, Qt::ControlModifier);
  EXPECT_EQ(filtres, QStringList{"Pages HTML (*.html)"});
  EXPECT_TRUE(QFile::exists(sansSuffixe + ".html"));
  QFile::remove(sansSuffixe + ".html");

  // A write that fails says so, in French, naming the file.
  const QString impossible = Temporaire("absent_") + QStringLiteral("/tableau.html");
  QString erreur;
  EXPECT_FALSE(Table()->Enregistre(impossible, &erreur));
  EXPECT_FALSE(erreur.isEmpty());
  QString message;
  auto avertissement = QuandModal([&](QWidget* modale) {
    auto* boite = qobject_cast<QMessageBox*>(modale);
    ASSERT_NE(boite, nullptr);
    message = boite->text();
    boite->accept();
  });
  EXPECT_FALSE(Table()->EnregistreOuSignale(impossible));
  EXPECT_TRUE(message.contains("n'a pas pu être enregistré")) << message.toStdString();
  EXPECT_TRUE(message.contains(impossible)) << message.toStdString();
}

TEST_F(FenetreTableau, EchapFermeLaTableSeuleEtLaFenetreLesDeux) {
  OuvreTable();
  const QPoint place = Table()->pos();
  Touche(Qt::Key_Escape);
  EXPECT_FALSE(Table()->isVisible());
  EXPECT_TRUE(fprinc_.isVisible());

  // Hidden, it catches up at the next opening, where it was.
  RevientALaFenetre();
  Remplace(QStringLiteral("venir"));
  EXPECT_EQ(Forme(), "je viens");
  OuvreTable();
  EXPECT_EQ(Verbe(), "venir");
  EXPECT_EQ(Surlignee(), "je viens");
  EXPECT_EQ(Table()->pos(), place);

  RevientALaFenetre();
  Touche(Qt::Key_Escape);
  EXPECT_FALSE(fprinc_.isVisible());
  EXPECT_FALSE(Table()->isVisible());
}

}  // namespace
}  // namespace morvello
