// SPDX-License-Identifier: MIT
// The table window, opened and fed from the main window with keys and
// clicks: what it shows, its highlight, copying, saving and closing.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QAccessible>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QMimeData>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStandardPaths>
#include <QStyleOptionViewItem>
#include <QTableWidget>
#include <QTimer>
#include <QXmlStreamReader>
#include <functional>
#include <memory>

#include "engine/tableau.h"
#include "pilotage.h"
#include "rendu/echappe.h"
#include "rendu/rendu.h"
#include "tournures/tournures.h"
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

  // F2 from the edit box; the table comes up, the keyboard stays here.
  void OuvreTable() {
    EditV()->setFocus();
    Touche(Qt::Key_F2);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Table()->isVisible(); }));
    ASSERT_EQ(QApplication::activeWindow(), &fprinc_);
  }
  // The user clicks on the table window.
  void ActiveTable() {
    Table()->activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == Table(); }));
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
    ASSERT_TRUE(QTest::qWaitFor([&] { return table->isVisible(); }, 2000));
    QTest::qWait(50);

    // The keyboard stays where it was, and typing goes on in the main window.
    EXPECT_EQ(QApplication::activeWindow(), &fprinc);
    const char* const focus[] = {"EditV", "ComboT", "BoutonTableau", "EditV"};
    EXPECT_EQ(QApplication::focusWidget()->objectName(), focus[moyen]);
    EXPECT_FALSE(table->geometry().intersects(fprinc.frameGeometry()));
    EXPECT_TRUE(fprinc.screen()->availableGeometry().contains(table->frameGeometry()));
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
    if (moyen == F2) {
      for (int i = 0; i < 5; ++i) Touche(Qt::Key_Backspace);
      Tape(QStringLiteral("finir"));
      EXPECT_EQ(LibelleDe(fprinc, "LabelVerbe"), "finir");
      EXPECT_EQ(Surlignee(fprinc), "je finis");
    }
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
  // From the keyboard too; a click leaves the keyboard where it was.
  EXPECT_TRUE(EditV()->hasFocus());
  for (int i = 0; i < 5; ++i) Touche(Qt::Key_Tab);
  ASSERT_TRUE(CheckPronom()->hasFocus());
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
    const QTableWidget* grille = GrilleDe(fprinc_);
    if (c.phrase == nullptr) {
      // The last table stays, greyed, while the verb has no class.
      EXPECT_EQ(Entete(), Texte(MessageInconnu(verbe.toStdString())));
      EXPECT_TRUE(grille->isVisible());
      EXPECT_FALSE(grille->isEnabled());
      EXPECT_EQ(Verbe(), "aimer");
      EXPECT_FALSE(Table()->findChild<QLabel*>(QStringLiteral("LabelVerbe"))->isEnabled());
    } else {
      EXPECT_EQ(Surlignee(), QString());
      EXPECT_TRUE(grille->isEnabled());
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
  ActiveTable();
  const auto etat = [&] { return LibelleDe(fprinc_, "LabelEtat"); };
  EXPECT_EQ(etat(), QString());
  // Ctrl+C in the grid copies the whole table, not the grid's current cell,
  // and says so in the window.
  ASSERT_EQ(QApplication::focusWidget(), GrilleDe(fprinc_));
  Touche(Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(pressePapiers->text(), Texte(TableauTexte(Conjugue("aimer", true))));
  EXPECT_EQ(etat(), "Tableau copié.");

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

  // Ctrl+S asks for the name, in French, in the documents folder, the
  // verb's name offered; the suffix comes by itself.
  const QString sansSuffixe = Temporaire("enregistre_");
  QStringList filtres;
  QStringList propose;
  QString bouton;
  auto dialogue = QuandModal([&](QWidget* modale) {
    auto* choix = qobject_cast<QFileDialog*>(modale);
    ASSERT_NE(choix, nullptr);
    filtres = choix->nameFilters();
    propose = choix->selectedFiles();
    bouton = choix->labelText(QFileDialog::Reject);
    choix->selectFile(sansSuffixe);
    static_cast<QDialog*>(choix)->accept();  // QFileDialog's own, through QDialog's public one
  });
  Touche(Qt::Key_S, Qt::ControlModifier);
  EXPECT_EQ(filtres, QStringList{"Pages HTML (*.html)"});
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  const QString dossier = QDir(documents).exists() ? documents : QDir::homePath();
  EXPECT_EQ(propose, QStringList{QDir(dossier).filePath("aimer.html")});
  EXPECT_EQ(bouton, "Annuler");
  EXPECT_TRUE(QFile::exists(sansSuffixe + ".html"));
  EXPECT_TRUE(etat().startsWith("Enregistré dans « ")) << etat().toStdString();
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
  EXPECT_TRUE(message.contains("n'existe pas")) << message.toStdString();
  EXPECT_FALSE(message.contains("No such")) << message.toStdString();
}

// Ctrl+C copies what is selected, Ctrl+A selects the whole grid, and the
// button and Ctrl+Shift+C copy the table; an HTML table goes beside the
// text, for a word processor.
TEST_F(FenetreTableau, CopieLaSelectionOuLeTableauAvecSonHtml) {
  QClipboard* pressePapiers = QGuiApplication::clipboard();
  OuvreTable();
  ActiveTable();
  QTableWidget* grille = GrilleDe(fprinc_);
  const auto cellule = [&](const char* texte) {
    const QList<QTableWidgetItem*> items =
        grille->findItems(QString::fromUtf8(texte), Qt::MatchExactly);
    EXPECT_FALSE(items.isEmpty()) << texte;
    return items.isEmpty() ? nullptr : items.constFirst();
  };
  const QString tableau = Texte(TableauTexte(Conjugue("aimer", true)));
  // Two forms of a row and one below: a tab between, a line apart.
  grille->clearSelection();
  for (const char* forme : {"j'aime", "j'ai aimé", "tu aimes"}) cellule(forme)->setSelected(true);
  Touche(Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(pressePapiers->text(), "j'aime\tj'ai aimé\ntu aimes");
  EXPECT_EQ(pressePapiers->mimeData()->html(),
            "<table><tr><td>j'aime</td><td>j'ai aimé</td></tr><tr><td>tu aimes</td></tr></table>");
  EXPECT_EQ(LibelleDe(fprinc_, "LabelEtat"), "3 formes copiées.");
  // Ctrl+Shift+C: the table, whatever is selected.
  Touche(Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(pressePapiers->text(), tableau);
  const QString html = pressePapiers->mimeData()->html();
  EXPECT_TRUE(html.contains("<h1>aimer</h1>")) << html.toStdString();
  EXPECT_TRUE(html.contains("nous aurions été aimés")) << html.toStdString();
  // Ctrl+A from a box above the grid: every form, which is the table.
  Table()->findChild<QCheckBox*>(QStringLiteral("CaseFeminin"))->setFocus();
  pressePapiers->clear();
  Touche(Qt::Key_A, Qt::ControlModifier);
  EXPECT_EQ(QApplication::focusWidget(), grille);
  EXPECT_EQ(grille->selectedItems().size(), Cases().size());
  Touche(Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(pressePapiers->text(), tableau);
  EXPECT_TRUE(pressePapiers->mimeData()->hasHtml());
  EXPECT_TRUE(Table()
                  ->findChild<QPushButton*>(QStringLiteral("BoutonCopier"))
                  ->toolTip()
                  .contains("Ctrl+Maj+C"));
}

// While a verb is being typed the last table stays, greyed, and a new verb
// opens where the table had been scrolled to.
TEST_F(FenetreTableau, LeDernierTableauResteGriseEtALaMemePlace) {
  OuvreTable();
  QTableWidget* grille = GrilleDe(fprinc_);
  QScrollBar* barre = grille->verticalScrollBar();
  ASSERT_GT(barre->maximum(), 0);
  barre->setValue(barre->maximum() / 4);
  const int defilement = barre->value();
  Remplace(QString());
  for (const char* partiel : {"s", "s'", "s'a", "s'as"}) {
    SCOPED_TRACE(partiel);
    Tape(QString::fromUtf8(partiel).right(1));
    EXPECT_EQ(Verbe(), "aimer");
    EXPECT_FALSE(grille->isEnabled());
    EXPECT_TRUE(grille->isVisible());
    EXPECT_EQ(barre->value(), defilement);
    EXPECT_EQ(Entete(), Texte(MessageInconnu(EditV()->text().toStdString())));
  }
  Tape(QStringLiteral("seoir"));
  EXPECT_EQ(Verbe(), "s'asseoir");
  EXPECT_TRUE(grille->isEnabled());
  EXPECT_EQ(barre->value(), defilement);
  // A new request brings its cell into view again.
  Choisit("ComboM", 2);
  EXPECT_EQ(Surlignee(), Forme());
}

// Saved and printed tables say their tournure in their visible title and
// their file name; Ctrl+P asks Qt's print dialog; the boxes, the folder and
// the place of the window come back at the next start.
TEST_F(FenetreTableau, ImprimeEnregistreEtSeSouvient) {
  OuvreTable();
  ActiveTable();
  EXPECT_EQ(Table()->NomDeFichier(), "aimer.html");
  Table()->findChild<QCheckBox*>(QStringLiteral("CaseNegation"))->setChecked(true);
  const std::string nom = NomTournure(Tournure{.negation = true});
  EXPECT_EQ(Table()->NomDeFichier(), "aimer (forme " + Texte(nom) + ").html");
  const QString chemin = Temporaire("negation_") + QStringLiteral(".html");
  ASSERT_TRUE(Table()->Enregistre(chemin));
  QFile page(chemin);
  ASSERT_TRUE(page.open(QIODevice::ReadOnly));
  EXPECT_TRUE(page.readAll().contains(("<h1>aimer — forme " + nom + "</h1>").c_str()));
  QFile::remove(chemin);

  // To a PDF file, as the print dialog offers it.
  QPrinter imprimante;
  imprimante.setOutputFormat(QPrinter::PdfFormat);
  const QString pdf = Temporaire("tableau_") + QStringLiteral(".pdf");
  imprimante.setOutputFileName(pdf);
  Table()->Imprime(imprimante);
  QFile fichier(pdf);
  ASSERT_TRUE(fichier.open(QIODevice::ReadOnly));
  EXPECT_TRUE(fichier.read(4) == "%PDF");
  QFile::remove(pdf);
  QString titre;
  auto dialogue = QuandModal([&](QWidget* modale) {
    titre = modale->windowTitle();
    static_cast<QDialog*>(modale)->reject();
  });
  Touche(Qt::Key_P, Qt::ControlModifier);
  EXPECT_EQ(titre, "Imprimer le tableau");

  Table()->move(Table()->pos() + QPoint(7, 5));
  const QPoint place = Table()->pos();
  fprinc_.close();
  TFPrinc suivante;
  Ouvre(suivante);
  suivante.findChild<QLineEdit*>(QStringLiteral("EditV"))->setFocus();
  Touche(Qt::Key_F2);
  auto* table = TableDe(suivante);
  ASSERT_TRUE(QTest::qWaitFor([&] { return table->isVisible(); }));
  EXPECT_TRUE(table->findChild<QCheckBox*>(QStringLiteral("CaseNegation"))->isChecked());
  EXPECT_EQ(table->pos(), place);
}

// The three boxes above the grid put the table in a tournure, stay checked
// from verb to verb, and copying and saving follow them; the main window's
// form stays the engine's.
TEST_F(FenetreTableau, TournuresParLesCasesACocher) {
  OuvreTable();
  const auto caseDe = [&](const char* nom) {
    return Table()->findChild<QCheckBox*>(QString::fromLatin1(nom));
  };
  ASSERT_NE(caseDe("CaseNegation"), nullptr);
  QTest::mouseClick(caseDe("CaseNegation"), Qt::LeftButton);
  EXPECT_TRUE(Cases().contains("je n'aime pas"));
  EXPECT_EQ(Surlignee(), "je n'aime pas");
  EXPECT_EQ(Forme(), "j'aime");
  QTest::mouseClick(caseDe("CaseFeminin"), Qt::LeftButton);
  RevientALaFenetre();
  Remplace(QStringLiteral("aller"));
  EXPECT_TRUE(caseDe("CaseNegation")->isChecked());
  EXPECT_TRUE(Cases().contains("elle n'est pas allée"));
  EXPECT_TRUE(Cases().contains("nous ne sommes pas allées"));
  EXPECT_EQ(Table()->windowTitle(), "Conjugaison : aller — forme négative, féminin");
  EXPECT_TRUE(Entete().endsWith("Forme négative, féminin.")) << Entete().toStdString();

  const Tournure t{.negation = true, .feminin = true};
  Table()->Copie();
  std::string texte = TableauTexte(ConjugueTourne(VerbeClasse("aller"), true, t));
  NommeTournureTexte(texte, t);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), Texte(texte));
  const QString chemin = Temporaire("tournure_") + QStringLiteral(".html");
  ASSERT_TRUE(Table()->Enregistre(chemin));
  QFile fichier(chemin);
  ASSERT_TRUE(fichier.open(QIODevice::ReadOnly));
  const std::string page = fichier.readAll().toStdString();
  EXPECT_NE(page.find("<title>Conjugaison : aller — forme négative, féminin</title>"),
            std::string::npos);
  EXPECT_NE(page.find(EchappeHtml("elle n'est pas allée")), std::string::npos);
  fichier.close();
  QFile::remove(chemin);

  // The question: the subjunctive has no cell, shown as a dash.
  QTest::mouseClick(caseDe("CaseInterrogation"), Qt::LeftButton);
  EXPECT_TRUE(Cases().contains("n'est-elle pas allée\u00a0?"));
  EXPECT_TRUE(Cases().contains(QString::fromStdString(std::string(Tiret))));
  // All three off: the plain table again.
  for (const char* nom : {"CaseNegation", "CaseInterrogation", "CaseFeminin"}) {
    QTest::mouseClick(caseDe(nom), Qt::LeftButton);
  }
  EXPECT_EQ(Table()->windowTitle(), "Conjugaison : aller");
  EXPECT_TRUE(Cases().contains("il est allé"));
}

// A click on a form shows it in the main window: its person, tense, mood
// and voice in the lists, the cell highlighted; Enter on a cell reached
// with the arrows does the same, and Ctrl+C in the grid copies that form.
// A click on a heading changes nothing.
TEST_F(FenetreTableau, UnClicSurUneFormeLaMontreDansLaFenetre) {
  OuvreTable();
  ActiveTable();
  QTableWidget* grille = GrilleDe(fprinc_);
  // The first cell of `texte` row by row, as the eye reads the table.
  const auto clique = [&](const QString& texte, bool forme) {
    QTableWidgetItem* item = nullptr;
    for (int l = 0; l < grille->rowCount() && item == nullptr; ++l)
      for (int c = 0; c < grille->columnCount() && item == nullptr; ++c)
        if (grille->item(l, c) != nullptr && grille->item(l, c)->text() == texte)
          item = grille->item(l, c);
    ASSERT_NE(item, nullptr) << texte.toStdString();
    ASSERT_EQ(static_cast<bool>(item->flags() & Qt::ItemIsSelectable), forme);
    grille->scrollToItem(item);
    QTest::mouseClick(grille->viewport(), Qt::LeftButton, {},
                      grille->visualItemRect(item).center());
  };
  struct Cas {
    const char* forme;
    int personne, temps, mode, voix;
  };
  const Cas cas[] = {
      {"nous aimions", 4, 3, 1, 1},
      {"avoir aimé", 1, 5, 5, 1},
      {"aimez", 5, 1, 4, 1},
      {"ils furent aimés", 6, 4, 1, 2},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.forme);
    clique(QString::fromUtf8(c.forme), true);
    EXPECT_EQ(Liste("ComboP")->currentIndex(), c.personne);
    EXPECT_EQ(Liste("ComboT")->currentIndex(), c.temps);
    EXPECT_EQ(Liste("ComboM")->currentIndex(), c.mode);
    EXPECT_EQ(Liste("ComboV")->currentIndex(), c.voix);
    EXPECT_EQ(Forme(), QString::fromUtf8(c.forme));
    EXPECT_EQ(Surlignee(), Forme());
  }
  // Ctrl+C copies the form clicked, and says so.
  ASSERT_EQ(QApplication::focusWidget(), grille);
  Touche(Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), "ils furent aimés");
  EXPECT_EQ(LibelleDe(fprinc_, "LabelEtat").toStdString(), "Forme copiée : « ils furent aimés ».");

  Touche(Qt::Key_Up);
  Touche(Qt::Key_Return);
  EXPECT_EQ(Forme(), "vous fûtes aimés");
  EXPECT_EQ(Surlignee(), Forme());

  clique(QStringLiteral("Imparfait"), false);
  EXPECT_EQ(Forme(), "vous fûtes aimés");
  // A change in the main window moves the highlight and clears the
  // selection: Ctrl+C copies the table again.
  RevientALaFenetre();
  Choisit("ComboP", 1);
  EXPECT_EQ(Surlignee(), "je fus aimé");
  EXPECT_TRUE(grille->selectedItems().isEmpty());
}

// Through a screen reader: every control named, the grid by its verb, each
// form with where it stands, headings as such, and no empty cell that the
// keyboard can reach.
TEST_F(FenetreTableau, UnLecteurDEcranParcourtLaTable) {
  OuvreTable();
  EXPECT_EQ(ControlesSansNom(*Table()), QStringList());
  QTableWidget* grille = GrilleDe(fprinc_);
  QAccessibleInterface* table = QAccessible::queryAccessibleInterface(grille);
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->text(QAccessible::Name), "Conjugaison de aimer");
  QAccessibleTableInterface* cellules = table->tableInterface();
  ASSERT_NE(cellules, nullptr);
  int vides = 0;
  for (int l = 0; l < grille->rowCount(); ++l) {
    for (int c = 0; c < grille->columnCount(); ++c) {
      QAccessibleInterface* cellule = cellules->cellAt(l, c);
      if (cellule == nullptr) continue;
      const QString texte = cellule->text(QAccessible::Name);
      if (texte.isEmpty()) {
        ++vides;
        EXPECT_FALSE(cellule->state().focusable) << l << ' ' << c;
      }
      if (texte == "nous aimions" && c == 2) {
        EXPECT_EQ(cellule->text(QAccessible::Description), "indicatif imparfait, nous");
      }
      if (texte == "Imparfait") {
        EXPECT_EQ(cellule->role(), QAccessible::ColumnHeader);
      }
    }
  }
  EXPECT_GT(vides, 0);
  // The arrows pass the empty cells by: from the last person of a band to
  // the next band's heading.
  ActiveTable();
  QTest::mouseClick(
      grille->viewport(), Qt::LeftButton, {},
      grille->visualItemRect(grille->findItems("ils aiment", Qt::MatchExactly).constFirst())
          .center());
  Touche(Qt::Key_Down);
  EXPECT_FALSE(grille->currentItem()->text().isEmpty());
}

// Every form fits its column in bold, as the highlight draws it: the
// widest of a column among them, in a reflexive table.
TEST_F(FenetreTableau, LaCaseSurligneeNestJamaisCoupee) {
  OuvreTable();
  Remplace(QStringLiteral("se ressouvenir"));
  Choisit("ComboP", 6);
  Choisit("ComboM", 3);
  Choisit("ComboT", 5);
  ASSERT_EQ(Forme(), "ils se seraient ressouvenus");
  EXPECT_EQ(Surlignee(), Forme());
  const QTableWidget* grille = GrilleDe(fprinc_);
  for (int l = 0; l < grille->rowCount(); ++l) {
    for (int c = 0; c < grille->columnCount(); ++c) {
      const QTableWidgetItem* item = grille->item(l, c);
      if (item == nullptr || !(item->flags() & Qt::ItemIsSelectable)) continue;
      QFont gras = item->font();
      gras.setBold(true);
      EXPECT_LE(QFontMetrics(gras).horizontalAdvance(item->text()), grille->columnWidth(c))
          << item->text().toStdString();
      // What the view itself asks for the highlighted cell.
      if (item->data(TFTableau::RoleSurligne).toBool()) {
        QStyleOptionViewItem option;
        option.initFrom(grille);
        EXPECT_LE(grille->itemDelegate()->sizeHint(option, grille->indexFromItem(item)).width(),
                  grille->columnWidth(c));
      }
    }
  }
  // Where the screen has room for it, no horizontal scroll bar.
  const int besoin = Table()->LargeurGrille(Conjugue("se ressouvenir", true));
  if (Table()->screen()->availableGeometry().width() >= besoin + 40) {
    EXPECT_LE(besoin, grille->width());
  }
  EXPECT_EQ(grille->horizontalScrollBar()->isVisible(), grille->width() < besoin);
}

// Widened, the window's width goes to the columns.
TEST_F(FenetreTableau, LaGrilleOccupeLaLargeurDeLaFenetre) {
  OuvreTable();
  Table()->resize(Table()->width() + 300, Table()->height());
  QTest::qWait(20);
  const QTableWidget* grille = GrilleDe(fprinc_);
  int somme = 0;
  for (int c = 0; c < grille->columnCount(); ++c) somme += grille->columnWidth(c);
  EXPECT_EQ(somme, grille->viewport()->width());
  EXPECT_FALSE(grille->horizontalScrollBar()->isVisible());
}

TEST_F(FenetreTableau, EchapFermeLaTableSeuleEtLaFenetreLesDeux) {
  OuvreTable();
  ActiveTable();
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
