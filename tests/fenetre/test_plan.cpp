// SPDX-License-Identifier: MIT
// Worked out without a window: the grid's plan, the table window's place,
// and writing a file with a French reason for a failure.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QRect>
#include <QTemporaryDir>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/requete.h"
#include "engine/tableau.h"
#include "window/UFichier.h"
#include "window/UPlan.h"

namespace morvello {
namespace {

// Every cell of the table once, at its own place, under its tense's
// heading; no two things in one place of the grid.
TEST(PlanGrille, ChaqueCaseUneFoisSousSesTitres) {
  for (const char* verbe : {"aimer", "se laver", "aller", "falloir"}) {
    SCOPED_TRACE(verbe);
    const Tableau tableau = Conjugue(verbe, true);
    const PlanGrille plan = PlanDe(tableau);
    std::set<std::pair<int, int>> occupees;
    std::map<std::pair<int, int>, const ElementGrille*> titresTemps;
    std::size_t formes = 0;
    for (const ElementGrille& e : plan.elements) {
      ASSERT_GE(e.ligne, 0);
      ASSERT_LT(e.ligne, plan.lignes);
      ASSERT_LE(e.colonne + e.largeur, plan.colonnes);
      for (int c = e.colonne; c < e.colonne + e.largeur; ++c)
        EXPECT_TRUE(occupees.insert({e.ligne, c}).second) << e.ligne << ',' << c;
      if (e.genre == ElementGrille::TitreTemps) titresTemps[{e.ligne, e.colonne}] = &e;
    }
    for (const int l : plan.intervalles)
      EXPECT_FALSE(occupees.contains({l, 0})) << "intervalle " << l;
    for (const ElementGrille& e : plan.elements) {
      if (e.genre != ElementGrille::Forme) continue;
      ++formes;
      const TempsTableau& temps =
          tableau.voix[e.position.voix].modes[e.position.mode].temps[e.position.temps];
      EXPECT_EQ(e.texte, Affichage(temps.cases[e.position.cellule]));
      // The tense's heading sits above the first person, in the same column.
      const int premiere = e.ligne - static_cast<int>(e.position.cellule);
      const auto titre = titresTemps.find({premiere - 1, e.colonne});
      ASSERT_NE(titre, titresTemps.end()) << e.texte;
      EXPECT_EQ(titre->second->texte, temps.titre);
      EXPECT_LE(e.bande, premiere - 1);
      EXPECT_EQ(plan.elements[static_cast<std::size_t>(ElementDe(plan, e.position))].texte,
                e.texte);
    }
    std::size_t cases = 0;
    for (const VoixTableau& v : tableau.voix)
      for (const ModeTableau& m : v.modes)
        for (const TempsTableau& t : m.temps) cases += t.cases.size();
    EXPECT_EQ(formes, cases);
  }
}

// The titles a screen reader gives a form as its headers: its voice's, its
// mood's and its tense's, each above it and over its column, even in the
// second band of a mood, whose title stands in the first.
TEST(PlanGrille, ChaqueFormeASesTitresAuDessus) {
  for (const char* verbe : {"aimer", "se laver", "aller"}) {
    SCOPED_TRACE(verbe);
    const Tableau tableau = Conjugue(verbe, true);
    const PlanGrille plan = PlanDe(tableau);
    for (std::size_t i = 0; i < plan.elements.size(); ++i) {
      const ElementGrille& e = plan.elements[i];
      const std::vector<int> titres = TitresDe(plan, static_cast<int>(i));
      if (e.genre != ElementGrille::Forme) {
        EXPECT_TRUE(titres.empty()) << e.texte;
        continue;
      }
      SCOPED_TRACE(e.texte);
      const VoixTableau& voix = tableau.voix[e.position.voix];
      const ModeTableau& mode = voix.modes[e.position.mode];
      const std::string attendus[] = {std::string(voix.titre),
                                      std::string(Modes[static_cast<std::size_t>(mode.mode)]),
                                      std::string(mode.temps[e.position.temps].titre)};
      ASSERT_EQ(titres.size(), 3U);
      for (std::size_t t = 0; t < 3; ++t) {
        const ElementGrille& titre = plan.elements[static_cast<std::size_t>(titres[t])];
        EXPECT_EQ(titre.texte, attendus[t]);
        EXPECT_LT(titre.ligne, e.ligne);
        EXPECT_LE(titre.colonne, e.colonne);
        EXPECT_GT(titre.colonne + titre.largeur, e.colonne);
      }
    }
  }
  EXPECT_TRUE(TitresDe(PlanDe(Conjugue("aimer", true)), -1).empty());
}

TEST(PlanGrille, LesBandesDeLaVoixActive) {
  const PlanGrille plan = PlanDe(Conjugue("aimer", true));
  // Présent, passé composé, imparfait, plus-que-parfait side by side; the
  // conditional beside the imperative.
  std::vector<std::string> ligneTemps[2];
  for (const ElementGrille& e : plan.elements)
    if (e.genre == ElementGrille::TitreTemps && e.position.voix == 0 && e.ligne < 4)
      ligneTemps[0].push_back(e.texte);
  EXPECT_EQ(ligneTemps[0], (std::vector<std::string>{"présent", "passé composé", "imparfait",
                                                     "plus-que-parfait"}));
  std::vector<std::string> modes;
  for (const ElementGrille& e : plan.elements)
    if (e.genre == ElementGrille::TitreMode)
      modes.push_back(e.texte + ":" + std::to_string(e.colonne));
  EXPECT_EQ(modes[0], "indicatif:0");
  EXPECT_NE(std::find(modes.begin(), modes.end(), "impératif:2"), modes.end());

  // An unknown verb has no grid; a voice without forms, its sentence.
  EXPECT_TRUE(PlanDe(Conjugue("aimerr", true)).elements.empty());
  const PlanGrille aller = PlanDe(Conjugue("aller", true));
  EXPECT_TRUE(std::any_of(aller.elements.begin(), aller.elements.end(), [](const auto& e) {
    return e.genre == ElementGrille::Absence && e.largeur == 4;
  }));
  EXPECT_EQ(ElementDe(aller, {1, 0, 0, 0}), -1);
}

// On the screens users have, the table sits beside or below the main window
// (at 274,182, 505 × 190 with its frame), inside the available area.
TEST(PlaceAupres, DansLEcranSansCouvrirLaFenetre) {
  const QRect principale(274, 182, 505, 190);
  struct Cas {
    QRect ecran;
    QSize voulue;
    QRect attendue;
  };
  const Cas cas[] = {
      // 1024×768 with a panel at the bottom: below, shrunk to the room.
      {{0, 0, 1024, 740}, {900, 640}, {124, 384, 900, 356}},
      // 1400×900: the right side has not the width, below has the most room.
      {{0, 0, 1400, 900}, {900, 640}, {274, 384, 900, 516}},
      // A wide screen: on the right, level with the main window.
      {{0, 0, 1920, 1080}, {900, 640}, {791, 182, 900, 640}},
      // Shifted origin (a second screen on the left).
      {{-1280, 0, 1280, 1024}, {900, 640}, {-1280, 0, 900, 640}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(testing::Message() << c.ecran.width() << 'x' << c.ecran.height());
    const QRect place = PlaceAupres(principale, c.voulue, c.ecran, 12);
    EXPECT_TRUE(c.ecran.contains(place));
    EXPECT_FALSE(place.intersects(principale));
    if (!c.ecran.contains(principale)) continue;
    EXPECT_EQ(place, c.attendue);
  }
}

TEST(EcritFichier, RemplaceOuDitPourquoiEnFrancais) {
  QTemporaryDir dossier;
  ASSERT_TRUE(dossier.isValid());
  const QString chemin = dossier.filePath("page.html");
  const auto ecrit = [](const QByteArray& texte) {
    return [texte](QIODevice& f) { return f.write(texte) == texte.size(); };
  };
  QString erreur;
  ASSERT_TRUE(EcritFichier(chemin, ecrit("un"), &erreur));
  ASSERT_TRUE(EcritFichier(chemin, ecrit("deux"), &erreur));
  QFile lu(chemin);
  ASSERT_TRUE(lu.open(QIODevice::ReadOnly));
  EXPECT_EQ(lu.readAll(), "deux");
  // A writer that fails leaves the file as it was.
  EXPECT_FALSE(EcritFichier(
      chemin, [](QIODevice&) { return false; }, &erreur));
  lu.seek(0);
  EXPECT_EQ(lu.readAll(), "deux");

  struct Cas {
    QString chemin;
    const char* raison;
  };
  const Cas cas[] = {
      {dossier.filePath("absent/page.html"), "n'existe pas"}, {dossier.path(), "c'est un dossier"},
      {chemin + "/page.html", "n'est pas un dossier"},        {QString(), "aucun nom de fichier"},
      {QStringLiteral("/dev/full"), "disque plein"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.chemin.toStdString());
    if (c.chemin == "/dev/full" && !QFile::exists(c.chemin)) continue;
    erreur.clear();
    EXPECT_FALSE(EcritFichier(c.chemin, ecrit(QByteArray(100000, 'x')), &erreur));
    EXPECT_TRUE(erreur.contains(QString::fromUtf8(c.raison))) << erreur.toStdString();
  }
  // /dev/full is written in place, never replaced by a file.
  EXPECT_FALSE(QFileInfo("/dev/full").isFile());
}

}  // namespace
}  // namespace morvello
