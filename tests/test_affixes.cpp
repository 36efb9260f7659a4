// SPDX-License-Identifier: MIT
// The dictionary's own forms, read from its files without Hunspell
// (src/lexique/affixes.cpp) and looked up in the index as Hunspell analyses
// a word: small dictionaries that use each kind of rule, every word read as
// Hunspell's analysis reads it, no more, no fewer.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <tuple>
#include <variant>
#include <vector>

#include "engine/requete.h"
#include "lexique/affixes.h"
#include "lexique/interne.h"
#include "lexique/lexique.h"

namespace morvello {
namespace {

namespace fs = std::filesystem;
using namespace lexique;
using R = Requete;

// A verb and a request, as the search takes them from a reading.
using Lue = std::tuple<std::string, int, int, int>;

// Every dictionary needs être and avoir.
constexpr std::string_view Auxiliaires = "être/() po:v0ei_____a\navoir/() po:v0ait____a\n";

// Flags of two characters, NEEDAFFIX, FORBIDDENWORD, CIRCUMFIX,
// ONLYINCOMPOUND, FULLSTRIP, ICONV and OCONV, prefixes allowed by an entry's flags or by a suffix's
// classes, a group without cross products, a suffix that adds nothing.
constexpr std::string_view AffLong = R"(SET UTF-8
FLAG long
NEEDAFFIX ()
FORBIDDENWORD {}
CIRCUMFIX **
ONLYINCOMPOUND c*
FULLSTRIP

ICONV 1
ICONV ﬁ fi

OCONV 1
OCONV ' ’

PFX L' Y 2
PFX L' 0 l' . dp:le+
PFX L' i l'I i dp:le+

PFX n' Y 1
PFX n' 0 n' . dp:ne+

PFX Re N 1
PFX Re 0 re [^aeiou] ds:re

PFX g* Y 1
PFX g* 0 ge/** . dp:ge+

PFX o* Y 1
PFX o* 0 co/c* .

SFX a0 Y 7
SFX a0 er er/n'L' er po:infi
SFX a0 er e/n' [^y]er po:ipre po:spre po:1sg po:3sg
SFX a0 er ons [^cg]er po:ipre po:1pl
SFX a0 cer çons cer po:ipre po:1pl
SFX a0 er é/() er po:ppas
SFX a0 er ant/** er po:ppre
SFX a0 0 0/() . po:infi

SFX b0 N 1
SFX b0 er ez/n' er po:ipre po:2pl
)";
constexpr std::string_view DicLong = R"(aimer/a0b0()L'g*o* po:v1_it_q__a
placer/a0() po:v1__t____a
finir/n' po:v2_it____a po:infi
fier/a0()Re po:v1__t_q__a
ifier/a0()L' po:v1__t_q__a
entr'aimer/a0() po:v1____r_e_
ci-gît po:v3_i______ is:ipre is:3sg
gésir/{}L' po:v3_i______ po:infi
aimer/S.() po:nom is:mas
)";
const std::vector<std::string> MotsLong = {
    "aimer",    "aime",    "aimons",   "n'aime",   "l'aime",     "l'aimer",    "n'aimer",
    "aimé",     "n'aimé",  "l'aimé",   "aimant",   "geaimant",   "geaimer",    "l'geaimer",
    "aimez",    "n'aimez", "l'aimez",  "plaçons",  "placons",    "ﬁer",        "fier",
    "refier",   "l'Ifier", "l'ifier",  "ifier",    "entr'aimer", "finir",      "n'finir",
    "ci-gît",   "gésir",   "l'gésir",  "l'",       "aime.",      "aime..",     "Aime",
    "AIME",     "geaimé",  "n'aimons", "l'aimons", "l'placer",   "n'geaimant", "geaime",
    "n'n'aime", "nn'aime", ".",        "être",     "l'être",     "l'avoir",    "placé",
    "coaime",   "coaimer",
};

// Flags of one byte.
constexpr std::string_view AffOctet = R"(SET UTF-8
PFX A Y 1
PFX A 0 re .
SFX B Y 2
SFX B er e/A er po:ipre po:1sg
SFX B er ons er po:ipre po:1pl
SFX C N 1
SFX C er ez er po:ipre po:2pl
)";
constexpr std::string_view DicOctet = R"(aimer/BC po:v1_it_q__a
chanter/ABC po:v1_it____a
)";
const std::vector<std::string> MotsOctet = {"aime",    "reaime",   "aimons",     "reaimons",
                                            "chante",  "rechante", "rechantons", "rechanter",
                                            "chantez", "rechantez"};

// Flags as numbers.
constexpr std::string_view AffNombre = R"(SET UTF-8
FLAG num
PFX 101 Y 1
PFX 101 0 n' .
SFX 7 Y 2
SFX 7 er ez/101 er po:ipre po:2pl
SFX 7 er ais er po:iimp po:1sg po:2sg
)";
constexpr std::string_view DicNombre = "aimer/7,3 po:v1_it_q__a\n";
const std::vector<std::string> MotsNombre = {"aimez", "n'aimez", "aimais", "n'aimais"};

// Flags as UTF-8 characters.
constexpr std::string_view AffUtf8 = R"(SET UTF-8
FLAG UTF-8
PFX ß Y 1
PFX ß 0 qu' .
SFX é Y 1
SFX é ir it/ß ir po:ipre po:3sg
)";
constexpr std::string_view DicUtf8 = "finir/é po:v2_it____a\n";
const std::vector<std::string> MotsUtf8 = {"finit", "qu'finit", "qu'finir"};

class LexiqueAffixes : public testing::Test {
 protected:
  void SetUp() override {
    dossier_ = fs::path(testing::TempDir()) / ("morvello_affixes_" + std::to_string(getpid()));
    fs::create_directories(dossier_);
  }
  void TearDown() override { fs::remove_all(dossier_); }

  // Writes a dictionary `nom` of .aff `aff` and entries `entrees` (être
  // and avoir added); its path without extension.
  std::string Ecrit(const std::string& nom, std::string_view aff, std::string_view entrees) {
    const fs::path base = dossier_ / nom;
    std::ofstream(base.string() + ".aff") << aff;
    std::ofstream(base.string() + ".dic") << "20\n" << entrees << Auxiliaires;
    return base.string();
  }

  fs::path dossier_;
};

// The readings of `mot`: by Hunspell's analysis through the loaded
// dictionary (a stem spelled as a verb of the dictionary, byte for byte),
// by the index made anew in `d`.
std::set<Lue> SelonHunspell(const Lexique& lexique, const std::string& mot) {
  std::set<Lue> r;
  for (const std::string& ligne : lexique.Analyse(mot)) {
    const Lecture l = LitAnalyse(ligne);
    const auto& v = lexique.Verbes();
    if (std::none_of(v.begin(), v.end(),
                     [&](const VerbeLexique& x) { return x.infinitif == l.verbe; }))
      continue;
    for (const auto& [p, t, m] : l.requetes) r.emplace(l.verbe, p, t, m);
  }
  return r;
}
std::set<Lue> SelonIndex(Lexique::Impl& d, const std::string& mot) {
  std::set<Lue> r;
  for (const Code& c : d.Lectures(mot))
    r.emplace(d.verbes[c.verbe].infinitif, c.personne, c.temps, c.mode);
  return r;
}

// A lexicon's data with the index made from its files.
void Indexe(const Lexique& lexique, Lexique::Impl& d) {
  d.chemin = lexique.Chemin();
  d.verbes = lexique.Verbes();
  for (std::uint32_t i = 0; i < d.verbes.size(); ++i) d.rangs.try_emplace(d.verbes[i].infinitif, i);
  ASSERT_TRUE(d.TrouveAuxiliaires());
  for (auto [texte, extension] : {std::pair{&d.aff, ".aff"}, std::pair{&d.dic, ".dic"}}) {
    std::ifstream f(d.chemin + extension, std::ios::binary);
    texte->assign(std::istreambuf_iterator<char>(f), {});
  }
  ASSERT_FALSE(d.Indexe());
  std::call_once(d.indexe, [] {});
}

TEST_F(LexiqueAffixes, ChaqueMotSeLitCommeHunspellLeLit) {
  const struct {
    std::string nom;
    std::string_view aff, dic;
    const std::vector<std::string>& mots;
  } cas[] = {{"long", AffLong, DicLong, MotsLong},
             {"octet", AffOctet, DicOctet, MotsOctet},
             {"nombre", AffNombre, DicNombre, MotsNombre},
             {"utf8", AffUtf8, DicUtf8, MotsUtf8}};
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    auto charge = Lexique::Charge(Ecrit(c.nom, c.aff, c.dic), Lexique::Preparation::Verbes);
    ASSERT_TRUE(std::holds_alternative<Lexique>(charge));
    const Lexique& lexique = std::get<Lexique>(charge);
    Lexique::Impl d;
    Indexe(lexique, d);
    std::size_t lus = 0;
    for (const std::string& mot : c.mots) {
      const std::set<Lue> attendu = SelonHunspell(lexique, mot);
      EXPECT_EQ(SelonIndex(d, mot), attendu) << mot;
      lus += attendu.empty() ? 0 : 1;
    }
    // The words are chosen so that some read and some do not.
    EXPECT_GT(lus, 0U);
    EXPECT_LT(lus, c.mots.size());
  }
}

// What those rules mean, spelled out on the first dictionary.
TEST_F(LexiqueAffixes, LesReglesDonnentCesLectures) {
  auto charge = Lexique::Charge(Ecrit("long", AffLong, DicLong), Lexique::Preparation::Verbes);
  ASSERT_TRUE(std::holds_alternative<Lexique>(charge));
  Lexique::Impl d;
  Indexe(std::get<Lexique>(charge), d);
  const std::set<Lue> aime{{"aimer", R::Je, R::Present, R::Indicatif},
                           {"aimer", R::Il, R::Present, R::Indicatif},
                           {"aimer", R::Je, R::Present, R::Subjonctif},
                           {"aimer", R::Il, R::Present, R::Subjonctif}};
  const std::set<Lue> rien;
  const struct {
    std::string mot;
    std::set<Lue> lectures;
  } cas[] = {
      {"aime", aime},
      // A prefix that the suffix's classes allow, or the entry's flags.
      {"n'aime", aime},
      {"l'aime", aime},
      // A full stop at the end, a first capital: read without them.
      {"aime.", aime},
      {"Aime", aime},
      // The entry needs an affix: never alone.
      {"aimer", {{"aimer", R::Je, R::Present, R::Infinitif}}},
      // A suffix that needs another affix is never read when it adds
      // letters; a circumfix only with its prefix.
      {"aimé", rien},
      {"l'aimé", rien},
      {"aimant", rien},
      {"geaimant", {{"aimer", R::Je, R::Present, R::Participe}}},
      // A group without cross products takes no prefix.
      {"n'aimez", rien},
      // The input conversion makes "ﬁ" "fi"; the output conversion makes
      // the stem "entr’aimer", no verb of the dictionary.
      {"ﬁer", {{"fier", R::Je, R::Present, R::Infinitif}}},
      {"entr'aimer", rien},
      // A forbidden entry is no word alone, but takes its prefixes.
      {"gésir", rien},
      {"l'gésir", {{"gésir", R::Je, R::Present, R::Infinitif}}},
  };
  for (const auto& c : cas) EXPECT_EQ(SelonIndex(d, c.mot), c.lectures) << c.mot;
}

// A group whose head announces two billion rules is read for the rules it
// has, at once: nothing is sized by the count.
TEST_F(LexiqueAffixes, UnCompteDemesureNeReserveRien) {
  std::string enorme(AffLong);
  enorme.replace(enorme.find("PFX L' Y 2"), 10, "PFX L' Y 2000000000");
  const std::unordered_map<std::string, std::uint32_t> verbes{{"aimer", 0}};
  const Deplie normal = DeplieDictionnaire(AffLong, "1\n" + std::string(DicLong), verbes);
  const Deplie demesure = DeplieDictionnaire(enorme, "1\n" + std::string(DicLong), verbes);
  ASSERT_FALSE(normal.formes.empty());
  EXPECT_EQ(demesure.formes.size(), normal.formes.size());
  EXPECT_EQ(demesure.lecteur.prefixes.size(), normal.lecteur.prefixes.size());
  EXPECT_EQ(demesure.textes, normal.textes);
}

// The expansion stops at its cap and gives nothing then; the French
// dictionary stays far below it.
TEST_F(LexiqueAffixes, LeDepliageEstPlafonne) {
  const std::unordered_map<std::string, std::uint32_t> verbes{{"aimer", 0}};
  const std::string dic = "1\n" + std::string(DicLong);
  const Deplie entier = DeplieDictionnaire(AffLong, dic, verbes);
  ASSERT_FALSE(entier.trop);
  const Deplie coupe = DeplieDictionnaire(AffLong, dic, verbes, 3);
  EXPECT_TRUE(coupe.trop);
  EXPECT_TRUE(coupe.formes.empty());
  EXPECT_TRUE(coupe.textes.empty());
  std::ifstream aff("/usr/share/hunspell/fr_FR.aff"), dicFr("/usr/share/hunspell/fr_FR.dic");
  if (!aff || !dicFr) GTEST_SKIP() << "no French dictionary";
  const std::string texteAff(std::istreambuf_iterator<char>(aff), {}),
      texteDic(std::istreambuf_iterator<char>(dicFr), {});
  auto charge = Lexique::Charge("/usr/share/hunspell/fr_FR", Lexique::Preparation::Verbes);
  ASSERT_TRUE(std::holds_alternative<Lexique>(charge));
  std::unordered_map<std::string, std::uint32_t> rangs;
  for (const VerbeLexique& v : std::get<Lexique>(charge).Verbes())
    rangs.try_emplace(v.infinitif, static_cast<std::uint32_t>(rangs.size()));
  EXPECT_FALSE(DeplieDictionnaire(texteAff, texteDic, rangs, EssaisMax / 4).trop);
}

TEST_F(LexiqueAffixes, ConditionsEtConversions) {
  const struct {
    std::string_view condition, mot;
    bool debut, remplie;
  } conditions[] = {
      {".", "x", false, true},
      {"[^cg]er", "aimer", false, true},
      {"[^cg]er", "placer", false, false},
      {"cer", "placer", false, true},
      {"i[le]", "il", true, true},
      {"i[le]", "ix", true, false},
      {"[aé]", "été", true, true},
      {"[^é]", "été", true, false},
      {"a.c", "abc", true, true},
      {"abc", "bc", false, false},
      {"é", "", true, false},
  };
  for (const auto& c : conditions) {
    EXPECT_EQ(RemplitCondition(c.condition, c.mot, c.debut), c.remplie)
        << c.condition << " " << c.mot;
  }
  const std::vector<Conversion> table{{"a", "b"}, {"ab", "c"}, {"ﬁ", "fi"}};
  EXPECT_EQ(Convertit("abab", table), "cc");
  EXPECT_EQ(Convertit("aﬁx", table), "bfix");
  EXPECT_EQ(Convertit("", table), "");
  EXPECT_EQ(Convertit("xyz", {}), "xyz");
}

}  // namespace
}  // namespace morvello
