// SPDX-License-Identifier: MIT
// Running text read for its verb groups: the cutting into words, the groups
// of sentences where a word is a verb or a noun by its neighbours, and the
// figures over the annotated corpus of tests/analyse/corpus.txt.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <variant>
#include <vector>

#include "analyse/analyse.h"
#include "analyse/corpus.h"
#include "analyse/decoupe.h"
#include "lexique/lexique.h"
#include "lexique_essai.h"

namespace morvello {
namespace {

using essai::Lex;

// The tokens of a line as "écrit@colonne", tied ones marked "~".
std::string Jetons(std::string_view ligne) {
  std::vector<Jeton> jetons;
  Decoupe(ligne, 1, jetons);
  std::string r;
  for (const Jeton& j : jetons) {
    if (!r.empty()) r += ' ';
    r += (j.trait ? "~" : "") + j.ecrit + '@' + std::to_string(j.colonne);
  }
  return r;
}

TEST(Decoupe, MotsElisionsEtTraits) {
  struct Cas {
    std::string_view ligne, jetons;
  };
  const Cas cas[] = {
      {"J'ai vu", "J'@1 ai@3 vu@6"},
      {"qu’il l’a", "qu’@1 il@4 l’@7 a@9"},
      {"aujourd'hui", "aujourd'hui@1"},
      {"jusqu'à lorsqu'elle", "jusqu'@1 à@7 lorsqu'@9 elle@16"},
      {"A-t-il répondu ?", "A@1 ~-t@2 ~-il@4 répondu@8 ?@16"},
      {"Donne-le-moi !", "Donne@1 ~-le@6 ~-moi@9 !@14"},
      {"Va-t'en", "Va@1 ~-t'@3 ~en@6"},
      {"peut-être, arc-en-ciel, porte-parole",
       "peut-être@1 ,@10 arc-en-ciel@12 ,@23 porte-parole@25"},
      {"Qu'est-ce que", "Qu'@1 est@4 ~-ce@7 que@11"},
      {"«Déjà…»", "«@1 Déjà@2 …@6 »@7"},
      {"a\tb\x01 c\xff d", "a@1 b@3 c@6 d@9"},
      {"été 12 €", "été@1 12@5 €@8"},
      {"- dit-il -", "-@1 dit@3 ~-il@6 -@10"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.ligne);
    EXPECT_EQ(Jetons(c.ligne), c.jetons);
  }
}

TEST(Decoupe, PetitesLettresEtBlancs) {
  std::vector<Jeton> jetons;
  Decoupe("Il  L’ÉTÉ", 4, jetons);
  ASSERT_EQ(jetons.size(), 3U);
  EXPECT_EQ(jetons[1].mot, "l'");
  EXPECT_EQ(jetons[2].mot, "été");
  EXPECT_EQ(jetons[1].avant, "  ");
  EXPECT_EQ(jetons[2].avant, "");
  EXPECT_TRUE(jetons[0].majuscule);
  EXPECT_EQ(jetons[2].ligne, 4);
}

// The groups of a text as "texte=infinitif", the readings' verbs joined by
// "/" when they differ.
std::string Groupes(std::string_view texte) {
  std::string r;
  for (const GroupeVerbal& g : AnalyseTexte(Lex(), texte)) {
    if (!r.empty()) r += " | ";
    r += g.texte + '=';
    std::vector<std::string> verbes;
    for (const Lecture& l : g.lectures) {
      const std::string v = corpus::Verbe(l.resultat.infinitif);
      if (std::find(verbes.begin(), verbes.end(), v) == verbes.end()) verbes.push_back(v);
    }
    for (std::size_t i = 0; i < verbes.size(); ++i) r += (i > 0 ? "/" : "") + verbes[i];
  }
  return r;
}

TEST(Analyse, NomsOuVerbesSelonLesVoisins) {
  struct Cas {
    std::string_view texte, groupes;
  };
  const Cas cas[] = {
      {"Il porte la porte.", "Il porte=porter"},
      {"Je livre un livre.", "Je livre=livrer"},
      {"La marche ne marche pas.", "ne marche pas=marcher"},
      {"Il est à l'est.", "Il est=être"},
      {"Cet été, il a été malade.", "il a été=être"},
      {"Le rendez-vous est fixé.", "est fixé=fixer"},
      {"Pendant ce temps, il dort.", "il dort=dormir"},
      {"Le marché a marché.", "a marché=marcher"},
      {"Ferme la fenêtre et la porte.", "Ferme=fermer"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.texte);
    EXPECT_EQ(Groupes(c.texte), c.groupes);
  }
}

TEST(Analyse, GroupesAvecLeursMots) {
  struct Cas {
    std::string_view texte, groupes;
  };
  const Cas cas[] = {
      {"Je ne le lui ai jamais dit.", "Je ne le lui ai jamais dit=dire"},
      {"A-t-il déjà répondu ?", "A-t-il déjà répondu=répondre"},
      {"Qu'est-ce que tu as fait ?", "est-ce que tu as fait=faire"},
      {"En arrivant, il s'est assis.", "En arrivant=arriver | il s'est assis=asseoir/assoir"},
      {"Il veut partir.", "Il veut=vouloir | partir=partir"},
      {"Pour ne pas le dire.", "ne pas le dire=dire"},
      {"Nous nous sommes levés.", "Nous nous sommes levés=lever"},
      // "que" with the subjunctive it calls for, not after "je pense".
      {"Il faut que tu manges.", "Il faut=falloir/faillir | que tu manges=manger"},
      {"Qu'il vienne !", "Qu'il vienne=venir"},
      {"Je pense que tu manges.", "Je pense=penser | tu manges=manger"},
      // A second verb sharing the subject, with or without "ne".
      {"Il chante et danse.", "Il chante=chanter | danse=danser"},
      {"Il chante et ne danse pas.", "Il chante=chanter | ne danse pas=danser"},
      {"Il mange des pommes et poires.", "Il mange=manger"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.texte);
    EXPECT_EQ(Groupes(c.texte), c.groupes);
  }
}

// The likeliest reading first: the subjunctive after "il faut que", the
// indicative after "je pense que", the imperative of an order.
TEST(Analyse, LaLectureVoulueDAbord) {
  struct Cas {
    std::string_view texte;
    std::size_t groupe;
    int mode;
  };
  const Cas cas[] = {
      {"Il faut que tu manges.", 1, Requete::Subjonctif},
      {"Je pense que tu manges.", 1, Requete::Indicatif},
      {"Retournons à la maison.", 0, Requete::Imperatif},
      {"Il chante et ne danse pas.", 1, Requete::Indicatif},
      {"Nous chantons et dansons.", 1, Requete::Indicatif},
  };
  for (const Cas& c : cas) {
    const std::vector<GroupeVerbal> g = AnalyseTexte(Lex(), c.texte);
    ASSERT_GT(g.size(), c.groupe) << c.texte;
    EXPECT_EQ(g[c.groupe].lectures.front().resultat.requete.mode, c.mode) << c.texte;
  }
}

TEST(Analyse, PlacesEnCaracteresEtPhrasesSurPlusieursLignes) {
  const auto g = AnalyseTexte(Lex(), "Été comme hiver, elle\navait\r\nmangé.");
  ASSERT_EQ(g.size(), 1U);
  EXPECT_EQ(g[0].ligne, 1);
  EXPECT_EQ(g[0].colonne, 18);
  EXPECT_EQ(g[0].texte, "elle avait mangé");
}

TEST(Analyse, LigneParLigneCommeEnUneFois) {
  const std::string texte = "Il pleut. Nous\nsortirons quand\n\nle soleil brillera";
  TAnalyseur a(Lex());
  std::vector<GroupeVerbal> groupes;
  a.Lit("Il pleut. Nous", groupes);
  EXPECT_EQ(groupes.size(), 1U);  // the first sentence is over
  a.Lit("sortirons quand", groupes);
  a.Lit("", groupes);  // a blank line ends the paragraph
  EXPECT_EQ(groupes.size(), 2U);
  a.Lit("le soleil brillera", groupes);
  a.Finit(groupes);
  ASSERT_EQ(groupes.size(), 3U);
  EXPECT_EQ(groupes[2].texte, "brillera");
  EXPECT_EQ(groupes.size(), AnalyseTexte(Lex(), texte).size());
}

// The stop flag, looked at between lines: raised, nothing more is read;
// down, the groups are those of a reading without it.
TEST(Analyse, ArretEntreLesLignes) {
  const std::string texte = "Il pleut.\nNous sortirons.";
  std::atomic<bool> arret{true};
  EXPECT_TRUE(AnalyseTexte(Lex(), texte, &arret).empty());
  arret = false;
  EXPECT_EQ(AnalyseTexte(Lex(), texte, &arret).size(), AnalyseTexte(Lex(), texte).size());
}

// A line of many thousands of words: read in pieces, the columns still
// counted from the start of the line.
TEST(Analyse, LigneTresLongue) {
  std::string ligne;
  for (int i = 0; i < 20000; ++i) ligne += "Il dort. ";
  ligne += "Éole souffle.";
  const auto g = AnalyseTexte(Lex(), ligne);
  ASSERT_EQ(g.size(), 20001U);
  EXPECT_EQ(g[19999].colonne, 19999 * 9 + 1);
  EXPECT_EQ(g[20000].texte, "souffle");
  EXPECT_EQ(g[20000].colonne, 20000 * 9 + 6);
}

TEST(Analyse, NImporteQuelsOctets) {
  std::string texte;
  for (int i = 0; i < 256; ++i) texte += static_cast<char>(i);
  texte += " il a\xc3 mangé \xe2\x80\x99 l\xe2\x80\x99 -- -t- ' ’ ";
  // A sentence without end, longer than a piece.
  for (int i = 0; i < 1000; ++i) texte += "il mange ";
  const auto g = AnalyseTexte(Lex(), texte);
  EXPECT_GE(g.size(), 1000U);
}

// The figures over the annotated paragraphs of `chemin`, printed with the
// groups missed and those found in excess.
corpus::Bilan Mesure(const std::string& chemin) {
  const corpus::Corpus c = corpus::Lit(chemin);
  EXPECT_FALSE(c.texte.empty()) << "corpus illisible : " << chemin;
  const corpus::Bilan b = corpus::Compare(c.groupes, AnalyseTexte(Lex(), c.texte), c.texte);
  for (const std::string& m : b.manques) std::printf("manqué : %s\n", m.c_str());
  for (const std::string& f : b.faux) std::printf("en trop : %s\n", f.c_str());
  std::printf(
      "%d paragraphes, %d groupes attendus, %d trouvés, %d justes (%d d'un seul verbe) : "
      "rappel %.1f %%, précision %.1f %%\n",
      c.paragraphes, b.attendus, b.trouves, b.justes, b.univoques, 100 * b.Rappel(),
      100 * b.Precision());
  return b;
}

TEST(Corpus, RappelEtPrecision) {
  EXPECT_GE(corpus::Lit(MORVELLO_CORPUS).paragraphes, 30);
  const corpus::Bilan b = Mesure(MORVELLO_CORPUS);
  EXPECT_GE(b.attendus, 300);
  EXPECT_GE(b.Rappel(), 0.95);
  EXPECT_GE(b.Precision(), 0.90);
}

// Paragraphs written after the rules were set on the corpus, and never
// used to set them.
TEST(Corpus, Controle) {
  const corpus::Bilan b = Mesure(MORVELLO_CONTROLE);
  EXPECT_GE(b.Rappel(), 0.95);
  EXPECT_GE(b.Precision(), 0.90);
}

}  // namespace
}  // namespace morvello
