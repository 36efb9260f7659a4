// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "text/chaines.h"
#include "text/pli.h"

namespace morvello {
namespace {

TEST(Chaines, FinitPar) {
  EXPECT_TRUE(FinitPar("er", "aimer"));
  EXPECT_FALSE(FinitPar("er", "r"));
  EXPECT_FALSE(FinitPar("er", "AIMER"));
  EXPECT_FALSE(FinitPar("ir", "aimer"));
  EXPECT_TRUE(FinitPar("aimer", "aimer"));
  EXPECT_TRUE(FinitPar("", "xyz"));
  EXPECT_TRUE(FinitPar("", ""));
  EXPECT_TRUE(FinitPar("être", "peut-être"));
  EXPECT_FALSE(FinitPar("ere", "ère"));
}

// Tronque, its view Coupe and Raccourcit in place cut the same characters.
TEST(Chaines, TronqueCompteLesCaracteres) {
  const struct {
    std::string_view mot;
    long n;
    std::string_view attendu;
  } cas[] = {
      {"aimer", 2, "aim"},
      {"aimer", 0, "aimer"},
      {"aimer", -3, "aimer"},
      {"er", 2, ""},
      {"r", 2, ""},
      {"", 1, ""},
      {"gésir", 3, "gé"},  // "é" is one character
      {"naître", 4, "na"},
      {"ouïr", 2, "ou"},
      {"crû", 1, "cr"},
      // Stray continuation bytes count with the character before them.
      {"a\x80\x80", 1, ""},
      {"ab\x80", 1, "a"},
  };
  for (const auto& c : cas) {
    EXPECT_EQ(Tronque(c.mot, c.n), c.attendu) << c.mot << " " << c.n;
    const std::string_view vue = Coupe(c.mot, c.n);
    EXPECT_EQ(vue, c.attendu) << c.mot << " " << c.n;
    EXPECT_EQ(vue.data(), c.mot.data()) << c.mot;  // a view of the word itself
    std::string enPlace(c.mot);
    Raccourcit(enPlace, c.n);
    EXPECT_EQ(enPlace, c.attendu) << c.mot << " " << c.n;
  }
}

// A set of letters answers for ASCII letters on both sides of 64 and for
// letters beyond ASCII, and the empty word begins with none of them.
TEST(Chaines, PremiereLettreParmi) {
  constexpr JeuDeLettres Jeu{U"'aâyû"};
  for (const std::string_view mot : {"'", "aimer", "âme", "yeuse", "ûmes"}) {
    EXPECT_TRUE(PremiereLettreParmi(mot, Jeu)) << mot;
  }
  for (const std::string_view mot : {"", "b", "A", "Âme", "ème", "\xC3", "&", "z", "\x7F"}) {
    EXPECT_FALSE(PremiereLettreParmi(mot, Jeu)) << mot;
  }
  static_assert(Jeu.Contient(U'y') && !Jeu.Contient(U'x') && Jeu.Contient(U'\'') &&
                !Jeu.Contient(U'&') && Jeu.Contient(U'â') && !Jeu.Contient(U'é'));
}

TEST(Chaines, DerniereEtPremiereLettre) {
  EXPECT_EQ(DerniereLettre("je"), U'e');
  EXPECT_EQ(DerniereLettre("aimé"), U'é');
  EXPECT_FALSE(EstLettre(DerniereLettre("")));
  EXPECT_EQ(PremiereLettre("être"), U'ê');
  EXPECT_FALSE(EstLettre(PremiereLettre("")));
  // A cut sequence reads as U+FFFD, no letter, never past the end.
  EXPECT_EQ(DerniereLettre("a\xC3"), U'\uFFFD');
}

// One U+FFFD per maximal ill-formed subsequence: a cut character is one,
// each byte that can start nothing (or that breaks a start) is one more.
TEST(Chaines, LitCaractereRemplaceChaqueSequenceMalFormee) {
  struct Cas {
    std::string_view texte;
    std::vector<std::size_t> longueurs;  // of the characters read, in order
    std::size_t malformes;
  };
  const Cas cas[] = {
      {"aé€𝄞", {1, 2, 3, 4}, 0},
      {"\xE2\x82", {2}, 1},  // € cut short
      {"\xE2\x82"
       "A",
       {2, 1},
       1},                                    // ... then a letter
      {"\xF0\x9D\x84", {3}, 1},               // 𝄞 cut short
      {"\xFF\xFE", {1, 1}, 2},                // bytes that start nothing
      {"\xC0\xAF", {1, 1}, 2},                // an overlong form
      {"\xED\xA0\x80", {1, 1, 1}, 3},         // a surrogate
      {"\xF4\x90\x80\x80", {1, 1, 1, 1}, 4},  // above U+10FFFF
      {"\x80\xC3\xA9", {1, 2}, 1},            // a stray continuation byte, then é
  };
  for (const Cas& c : cas) {
    std::vector<std::size_t> longueurs;
    std::size_t malformes = 0;
    for (std::size_t i = 0; i < c.texte.size();) {
      const Caractere lu = LitCaractere(c.texte, i);
      longueurs.push_back(lu.longueur);
      if (!lu.valide) {
        ++malformes;
        EXPECT_EQ(lu.cp, U'\uFFFD');
      }
      i += lu.longueur;
    }
    EXPECT_EQ(longueurs, c.longueurs) << c.texte;
    EXPECT_EQ(malformes, c.malformes) << c.texte;
    EXPECT_EQ(EstUtf8(c.texte), c.malformes == 0) << c.texte;
  }
}

TEST(Chaines, SupprimeTout) {
  EXPECT_EQ(SupprimeTout("s'", "est s'amusé"), "est amusé");
  EXPECT_EQ(SupprimeTout("s'", "s'amuse"), "amuse");
  EXPECT_EQ(SupprimeTout("s'", "aime"), "aime");
  EXPECT_EQ(SupprimeTout("s'", "ss''"), "");
  EXPECT_EQ(SupprimeTout("", "aime"), "aime");
}

// The one-pass removal must agree with the literal rule: remove the first
// occurrence, search again from the front.
TEST(Chaines, SupprimeToutCommeLaRegleLitterale) {
  auto litterale = [](const std::string& sub, std::string texte) {
    for (std::size_t i; (i = texte.find(sub)) != std::string::npos;) texte.erase(i, sub.size());
    return texte;
  };
  std::mt19937 gen(7);
  for (const std::string sub : {"s'", "aba", "aa", "abab", "ab"}) {
    for (int k = 0; k < 2000; ++k) {
      std::string texte;
      const int n = static_cast<int>(gen() % 14);
      for (int i = 0; i < n; ++i) texte.push_back("abs'"[gen() % 4]);
      ASSERT_EQ(SupprimeTout(sub, texte), litterale(sub, texte)) << sub << " in " << texte;
    }
  }
}

TEST(Chaines, CommencePar) {
  EXPECT_TRUE(CommencePar("se ", "se lave"));
  EXPECT_FALSE(CommencePar("se ", "seul"));
  EXPECT_FALSE(CommencePar("se ", "ose "));
  EXPECT_FALSE(CommencePar("", "se"));
  EXPECT_FALSE(CommencePar("se ", "se"));
}

TEST(Chaines, SupprimePartie) {
  EXPECT_EQ(SupprimePartie("se lave", 1, 3), "lave");
  EXPECT_EQ(SupprimePartie("se", 1, 3), "");
  EXPECT_EQ(SupprimePartie("lave", 0, 3), "lave");
  EXPECT_EQ(SupprimePartie("lave", 5, 1), "lave");
  EXPECT_EQ(SupprimePartie("lave", 2, 0), "lave");
  EXPECT_EQ(SupprimePartie("élevé", 2, 2), "évé");
}

TEST(Chaines, DernierePositionNeTrouveJamaisLaFin) {
  EXPECT_EQ(DernierePosition("e", "lev"), 2);
  EXPECT_EQ(DernierePosition("e", "sevr"), 2);
  EXPECT_EQ(DernierePosition("e", "se lev"), 5);
  EXPECT_EQ(DernierePosition("e", "le"), 0);
  EXPECT_EQ(DernierePosition("e", "e"), 0);
  EXPECT_EQ(DernierePosition("e", "gr"), 0);
  EXPECT_EQ(DernierePosition("é", "célébr"), 4);
  EXPECT_EQ(DernierePosition("e", "élev"), 3);  // positions count characters
}

TEST(Chaines, ListeMots) {
  using V = std::vector<std::string>;
  EXPECT_EQ(ListeMots("geler peler"), (V{"geler", "peler"}));
  EXPECT_EQ(ListeMots(" a, b "), (V{"a", "b"}));
  EXPECT_EQ(ListeMots(""), V{});
  EXPECT_EQ(ListeMots(" - "), V{});
  EXPECT_EQ(ListeMots("Été"), V{"té"});
  EXPECT_EQ(ListeMots("s'amuser"), (V{"s", "amuser"}));
  EXPECT_EQ(ListeMots("a a"), (V{"a", "a"}));
}

TEST(Chaines, Utf8) {
  EXPECT_TRUE(EstUtf8("gésir €𝄞"));
  EXPECT_FALSE(EstUtf8("g\xE9sir"));      // Latin-1 é
  EXPECT_FALSE(EstUtf8("\xC3"));          // cut sequence
  EXPECT_FALSE(EstUtf8("\xC0\xAF"));      // overlong
  EXPECT_FALSE(EstUtf8("\xED\xA0\x80"));  // surrogate
  EXPECT_EQ(Longueur("naître"), 6U);
  // Counted a word of eight bytes at a time: characters across the words'
  // edges, and bytes that are not UTF-8, count as one each where they start.
  std::string mot;
  for (int i = 0; i < 20; ++i) {
    mot += i % 3 == 0 ? "é" : i % 3 == 1 ? "a" : "\xE2\x82\xAC";  // é, a, €
    EXPECT_EQ(Longueur(mot), static_cast<std::size_t>(i + 1)) << mot;
  }
  EXPECT_EQ(Longueur("\x80\x80\x80\x80\x80\x80\x80\x80\xC3"), 1U);
  EXPECT_EQ(Longueur(std::string_view("\x7F\x3F\xBF\x40\xC0\xFF\x00\x01\x02", 9)), 8U);
  EXPECT_EQ(Minuscules("ÉCHOIR Aller"), "échoir aller");
  // The ligatures and Latin Extended-A too; other scripts and bad bytes stay.
  EXPECT_EQ(Minuscules("ŒUVRE ÆGOSOME ŸVETTE ŁÓDŹ"), "œuvre ægosome ÿvette łódź");
  EXPECT_EQ(Minuscules("ΑΒ\xC3 ×"), "ΑΒ\xC3 ×");
  std::string s;
  for (char32_t c : {U'a', U'û', U'€', U'𝄞'}) AjouteLettre(s, c);
  EXPECT_EQ(s, "aû€𝄞");
}

// The folding compare agrees with the folded copy, on any bytes.
TEST(Chaines, EgalEnMinusculesCommeMinuscules) {
  std::mt19937 gen(3);
  const std::string pieces[] = {"a", "A", "É", "é",    "\xC3", "\xC3\x97",
                                "Z", "ç", "Ç", "\x80", "Œ",    "œ"};
  for (int k = 0; k < 5000; ++k) {
    std::string mot;
    for (int i = static_cast<int>(gen() % 5); i > 0; --i) mot += pieces[gen() % 12];
    std::string autre;
    for (int i = static_cast<int>(gen() % 5); i > 0; --i) autre += pieces[gen() % 12];
    for (const std::string& m : {Minuscules(mot), Minuscules(autre), autre}) {
      ASSERT_EQ(EgalEnMinuscules(m, mot), Minuscules(mot) == m) << mot << " / " << m;
    }
  }
}

// The optimal string alignment distance over the whole grid, as the
// definition reads, against which the bounded one is checked.
int DistanceComplete(std::u32string_view a, std::u32string_view b) {
  std::vector<std::vector<int>> d(a.size() + 1, std::vector<int>(b.size() + 1));
  for (std::size_t i = 0; i <= a.size(); ++i) {
    for (std::size_t j = 0; j <= b.size(); ++j) {
      if (i == 0 || j == 0) {
        d[i][j] = static_cast<int>(i + j);
        continue;
      }
      d[i][j] = std::min(
          {d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + (a[i - 1] == b[j - 1] ? 0 : 1)});
      if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1]) {
        d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
      }
    }
  }
  return d[a.size()][b.size()];
}

// Every pair of words of up to five letters over three, and random longer
// pairs: the bounded distance is the whole one, or borne + 1 beyond it.
TEST(Chaines, DistanceEditionBornee) {
  std::vector<std::u32string> mots{U""};
  for (std::size_t debut = 0; mots.back().size() < 5;) {
    const std::size_t fin = mots.size();
    for (std::size_t k = debut; k < fin; ++k) {
      for (const char32_t c : {U'a', U'b', U'é'}) mots.push_back(mots[k] + c);
    }
    debut = fin;
  }
  std::mt19937 alea(7);
  for (int k = 0; k < 2000; ++k) {
    std::u32string mot;
    const std::size_t longueur = 6 + alea() % 36;
    for (std::size_t l = 0; l < longueur; ++l) mot += static_cast<char32_t>(U'a' + alea() % 4);
    mots.push_back(mot);
  }
  for (int borne = 0; borne <= 4; ++borne) {
    for (std::size_t i = 0; i < mots.size(); ++i) {
      // The short words against all short ones, a long one against its neighbours.
      const std::size_t fin = i < 364 ? 364 : std::min(mots.size(), i + 30);
      for (std::size_t j = i < 364 ? 0 : i; j < fin; ++j) {
        const std::u32string_view a = mots[i], b = mots[j];
        const int attendue =
            b.size() >= 39 ? borne + 1 : std::min(DistanceComplete(a, b), borne + 1);
        ASSERT_EQ(DistanceEdition(a, b, borne), attendue)
            << "borne " << borne << ", mots " << i << " et " << j;
      }
    }
  }
  EXPECT_EQ(DistanceEdition(U"aimre", U"aimer", 2), 1);
  EXPECT_EQ(DistanceEdition(U"conaitre", U"connaitre", 2), 1);
  EXPECT_EQ(DistanceEdition(U"abcdef", U"badcfe", 2), 3);
}

}  // namespace
}  // namespace morvello
