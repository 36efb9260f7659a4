// SPDX-License-Identifier: MIT
// The verb dictionary in the windows: completion in the edit box, the table
// window's search field and suggestion links, and a missing dictionary.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QCompleter>
#include <QListWidget>
#include <QRegularExpression>
#include <QTableWidget>
#include <cstdlib>

#include "engine/flexf.h"
#include "pilotage.h"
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

  // Enter takes the first answer.
  Touche(Qt::Key_Return);
  EXPECT_EQ(EditV()->text(), QStringLiteral("être"));
  EXPECT_EQ(Forme(), QStringLiteral("je suis"));
  EXPECT_EQ(Surlignee(), QStringLiteral("je suis"));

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

// Without a dictionary the window works as before, and the table window
// says what is missing and which package brings it.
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
    EXPECT_TRUE(ligne.contains(QStringLiteral("manque"))) << ligne.toStdString();
    EXPECT_TRUE(ligne.contains(QStringLiteral("/nulle/part/fr_FR"))) << ligne.toStdString();
    EXPECT_TRUE(ligne.contains(QStringLiteral("hunspell-fr-comprehensive"))) << ligne.toStdString();
    EXPECT_FALSE(table->findChild<QLineEdit*>(QStringLiteral("ChampRecherche"))->isEnabled());
  }
  unsetenv("MORVELLO_DICTIONNAIRE");
}

}  // namespace
}  // namespace morvello
