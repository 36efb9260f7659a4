// SPDX-License-Identifier: MIT
// The main window, driven as a user drives it (keys, clicks, list picks), and
// the program started as a user starts it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTest>
#include <string>
#include <string_view>

#include "engine/flechir.h"
#include "pilotage.h"
#include "window/UPrinc.h"

namespace morvello {
namespace {

TEST_F(Fenetre, ADemarrageMontreJaimeEtLesListesDuMoteur) {
  EXPECT_EQ(Forme(), "j'aime");
  EXPECT_EQ(EditV()->text(), "aimer");
  EXPECT_TRUE(EditV()->hasFocus());
  EXPECT_TRUE(CheckPronom()->isChecked());

  struct Table {
    const char* nom;
    std::span<const std::string_view> table;
  };
  const Table listes[] = {
      {"ComboP", Personnes}, {"ComboT", Temps}, {"ComboM", Modes}, {"ComboV", Voix}};
  for (const Table& l : listes) {
    SCOPED_TRACE(l.nom);
    QComboBox* liste = Liste(l.nom);
    ASSERT_EQ(liste->count(), static_cast<int>(l.table.size()));
    for (int i = 0; i < liste->count(); ++i)
      EXPECT_EQ(liste->itemText(i), Texte(l.table[static_cast<std::size_t>(i)]));
    EXPECT_EQ(liste->currentIndex(), 1);
    EXPECT_FALSE(liste->isEditable());
    EXPECT_EQ(liste->view()->sizeHintForRow(0), 13);
  }
  EXPECT_EQ(Liste("ComboP")->maxVisibleItems(), 7);
}

TEST_F(Fenetre, DispositionTextesEtOrdreDeTabulation) {
  EXPECT_EQ(fprinc_.windowTitle(), "Morvello français");
  // Its own icon even without an icon theme or image plugins: a built-in PNG.
  EXPECT_FALSE(fprinc_.windowIcon().pixmap(32, 32).isNull());
  EXPECT_EQ(fprinc_.size(), QSize(503, 166));
  EXPECT_EQ(fprinc_.minimumSize(), fprinc_.maximumSize());
  EXPECT_EQ(fprinc_.pos(), QPoint(274, 182));
  EXPECT_FALSE(fprinc_.windowFlags() &
               (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
  EXPECT_EQ(fprinc_.font().family(), "MS Sans Serif");
  EXPECT_EQ(fprinc_.font().pixelSize(), 11);

  const auto* label = Controle<QLabel>(fprinc_, "LabelForme");
  EXPECT_EQ(label->pos(), QPoint(16, 64));
  EXPECT_EQ(label->font().pixelSize(), 19);
  EXPECT_EQ(label->focusPolicy(), Qt::NoFocus);

  const auto* bouton = Controle<QPushButton>(fprinc_, "BitBtn1");
  EXPECT_EQ(bouton->text(), "&Fermer (Echap)");
  EXPECT_FALSE(bouton->icon().isNull());
  EXPECT_EQ(CheckPronom()->text(), "pronom sujet");
  const auto* tableau = Controle<QPushButton>(fprinc_, "BoutonTableau");
  EXPECT_EQ(tableau->text(), "&Tableau…");

  // In tab order. The check box may grow up to the edge so that a wider
  // fallback font does not cut its caption.
  struct Place {
    const char* nom;
    QRect rect;
    int largeur_max;
  };
  const Place places[] = {
      {"EditV", {16, 24, 73, 19}, 73},       {"ComboP", {96, 24, 57, 21}, 57},
      {"ComboT", {160, 24, 89, 21}, 89},     {"ComboM", {264, 24, 70, 21}, 70},
      {"ComboV", {335, 24, 57, 21}, 57},     {"CheckPronom", {404, 24, 89, 17}, 99},
      {"BitBtn1", {376, 128, 113, 25}, 113}, {"BoutonTableau", {256, 128, 113, 25}, 113},
  };
  for (const Place& p : places) {
    SCOPED_TRACE(p.nom);
    const auto* controle = Controle<QWidget>(fprinc_, p.nom);
    const QRect r = controle->geometry();
    EXPECT_EQ(r.topLeft(), p.rect.topLeft());
    EXPECT_EQ(r.height(), p.rect.height());
    EXPECT_GE(r.width(), p.rect.width());
    EXPECT_LE(r.width(), p.largeur_max);
    EXPECT_EQ(controle->font().pixelSize(), 11);
  }
  for (std::size_t i = 1; i <= std::size(places); ++i) {
    Touche(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), places[i % std::size(places)].nom);
  }

  // No control hides another, the form included at one of its longest. The
  // labels that name the lists for a screen reader are never shown.
  Remplace(QStringLiteral("s'asseoir"));
  Choisit("ComboP", 4);
  Choisit("ComboT", 7);
  Choisit("ComboM", 2);
  ASSERT_EQ(Forme(), "nous nous fussions assis");
  QList<QWidget*> controles;
  for (QWidget* w : fprinc_.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
    if (!w->isWindow() && w->isVisible()) controles << w;
  EXPECT_EQ(controles.size(), 9);
  for (const QWidget* a : controles) {
    EXPECT_TRUE(fprinc_.rect().contains(a->geometry())) << a->objectName().toStdString();
    for (const QWidget* b : controles) {
      if (a == b) continue;
      EXPECT_FALSE(a->geometry().intersects(b->geometry()))
          << a->objectName().toStdString() << " / " << b->objectName().toStdString();
    }
  }
}

// "aimer" is selected at start: the first verb typed replaces it.
TEST_F(Fenetre, LePremierVerbeTapeRemplaceAimer) {
  ASSERT_TRUE(EditV()->hasFocus());
  Tape(QStringLiteral("manger"));
  EXPECT_EQ(EditV()->text(), "manger");
  EXPECT_EQ(Forme(), "je mange");
  // Only at start: further keys add to the text.
  Tape(QStringLiteral("r"));
  EXPECT_EQ(EditV()->text(), "mangerr");
}

// A click on the pronoun box ticks it and leaves the keyboard in the edit
// box: the next letter goes on with the verb.
TEST_F(Fenetre, UnClicSurLaCaseLaisseLeClavierAuVerbe) {
  Remplace(QStringLiteral("fini"));
  CliqueCase();
  EXPECT_FALSE(CheckPronom()->isChecked());
  EXPECT_TRUE(EditV()->hasFocus());
  Tape(QStringLiteral("r"));
  EXPECT_EQ(EditV()->text(), "finir");
  EXPECT_EQ(Forme(), "finis");
}

// The form label says in its tooltip why the answer is no form, in one
// sentence; a form has no tooltip. What is typed is shown as typed, never
// read as markup.
TEST_F(Fenetre, LaBulleDeLaFormeDitPourquoiIlNyEnAPas) {
  struct Cas {
    const char* verbe;
    int personne, temps, mode, voix;
    const char* forme;
    const char* bulle;  // "": none
  };
  const Cas cas[] = {
      {"aimer", 1, 1, 1, 1, "j'aime", ""},
      {"aimer", 1, 1, 4, 1, "erreur", "L'impératif n'a que tu, nous et vous."},
      {"aimer", 2, 2, 4, 1, "?", "L'impératif n'a qu'un présent et un passé."},
      {"aimer", 1, 1, 0, 1, "je ?",
       "La liste des modes est sur sa ligne vide, pour laquelle les règles n'ont pas de forme."},
      {"aimer", 4, 2, 2, 1, "nous erreur",
       "Le subjonctif n'a que le présent, l'imparfait, le passé et le plus-que-parfait."},
      {"aimer", 1, 1, 7, 1, "je ?", "Les règles de Morvello ne donnent pas de gérondif."},
      {"aller", 1, 1, 1, 2, "je ?", "Un verbe conjugué avec « être » n'a pas de voix passive."},
      {"gésir", 1, 4, 1, 1, "je ",
       "Les règles de Morvello ne donnent pas cette forme de « gésir » : le verbe en est "
       "dépourvu."},
      {"aimer", 1, 1, 1, 1, "j'aime", ""},
  };
  QLabel* label = Controle<QLabel>(fprinc_, "LabelForme");
  for (const Cas& c : cas) {
    SCOPED_TRACE(testing::Message() << c.verbe << ' ' << c.personne << c.temps << c.mode << c.voix);
    Choisit("ComboP", c.personne);
    Choisit("ComboT", c.temps);
    Choisit("ComboM", c.mode);
    Choisit("ComboV", c.voix);
    Remplace(QString::fromUtf8(c.verbe));
    ASSERT_EQ(Forme(), QString::fromUtf8(c.forme));
    EXPECT_EQ(Bulle(label), QString::fromUtf8(c.bulle));
  }
}

// A screen reader names every control, the lists by what they choose
// rather than by the entry they show; the form says why it is no form.
TEST_F(Fenetre, UnLecteurDEcranNommeChaqueControle) {
  EXPECT_EQ(ControlesSansNom(fprinc_), QStringList());
  const std::pair<const char*, const char*> noms[] = {
      {"EditV", "Verbe"}, {"ComboP", "Personne"}, {"ComboT", "Temps"},
      {"ComboM", "Mode"}, {"ComboV", "Voix"},     {"CheckPronom", "pronom sujet"},
  };
  for (const auto& [nom, attendu] : noms) {
    QWidget* controle = Controle<QWidget>(fprinc_, nom);
    QAccessibleInterface* i = QAccessible::queryAccessibleInterface(controle);
    ASSERT_NE(i, nullptr) << nom;
    // On Unix Qt gives a list's value as its name, and its accessible name
    // elsewhere.
    EXPECT_EQ(i->role() == QAccessible::ComboBox ? controle->accessibleName()
                                                 : i->text(QAccessible::Name),
              QString::fromUtf8(attendu))
        << nom;
  }
  Choisit("ComboM", 4);
  ASSERT_EQ(Forme(), "erreur");
  EXPECT_EQ(QAccessible::queryAccessibleInterface(Controle<QLabel>(fprinc_, "LabelForme"))
                ->text(QAccessible::Description),
            "L'impératif n'a que tu, nous et vous.");
}

TEST_F(Fenetre, LeTexteTapeEstPasseTelQuelSaufVideOuBlanc) {
  struct Saisie {
    const char* texte;
    const char* attendu;  // nullptr: the label keeps its form
  };
  const Saisie saisies[] = {
      {"", nullptr},    {"   ", nullptr},    {"aimer ", "?"},
      {"   ", nullptr}, {"être", "je suis"}, {"aimer", "j'aime"},
  };
  for (const Saisie& s : saisies) {
    SCOPED_TRACE(s.texte);
    const QString avant = Forme();
    Remplace(QString::fromUtf8(s.texte));
    EXPECT_EQ(Forme(), s.attendu ? QString::fromUtf8(s.attendu) : avant);
  }

  // Control characters count as blanks too; only a paste can bring them.
  QGuiApplication::clipboard()->setText(QStringLiteral("\t\x01 \x7f"));
  EditV()->setFocus();
  Touche(Qt::Key_A, Qt::ControlModifier);
  Touche(Qt::Key_V, Qt::ControlModifier);
  EXPECT_FALSE(EditV()->text().isEmpty());
  EXPECT_EQ(Forme(), "j'aime");
}

TEST_F(Fenetre, TaperFinirLettreParLettre) {
  Remplace(QString());
  const char* const debuts[] = {"f", "fi", "fin", "fini"};
  for (const char* debut : debuts) {
    Tape(QString(QLatin1Char(debut[std::string_view(debut).size() - 1])));
    EXPECT_EQ(EditV()->text(), debut);
    EXPECT_EQ(Forme(), "?") << debut;
  }
  Touche(Qt::Key_R);
  EXPECT_NE(Forme(), "?");
  EXPECT_EQ(Forme(), Texte(Flechir("finir", 1, 1, 1, 1, true)));
}

TEST_F(Fenetre, ChoixDansLesListes) {
  Choisit("ComboM", 0);
  EXPECT_EQ(Forme(), "je ?");
  Choisit("ComboM", 4);
  EXPECT_EQ(Forme(), "erreur");
  Choisit("ComboP", 4);
  EXPECT_EQ(Forme(), "aimons");
  Choisit("ComboM", 1);
  EXPECT_EQ(Forme(), "nous aimons");

  // Through the open list: F4 opens it, the arrows move, Return picks.
  QComboBox* temps = Liste("ComboT");
  temps->setFocus();
  Touche(Qt::Key_F4);
  ASSERT_TRUE(temps->view()->isVisible());
  for (int i = 0; i < 4; ++i) Touche(Qt::Key_Down);
  Touche(Qt::Key_Return);
  EXPECT_FALSE(temps->view()->isVisible());
  EXPECT_EQ(temps->currentText(), "passé [composé]");
  EXPECT_EQ(Forme(), "nous avons aimé");
}

TEST_F(Fenetre, UnChoixFaitParLeCodeNeRecalculePas) {
  Liste("ComboM")->setCurrentIndex(4);
  EXPECT_EQ(Forme(), "j'aime");
  // The next pick reads the list as it stands: imperative, tu.
  Choisit("ComboP", 2);
  EXPECT_EQ(Forme(), "aime");
}

TEST_F(Fenetre, LaCaseSeuleNeChangeRienJusquauChangementSuivant) {
  CliqueCase();
  ASSERT_FALSE(CheckPronom()->isChecked());
  EXPECT_EQ(Forme(), "j'aime");
  Choisit("ComboP", 2);
  EXPECT_EQ(Forme(), "aimes");
  Choisit("ComboP", 1);
  EXPECT_EQ(Forme(), "aime");

  CliqueCase();
  EXPECT_EQ(Forme(), "aime");
  EditV()->setFocus();
  Touche(Qt::Key_Backspace);
  Touche(Qt::Key_R);
  EXPECT_EQ(Forme(), "j'aime");
}

TEST_F(Fenetre, ChaqueActivationRecalcule) {
  CliqueCase();
  EXPECT_EQ(Forme(), "j'aime");
  QWidget autre;
  autre.show();
  autre.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&autre));
  EXPECT_EQ(Forme(), "j'aime");
  fprinc_.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&fprinc_));
  EXPECT_EQ(Forme(), "aime");
}

// Each label of each list shows whole in the closed list's text area, in the
// font the lists get from the fonts installed.
TEST_F(Fenetre, ChaqueLibelleTientEnEntierDansSaListe) {
  for (const char* nom : {"ComboP", "ComboT", "ComboM", "ComboV"}) {
    QComboBox* liste = Liste(nom);
    SCOPED_TRACE(testing::Message()
                 << nom << " en " << QFontInfo(liste->font()).family().toStdString());
    for (int i = 0; i < liste->count(); ++i) {
      QStyleOptionComboBox option;
      option.initFrom(liste);
      option.currentText = liste->itemText(i);
      const QRect texte = liste->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                         QStyle::SC_ComboBoxEditField, liste);
      // The style draws the label one pixel in from each side.
      EXPECT_LE(liste->fontMetrics().horizontalAdvance(option.currentText), texte.width() - 2)
          << option.currentText.toStdString();
    }
  }
}

// Alt with a letter that is no access key leaves the text as it was.
TEST_F(Fenetre, AltEtUneLettreNeTapentRien) {
  EditV()->setFocus();
  Touche(Qt::Key_A, Qt::ControlModifier);
  for (const Qt::Key touche : {Qt::Key_P, Qt::Key_Z, Qt::Key_1, Qt::Key_Space})
    Touche(touche, Qt::AltModifier);
  EXPECT_EQ(EditV()->text(), "aimer");
  EXPECT_EQ(Forme(), "j'aime");
  // Typing without Alt replaces the selection as before.
  Touche(Qt::Key_P);
  EXPECT_EQ(EditV()->text(), "p");
}

// An open list or menu is no control: Escape closes it alone, the next
// Escape the window.
TEST(FenetreFermeture, EchapSurUneListeOuverteNeFermeQueLaListe) {
  for (const bool menu : {false, true}) {
    SCOPED_TRACE(menu ? "menu" : "liste");
    TFPrinc fprinc;
    Ouvre(fprinc);
    auto* controle = Controle<QWidget>(fprinc, menu ? "EditV" : "ComboT");
    controle->setFocus();
    if (menu)
      QTest::mouseClick(fprinc.windowHandle(), Qt::RightButton, Qt::NoModifier,
                        controle->geometry().center());
    else
      Touche(Qt::Key_Down, Qt::AltModifier);
    ASSERT_NE(QApplication::activePopupWidget(), nullptr);
    Touche(Qt::Key_Escape);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_TRUE(fprinc.isVisible());
    EXPECT_EQ(Controle<QComboBox>(fprinc, "ComboT")->currentIndex(), 1);
    Touche(Qt::Key_Escape);
    EXPECT_FALSE(fprinc.isVisible());
  }
}

TEST(FenetreFermeture, EchapFermeQuelQueSoitLeControle) {
  enum Ouvert { Rien, Liste, Menu };
  struct Echap {
    const char* controle;
    Ouvert ouvert;
    Qt::KeyboardModifiers modificateurs;
  };
  const Echap cas[] = {
      {"EditV", Rien, Qt::NoModifier},      {"ComboP", Rien, Qt::NoModifier},
      {"ComboT", Rien, Qt::NoModifier},     {"ComboM", Rien, Qt::NoModifier},
      {"ComboV", Rien, Qt::NoModifier},     {"CheckPronom", Rien, Qt::NoModifier},
      {"BitBtn1", Rien, Qt::NoModifier},    {"BoutonTableau", Rien, Qt::NoModifier},
      {"ComboM", Liste, Qt::NoModifier},    {"EditV", Menu, Qt::NoModifier},
      {"EditV", Rien, Qt::ShiftModifier},   {"ComboV", Rien, Qt::ControlModifier},
      {"ComboP", Liste, Qt::ShiftModifier},
  };
  for (const Echap& c : cas) {
    SCOPED_TRACE(testing::Message() << c.controle << " ouvert " << c.ouvert << " modificateurs "
                                    << c.modificateurs.toInt());
    TFPrinc fprinc;
    Ouvre(fprinc);
    auto* controle = Controle<QWidget>(fprinc, c.controle);
    controle->setFocus();
    if (c.ouvert == Liste) Touche(Qt::Key_F4);
    // Through the window, which turns a right click into a context menu.
    if (c.ouvert == Menu)
      QTest::mouseClick(fprinc.windowHandle(), Qt::RightButton, Qt::NoModifier,
                        controle->geometry().center());
    ASSERT_EQ(QApplication::activePopupWidget() != nullptr, c.ouvert != Rien);
    // The first Escape closes what is open, the next the window.
    if (c.ouvert != Rien) Touche(Qt::Key_Escape, c.modificateurs);
    EXPECT_TRUE(fprinc.isVisible());
    Touche(Qt::Key_Escape, c.modificateurs);
    EXPECT_FALSE(fprinc.isVisible());
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
  }
}

TEST(FenetreFermeture, LeBoutonFermerParClicOuAltF) {
  for (const bool clavier : {false, true}) {
    SCOPED_TRACE(clavier ? "Alt+F" : "clic");
    TFPrinc fprinc;
    Ouvre(fprinc);
    if (clavier)
      Touche(Qt::Key_F, Qt::AltModifier);
    else
      QTest::mouseClick(Controle<QPushButton>(fprinc, "BitBtn1"), Qt::LeftButton);
    // A shortcut presses the button for a moment before it acts.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !fprinc.isVisible(); }, 2000));
  }
}

// The program itself, as a shell starts it.
struct Lancement {
  const char* nom;
  QStringList arguments;
  const char* affichage;  // QT_QPA_PLATFORM, DISPLAY=...; nullptr: none at all
  int code;
  const char* message;  // on stderr, or on stdout for a status 0
};

TEST(Programme, DemarrageSansAffichageCaptureEtArguments) {
  const QString capture =
      QString::fromStdString(testing::TempDir()) + "fenetre_" + QString::number(getpid()) + ".png";
  const QString captureTableau =
      QString::fromStdString(testing::TempDir()) + "tableau_" + QString::number(getpid()) + ".png";
  const Lancement lancements[] = {
      {"sans affichage", {}, nullptr, 1, "xvfb-run"},
      {"affichage injoignable", {}, "DISPLAY=:987", 1, "xvfb-run"},
      {"aide sans affichage", {"--help"}, nullptr, 0, "--capture-tableau"},
      {"argument inconnu", {"--bof"}, "QT_QPA_PLATFORM=offscreen", 2, "--bof"},
      {"capture", {"--capture", capture}, "QT_QPA_PLATFORM=offscreen", 0, ""},
      {"capture du tableau",
       {"--capture-tableau=" + captureTableau},
       "QT_QPA_PLATFORM=offscreen",
       0,
       ""},
      {"capture sur un disque plein",
       {"--capture", "/dev/full"},
       "QT_QPA_PLATFORM=offscreen",
       1,
       "disque plein"},
      {"capture dans un dossier absent",
       {"--capture", "/absent-morvello/f.png"},
       "QT_QPA_PLATFORM=offscreen",
       1,
       "le dossier « /absent-morvello » n'existe pas"},
  };
  for (const Lancement& l : lancements) {
    SCOPED_TRACE(l.nom);
    QProcessEnvironment environnement = QProcessEnvironment::systemEnvironment();
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
      environnement.remove(QString::fromLatin1(variable));
    if (l.affichage) {
      const QStringList paire = QString::fromLatin1(l.affichage).split('=');
      environnement.insert(paire[0], paire[1]);
    }
    QProcess programme;
    programme.setProcessEnvironment(environnement);
    programme.start(QStringLiteral(MORVELLO), l.arguments);
    ASSERT_TRUE(programme.waitForFinished(30000));
    EXPECT_EQ(programme.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(programme.exitCode(), l.code);
    const QByteArray sortie =
        l.code == 0 ? programme.readAllStandardOutput() : programme.readAllStandardError();
    EXPECT_TRUE(sortie.contains(l.message)) << sortie.constData();
  }
  const QImage image(capture);
  EXPECT_EQ(image.size(), QSize(503, 166));
  QFile::remove(capture);
  // Both windows side by side: the table is the taller.
  const QImage deux(captureTableau);
  EXPECT_GT(deux.width(), 503 * 2);
  EXPECT_GT(deux.height(), 166 * 2);
  QFile::remove(captureTableau);
}

}  // namespace
}  // namespace morvello
