// SPDX-License-Identifier: MIT
// The command-line tool, run as a user runs it.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "cli/options.h"

namespace {

struct Resultat {
  std::string sortie;
  int code;
};

std::string Guillemets(const std::string& s) {
  std::string r = "'";
  for (char c : s) r += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return r + "'";
}

// Runs flechir with `arguments` (shell-quoted here) and `entree` on stdin.
Resultat Lance(const std::string& arguments, const std::string& entree = "") {
  // One input file per process: CTest runs the tests of this file side by side.
  const std::string fichier = testing::TempDir() + "entree_flechir_" + std::to_string(getpid());
  std::ofstream(fichier, std::ios::binary) << entree;
  const std::string commande =
      std::string(FLECHIR) + " " + arguments + " < " + Guillemets(fichier) + " 2>/dev/null";
  FILE* f = popen(commande.c_str(), "r");
  Resultat r{"", -1};
  char tampon[4096];
  for (std::size_t n; (n = fread(tampon, 1, sizeof tampon, f)) > 0;) r.sortie.append(tampon, n);
  const int statut = pclose(f);
  r.code = WIFEXITED(statut) ? WEXITSTATUS(statut) : -1;
  return r;
}

TEST(Cli, UneForme) {
  const std::pair<std::string, std::string> cas[] = {
      {"aimer", "j'aime\n"},
      {"-p nous -t 'passé composé' \"s'amuser\"", "nous nous sommes amusés\n"},
      {"-p il -t imparfait -m subjonctif -v passif aimer", "il fût aimé\n"},
      {"--personne=vous --temps=5 --mode=conditionnel aimer", "vous auriez aimé\n"},
      {"-t passé -p4 aller", "nous sommes allés\n"},
      {"--sans-pronom -p tu -m impératif aimer", "aime\n"},
      {"-p 0 aimer", "  aim\n"},
      {"'aimer '", "?\n"},
      {"xyz", "?\n"},
      {"-- -aimer", "je -aime\n"},
  };
  for (const auto& [arguments, attendu] : cas) {
    const Resultat r = Lance(arguments);
    EXPECT_EQ(r.sortie, attendu) << arguments;
    EXPECT_EQ(r.code, 0) << arguments;
  }
}

TEST(Cli, EntreeInvalide) {
  for (const std::string arguments :
       {"", "--inconnue aimer", "-p moi aimer", "-p 7 aimer", "-t 9 aimer", "-m -1 aimer",
        "-v 3 aimer", "-t", "aimer laver", "'g\xE9sir'", "-t '\xE9t\xE9' aimer",
        "--lot aimer"}) {
    const Resultat r = Lance(arguments);
    EXPECT_EQ(r.code, 2) << arguments;
    EXPECT_EQ(r.sortie, "") << arguments;
  }
}

TEST(Cli, AideEtVersion) {
  const Resultat aide = Lance("--help");
  EXPECT_EQ(aide.code, 0);
  EXPECT_NE(aide.sortie.find("Usage : flechir"), std::string::npos);
  const Resultat version = Lance("--version");
  EXPECT_EQ(version.code, 0);
  EXPECT_EQ(version.sortie.rfind("flechir (Morvello) ", 0), 0U);
}

TEST(Cli, Lot) {
  const Resultat r = Lance("--lot",
                           "aimer\t1\t5\t1\t1\t1\n"
                           "se laver\t4\t1\t1\t1\t1\r\n"
                           "aimer \t1\t1\t1\t1\t0\n"
                           "aimer\t2\t1\t1\t1\t0\n"
                           "avoir\t1\t1\t4\t1\t0\n"
                           "aller\t3\t7\t1\t1\t1");
  EXPECT_EQ(r.code, 0);
  EXPECT_EQ(r.sortie, "j'ai aimé\nnous nous lavons\n?\naimes\nerreur\nil était allé\n");
  EXPECT_EQ(Lance("--lot", "").sortie, "");
}

// A bad line stops the run after the forms of the lines before it.
TEST(Cli, LotInvalide) {
  for (const std::string ligne :
       {"aimer\t1\t1\t1\t1", "aimer\t1\t1\t1\t1\t1\t1", "aimer\t7\t1\t1\t1\t1",
        "aimer\t1\t1\t1\t1\t2", "aimer\tje\t1\t1\t1\t1", "aimer\t 1\t1\t1\t1\t1",
        "g\xE9sir\t1\t1\t1\t1\t1", "", "aimer\t-1\t1\t1\t1\t1"}) {
    const Resultat r = Lance("--lot", "aimer\t1\t1\t1\t1\t1\n" + ligne + "\naimer\t1\t1\t1\t1\t1\n");
    EXPECT_EQ(r.code, 2) << ligne;
    EXPECT_EQ(r.sortie, "j'aime\n") << ligne;
  }
}

TEST(Cli, AnalyseLigneNommeLeChamp) {
  std::string erreur;
  EXPECT_FALSE(morvello::cli::AnalyseLigne("aimer\t1\t12\t1\t1\t1", erreur));
  EXPECT_NE(erreur.find("temps"), std::string::npos);
  const auto l = morvello::cli::AnalyseLigne("se laver\t6\t8\t7\t2\t0", erreur);
  ASSERT_TRUE(l);
  EXPECT_EQ(l->verbe, "se laver");
  EXPECT_EQ(l->voix, 2);
  EXPECT_FALSE(l->pronom);
}

}  // namespace
