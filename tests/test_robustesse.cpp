// SPDX-License-Identifier: MIT
// Very long input: a 1 MB infinitive answers in time proportional to its
// length with the form the rules give, and flechir --lot streams a million
// lines in bounded memory.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <malloc.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "forme_cas.h"
#include "text/chaines.h"

extern char** environ;

namespace morvello {
namespace {

using Horloge = std::chrono::steady_clock;

constexpr std::size_t Mega = std::size_t{1} << 20;

// Seconds for a few dozen requests on long text: linear work takes a few
// seconds even in a sanitized debug build, quadratic work hours.
constexpr double Budget = 20.0;

double Secondes(Horloge::time_point debut) {
  return std::chrono::duration<double>(Horloge::now() - debut).count();
}

std::string Repete(std::string_view motif, std::size_t fois) {
  std::string r;
  r.reserve(motif.size() * fois);
  for (std::size_t k = 0; k < fois; ++k) r.append(motif);
  return r;
}

struct CasLong {
  std::string verbe;
  int personne, temps, mode, voix;
  bool pronom;
  std::string attendu;
};

// The stem survives whole, and prefixes and "s'" go as they do for a short
// verb: forms of the first group (the base class) and of "finir".
TEST(LongueEntree, FormesExactes) {
  const std::string a(Mega, 'a');
  const std::string apostrophes = Repete("s'", Mega / 2) + "er";
  const std::string imbrique = std::string(Mega / 2, 's') + std::string(Mega / 2, '\'') + "er";
  const std::string ideogrammes = Repete("日", Mega / 3);
  const std::vector<CasLong> cas{
      {a + "er", je, present, infinitif, actif, true, a + "er"},
      {a + "er", je, present, indicatif, actif, true, "j'" + a + "e"},
      {a + "er", il, imparfait, subjonctif, actif, true, "il " + a + "ât"},
      {a + "er", nous, plus_que_parfait, indicatif, passif, true, "nous avions été " + a + "és"},
      {a + "er", vous, present, conditionnel, actif, false, a + "eriez"},
      {"se " + a + "er", je, present, indicatif, actif, true, "je m'" + a + "e"},
      {"se " + a + "er", je, present, infinitif, actif, true, a + "er"},
      {"se " + a + "er", nous, passe_compose, indicatif, actif, true,
       "nous nous sommes " + a + "és"},
      {apostrophes, je, present, infinitif, actif, true, "er"},
      {apostrophes, je, present, indicatif, actif, true, "je m'e"},
      // Every "s'" that a removal brings together goes too, down to nothing.
      {imbrique, il, passe_compose, indicatif, actif, true, "il a é"},
      {ideogrammes + "er", nous, present, indicatif, actif, true, "nous " + ideogrammes + "ons"},
      {a + "ir", je, present, infinitif, actif, true, a + "ir"},
      {a + "ir", je, present, indicatif, actif, true, "j'" + a + "is"},
      {a + "ir", il, passe_compose, indicatif, actif, true, "il a " + a + "i"},
      {"se " + ideogrammes + "ir", nous, present, indicatif, actif, true,
       "nous nous " + ideogrammes + "issons"},
  };
  const auto debut = Horloge::now();
  for (const CasLong& c : cas) {
    SCOPED_TRACE(testing::Message() << c.verbe.substr(0, 8) << "… p" << c.personne << " t"
                                    << c.temps << " m" << c.mode << " v" << c.voix);
    const std::string forme = Flechir(c.verbe, c.personne, c.temps, c.mode, c.voix, c.pronom);
    EXPECT_EQ(forme.size(), c.attendu.size());
    EXPECT_TRUE(forme == c.attendu);  // no megabyte dump on failure
  }
  EXPECT_LT(Secondes(debut), Budget);
}

struct Requete {
  int personne, temps, mode, voix;
};

// One long verb for each ending that picks a class: whatever its rules, the
// answer comes in time, is UTF-8, and holds the stem with a few letters
// around it. 64 KB each, enough for quadratic work to stand out.
TEST(LongueEntree, ChaqueClasse) {
  const std::string a(Mega / 16, 'a');
  const std::array<Requete, 7> requetes{{{je, present, indicatif, actif},
                                         {nous, futur, indicatif, actif},
                                         {ils, passe_simple, indicatif, actif},
                                         {vous, present, subjonctif, actif},
                                         {il, imparfait, subjonctif, actif},
                                         {vous, passe_anterieur, indicatif, passif},
                                         {je, present, participe, actif}}};
  const auto debut = Horloge::now();
  for (const char* fin :
       {"eler",     "eter",   "ever",    "éder",    "yer",      "ir",       "tir",    "vêtir",
        "bouillir", "dormir", "servir",  "fuir",    "ouvrir",   "courir",   "venir",  "quérir",
        "cevoir",   "choir",  "devoir",  "mouvoir", "pleuvoir", "pourvoir", "savoir", "valoir",
        "asseoir",  "dre",    "prendre", "indre",   "coudre",   "moudre",   "soudre", "battre",
        "mettre",   "suivre", "vivre",   "vaincre", "dire",     "lire",     "écrire", "faire",
        "plaire",   "traire", "uire",    "confire", "naître",   "paître",   "aître",  "croître",
        "boire",    "clore",  "clure",   "croire"}) {
    const std::string verbe = a + fin;
    for (const auto& [personne, temps, mode, voix] : requetes) {
      SCOPED_TRACE(testing::Message() << "a…" << fin << " p" << personne << " t" << temps << " m"
                                      << mode << " v" << voix);
      const std::string forme = Flechir(verbe, personne, temps, mode, voix, true);
      EXPECT_TRUE(EstUtf8(forme));
      EXPECT_LT(forme.size(), a.size() + 64);
      // Markers and missing forms are short; every form keeps the stem.
      if (forme.size() > 64) {
        EXPECT_NE(forme.find(std::string_view(a).substr(8)), forme.npos);
      }
    }
    EXPECT_EQ(Flechir(verbe, je, present, infinitif, actif, true), verbe);
  }
  EXPECT_LT(Secondes(debut), Budget);
}

// The flechir program next to this test, as the build puts them.
std::filesystem::path ProgrammeFlechir() {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "flechir";
}

struct Execution {
  int code = -1;
  long maxRssKo = 0;
  double secondes = 0;
};

// Runs flechir --lot with `entree` as standard input and `sortie` as
// standard output. The child's peak memory comes from wait4; Linux carries
// it over from the address space that the child replaces, this process's,
// so this process first gives back its free memory and resets its peak.
Execution Lot(const std::string& entree, const std::string& sortie) {
  malloc_trim(0);
  std::ofstream("/proc/self/clear_refs") << "5";
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, entree.c_str(), O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, sortie.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  const std::string programme = ProgrammeFlechir().string();
  std::array<char*, 3> arguments{const_cast<char*>(programme.c_str()), const_cast<char*>("--lot"),
                                 nullptr};
  // Under AddressSanitizer, freed memory waits in a quarantine of up to
  // 256 MB, which would pass for growth; without one the peak is the
  // program's own. Other builds ignore the variable.
  std::vector<std::string> variables;
  std::string asan = "ASAN_OPTIONS=";
  for (char** v = environ; *v != nullptr; ++v) {
    const std::string_view variable(*v);
    if (variable.starts_with(asan)) {
      asan = std::string(variable) + ":";
    } else {
      variables.emplace_back(variable);
    }
  }
  variables.push_back(asan + "quarantine_size_mb=0");
  std::vector<char*> environnement;
  for (std::string& v : variables) environnement.push_back(v.data());
  environnement.push_back(nullptr);
  Execution e;
  const auto debut = Horloge::now();
  pid_t pid = 0;
  if (posix_spawn(&pid, programme.c_str(), &actions, nullptr, arguments.data(),
                  environnement.data()) == 0) {
    int statut = 0;
    rusage usage{};
    if (wait4(pid, &statut, 0, &usage) == pid && WIFEXITED(statut)) {
      e.code = WEXITSTATUS(statut);
      e.maxRssKo = usage.ru_maxrss;
    }
  }
  e.secondes = Secondes(debut);
  posix_spawn_file_actions_destroy(&actions);
  return e;
}

// Requests whose answers the auxiliaries and the first group give.
constexpr std::array<std::pair<std::string_view, std::string_view>, 4> Cycle{{
    {"aimer\t1\t5\t1\t1\t1", "j'ai aimé"},
    {"se laver\t4\t5\t1\t1\t1", "nous nous sommes lavés"},
    {"avoir\t2\t1\t3\t1\t1", "tu aurais"},
    {"aimer\t3\t6\t1\t2\t1", "il aura été aimé"},
}};

// Runs flechir --lot on `n` lines of Cycle with a 1 MB verb in the middle;
// checks that every answer comes in its place.
Execution LotVerifie(const std::string& dossier, std::size_t n) {
  const std::string entree = dossier + "/entree";
  const std::string sortie = dossier + "/sortie";
  {
    std::ofstream f(entree, std::ios::binary);
    for (std::size_t k = 0; k < n; ++k) {
      if (k == n / 2) f << std::string(Mega, 'a') << "er\t1\t1\t1\t1\t0\n";
      f << Cycle[k % Cycle.size()].first << '\n';
    }
  }
  const Execution e = Lot(entree, sortie);
  EXPECT_EQ(e.code, 0) << n << " lignes";
  std::ifstream f(sortie, std::ios::binary);
  std::string ligne;
  std::size_t k = 0;
  std::size_t faux = 0;
  for (; std::getline(f, ligne); ++k) {
    if (k == n / 2) {
      if (ligne.size() != Mega + 1 || !ligne.ends_with("ae")) ++faux;
      std::getline(f, ligne);
    }
    if (ligne != Cycle[k % Cycle.size()].second) ++faux;
  }
  EXPECT_EQ(k, n);
  EXPECT_EQ(faux, 0U) << n << " lignes";
  return e;
}

// A million lines: the whole run peaks at about the memory of its first
// thousand lines (a tool that kept its lines or its output would grow by
// tens of MB). The time is printed; its bound only catches a runaway.
TEST(LongueEntree, MillionDeLignes) {
  ASSERT_TRUE(std::filesystem::exists(ProgrammeFlechir()))
      << ProgrammeFlechir() << " : construisez flechir";
  const std::string dossier = testing::TempDir() + "robustesse_" + std::to_string(getpid());
  std::filesystem::create_directories(dossier);
  const Execution mille = LotVerifie(dossier, 1000);
  const Execution million = LotVerifie(dossier, 1'000'000);
  std::filesystem::remove_all(dossier);
  std::cout << "1 000 000 lignes en " << million.secondes << " s ; pic de mémoire "
            << million.maxRssKo / 1024 << " Mo, contre " << mille.maxRssKo / 1024
            << " Mo pour 1000 lignes\n";
  EXPECT_LT(million.maxRssKo - mille.maxRssKo, 8 * 1024);
  EXPECT_LT(million.secondes, 600);
}

}  // namespace
}  // namespace morvello
