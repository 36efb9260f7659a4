// SPDX-License-Identifier: MIT
// The command-line tool, run as a user runs it.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "cli/lot.h"
#include "cli/options.h"
#include "engine/flechir.h"
#include "engine/tableau.h"
#include "processus.h"
#include "rendu/libelles.h"
#include "rendu/rendu.h"

namespace {

using morvello::essai::Guillemets;
using morvello::essai::Resultat;
using morvello::essai::Shell;

// Runs flechir with `arguments` (shell-quoted here) and `entree` on stdin;
// `redirection` says what of its output the result holds (by default its
// standard output; " 2>&1 >/dev/null" gives its messages instead).
Resultat Lance(const std::string& arguments, const std::string& entree = "",
               const std::string& redirection = " 2>/dev/null") {
  // One input file per process: CTest runs the tests of this file side by side.
  const std::string fichier = testing::TempDir() + "entree_flechir_" + std::to_string(getpid());
  std::ofstream(fichier, std::ios::binary) << entree;
  return Shell(std::string(FLECHIR) + " " + arguments + " < " + Guillemets(fichier) + redirection);
}

// The messages of flechir instead of its output.
Resultat Messages(const std::string& arguments, const std::string& entree = "") {
  return Lance(arguments, entree, " 2>&1 >/dev/null");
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
        "-v 3 aimer", "-t", "aimer laver", "'g\xE9sir'", "-t '\xE9t\xE9' aimer", "--lot aimer"}) {
    const Resultat r = Lance(arguments);
    EXPECT_EQ(r.code, 2) << arguments;
    EXPECT_EQ(r.sortie, "") << arguments;
  }
}

TEST(Cli, AideEtVersion) {
  const Resultat aide = Lance("--help");
  EXPECT_EQ(aide.code, 0);
  EXPECT_NE(aide.sortie.find("Usage : flechir"), std::string::npos);
  EXPECT_NE(aide.sortie.find("--tableau"), std::string::npos);
  EXPECT_NE(aide.sortie.find("--format F"), std::string::npos);
  EXPECT_NE(aide.sortie.find("L'indice 0 est l'entrée vide"), std::string::npos);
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
        "aimer\t1\t1\t1\t1\t2", "aimer\tmoi\t1\t1\t1\t1", "aimer\t 1\t1\t1\t1\t1",
        "g\xE9sir\t1\t1\t1\t1\t1", "", "aimer\t-1\t1\t1\t1\t1"}) {
    const Resultat r =
        Lance("--lot", "aimer\t1\t1\t1\t1\t1\n" + ligne + "\naimer\t1\t1\t1\t1\t1\n");
    EXPECT_EQ(r.code, 2) << ligne;
    EXPECT_EQ(r.sortie, "j'aime\n") << ligne;
  }
}

// A batch of many blocks, which two threads answer where there are two
// processors: the forms of every line in order; at a bad line, those of the
// lines before it and the number of that line, wherever it falls. Every line
// is 16 bytes ("\r\n" after the verbs of four bytes), so that the positions
// tried fall on both sides of any boundary of a power of two bytes.
TEST(Cli, LotLong) {
  constexpr std::string_view Verbes[] = {"aimer", "voir", "finir", "dire",
                                         "être",  "lire", "aller", "fuir"};
  std::vector<std::string> lignes;
  std::vector<std::string> formes;
  for (std::size_t serie = 0; lignes.size() < 70000; ++serie) {
    // Batches list the requests of one verb together, in runs of any length.
    const std::string_view verbe = Verbes[serie % std::size(Verbes)];
    for (int k = 0; k < 20 + static_cast<int>(serie * 7 % 60); ++k) {
      const morvello::Requete r{k % 7, k % 9, k / 9 % 8, k / 3 % 3, k % 2 == 1};
      std::string ligne(verbe);
      for (const int champ : {r.personne, r.temps, r.mode, r.voix, r.pronom ? 1 : 0}) {
        ligne += '\t';
        ligne += static_cast<char>('0' + champ);
      }
      lignes.push_back(ligne + (verbe.size() == 4 ? "\r\n" : "\n"));
      formes.push_back(morvello::Flechir(verbe, r) + "\n");
    }
  }
  const auto jusqua = [](const std::vector<std::string>& v, std::size_t n) {
    std::string texte;
    for (std::size_t i = 0; i < n; ++i) texte += v[i];
    return texte;
  };
  std::string entree = jusqua(lignes, lignes.size());
  entree.pop_back();  // the last line without its newline
  const Resultat r = Lance("--lot", entree);
  EXPECT_EQ(r.code, 0);
  EXPECT_TRUE(r.sortie == jusqua(formes, formes.size()));
  for (const std::size_t n : {4095, 4096, 4097, 8192, 8193, 16385, 32768, 32769, 65537}) {
    std::vector<std::string> avecFaute = lignes;
    avecFaute[n - 1] = "aimer\t1\t1\t1\t1\t2\n";
    const Resultat f = Lance("--lot", jusqua(avecFaute, avecFaute.size()), " 2>&1");
    EXPECT_EQ(f.code, 2) << n;
    EXPECT_TRUE(f.sortie == jusqua(formes, n - 1) + "flechir : ligne " + std::to_string(n) +
                                " : champ pronom : « 2 » au lieu de 0 ou 1\n")
        << n;
  }
}

// The usual line, five one-digit fields, reads as the same line written
// with labels; every byte value in each of the ten places after the verb is
// taken only where it belongs: a tab where a tab goes, a digit in range
// where an index or the pronoun goes.
TEST(Cli, AnalyseLigneChiffres) {
  std::string erreur;
  for (const auto& [chiffres, noms] :
       {std::pair<std::string_view, std::string_view>{"aimer\t1\t5\t1\t2\t1",
                                                      "aimer\tje\tpassé\tindicatif\tpassif\t1"},
        {"aimer\t6\t8\t7\t2\t0", "aimer\tils\tpassé antérieur\tgérondif\tpassif\t0"}}) {
    const auto vite = morvello::cli::AnalyseLigne(chiffres, erreur);
    const auto lent = morvello::cli::AnalyseLigne(noms, erreur);
    ASSERT_TRUE(vite && lent) << chiffres;
    EXPECT_EQ(vite->verbe, "aimer");
    EXPECT_EQ(vite->requete, lent->requete);
  }
  for (const std::string_view ligne :
       {"aimer\t7\t1\t1\t1\t1", "aimer\t1\t1\t1\t1\t2", "aimer\t1\t1\t1\t1\t1\t",
        "aimer\t1\t1\t1\t11", "aimer\t1\t1\t1\t1\t"}) {
    EXPECT_FALSE(morvello::cli::AnalyseLigne(ligne, erreur)) << ligne;
  }
  const std::size_t bornes[] = {morvello::Personnes.size(), morvello::Temps.size(),
                                morvello::Modes.size(), morvello::Voix.size(), 2};
  for (std::size_t place = 0; place < 10; ++place) {
    for (int octet = 0; octet < 256; ++octet) {
      std::string ligne = "aimer\t1\t1\t1\t1\t1";
      ligne[5 + place] = static_cast<char>(octet);
      const bool bonne = place % 2 == 0
                             ? octet == '\t'
                             : octet >= '0' && octet < '0' + static_cast<int>(bornes[place / 2]);
      const auto l = morvello::cli::AnalyseLigne(ligne, erreur);
      ASSERT_EQ(l.has_value(), bonne) << place << " " << octet;
      if (!l || place % 2 == 0) continue;
      const int valeur = octet - '0';
      const morvello::Requete attendue{place == 1 ? valeur : 1, place == 3 ? valeur : 1,
                                       place == 5 ? valeur : 1, place == 7 ? valeur : 1,
                                       place != 9 || valeur == 1};
      EXPECT_EQ(l->requete, attendue) << place << " " << octet;
    }
  }
}

TEST(Cli, AnalyseLigneNommeLeChamp) {
  std::string erreur;
  EXPECT_FALSE(morvello::cli::AnalyseLigne("aimer\t1\t12\t1\t1\t1", erreur));
  EXPECT_NE(erreur.find("temps"), std::string::npos);
  const auto l = morvello::cli::AnalyseLigne("se laver\t6\t8\t7\t2\t0", erreur);
  ASSERT_TRUE(l);
  EXPECT_EQ(l->verbe, "se laver");
  EXPECT_EQ(l->requete, (morvello::Requete{6, 8, 7, 2, false}));
}

// Every way users write a label, on the command line and in a batch line.
TEST(Cli, Libelles) {
  using R = morvello::Requete;
  using morvello::Champ;
  const std::tuple<Champ, std::string_view, int> cas[] = {
      {Champ::Personne, "je", R::Je},
      {Champ::Personne, "NOUS", R::Nous},
      {Champ::Personne, "Ils", R::Ils},
      {Champ::Personne, "06", R::Ils},
      {Champ::Temps, "présent", R::Present},
      {Champ::Temps, "present", R::Present},
      {Champ::Temps, "Présent", R::Present},
      {Champ::Temps, "PRÉSENT", R::Present},
      {Champ::Temps, "futur", R::Futur},
      {Champ::Temps, "futur simple", R::Futur},
      {Champ::Temps, "Futur  Simple", R::Futur},
      {Champ::Temps, "PASSE SIMPLE", R::PasseSimple},
      {Champ::Temps, "passé composé", R::PasseCompose},
      {Champ::Temps, "passe compose", R::PasseCompose},
      {Champ::Temps, "passé", R::PasseCompose},
      {Champ::Temps, "passé [composé]", R::PasseCompose},
      {Champ::Temps, "futur antérieur", R::FuturAnterieur},
      {Champ::Temps, "plus-que-parfait", R::PlusQueParfait},
      {Champ::Temps, "plus que parfait", R::PlusQueParfait},
      {Champ::Temps, "Plus-Que-Parfait", R::PlusQueParfait},
      {Champ::Temps, "passé antérieur", R::PasseAnterieur},
      {Champ::Temps, "0", R::AucunTemps},
      {Champ::Mode, "impératif", R::Imperatif},
      {Champ::Mode, "IMPERATIF", R::Imperatif},
      {Champ::Mode, "Gérondif", R::Gerondif},
      {Champ::Mode, "subjonctif", R::Subjonctif},
      {Champ::Voix, "passif", R::Passif},
      {Champ::Voix, "Actif", R::Actif},
      {Champ::Voix, "voix passive", R::Passif},
      {Champ::Voix, "passive", R::Passif},
      {Champ::Voix, "Active", R::Actif},
  };
  constexpr std::string_view Options[] = {"--personne", "--temps", "--mode", "--voix"};
  for (const auto& [champ, texte, indice] : cas) {
    std::string erreur;
    EXPECT_EQ(morvello::LitChamp(champ, texte, erreur), indice) << texte << " " << erreur;
    const std::string_view option = Options[static_cast<std::size_t>(champ)];
    const auto analyse = morvello::cli::AnalyseArguments({option, texte, "aimer"});
    ASSERT_TRUE(analyse.commande) << texte << " " << analyse.erreur;
    const R& r = analyse.commande->requete;
    EXPECT_EQ((std::array{r.personne, r.temps, r.mode, r.voix})[static_cast<std::size_t>(champ)],
              indice)
        << texte;
  }
  // A batch line takes labels in every index field, mixed with indices.
  const Resultat lot = Lance("--lot",
                             "aimer\tnous\tpassé composé\tindicatif\tactif\t1\n"
                             "aimer\t4\tFutur Simple\t1\tpassif\t1\n"
                             "finir\til\tpasse\tsubjonctif\t1\t0\n");
  EXPECT_EQ(lot.code, 0);
  EXPECT_EQ(lot.sortie, "nous avons aimé\nnous serons aimés\nait fini\n");
}

// What the messages say, and how they quote what the user typed.
TEST(Cli, Messages) {
  const std::pair<std::string, std::string> cas[] = {
      // A sign is named as the problem, for every numeric field.
      {"-t -0 aimer", "le signe « - » n'est pas admis"},
      {"-p +1 aimer", "le signe « + » n'est pas admis"},
      {"-t 9 aimer", "hors limites : « 9 » (de 0 à 8)"},
      // The accepted labels as users type them.
      {"-t passe-partout aimer",
       "temps inconnu : « passe-partout » ; attendu un indice de 0 à 8 ou l'un de : présent, "
       "futur, futur simple, imparfait, passé simple, passé composé, passé, futur antérieur, "
       "plus-que-parfait, passé antérieur"},
      // Control characters escaped, long values cut at 40 characters.
      {"--tableau --format '\x1b[2J' aimer", "format inconnu : « \\x1b[2J »"},
      {"--tableau --format " + std::string(3000, 'x') + " aimer",
       "format inconnu : « " + std::string(40, 'x') + "… »"},
      {"-t '\xc2\x85' aimer", "« \\u0085 »"},
      // A long option one or two letters away is offered; none further.
      {"--tableu aimer", "option inconnue : « --tableu » ; vouliez-vous dire « --tableau » ?"},
      {"--sans-pronon aimer", "vouliez-vous dire « --sans-pronom » ?"},
      {"--persone=nous aimer",
       "option inconnue : « --persone=nous » ; vouliez-vous dire « --personne » ?"},
      {"--bof aimer", "option inconnue : « --bof »\n"},
  };
  for (const auto& [arguments, attendu] : cas) {
    const Resultat r = Messages(arguments);
    EXPECT_EQ(r.code, 2) << arguments;
    EXPECT_NE(r.sortie.find(attendu), std::string::npos) << arguments << "\n" << r.sortie;
  }
  const std::pair<std::string, std::string> lignes[] = {
      {"aimer\t-0\t1\t1\t1\t1", "ligne 1 : indice de personne : « -0 » : le signe « - »"},
      {"aimer\t1\t1\t1\t1\t+1",
       "ligne 1 : champ pronom : « +1 » au lieu de 0 ou 1 (sans le "
       "signe « + »)"},
      {std::string("aimer\tm\0i\x1b\t1\t1\t1\t1", 18),
       "ligne 1 : personne inconnue : « m\\x00i\\x1b » ;"},
  };
  for (const auto& [ligne, attendu] : lignes) {
    const Resultat r = Messages("--lot", ligne + "\n");
    EXPECT_EQ(r.code, 2) << ligne;
    EXPECT_NE(r.sortie.find(attendu), std::string::npos) << ligne << "\n" << r.sortie;
  }
}

// A failed read or write is said, with exit code 1.
TEST(Cli, ErreursDEntreeSortie) {
  const std::string flechir = FLECHIR;
  for (const std::string arguments :
       {"aimer", "--help", "--version", "--tableau aimer", "--lot < /dev/null"}) {
    const Resultat r = Shell(flechir + " " + arguments + " 2>&1 >/dev/full");
    if (arguments.starts_with("--lot")) {
      EXPECT_EQ(r.code, 0) << arguments;  // nothing to write
      continue;
    }
    EXPECT_EQ(r.code, 1) << arguments;
    EXPECT_EQ(r.sortie, "flechir : erreur d'écriture\n") << arguments;
  }
  for (const std::string arguments : {"--tableau -", "--lot", "--tableau --format html -"}) {
    const Resultat r = Shell(flechir + " " + arguments + " < / 2>&1 >/dev/null");
    EXPECT_EQ(r.code, 1) << arguments;
    EXPECT_EQ(r.sortie, "flechir : erreur de lecture de l'entrée standard\n") << arguments;
  }
}

// The examples of --help paste into a shell as they are and give the output
// written beside them.
TEST(Cli, ExemplesDeLAide) {
  const std::string aide(morvello::cli::Aide());
  std::size_t debut = aide.find("Exemples :\n");
  ASSERT_NE(debut, std::string::npos);
  const std::string exemples = aide.substr(debut, aide.find("\n\n", debut) - debut);
  std::size_t essayes = 0;
  for (std::size_t i = exemples.find('\n'); i != std::string::npos;) {
    const std::size_t fin = exemples.find('\n', i + 1);
    const std::string ligne = exemples.substr(i + 1, fin - i - 1);
    i = fin;
    const std::size_t ecart = ligne.rfind("   ");
    if (ecart == std::string::npos || ligne.find("flechir") > ecart) continue;
    std::string commande = ligne.substr(0, ecart);
    const std::string attendu = ligne.substr(ligne.find_first_not_of(' ', ecart)) + "\n";
    commande.replace(commande.find("flechir"), 7, FLECHIR);
    const Resultat r = Shell("bash -c " + Guillemets(commande) + " 2>&1");
    EXPECT_EQ(r.sortie, attendu) << commande;
    ++essayes;
  }
  EXPECT_GE(essayes, 4U);
}

using morvello::Conjugue;

// Tables one after the other, a blank line between them in text; "-" stands
// for the verbs of standard input, whose blank lines are skipped.
// Exit status 1 when a verb has no table (xyz): the text says so in its place.
TEST(Cli, TableauTexte) {
  const Resultat r = Lance("--tableau aimer - 'se lever'", "aller\n\n  \r\nxyz\r\n");
  EXPECT_EQ(r.code, 1);
  EXPECT_EQ(r.sortie, morvello::TableauTexte(Conjugue("aimer", true)) + "\n" +
                          morvello::TableauTexte(Conjugue("aller", true)) + "\n" +
                          morvello::TableauTexte(Conjugue("xyz", true)) + "\n" +
                          morvello::TableauTexte(Conjugue("se lever", true)));
  const Resultat sansPronom = Lance("--tableau --sans-pronom finir");
  EXPECT_EQ(sansPronom.code, 0);
  EXPECT_EQ(sansPronom.sortie, morvello::TableauTexte(Conjugue("finir", false)));
  EXPECT_EQ(Lance("--tableau -", "").sortie, "");
}

// One header line, then one record per line even for a verb typed with a tab.
TEST(Cli, TableauTsv) {
  const Resultat r = Lance("--format tsv --tableau aimer 'ai\tmer' " + Guillemets("s'asseoir"));
  EXPECT_EQ(r.code, 0);
  EXPECT_EQ(r.sortie, std::string(morvello::EnteteTsv()) +
                          morvello::TableauTsv(Conjugue("aimer", true)) +
                          morvello::TableauTsv(Conjugue("ai\tmer", true)) +
                          morvello::TableauTsv(Conjugue("s'asseoir", true)));
}

// One JSON object per verb and per line, holding the table's cells; null
// for a missing form and for the person of the infinitive. A verb without
// a table (xyz) has no object: it is said on standard error, exit status 1.
TEST(Cli, TableauJson) {
  const Resultat r = Lance("--tableau --format=json gésir 'se laver' xyz '<\"&\\>er'");
  EXPECT_EQ(r.code, 1);
  std::vector<nlohmann::json> objets;
  std::size_t debut = 0;
  for (std::size_t fin; (fin = r.sortie.find('\n', debut)) != std::string::npos; debut = fin + 1) {
    objets.push_back(nlohmann::json::parse(r.sortie.substr(debut, fin - debut)));
  }
  EXPECT_EQ(debut, r.sortie.size());
  ASSERT_EQ(objets.size(), 3U);

  const nlohmann::json& gesir = objets[0];
  EXPECT_EQ(gesir["verbe"], "gésir");
  EXPECT_EQ(gesir["connu"], true);
  EXPECT_EQ(gesir["auxiliaire"], "avoir");
  EXPECT_EQ(gesir["modele"], "gésir");
  EXPECT_EQ(gesir["pronom"], true);
  const nlohmann::json& actif = gesir["voix"][0];
  EXPECT_EQ(actif["voix"], "actif");
  EXPECT_TRUE(actif["absence"].is_null());
  EXPECT_EQ(actif["modes"][0]["mode"], "indicatif");
  const nlohmann::json& futur = actif["modes"][0]["temps"][6];
  EXPECT_EQ(futur["temps"], "futur simple");
  EXPECT_EQ(futur["indice"], 2);
  EXPECT_EQ(futur["formes"][1], nlohmann::json::parse(R"({"personne":"tu","forme":null})"));
  const nlohmann::json& infinitif = actif["modes"][4]["temps"][0]["formes"][0];
  EXPECT_TRUE(infinitif["personne"].is_null());
  EXPECT_EQ(infinitif["forme"], "gésir");
  EXPECT_EQ(gesir["voix"][1]["absence"], "Sans participe passé, ce verbe n'a pas de voix passive.");
  EXPECT_TRUE(gesir["voix"][1]["modes"].empty());

  // Every cell of the reflexive verb, in the table's order.
  const morvello::Tableau t = Conjugue("se laver", true);
  const nlohmann::json& laver = objets[1]["voix"][0]["modes"];
  ASSERT_EQ(laver.size(), t.voix[0].modes.size());
  for (std::size_t m = 0; m < laver.size(); ++m) {
    for (std::size_t k = 0; k < laver[m]["temps"].size(); ++k) {
      const auto& cases = t.voix[0].modes[m].temps[k].cases;
      ASSERT_EQ(laver[m]["temps"][k]["formes"].size(), cases.size());
      for (std::size_t c = 0; c < cases.size(); ++c) {
        EXPECT_EQ(laver[m]["temps"][k]["formes"][c]["forme"], cases[c].forme);
      }
    }
  }
  EXPECT_EQ(objets[1]["voix"][1]["absence"], "Un verbe pronominal n'a pas de voix passive.");

  EXPECT_EQ(objets[2]["verbe"], "<\"&\\>er");
}

// One page for all the tables.
TEST(Cli, TableauHtml) {
  const Resultat r = Lance("--tableau --format html aimer " + Guillemets("<b>&\"'er"));
  EXPECT_EQ(r.code, 0);
  EXPECT_EQ(r.sortie, morvello::DebutHtml("Conjugaison : aimer, <b>&\"'er") +
                          morvello::TableauHtml(Conjugue("aimer", true)) +
                          morvello::TableauHtml(Conjugue("<b>&\"'er", true)) +
                          std::string(morvello::FinHtml()));
  EXPECT_NE(r.sortie.find("<h1>&lt;b&gt;&amp;&quot;&#39;er</h1>"), std::string::npos);
  // The title names the verbs of the command line, those of standard input
  // as "…", and cuts a long one.
  const std::string long_ = std::string(70, 'a') + "er";
  const std::vector<std::pair<std::string, std::string>> titres{
      {"finir - aller", "Conjugaison : finir, …, aller"},
      {long_, "Conjugaison : " + std::string(60, 'a') + "…"},
      {"é" + long_, "Conjugaison : é" + std::string(59, 'a') + "…"},
  };
  for (const auto& [verbes, titre] : titres) {
    const Resultat page = Lance("--tableau --format html " + verbes, "");
    EXPECT_NE(page.sortie.find("<title>" + titre + "</title>"), std::string::npos) << verbes;
  }
}

// A verb of 20 MB under a 300 MB limit: past the line cap, a message and
// exit status 2, not an abort, and the tables before it written whole.
TEST(Cli, TableauLigneDemesuree) {
  if (morvello::essai::SousAsan)
    GTEST_SKIP() << "AddressSanitizer reserves more address space than the limit";
  const std::string fichier = testing::TempDir() + "gros_verbe_" + std::to_string(getpid());
  std::ofstream(fichier, std::ios::binary) << "aimer\n" << std::string(20 << 20, 'a') << "er\n";
  const Resultat r = Shell("ulimit -v 300000; " + std::string(FLECHIR) +
                           " --tableau --format tsv - < " + Guillemets(fichier) + " 2>&1");
  std::remove(fichier.c_str());
  EXPECT_EQ(r.code, 2);
  EXPECT_EQ(r.sortie, std::string(morvello::EnteteTsv()) +
                          morvello::TableauTsv(Conjugue("aimer", true)) +
                          "flechir : ligne 2 : ligne de plus de 4 Mio\n");
}

TEST(Cli, TableauEntreeInvalide) {
  for (const std::string arguments :
       {"--tableau", "--format json aimer", "--tableau --format xml aimer", "--tableau --format",
        "--tableau --lot aimer", "--tableau -p nous aimer", "--tableau -tfutur aimer",
        "--tableau aimer 'g\xE9sir'"}) {
    const Resultat r = Lance(arguments);
    EXPECT_EQ(r.code, 2) << arguments;
    EXPECT_EQ(r.sortie, "") << arguments;
  }
  // A line of standard input that is not UTF-8 stops the run after the
  // tables before it; the page is closed all the same.
  const Resultat r = Lance("--tableau --format html -", "aimer\n\xE9\nfinir\n");
  EXPECT_EQ(r.code, 2);
  EXPECT_EQ(r.sortie, morvello::DebutHtml("Conjugaison") +
                          morvello::TableauHtml(Conjugue("aimer", true)) +
                          std::string(morvello::FinHtml()));
}

}  // namespace

// The dictionary's verbs with "en" or "y", which the search reads, are
// no unknown verbs to --tableau; another pronoun in front still is.
TEST(Cli, TableauDesVerbesEnEtY) {
  for (const std::string verbe :
       {"\"s'en aller\"", "'en vouloir'", "'y avoir'", "\"s'en faire\""}) {
    EXPECT_EQ(Messages("--tableau " + verbe).sortie, "") << verbe;
  }
  EXPECT_NE(Messages("--tableau \"s'y aller\"").sortie, "");
}

// Completion on the command line: one infinitive a line, the text itself
// first when it is a verb, then the most used; exit status 1 when none
// begins so, 2 for a wrong command line.
TEST(Cli, Completer) {
  const Resultat se = Lance("--completer 'se sou'");
  EXPECT_EQ(se.code, 0);
  EXPECT_TRUE(se.sortie.starts_with("se souvenir\n")) << se.sortie;
  EXPECT_LT(se.sortie.find("se souvenir\n"), se.sortie.find("se soutenir\n"));
  const Resultat re = Lance("--completer RE");
  EXPECT_LT(re.sortie.find("regarder\n"), re.sortie.find("remporter\n"));
  EXPECT_LT(re.sortie.find("revenir\n"), re.sortie.find("réaliser\n"));
  EXPECT_EQ(Lance("--completer regarder").sortie, "regarder\nse regarder\n");
  const Resultat aucun = Lance("--completer zzzq");
  EXPECT_EQ(aucun.sortie, "");
  EXPECT_EQ(aucun.code, 1);
  for (const std::string arguments :
       {"--completer", "--completer a b", "--completer a --format tsv", "--completer a --lot",
        "--completer \"$(printf '\\377')\""}) {
    EXPECT_EQ(Lance(arguments).code, 2) << arguments;
    EXPECT_NE(Messages(arguments).sortie, "") << arguments;
  }
  // Without the frequency file, alphabetical.
  EXPECT_TRUE(
      Shell("MORVELLO_FREQUENCES=/nulle/part " + std::string(FLECHIR) + " --completer 'se sou'")
          .sortie.starts_with("se soucier\n"));
}

// Search by form through the command line, in its three formats; the
// labels are those of --tableau --format tsv.
TEST(Cli, Chercher) {
  // forme, then the TSV lines (without the query field) of its answers.
  const std::pair<std::string, std::vector<std::string>> cas[] = {
      // The likeliest first; "se suivre" would need its pronoun.
      {"suis",
       {"être\tactif\tindicatif\tprésent\tje\toui\tsuis",
        "suivre\tactif\timpératif\tprésent\ttu\toui\tsuis",
        "suivre\tactif\tindicatif\tprésent\tje\toui\tsuis",
        "suivre\tactif\tindicatif\tprésent\ttu\toui\tsuis"}},
      {"nous nous levons", {"se lever\tactif\tindicatif\tprésent\tnous\toui\tnous nous levons"}},
      {"j'ai aimé", {"aimer\tactif\tindicatif\tpassé composé\tje\toui\tj'ai aimé"}},
      {"avaient été aimés",
       {"aimer\tpassif\tindicatif\tplus-que-parfait\tils\toui\tavaient été aimés"}},
      {"pouvoais",
       {"pouvoir\tactif\tindicatif\timparfait\tje\tnon\tpouvoais",
        "pouvoir\tactif\tindicatif\timparfait\ttu\tnon\tpouvoais"}},
      {"appellerai", {"appeler\tactif\tindicatif\tfutur simple\tje\toui\tappelerai"}},
      // The dictionary's spelling; the rules give "mangant".
      {"mangeant", {"manger\tactif\tparticipe\tprésent\t\toui\tmangant"}},
      {"aimé", {"aimer\tactif\tparticipe\tpassé\t\toui\tayant aimé"}},
      {"finissions",
       {"finir\tactif\tindicatif\timparfait\tnous\toui\tfinissions",
        "finir\tactif\tsubjonctif\tprésent\tnous\toui\tfinissions",
        "finir\tactif\tsubjonctif\timparfait\tnous\toui\tfinissions"}},
      {"Eûmes", {"avoir\tactif\tindicatif\tpassé simple\tnous\toui\teûmes"}},
      {"vous ayez été", {"être\tactif\tsubjonctif\tpassé\tvous\toui\tvous ayez été"}},
      {"etre", {}},
      // Groups as sentences hold them: what each reads beside its request
      // comes in the last five fields (negation, question, feminine,
      // gérondif, pronouns).
      {"Je ne le crois pas",
       {"croire\tactif\tindicatif\tprésent\tje\toui\tje crois\toui\tnon\tnon\tnon\tle"}},
      {"Ne me suis-je pas levée ?",
       {"se lever\tactif\tindicatif\tpassé composé\tje\toui\tje me suis "
        "levé\toui\toui\toui\tnon\t"}},
      {"Donne-le-moi",
       {"donner\tactif\timpératif\tprésent\ttu\toui\tdonne\tnon\tnon\tnon\tnon\tle,moi"}},
      {"en arrivant",
       {"arriver\tactif\tparticipe\tprésent\t\toui\tarrivant\tnon\tnon\tnon\toui\t"}},
  };
  // The fields of an answer that reads nothing beside its request.
  const auto complete = [](const std::string& l) {
    return std::count(l.begin(), l.end(), '\t') == 6 ? l + "\tnon\tnon\tnon\tnon\t" : l;
  };
  // All the forms in one run of each format, one a line on standard input;
  // in TSV, a last field for the suggestions, and a line for a text
  // without an answer, which is said on standard error.
  std::string entree;
  std::string attendu =
      "forme\tinfinitif\tvoix\tmode\ttemps\tpersonne\tdictionnaire\tregles\tnegation\t"
      "interrogation\tfeminin\tgerondif\tpronoms\tsuggestions\n";
  for (const auto& [forme, lignes] : cas) {
    entree += forme + "\n";
    for (const std::string& l : lignes) attendu += forme + "\t" + complete(l) + "\t\n";
    if (lignes.empty())
      attendu += forme + std::string(13, '\t') + "être,entrer,étreindre,étrécir,étrenner\n";
  }
  const Resultat tsv = Lance("--chercher --format tsv -", entree);
  EXPECT_EQ(tsv.sortie, attendu);
  EXPECT_EQ(tsv.code, 1);  // "etre" has no answer
  for (const std::string format : {"tsv", "json"}) {
    EXPECT_EQ(Messages("--chercher --format " + format + " -", entree).sortie,
              "flechir : « etre » n'est pas une forme connue ; vouliez-vous dire « être » ?\n");
  }

  const Resultat json = Lance("--chercher --format json -", entree);
  EXPECT_EQ(json.code, 1);
  std::size_t debut = 0;
  for (const auto& [forme, lignes] : cas) {
    const std::size_t fin = json.sortie.find('\n', debut);
    ASSERT_NE(fin, std::string::npos) << forme;
    const auto j = nlohmann::json::parse(json.sortie.substr(debut, fin - debut));
    debut = fin + 1;
    EXPECT_EQ(j["forme"], forme);
    ASSERT_EQ(j["resultats"].size(), lignes.size()) << forme;
    for (std::size_t i = 0; i < lignes.size(); ++i) {
      const auto& r = j["resultats"][i];
      const std::string personne = r["personne"].is_null() ? "" : r["personne"].get<std::string>();
      const auto oui = [&](const char* cle) { return r[cle].get<bool>() ? "\toui" : "\tnon"; };
      std::string pronoms;
      for (const auto& p : r["pronoms"])
        pronoms += (pronoms.empty() ? "" : ",") + p.get<std::string>();
      EXPECT_EQ(r["infinitif"].get<std::string>() + "\t" + r["voix"].get<std::string>() + "\t" +
                    r["mode"].get<std::string>() + "\t" + r["temps"].get<std::string>() + "\t" +
                    personne + oui("dictionnaire") + "\t" + r["regles"].get<std::string>() +
                    oui("negation") + oui("interrogation") + oui("feminin") + oui("gerondif") +
                    "\t" + pronoms,
                complete(lignes[i]))
          << forme;
    }
  }
  EXPECT_EQ(debut, json.sortie.size());
  // Each form given as an argument: the same answers as from standard input.
  const Resultat arguments = Lance("--chercher --format tsv suis 'vous ayez été'");
  EXPECT_EQ(arguments.code, 0);
  std::string deux = attendu.substr(0, attendu.find('\n') + 1);
  for (const auto& [forme, lignes] : cas) {
    if (forme != "suis" && forme != "vous ayez été") continue;
    for (const std::string& l : lignes) deux += forme + "\t" + complete(l) + "\t\n";
  }
  EXPECT_EQ(arguments.sortie, deux);
}

// Text answers, « Vouliez-vous dire » for an infinitive that is no verb
// (in JSON even when the text is also a form) and for any text without an
// answer, "-" reading one form a line and the exit status of a run where
// some texts have no answer.
TEST(Cli, ChercherTexteEtSuggestions) {
  const std::string arguments = "--chercher appellerai etre craindr xyzq";
  const Resultat texte = Lance(arguments);
  EXPECT_EQ(texte.sortie,
            "appellerai\n"
            "  appeler — indicatif futur simple, je ; les règles donnent « appelerai »\n"
            "etre\n"
            "  Vouliez-vous dire : être, entrer, étreindre, étrécir, étrenner ?\n"
            "craindr\n"
            "  Vouliez-vous dire : craindre, craner, chainer, traîner, chaîner ?\n"
            "xyzq\n"
            "  Aucune forme connue.\n");
  EXPECT_EQ(texte.code, 1);
  // The text says it all: no message.
  EXPECT_EQ(Messages(arguments).sortie, "");
  // What a group reads beside its request follows the request.
  EXPECT_EQ(Lance("--chercher 'Elle ne nous a pas vus' 'Va-t’en !'").sortie,
            "Elle ne nous a pas vus\n"
            "  voir — indicatif passé composé, il ; négation, féminin ; pronom : nous ; les "
            "règles donnent « il a vu »\n"
            "Va-t’en !\n"
            "  s'en aller — impératif présent, tu ; les règles donnent « en alle »\n");
  const Resultat lignes = Lance("--chercher --format json -", "se promner\n\naimer\r\n");
  EXPECT_EQ(lignes.code, 1);
  const auto premiere = nlohmann::json::parse(lignes.sortie.substr(0, lignes.sortie.find('\n')));
  EXPECT_EQ(premiere["forme"], "se promner");
  EXPECT_EQ(premiere["suggestions"][0], "se promener");
  const auto seconde = nlohmann::json::parse(lignes.sortie.substr(lignes.sortie.find('\n') + 1));
  EXPECT_EQ(seconde["forme"], "aimer");
  EXPECT_EQ(seconde["suggestions"].size(), 0U);
  EXPECT_EQ(seconde["resultats"][0]["mode"], "infinitif");
  // Odd bytes: an answer or a message, never a crash.
  EXPECT_EQ(Lance("--chercher " + Guillemets(std::string(100000, 'a'))).code, 1);
  EXPECT_EQ(Lance("--chercher --format tsv -", std::string("suis\x1b\n")).code, 1);
  const Resultat utf8 = Messages("--chercher -", "suis\n\xff\n");
  EXPECT_EQ(utf8.code, 2);
  EXPECT_EQ(utf8.sortie, "flechir : ligne 2 : UTF-8 invalide\n");
}

// --analyser: the three formats, a file or standard input, places in
// characters over several lines, and what stops it.
TEST(Cli, Analyser) {
  const std::string texte =
      "Hier, Claire ne l’a pas vu.\nA-t-il répondu ? Lève-toi,\r\nil\x1b"
      "est tard !\n\nLa porte ferme mal.";
  const Resultat t = Lance("--analyser", texte);
  EXPECT_EQ(t.code, 0);
  EXPECT_EQ(t.sortie.substr(0, t.sortie.find("2:1 ")),
            "1:14 ne l’a pas vu\n"
            "  voir — indicatif passé composé, il ; négation ; pronom : le\n");
  // The control character is escaped, and separates two words.
  EXPECT_NE(t.sortie.find("\n3:1 il\\x1best\n  être — indicatif présent, il\n"), std::string::npos)
      << t.sortie;
  const Resultat tsv = Lance("--analyser --format tsv -", texte);
  EXPECT_EQ(tsv.code, 0);
  std::vector<std::string> lignes;
  for (std::size_t debut = 0, fin; (fin = tsv.sortie.find('\n', debut)) != std::string::npos;
       debut = fin + 1) {
    lignes.push_back(tsv.sortie.substr(debut, fin - debut));
  }
  ASSERT_GE(lignes.size(), 5U);
  EXPECT_EQ(lignes[0],
            "ligne\tcolonne\tgroupe\tinfinitif\tvoix\tmode\ttemps\tpersonne\tdictionnaire\t"
            "regles\tnegation\tinterrogation\tfeminin\tgerondif\tpronoms");
  EXPECT_TRUE(
      lignes[1].starts_with("1\t14\tne l’a pas vu\tvoir\tactif\tindicatif\tpassé composé\til\t"))
      << lignes[1];
  EXPECT_TRUE(lignes[1].ends_with("\toui\tnon\tnon\tnon\tle")) << lignes[1];
  EXPECT_TRUE(lignes[2].starts_with("2\t1\tA-t-il répondu\trépondre\t")) << lignes[2];
  EXPECT_TRUE(lignes.back().starts_with("5\t10\tferme\tfermer\t")) << lignes.back();
  // One JSON object a group; a file read as standard input is.
  const std::string fichier = testing::TempDir() + "texte_flechir_" + std::to_string(getpid());
  std::ofstream(fichier, std::ios::binary) << texte;
  const Resultat json = Lance("--analyser --format json " + Guillemets(fichier));
  EXPECT_EQ(json.code, 0);
  const auto premier = nlohmann::json::parse(json.sortie.substr(0, json.sortie.find('\n')));
  EXPECT_EQ(premier["ligne"], 1);
  EXPECT_EQ(premier["colonne"], 14);
  EXPECT_EQ(premier["groupe"], "ne l’a pas vu");
  EXPECT_EQ(premier["lectures"][0]["infinitif"], "voir");
  EXPECT_EQ(premier["lectures"][0]["negation"], true);
  EXPECT_EQ(json.sortie, Lance("--analyser --format json -", texte).sortie);
  EXPECT_EQ(Lance("--analyser", "").sortie, "");

  // A line that is not UTF-8: the groups before it, the message, the
  // groups after it, and exit status 2.
  const Resultat utf8 = Lance("--analyser", "Il dort.\n\xff\nIl rit.\n", " 2>&1");
  EXPECT_EQ(utf8.code, 2);
  EXPECT_EQ(utf8.sortie,
            "1:1 Il dort\n  dormir — indicatif présent, il\nflechir : ligne 2 : UTF-8 invalide, "
            "ignorée\n3:1 Il rit\n  rire — indicatif présent, il\n  rire — indicatif passé "
            "simple, il\n");
  const std::pair<std::string, std::string> erreurs[] = {
      {"--analyser /nulle/part", "impossible de lire « /nulle/part » : "},
      {"--analyser " + Guillemets(testing::TempDir()), "c'est un dossier"},
      {"--analyser a b", "--analyser lit un seul texte"},
      {"--analyser --format html", "--analyser écrit en texte, tsv ou json"},
      {"--analyser --negation", "ne s'emploient qu'avec"},
      {"--analyser -p nous", "« -p » ne s'emploie pas avec --analyser"},
      {"--analyser --chercher suis", "ne vont pas ensemble"},
      {"--analyser --dictionnaire /nulle/part", "/nulle/part.aff"},
  };
  for (const auto& [arguments, attendu] : erreurs) {
    const Resultat m = Messages(arguments, "Il dort.");
    EXPECT_EQ(m.code, 2) << arguments;
    EXPECT_NE(m.sortie.find(attendu), std::string::npos) << arguments << "\n" << m.sortie;
  }
  std::remove(fichier.c_str());
}

// --verbes, the dictionary's verbs for --tableau, a missing dictionary, and
// what goes with what.
TEST(Cli, Dictionnaire) {
  const Resultat tsv = Lance("--verbes");
  EXPECT_EQ(tsv.code, 0);
  EXPECT_TRUE(tsv.sortie.starts_with("infinitif\tgroupe\tauxiliaires\tpronominal\tmodele\n"));
  EXPECT_NE(tsv.sortie.find("\napprendre\t3\tavoir\tnon\tprendre\n"), std::string::npos);
  EXPECT_NE(tsv.sortie.find("\nrompre\t3\tavoir\toui\t\n"), std::string::npos);
  const Resultat json = Lance("--verbes --format json");
  const std::string premiere = json.sortie.substr(0, json.sortie.find('\n'));
  EXPECT_EQ(nlohmann::json::parse(premiere)["infinitif"], "abader");
  EXPECT_EQ(std::count(json.sortie.begin(), json.sortie.end(), '\n') + 1,
            std::count(tsv.sortie.begin(), tsv.sortie.end(), '\n'));

  const Resultat connaitre = Lance("--tableau connaitre");
  EXPECT_EQ(connaitre.sortie,
            "« connaitre » est un verbe du dictionnaire, mais les règles de Morvello ne le "
            "conjuguent pas ; elles conjuguent « connaître ».\n");
  EXPECT_EQ(connaitre.code, 1);
  // Without a dictionary, --tableau still works, with the plain message.
  const std::string sans = "MORVELLO_DICTIONNAIRE=/nulle/part ";
  Resultat r = Shell(sans + FLECHIR + " --tableau rompre 2>/dev/null");
  EXPECT_EQ(r.sortie,
            "« rompre » n'est pas un infinitif reconnu : pas de tableau de conjugaison.\n");
  EXPECT_EQ(r.code, 1);
  for (const std::string action : {"--chercher suis", "--verbes"}) {
    r = Shell(sans + FLECHIR + " " + action + " 2>&1 >/dev/null");
    EXPECT_EQ(r.code, 2) << action;
    EXPECT_NE(r.sortie.find("/nulle/part.aff"), std::string::npos) << r.sortie;
    EXPECT_NE(r.sortie.find("hunspell-fr-comprehensive"), std::string::npos) << r.sortie;
    r = Shell(std::string(FLECHIR) + " --dictionnaire /nulle/part " + action + " 2>&1 >/dev/null");
    EXPECT_EQ(r.code, 2) << action;
    EXPECT_NE(r.sortie.find("/nulle/part.aff"), std::string::npos) << r.sortie;
  }
  // A single form and --lot never read the dictionary: a missing one
  // changes nothing.
  EXPECT_EQ(Shell(sans + FLECHIR + " aimer").sortie, "j'aime\n");

  const std::pair<std::string, std::string> erreurs[] = {
      {"--chercher", "aucune forme donnée"},
      {"--chercher --format html suis", "--chercher écrit en texte, tsv ou json"},
      {"--verbes --format texte", "--verbes écrit en tsv ou json"},
      {"--verbes aimer", "ne prend pas d'argument"},
      {"--chercher --tableau suis", "ne vont pas ensemble"},
      {"--chercher -t futur suis", "« -t » ne s'emploie pas avec --chercher"},
      {"--chercher --sans-pronom suis", "--sans-pronom ne s'emploie pas avec --chercher"},
      {"--dictionnaire /x aimer", "--dictionnaire ne s'emploie qu'avec"},
      {"--chercher --dictionnaire= suis", "attend un chemin"},
      {"--chercher '\xff'", "une forme n'est pas du texte UTF-8 valide"},
  };
  for (const auto& [arguments, attendu] : erreurs) {
    const Resultat m = Messages(arguments);
    EXPECT_EQ(m.code, 2) << arguments;
    EXPECT_NE(m.sortie.find(attendu), std::string::npos) << arguments << "\n" << m.sortie;
  }
}

// --tableau and the dictionary: a verb the rules conjugate but the
// dictionary does not list keeps its table, with a note on standard error;
// in TSV and JSON, a verb without a table writes nothing and is said on
// standard error; exit status 1 when a verb had no table. Without a
// dictionary, no note.
TEST(Cli, TableauEtDictionnaire) {
  struct Cas {
    std::string arguments, sortie, messages;
    int code;
  };
  const std::string apeler =
      "flechir : « apeler » n'est pas dans le dictionnaire ; vouliez-vous "
      "dire « appeler » ?\n";
  const std::string rompre =
      "flechir : « rompre » est un verbe du dictionnaire, mais les règles "
      "de Morvello ne le conjuguent pas.\n";
  const std::string xyz =
      "flechir : « xyz » n'est pas un infinitif reconnu : pas de tableau de "
      "conjugaison.\nflechir : « xyz » n'est pas dans le dictionnaire.\n";
  const Cas cas[] = {
      {"--tableau apeler", morvello::TableauTexte(Conjugue("apeler", true)), apeler, 0},
      {"--tableau --format tsv apeler",
       std::string(morvello::EnteteTsv()) + morvello::TableauTsv(Conjugue("apeler", true)), apeler,
       0},
      {"--tableau aimer", morvello::TableauTexte(Conjugue("aimer", true)), "", 0},
      {"--tableau --format tsv rompre aimer xyz",
       std::string(morvello::EnteteTsv()) + morvello::TableauTsv(Conjugue("aimer", true)),
       rompre + xyz, 1},
      {"--tableau --format json xyz rompre", "", xyz + rompre, 1},
      {"--tableau --format json --negation rompre", "", rompre, 1},
      // Capitals, the reflexive pronoun, and control characters quoted.
      {"--tableau --format tsv " + Guillemets("s'apeler") + " 'x\x1b[31m'",
       std::string(morvello::EnteteTsv()) + morvello::TableauTsv(Conjugue("s'apeler", true)),
       "flechir : « s'apeler » n'est pas dans le dictionnaire ; vouliez-vous dire « s'appeler » "
       "?\nflechir : « x\\x1b[31m » n'est pas un infinitif reconnu : pas de tableau de "
       "conjugaison.\nflechir : « x\\x1b[31m » n'est pas dans le dictionnaire.\n",
       1},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.arguments);
    const Resultat r = Lance(c.arguments);
    EXPECT_EQ(r.sortie, c.sortie);
    EXPECT_EQ(r.code, c.code);
    EXPECT_EQ(Messages(c.arguments).sortie, c.messages);
  }
  // Without a dictionary (one named that is missing, said once): the same
  // tables and exit status, and no note.
  const Resultat r = Shell("MORVELLO_DICTIONNAIRE=/nulle/part " + std::string(FLECHIR) +
                           " --tableau --format tsv apeler xyz apeler 2>&1 >/dev/null");
  EXPECT_EQ(r.code, 1);
  EXPECT_EQ(std::count(r.sortie.begin(), r.sortie.end(), '\n'), 2) << r.sortie;
  EXPECT_NE(r.sortie.find("/nulle/part.aff"), std::string::npos) << r.sortie;
  EXPECT_NE(r.sortie.find("« xyz » n'est pas un infinitif reconnu"), std::string::npos);
}

// The tournures from the command line: single forms, -p elle, elles, on,
// batches and tables in every format, and the options they refuse.
TEST(Cli, Tournures) {
  const std::pair<std::string, std::string> formes[] = {
      {"--negation -p nous -t 'passé composé' 'se lever'", "nous ne nous sommes pas levés"},
      {"--negation --interrogation -p il -t 'passé composé' 'se lever'",
       "ne s'est-il pas levé\u00a0?"},
      {"--interrogation prendre", "est-ce que je prends\u00a0?"},
      {"-p elle aimer", "elle aime"},
      {"-p elles -t passé aller", "elles sont allées"},
      {"-p on --interrogation aimer", "aime-t-on\u00a0?"},
      {"-p on -t passé aller", "on est allé"},
      {"--feminin -p vous -t passé aller", "vous êtes allées"},
      {"--negation -m impératif -p tu 'se lever'", "ne te lève pas"},
      {"--interrogation -m subjonctif aimer", ""},
      {"--negation --sans-pronom -p il -t passé aller", "n'est pas allé"},
      {"--negation xyz", "?"},
  };
  for (const auto& [arguments, attendu] : formes) {
    const Resultat r = Lance(arguments);
    EXPECT_EQ(r.code, 0) << arguments;
    EXPECT_EQ(r.sortie, attendu + "\n") << arguments;
  }
  // The batch: the options for every line, the lines as they were.
  const Resultat lot =
      Lance("--lot --negation --feminin", "aller\t3\t5\t1\t1\t1\naimer\t1\t1\t4\t1\t1\n");
  EXPECT_EQ(lot.sortie, "elle n'est pas allée\nerreur\n");
  EXPECT_EQ(Messages("--lot --negation", "aimer\t1\t1\t1\t1\t1\naimer\t9\t1\t1\t1\t1\n")
                .sortie.rfind("flechir : ligne 2 : ", 0),
            0U);

  // Tables: the tournure named in each format's header.
  const Resultat tsv = Lance("--tableau --format tsv --negation aller");
  EXPECT_EQ(tsv.sortie.substr(0, tsv.sortie.find('\n')),
            "verbe\ttournure\tauxiliaire\tmodele\tvoix\tmode\ttemps\tpersonne\tforme");
  EXPECT_NE(tsv.sortie.find("aller\tnégative\têtre\taller\tactif\tindicatif\tpassé "
                            "composé\tnous\tnous ne sommes pas allés\n"),
            std::string::npos);
  const auto json = nlohmann::json::parse(
      Lance("--tableau --format json --interrogation --feminin aller").sortie);
  EXPECT_EQ(json["tournure"],
            nlohmann::json::parse(R"({"negation":false,"interrogation":true,"feminin":true})"));
  EXPECT_EQ(json["voix"][0]["modes"][0]["temps"][1]["formes"][2]["forme"], "est-elle allée\u00a0?");
  EXPECT_TRUE(json["voix"][0]["modes"][1]["temps"][0]["formes"][0]["forme"].is_null());
  const Resultat html = Lance("--tableau --format html --negation aimer finir");
  EXPECT_NE(html.sortie.find("<title>Conjugaison : aimer, finir — forme négative</title>"),
            std::string::npos);
  const Resultat texte = Lance("--tableau --negation --interrogation aimer");
  EXPECT_EQ(texte.sortie.substr(0, texte.sortie.find("\n\n")),
            "aimer\nAuxiliaire : avoir. Se conjugue comme aimer.\nForme interro-négative.");

  // What does not go together.
  for (const char* arguments : {"--negation --chercher suis", "--feminin --verbes",
                                "-p on --feminin aimer", "--tableau -p elle aimer"}) {
    const Resultat r = Messages(arguments);
    EXPECT_NE(r.sortie.find("flechir : "), std::string::npos) << arguments;
    EXPECT_EQ(r.code, 2) << arguments;
  }
}
