// SPDX-License-Identifier: MIT
// Both windows as a screen reader finds them through Qt's accessibility
// interface: every control named (a list by what it chooses, the entry it
// shows being its value), and each form of the table under headers that
// name its voice, mood, tense and person.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QAccessible>
#include <QCompleter>
#include <QRegularExpression>
#include <QTableWidget>
#include <QToolButton>
#include <cstddef>

#include "engine/requete.h"
#include "engine/tableau.h"
#include "pilotage.h"
#include "window/UTableau.h"

namespace morvello {
namespace {

QAccessibleInterface* Acces(QObject* objet) {
  QAccessibleInterface* i = QAccessible::queryAccessibleInterface(objet);
  EXPECT_NE(i, nullptr);
  return i;
}

QStringList Noms(const QList<QAccessibleInterface*>& entetes) {
  QStringList noms;
  for (QAccessibleInterface* e : entetes) noms << (e != nullptr ? NomLu(*e) : QStringLiteral("∅"));
  return noms;
}

// The grid's titles as it shows them: « Voix active », « Indicatif »,
// « Passé composé »...
QStringList Titres(const Tableau& tableau) {
  const auto titre = [](std::string_view s) {
    QString t = Texte(s);
    if (!t.isEmpty()) t[0] = t[0].toUpper();
    return t;
  };
  QStringList titres;
  for (const VoixTableau& v : tableau.voix) {
    titres << titre(v.titre);
    for (const ModeTableau& m : v.modes) {
      titres << titre(Modes[static_cast<std::size_t>(m.mode)]);
      for (const TempsTableau& t : m.temps) titres << titre(t.titre);
    }
  }
  return titres;
}

class Lecteur : public Fenetre {
 protected:
  TFTableau* Table() { return Controle<TFTableau>(fprinc_, "FTableau"); }
  QTableWidget* Grille() { return Table()->findChild<QTableWidget*>(QStringLiteral("Grille")); }

  void OuvreTable() {
    FermeListe();
    EditV()->setFocus();
    Touche(Qt::Key_F2);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Table()->isVisible(); }));
  }

  // What a screen reader says of `objet` of `fenetre`: its name, and its
  // value when `valeur` is given.
  void Lit(QWidget* objet, const char* nom, const char* valeur = nullptr) {
    ASSERT_NE(objet, nullptr) << nom;
    QAccessibleInterface* i = Acces(objet);
    ASSERT_NE(i, nullptr) << nom;
    EXPECT_EQ(NomLu(*i), QString::fromUtf8(nom)) << objet->objectName().toStdString();
    if (valeur != nullptr) {
      EXPECT_EQ(i->text(QAccessible::Value), QString::fromUtf8(valeur)) << nom;
    }
  }
};

TEST_F(Lecteur, ChaqueControleDesDeuxFenetresANom) {
  EXPECT_EQ(ControlesSansNom(fprinc_), QStringList());
  struct Attendu {
    const char* objet;
    const char* nom;
    const char* valeur;
  };
  const Attendu principale[] = {
      {"LabelForme", "j'aime", nullptr},
      {"EditV", "Verbe", "aimer"},
      {"ComboP", "Personne", "je"},
      {"ComboT", "Temps", "présent"},
      {"ComboM", "Mode", "indicatif"},
      {"ComboV", "Voix", "actif"},
      {"CheckPronom", "pronom sujet", nullptr},
      {"BitBtn1", "Fermer (Echap)", nullptr},
      {"BoutonTableau", "Tableau…", nullptr},
  };
  for (const Attendu& a : principale) Lit(Controle<QWidget>(fprinc_, a.objet), a.nom, a.valeur);
  // A list keeps its name when its entry changes; the entry is its value.
  Choisit("ComboP", 4);
  Lit(Liste("ComboP"), "Personne", "nous");
  // The verbs the edit box offers.
  QCompleter* completeur = fprinc_.findChild<QCompleter*>(QStringLiteral("Completeur"));
  ASSERT_NE(completeur, nullptr);
  EXPECT_EQ(ControlesSansNom(*completeur->popup()), QStringList());

  OuvreTable();
  EXPECT_EQ(ControlesSansNom(*Table()), QStringList());
  const Attendu table[] = {
      {"ChampRecherche", "Chercher une forme", nullptr},
      {"ListeReponses", "Réponses de la recherche", nullptr},
      {"Grille", "Conjugaison de aimer", nullptr},
      {"CaseNegation", "Négation", nullptr},
      {"CaseInterrogation", "Interrogation", nullptr},
      {"CaseFeminin", "Féminin", nullptr},
      {"BoutonCopier", "Copier", nullptr},
      {"BoutonEnregistrer", "Enregistrer…", nullptr},
  };
  for (const Attendu& a : table)
    Lit(Table()->findChild<QWidget*>(QString::fromLatin1(a.objet)), a.nom, a.valeur);
  Lit(Table()->findChild<QLineEdit*>(QStringLiteral("ChampRecherche"))->findChild<QToolButton*>(),
      "Effacer la recherche");
  // The table is named after the verb it conjugates.
  Remplace(QStringLiteral("finir"));
  Lit(Grille(), "Conjugaison de finir");
}

// Each form of the grid has for column headers the titles of its voice, its
// mood and its tense, cells announced as headers, and for row header its
// person: read together, they say where it stands, as its description does
// (« indicatif imparfait, nous »). No cell is a header by a number, and no
// empty cell takes the keyboard.
TEST_F(Lecteur, LesFormesOntPourEnTetesLeursTitresEtLeurPersonne) {
  const QRegularExpression nombre(QStringLiteral("^\\d+$"));
  for (const char* verbe : {"aimer", "aller", "se lever"}) {
    SCOPED_TRACE(verbe);
    Remplace(QString::fromUtf8(verbe));
    if (!Table()->isVisible()) OuvreTable();
    const Tableau tableau = Conjugue(verbe, true);
    const QStringList titres = Titres(tableau);
    QAccessibleInterface* grille = Acces(Grille());
    ASSERT_NE(grille, nullptr);
    QAccessibleTableInterface* cellules = grille->tableInterface();
    ASSERT_NE(cellules, nullptr);
    ASSERT_EQ(cellules->rowCount(), Grille()->rowCount());
    std::size_t formes = 0;
    for (int l = 0; l < cellules->rowCount(); ++l) {
      for (int c = 0; c < cellules->columnCount(); ++c) {
        QAccessibleInterface* cellule = cellules->cellAt(l, c);
        ASSERT_NE(cellule, nullptr) << l << ',' << c;
        const QString nom = cellule->text(QAccessible::Name);
        SCOPED_TRACE(testing::Message() << l << ',' << c << ' ' << nom.toStdString());
        if (nom.isEmpty()) {
          EXPECT_FALSE(cellule->state().focusable);
          continue;
        }
        if (titres.contains(nom)) {
          EXPECT_EQ(cellule->role(), QAccessible::ColumnHeader);
          EXPECT_FALSE(cellule->state().focusable);
          continue;
        }
        // A voice's sentence saying why it has no form is no form either.
        EXPECT_EQ(cellule->role(), QAccessible::Cell);
        if (!cellule->state().focusable) continue;
        ++formes;
        QAccessibleTableCellInterface* place = cellule->tableCellInterface();
        ASSERT_NE(place, nullptr);
        const QStringList colonnes = Noms(place->columnHeaderCells());
        const QStringList lignes = Noms(place->rowHeaderCells());
        ASSERT_EQ(colonnes.size(), 3) << colonnes.join('|').toStdString();
        for (QAccessibleInterface* e : place->columnHeaderCells())
          EXPECT_EQ(e->role(), QAccessible::ColumnHeader);
        for (QAccessibleInterface* e : place->rowHeaderCells())
          EXPECT_EQ(e->role(), QAccessible::RowHeader);
        QString lu = colonnes[1].toLower() + QLatin1Char(' ') + colonnes[2].toLower();
        if (!lignes.isEmpty()) lu += QStringLiteral(", ") + lignes.join(' ');
        if (colonnes[0] == QStringLiteral("Voix passive")) lu += QStringLiteral(", voix passive");
        EXPECT_EQ(lu, cellule->text(QAccessible::Description));
      }
    }
    std::size_t cases = 0;
    for (const VoixTableau& v : tableau.voix)
      for (const ModeTableau& m : v.modes)
        for (const TempsTableau& t : m.temps) cases += t.cases.size();
    EXPECT_EQ(formes, cases);
    // The headers the table has of its own, as a screen reader walks it.
    for (int n = 0; n < grille->childCount(); ++n) {
      QAccessibleInterface* enfant = grille->child(n);
      ASSERT_NE(enfant, nullptr) << n;
      if (enfant->role() == QAccessible::RowHeader || enfant->role() == QAccessible::ColumnHeader) {
        EXPECT_FALSE(nombre.match(enfant->text(QAccessible::Name)).hasMatch())
            << n << ' ' << enfant->text(QAccessible::Name).toStdString();
      }
    }
  }
}

}  // namespace
}  // namespace morvello
