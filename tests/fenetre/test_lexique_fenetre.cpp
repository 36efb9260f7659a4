// SPDX-License-Identifier: MIT
// The verb dictionary in the windows: completion in the edit box, the table
// window's search field and suggestion links, and a missing dictionary.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <QAbstractItemView>
#include <QCheckBox>
#include <QClipboard>
#include <QCompleter>
#include <QListWidget>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTableWidget>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <variant>

#include "engine/flechir.h"
#include "engine/tableau.h"
#include "lexique/lexique.h"
#include "pilotage.h"
#include "rendu/dictionnaire.h"
#include "rendu/rendu.h"
#include "window/ULexique.h"
#include "window/UTableau.h"

namespace morvello {
namespace {

class FenetreLexique : public Fenetre {
 protected:
  void SetUp() override {
    Fenetre::SetUp();
    fprinc_.findChild<TLexiqueFond*>(QStringLiteral("Lexique"))->Attend();
  }

  TFTableau* Table() { return Controle<TFTableau>(fprinc_, "FTableau"); }
  template <class T>
  T* DansLaTable(const char* nom) {
    T* controle = Table()->findChild<T*>(QString::fromLatin1(nom));
    EXPECT_NE(controle, nullptr) << nom;
    return controle;
  }
  QCompleter* Completeur() { return Controle<QCompleter>(fprinc_, "Completeur"); }
  QAbstractItemView* Popup() { return Completeur()->popup(); }
  QStringList Offres() {
    QStringList r;
    const QAbstractItemModel* m = Completeur()->completionModel();
    for (int i = 0; i < m->rowCount(); ++i) r << m->index(i, 0).data().toString();
    return r;
  }
  // What Flechir gives for the edit box's text and the lists.
  QString Attendue() {
    const QByteArray verbe = EditV()->text().toUtf8();
    return Texte(Flechir(verbe.toStdString(),
                         Requete{Liste("ComboP")->currentIndex(), Liste("ComboT")->currentIndex(),
                                 Liste("ComboM")->currentIndex(), Liste("ComboV")->currentIndex(),
                                 CheckPronom()->isChecked()}));
  }
  void OuvreTable() {
    EditV()->setFocus();
    Touche(Qt::Key_F2);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Table()->isVisible(); }));
  }
  // Ctrl+F from the main window: the table comes up with the keyboard in
  // its search field.
  QLineEdit* Cherche() {
    Touche(Qt::Key_F, Qt::ControlModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == Table(); }));
    auto* champ = DansLaTable<QLineEdit>("ChampRecherche");
    EXPECT_TRUE(champ->hasFocus());
    return champ;
  }
  // The texts of the answers, and which one is highlighted.
  QStringList Reponses() {
    const auto* liste = DansLaTable<QListWidget>("ListeReponses");
    QStringList r;
    for (int i = 0; i < liste->count(); ++i) r << liste->item(i)->text();
    return r;
  }
  int Choisie() {
    const auto* liste = DansLaTable<QListWidget>("ListeReponses");
    const QList<QListWidgetItem*> choisies = liste->selectedItems();
    return choisies.size() == 1 && choisies.constFirst() == liste->currentItem()
               ? liste->currentRow()
               : -1;
  }
  // The cell the table highlights.
  QString Surlignee() {
    const auto* grille = DansLaTable<QTableWidget>("Grille");
    for (int l = 0; l < grille->rowCount(); ++l)
      for (int c = 0; c < grille->columnCount(); ++c)
        if (const auto* item = grille->item(l, c);
            item != nullptr && item->data(TFTableau::RoleSurligne).toBool())
          return item->text();
    return {};
  }
};

// Typing offers the infinitives that begin like the text, accents and
// capitals aside, reflexive ones with "se"; the form follows every key.
TEST_F(FenetreLexique, CompleteLesInfinitifsEnTapant) {
  EditV()->setFocus();
  Touche(Qt::Key_A, Qt::ControlModifier);
  for (const QChar lettre : QStringLiteral("lev")) {
    Tape(QString(lettre));
    EXPECT_EQ(Forme(), Attendue()) << EditV()->text().toStdString();
  }
  ASSERT_TRUE(QTest::qWaitFor([&] { return Popup()->isVisible(); }));
  EXPECT_TRUE(Offres().contains(QStringLiteral("lever")));
  EXPECT_TRUE(Offres().contains(QStringLiteral("se lever")));
  EXPECT_TRUE(Offres().contains(QStringLiteral("léviger")));

  // A pick sets the verb, and its form shows.
  Touche(Qt::Key_Down);
  Touche(Qt::Key_Return);
  EXPECT_FALSE(Popup()->isVisible());
  EXPECT_EQ(EditV()->text(), Offres().constFirst());
  EXPECT_EQ(Forme(), Attendue());

  const std::pair<QString, QString> cas[] = {
      {QStringLiteral("PREFE"), QStringLiteral("préférer")},
      {QStringLiteral("se prom"), QStringLiteral("se promener")},
      {QStringLiteral("s'év"), QStringLiteral("s'évanouir")},
  };
  for (const auto& [tape, attendu] : cas) {
    Remplace(tape);
    EXPECT_TRUE(Offres().contains(attendu)) << tape.toStdString();
    EXPECT_EQ(Forme(), Attendue());
  }
}

// The list offers the verbs most used first: the one meant is in view
// after a few keys, and Down then Enter takes it.
TEST_F(FenetreLexique, LesVerbesCourantsDAbord) {
  struct Cas {
    const char* tape;
    const char* attendu;
    int rang;  // where it stands at the latest
  };
  const Cas cas[] = {{"ro", "rompre", 4},  {"se sou", "se souvenir", 4}, {"fai", "faire", 0},
                     {"pr", "prendre", 1}, {"envo", "envoyer", 0},       {"Ê", "être", 0}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.tape);
    Remplace(QString::fromUtf8(c.tape));
    ASSERT_TRUE(QTest::qWaitFor([&] { return Popup()->isVisible(); }));
    const QStringList offres = Offres();
    const auto rang = offres.indexOf(QString::fromUtf8(c.attendu));
    ASSERT_GE(rang, 0) << offres.join(u", ").toStdString();
    EXPECT_LE(rang, c.rang) << offres.join(u", ").toStdString();
    EXPECT_NE(offres.constFirst(), QStringLiteral("rober"));
    for (int i = 0; i <= rang; ++i) Touche(Qt::Key_Down);
    Touche(Qt::Key_Return);
    EXPECT_EQ(EditV()->text(), QString::fromUtf8(c.attendu));
    EXPECT_EQ(Forme(), Attendue());
  }
}

// Once the text is one of the offers, the list stays open with that offer
// highlighted: Escape closes the list, not the window, and Enter keeps the
// verb.
TEST_F(FenetreLexique, LaListeResteOuverteQuandLeTexteEstUnVerbe) {
  for (const QString& verbe : {QStringLiteral("finir"), QStringLiteral("se souvenir")}) {
    SCOPED_TRACE(verbe.toStdString());
    for (const Qt::Key touche : {Qt::Key_Escape, Qt::Key_Return}) {
      Remplace(verbe.chopped(1));
      ASSERT_TRUE(QTest::qWaitFor([&] { return Popup()->isVisible(); }));
      Tape(verbe.right(1));
      EXPECT_TRUE(Popup()->isVisible());
      ASSERT_TRUE(Popup()->currentIndex().isValid());
      EXPECT_EQ(Popup()->currentIndex().data().toString(), verbe);
      EXPECT_TRUE(Popup()->selectionModel()->isSelected(Popup()->currentIndex()));
      Touche(touche);
      EXPECT_FALSE(Popup()->isVisible());
      EXPECT_TRUE(fprinc_.isVisible());
      EXPECT_EQ(EditV()->text(), verbe);
      EXPECT_EQ(Forme(), Attendue());
    }
  }
  Touche(Qt::Key_Escape);
  EXPECT_FALSE(fprinc_.isVisible());
}

// The list opens under the form, which stays in view while typing, as wide
// as its longest offer; Enter takes the highlighted offer, and keeps the
// text typed when none is.
TEST_F(FenetreLexique, LaListeSousLaFormeEntiereEtEntreeSansSurprise) {
  Remplace(QStringLiteral("s'asp"));
  ASSERT_TRUE(QTest::qWaitFor([&] { return Popup()->isVisible(); }));
  const auto global = [](const QWidget* w) { return QRect(w->mapToGlobal(QPoint()), w->size()); };
  const QRect liste = Popup()->frameGeometry();
  EXPECT_FALSE(liste.intersects(global(Controle<QLabel>(fprinc_, "LabelForme"))));
  EXPECT_FALSE(liste.intersects(global(EditV())));
  EXPECT_TRUE(Offres().contains(QStringLiteral("s'asphyxier")));
  for (int i = 0; i < Popup()->model()->rowCount(); ++i) {
    const QModelIndex offre = Popup()->model()->index(i, 0);
    EXPECT_LE(Popup()->sizeHintForIndex(offre).width(), Popup()->viewport()->width())
        << offre.data().toString().toStdString();
  }
  EXPECT_FALSE(Popup()->horizontalScrollBar()->isVisible());

  struct Cas {
    const char* tape;
    int bas;    // Down presses before Enter
    int offre;  // the offer Enter takes; -1: the text typed stays
  };
  const Cas cas[] = {{"ro", 0, -1}, {"ro", 1, 0}, {"ro", 2, 1}, {"aimé", 0, -1}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(testing::Message() << c.tape << ' ' << c.bas);
    Remplace(QString::fromUtf8(c.tape));
    ASSERT_TRUE(QTest::qWaitFor([&] { return Popup()->isVisible(); }));
    EXPECT_FALSE(Popup()->currentIndex().isValid());
    const QStringList offres = Offres();
    for (int i = 0; i < c.bas; ++i) Touche(Qt::Key_Down);
    Touche(Qt::Key_Return);
    EXPECT_FALSE(Popup()->isVisible());
    EXPECT_EQ(EditV()->text(), c.offre < 0 ? QString::fromUtf8(c.tape) : offres.value(c.offre));
    EXPECT_EQ(Forme(), Attendue());
  }
}

// Escape closes the completion list first, then the window.
TEST_F(FenetreLexique, EchapFermeLaListeDAbordPuisLaFenetre) {
  Remplace(QStringLiteral("aim"));
  ASSERT_TRUE(QTest::qWaitFor([&] { return Popup()->isVisible(); }));
  Touche(Qt::Key_Escape);
  EXPECT_FALSE(Popup()->isVisible());
  EXPECT_TRUE(fprinc_.isVisible());
  EXPECT_EQ(EditV()->text(), QStringLiteral("aim"));
  Touche(Qt::Key_Escape);
  EXPECT_FALSE(fprinc_.isVisible());
}

// « Chercher une forme »: Ctrl+F, "suis", and a chosen answer sets the main
// window's verb and lists, its form in the label and highlighted.
TEST_F(FenetreLexique, ChercherUneFormeRemplitLaFenetre) {
  OuvreTable();
  Table()->activateWindow();
  ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == Table(); }));
  Touche(Qt::Key_F, Qt::ControlModifier);
  auto* champ = DansLaTable<QLineEdit>("ChampRecherche");
  ASSERT_TRUE(champ->hasFocus());
  Tape(QStringLiteral("suis"));
  auto* liste = DansLaTable<QListWidget>("ListeReponses");
  ASSERT_TRUE(liste->isVisible());
  QStringList reponses;
  for (int i = 0; i < liste->count(); ++i) reponses << liste->item(i)->text();
  EXPECT_EQ(reponses.constFirst(), QStringLiteral("être — indicatif présent, je"));
  EXPECT_TRUE(reponses.contains(QStringLiteral("suivre — impératif présent, tu")));

  // Enter takes the first answer, and the answers give the room back.
  Touche(Qt::Key_Return);
  EXPECT_EQ(EditV()->text(), QStringLiteral("être"));
  EXPECT_EQ(Forme(), QStringLiteral("je suis"));
  EXPECT_EQ(Surlignee(), QStringLiteral("je suis"));
  EXPECT_FALSE(liste->isVisible());
  Touche(Qt::Key_Backspace);
  Tape(QStringLiteral("s"));
  ASSERT_TRUE(liste->isVisible());

  // A click on another.
  const QListWidgetItem* imperatif = liste->item(
      static_cast<int>(reponses.indexOf(QStringLiteral("suivre — impératif présent, tu"))));
  QTest::mouseClick(liste->viewport(), Qt::LeftButton, {},
                    liste->visualItemRect(imperatif).center());
  EXPECT_EQ(EditV()->text(), QStringLiteral("suivre"));
  EXPECT_EQ(Liste("ComboM")->currentIndex(), Requete::Imperatif);
  EXPECT_EQ(Liste("ComboP")->currentIndex(), Requete::Tu);
  EXPECT_EQ(Forme(), QStringLiteral("suis"));
  EXPECT_EQ(Surlignee(), QStringLiteral("suis"));

  // A compound passive form, with its pronoun.
  Touche(Qt::Key_F, Qt::ControlModifier);
  ASSERT_TRUE(champ->hasFocus());
  Tape(QStringLiteral("avaient été aimés"));
  Touche(Qt::Key_Return);
  EXPECT_EQ(EditV()->text(), QStringLiteral("aimer"));
  EXPECT_EQ(Forme(), QStringLiteral("ils avaient été aimés"));
}

// Ctrl+F in the main window opens the search with the keyboard in it; the
// arrows move the highlight through the answers from the field, Enter takes
// the highlighted one. An answer the dictionary lacks says so. Ctrl+C in
// the field copies its selection, else the table.
TEST_F(FenetreLexique, ChercherAuClavierDepuisLaFenetre) {
  QLineEdit* champ = Cherche();
  Tape(QStringLiteral("suis"));
  EXPECT_EQ(EditV()->text(), QStringLiteral("aimer"));
  const QStringList reponses = Reponses();
  ASSERT_GE(reponses.size(), 3);
  EXPECT_EQ(reponses.value(0), QStringLiteral("être — indicatif présent, je"));
  EXPECT_EQ(reponses.value(1), QStringLiteral("suivre — impératif présent, tu"));
  EXPECT_EQ(Choisie(), 0);
  Touche(Qt::Key_Down);
  Touche(Qt::Key_Down);
  Touche(Qt::Key_Up);
  EXPECT_EQ(Choisie(), 1);
  EXPECT_TRUE(champ->hasFocus());
  Touche(Qt::Key_Return);
  EXPECT_EQ(EditV()->text(), QStringLiteral("suivre"));
  EXPECT_EQ(Liste("ComboM")->currentIndex(), Requete::Imperatif);
  EXPECT_EQ(Forme(), QStringLiteral("suis"));

  QClipboard* pressePapiers = QGuiApplication::clipboard();
  Touche(Qt::Key_A, Qt::ControlModifier);
  Touche(Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(pressePapiers->text(), QStringLiteral("suis"));
  Touche(Qt::Key_End);
  Touche(Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(pressePapiers->text(), Texte(TableauTexte(Conjugue("suivre", true))));
  EXPECT_EQ(DansLaTable<QLabel>("LabelEtat")->text(), QStringLiteral("Tableau copié."));
  pressePapiers->clear();

  champ->clear();
  Tape(QStringLiteral("pouvoais"));
  EXPECT_EQ(Reponses().value(0), QStringLiteral("pouvoir — indicatif imparfait, je (forme des "
                                                "règles, absente du dictionnaire)"));
}

// A group of a sentence in « Chercher une forme »: the answer says what it
// read, and choosing it shows the table in that tournure, its cell
// highlighted; a plain form then clears the tournure.
TEST_F(FenetreLexique, ChercherUnGroupeDeLaPhrase) {
  QLineEdit* champ = Cherche();
  Tape(QStringLiteral("Ne me suis-je pas levée ?"));
  EXPECT_EQ(Reponses().value(0),
            QStringLiteral("se lever — indicatif passé composé, je ; négation, interrogation, "
                           "féminin (les règles donnent « je me suis levé »)"));
  Touche(Qt::Key_Return);
  EXPECT_EQ(EditV()->text(), QStringLiteral("se lever"));
  EXPECT_EQ(Forme(), QStringLiteral("je me suis levé"));
  for (const char* nom : {"CaseNegation", "CaseInterrogation", "CaseFeminin"})
    EXPECT_TRUE(DansLaTable<QCheckBox>(nom)->isChecked()) << nom;
  EXPECT_EQ(Surlignee(), QStringLiteral("ne me suis-je pas levée\u00a0?"));

  champ->clear();
  Tape(QStringLiteral("je le crois"));
  EXPECT_EQ(Reponses().value(0), QStringLiteral("croire — indicatif présent, je ; pronom : le"));
  Touche(Qt::Key_Return);
  EXPECT_EQ(EditV()->text(), QStringLiteral("croire"));
  for (const char* nom : {"CaseNegation", "CaseInterrogation", "CaseFeminin"})
    EXPECT_FALSE(DansLaTable<QCheckBox>(nom)->isChecked()) << nom;
  EXPECT_EQ(Surlignee(), QStringLiteral("je crois"));
}

// A verb without a class: one sentence says why, the same in the form's
// tooltip and in the table window, where it stands alone.
TEST_F(FenetreLexique, UnVerbeSansClasseUnePhrasePourLeDire) {
  OuvreTable();
  fprinc_.activateWindow();
  ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &fprinc_; }));
  struct Cas {
    const char* verbe;
    const char* phrase;
  };
  const Cas cas[] = {
      {"rompre",
       "« rompre » est un verbe du dictionnaire, mais les règles de Morvello ne le conjuguent "
       "pas."},
      {"se taire",
       "« se taire » est un verbe du dictionnaire, mais les règles de Morvello ne le conjuguent "
       "pas."},
      {"aimer ",
       "« aimer  » est un verbe du dictionnaire, mais les règles de Morvello ne le conjuguent "
       "pas ; elles conjuguent « aimer »."},
      {"aimerr",
       "« aimerr » n'est pas un infinitif reconnu ni un verbe du dictionnaire ; vouliez-vous "
       "dire « aimer »"},
      {"<b>zx</b>", "« <b>zx</b> » n'est pas un infinitif reconnu ni un verbe du dictionnaire"},
  };
  auto* entete = DansLaTable<QLabel>("LabelEntete");
  auto* ligne = DansLaTable<QLabel>("LabelDictionnaire");
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.verbe);
    Remplace(QString::fromUtf8(c.verbe));
    ASSERT_EQ(Forme(), QStringLiteral("?"));
    const QString phrase = QString::fromUtf8(c.phrase);
    const QString bulle = Bulle(Controle<QLabel>(fprinc_, "LabelForme"));
    EXPECT_TRUE(bulle.startsWith(phrase)) << bulle.toStdString();
    EXPECT_FALSE(entete->isVisible());
    ASSERT_TRUE(ligne->isVisible());
    EXPECT_EQ(QTextDocumentFragment::fromHtml(ligne->text()).toPlainText(), bulle);
  }
}

// A verb missing from the dictionary: suggestions as links that replace the
// verb; a dictionary verb that the rules do not conjugate: said so, with
// the spelling they do conjugate.
TEST_F(FenetreLexique, LesSuggestionsRemplacentLeVerbe) {
  Remplace(QStringLiteral("etre"));
  OuvreTable();
  auto* ligne = DansLaTable<QLabel>("LabelDictionnaire");
  ASSERT_TRUE(ligne->isVisible());
  EXPECT_TRUE(ligne->text().contains(
      QStringLiteral("n'est pas un infinitif reconnu ni un verbe du dictionnaire")));
  EXPECT_TRUE(ligne->text().contains(QStringLiteral("vouliez-vous dire")));
  const QRegularExpressionMatch lien =
      QRegularExpression(QStringLiteral("href=\"([^\"]*)\"")).match(ligne->text());
  ASSERT_TRUE(lien.hasMatch());
  emit ligne->linkActivated(lien.captured(1));
  EXPECT_EQ(EditV()->text(), QStringLiteral("être"));
  EXPECT_EQ(Forme(), QStringLiteral("je suis"));
  EXPECT_FALSE(ligne->isVisible());

  Remplace(QStringLiteral("connaitre"));
  EXPECT_TRUE(ligne->isVisible());
  EXPECT_TRUE(ligne->text().contains(QStringLiteral("ne le conjuguent pas")));
  emit ligne->linkActivated(
      QRegularExpression(QStringLiteral("href=\"([^\"]*)\"")).match(ligne->text()).captured(1));
  EXPECT_EQ(EditV()->text(), QStringLiteral("connaître"));
  EXPECT_EQ(Forme(), QStringLiteral("je connais"));
}

// A misspelt verb: the search offers the command line's suggestions, which
// replace the verb; the main window says in its form's tooltip alone that
// a verb it conjugates is not in the dictionary.
TEST_F(FenetreLexique, LesSuggestionsDeLaLigneDeCommande) {
  QLineEdit* champ = (OuvreTable(), Cherche());
  auto* liste = DansLaTable<QListWidget>("ListeReponses");
  for (const char* faute : {"recevwar", "craindr"}) {
    SCOPED_TRACE(faute);
    champ->selectAll();
    Tape(QString::fromUtf8(faute));
    ASSERT_TRUE(liste->isVisible());
    EXPECT_EQ(liste->item(0)->text(), Texte(PhraseAucuneReponse));
    const QString attendue = faute == std::string_view("recevwar") ? "recevoir" : "craindre";
    ASSERT_GE(liste->count(), 2);
    EXPECT_EQ(liste->item(1)->text(), "Vouliez-vous dire « " + attendue + " » ?");
    // Enter takes the first suggestion.
    Touche(Qt::Key_Return);
    EXPECT_EQ(EditV()->text(), attendue);
    EXPECT_FALSE(liste->isVisible());
  }

  fprinc_.activateWindow();
  ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &fprinc_; }));
  const QRect avant = Controle<QLabel>(fprinc_, "LabelForme")->geometry();
  Remplace(QStringLiteral("apeler"));
  FermeListe();
  EXPECT_EQ(Forme(), Attendue());
  const QString bulle = Bulle(Controle<QLabel>(fprinc_, "LabelForme"));
  EXPECT_TRUE(bulle.contains("« apeler » n'est pas dans le dictionnaire")) << bulle.toStdString();
  EXPECT_TRUE(bulle.contains("« appeler »")) << bulle.toStdString();
  EXPECT_EQ(Controle<QLabel>(fprinc_, "LabelForme")->geometry().topLeft(), avant.topLeft());
  Remplace(QStringLiteral("appeler"));
  EXPECT_EQ(Bulle(Controle<QLabel>(fprinc_, "LabelForme")), QString());
}

// Without a dictionary the window works as before, and the table window
// says what is missing and which package brings it.
// With its index file made, the dictionary is there a few milliseconds
// after the window is made, well within 150 ms.
TEST(FenetreLexiqueDemarrage, LeDictionnaireEstLaAussitot) {
  ASSERT_TRUE(std::holds_alternative<Lexique>(Lexique::Charge()));
  const auto debut = std::chrono::steady_clock::now();
  TFPrinc fprinc;
  fprinc.show();
  auto* lexique = fprinc.findChild<TLexiqueFond*>(QStringLiteral("Lexique"));
  ASSERT_TRUE(QTest::qWaitFor([&] { return lexique->Termine(); }, 5000));
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                      std::chrono::steady_clock::now() - debut)
                      .count();
  RecordProperty("ms", static_cast<int>(ms));
  EXPECT_LT(ms, 150);
  EXPECT_NE(lexique->Lexique(), nullptr);
}

// A key typed while the dictionary is still loading (a first run, its
// index to make) gets its list once the dictionary is there.
TEST(FenetreLexiqueDemarrage, LaPremiereToucheALaListe) {
  namespace fs = std::filesystem;
  const fs::path cache = fs::path(testing::TempDir()) / "morvello_fenetre_premiere";
  fs::remove_all(cache);
  const std::string avantCache = std::getenv("XDG_CACHE_HOME") ? std::getenv("XDG_CACHE_HOME") : "";
  setenv("XDG_CACHE_HOME", cache.c_str(), 1);
  {
    TFPrinc fprinc;
    Ouvre(fprinc);
    auto* edit = Controle<QLineEdit>(fprinc, "EditV");
    edit->setFocus();
    Tape(QStringLiteral("lev"));
    auto* completeur = Controle<QCompleter>(fprinc, "Completeur");
    ASSERT_TRUE(QTest::qWaitFor([&] { return completeur->popup()->isVisible(); }, 10000));
    QStringList offres;
    for (int i = 0; i < completeur->completionModel()->rowCount(); ++i)
      offres << completeur->completionModel()->index(i, 0).data().toString();
    EXPECT_TRUE(offres.contains(QStringLiteral("lever"))) << offres.join(' ').toStdString();
    EXPECT_EQ(edit->text(), QStringLiteral("lev"));
  }
  setenv("XDG_CACHE_HOME", avantCache.c_str(), 1);
  fs::remove_all(cache);
}

// Closing the window at once on a first run leaves the loading to end
// alone, and the program exits cleanly while it runs.
TEST(FenetreLexiqueDemarrage, SortirPendantLeChargement) {
  namespace fs = std::filesystem;
  const fs::path cache = fs::path(testing::TempDir()) / "morvello_fenetre_sortie";
  EXPECT_EXIT(
      {
        fs::remove_all(cache);
        setenv("XDG_CACHE_HOME", cache.c_str(), 1);
        {
          TFPrinc fprinc;
          Ouvre(fprinc);
          QTest::qWait(100);
        }
        std::exit(0);
      },
      testing::ExitedWithCode(0), "");
  fs::remove_all(cache);
}

TEST(FenetreSansLexique, LaFenetreMarcheEtLeTableauLeDit) {
  setenv("MORVELLO_DICTIONNAIRE", "/nulle/part/fr_FR", 1);
  {
    TFPrinc fprinc;
    Ouvre(fprinc);
    fprinc.findChild<TLexiqueFond*>(QStringLiteral("Lexique"))->Attend();
    auto* edit = Controle<QLineEdit>(fprinc, "EditV");
    edit->setFocus();
    Touche(Qt::Key_A, Qt::ControlModifier);
    Tape(QStringLiteral("lev"));
    EXPECT_FALSE(Controle<QCompleter>(fprinc, "Completeur")->popup()->isVisible());
    Touche(Qt::Key_Backspace);
    Touche(Qt::Key_Backspace);
    Touche(Qt::Key_Backspace);
    Tape(QStringLiteral("aimer"));
    EXPECT_EQ(Controle<QLabel>(fprinc, "LabelForme")->text(), QStringLiteral("j'aime"));
    Touche(Qt::Key_F2);
    auto* table = Controle<TFTableau>(fprinc, "FTableau");
    ASSERT_TRUE(QTest::qWaitFor([&] { return table->isVisible(); }));
    const QString ligne = table->findChild<QLabel*>(QStringLiteral("LabelDictionnaire"))->text();
    EXPECT_TRUE(ligne.contains(QStringLiteral("ne peut pas être chargé"))) << ligne.toStdString();
    EXPECT_TRUE(ligne.contains(QStringLiteral("/nulle/part/fr_FR"))) << ligne.toStdString();
    EXPECT_TRUE(ligne.contains(QStringLiteral("hunspell-fr-comprehensive"))) << ligne.toStdString();
    EXPECT_TRUE(ligne.startsWith(QStringLiteral("Le dictionnaire des verbes")))
        << ligne.toStdString();
    EXPECT_TRUE(ligne.endsWith(QStringLiteral("indisponibles."))) << ligne.toStdString();
    EXPECT_FALSE(table->findChild<QLineEdit*>(QStringLiteral("ChampRecherche"))->isEnabled());

    // Ctrl+F opens the table, and the keyboard stays with the verb.
    table->close();
    Touche(Qt::Key_F, Qt::ControlModifier);
    ASSERT_TRUE(QTest::qWaitFor([&] { return table->isVisible(); }));
    EXPECT_TRUE(edit->hasFocus());
    // The form's tooltip says what it can without the dictionary.
    struct Cas {
      const char* verbe;
      const char* bulle;
    };
    const Cas cas[] = {
        {"aimerr",
         "« aimerr » n'est pas un infinitif reconnu : aucune classe de verbe des règles de "
         "Morvello ne s'y applique."},
        {" aimer ",
         "«  aimer  » n'est pas un infinitif reconnu à cause des blancs qui l'entourent ; les "
         "règles conjuguent « aimer »."},
    };
    for (const Cas& c : cas) {
      edit->setFocus();
      Touche(Qt::Key_A, Qt::ControlModifier);
      Tape(QString::fromUtf8(c.verbe));
      EXPECT_EQ(Bulle(Controle<QLabel>(fprinc, "LabelForme")), QString::fromUtf8(c.bulle));
    }
  }
  unsetenv("MORVELLO_DICTIONNAIRE");
}

// Closing never waits for a loading under way: it goes on alone and its
// result is dropped.
TEST(FenetreSansLexique, FermerNAttendPasLeChargement) {
  const auto debut = std::chrono::steady_clock::now();
  {
    TLexiqueFond lexique;
    lexique.Lance();
  }
  EXPECT_LT(std::chrono::steady_clock::now() - debut, std::chrono::milliseconds(100));
}

// Memory running out while the index is made (a first run, its address
// space capped a little above what the window uses once open) leaves the
// window working, and the table window says in two sentences what is wrong
// and what to do.
TEST(FenetreSansLexique, LaMemoireQuiManqueDonneUnAvis) {
  namespace fs = std::filesystem;
  const fs::path cache = fs::path(testing::TempDir()) / "morvello_fenetre_memoire";
  fs::remove_all(cache);
  const std::string avantCache = std::getenv("XDG_CACHE_HOME") ? std::getenv("XDG_CACHE_HOME") : "";
  setenv("XDG_CACHE_HOME", cache.c_str(), 1);
  rlimit avant{};
  getrlimit(RLIMIT_AS, &avant);
  {
    // Capped once the window is made, before its events begin and with
    // them the loading: the index takes some 50 MB to make, and 32 MB more
    // than the window has made is not enough.
    TFPrinc fprinc;
    long pages = 0;
    std::ifstream("/proc/self/statm") >> pages;
    rlimit borne = avant;
    borne.rlim_cur = static_cast<rlim_t>(pages) * static_cast<rlim_t>(sysconf(_SC_PAGESIZE)) +
                     (rlim_t{32} << 20);
    setrlimit(RLIMIT_AS, &borne);
    Ouvre(fprinc);
    auto* lexique = fprinc.findChild<TLexiqueFond*>(QStringLiteral("Lexique"));
    const auto debut = std::chrono::steady_clock::now();
    lexique->Attend();
    setrlimit(RLIMIT_AS, &avant);
    EXPECT_LT(std::chrono::steady_clock::now() - debut, std::chrono::seconds(1));
    EXPECT_EQ(lexique->Lexique(), nullptr);
    auto* edit = Controle<QLineEdit>(fprinc, "EditV");
    edit->setFocus();
    Touche(Qt::Key_A, Qt::ControlModifier);
    Tape(QStringLiteral("venir"));
    EXPECT_EQ(Controle<QLabel>(fprinc, "LabelForme")->text(), QStringLiteral("je viens"));
    Touche(Qt::Key_F2);
    auto* table = Controle<TFTableau>(fprinc, "FTableau");
    ASSERT_TRUE(QTest::qWaitFor([&] { return table->isVisible(); }));
    const QString avis = table->findChild<QLabel*>(QStringLiteral("LabelDictionnaire"))->text();
    EXPECT_TRUE(avis.startsWith(QStringLiteral("La mémoire a manqué"))) << avis.toStdString();
    EXPECT_EQ(avis.count(QStringLiteral(". ")), 1) << avis.toStdString();
    EXPECT_TRUE(avis.endsWith(QStringLiteral("indisponibles."))) << avis.toStdString();
  }
  setrlimit(RLIMIT_AS, &avant);
  setenv("XDG_CACHE_HOME", avantCache.c_str(), 1);
  fs::remove_all(cache);
}
}  // namespace
}  // namespace morvello
