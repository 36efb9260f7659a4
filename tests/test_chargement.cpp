// SPDX-License-Identifier: MIT
// Faults while loading a dictionary: files that are no regular files, too
// big, lying about their size, memory running out, paths that would drive
// a terminal. Each must answer with a message, quickly, and never hang.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "lexique/lexique.h"
#include "processus.h"

// AddressSanitizer reserves more address space than any limit below.
#if defined(__SANITIZE_ADDRESS__)
#define MORVELLO_SOUS_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define MORVELLO_SOUS_ASAN 1
#endif
#endif
#ifdef MORVELLO_SOUS_ASAN
constexpr const char* Limite100Mo = "";
#else
constexpr const char* Limite100Mo = "ulimit -v 100000; ";
#endif

namespace morvello {
namespace {

namespace fs = std::filesystem;

const fs::path Stock = "/usr/share/hunspell/fr_FR";

using essai::Resultat;
using essai::Shell;

// Processor seconds used by this process and the children it waited for:
// a bound on them holds on a loaded machine, where the wall clock may not.
double Processeur() {
  rusage moi{}, enfants{};
  getrusage(RUSAGE_SELF, &moi);
  getrusage(RUSAGE_CHILDREN, &enfants);
  const auto s = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
  return s(moi.ru_utime) + s(moi.ru_stime) + s(enfants.ru_utime) + s(enfants.ru_stime);
}

class Chargement : public testing::Test {
 protected:
  void SetUp() override {
    dossier_ = fs::path(testing::TempDir()) / ("morvello_chargement_" + std::to_string(getpid()));
    fs::create_directories(dossier_);
  }
  void TearDown() override { fs::remove_all(dossier_); }

  // A dictionary `nom` whose .aff and .dic `prepare` makes.
  std::string Dictionnaire(const std::string& nom,
                           const std::function<void(const fs::path&, const fs::path&)>& prepare) {
    const fs::path base = dossier_ / nom;
    prepare(fs::path(base.string() + ".aff"), fs::path(base.string() + ".dic"));
    return base.string();
  }

  fs::path dossier_;
};

void Copie(const fs::path& de, const fs::path& vers) {
  fs::copy_file(de, vers, fs::copy_options::overwrite_existing);
}

TEST_F(Chargement, ChaqueFauteDeFichierDonneUnMessageAussitot) {
  const auto stockAff = fs::path(Stock.string() + ".aff"),
             stockDic = fs::path(Stock.string() + ".dic");
  struct Cas {
    std::string nom;
    std::function<void(const fs::path&, const fs::path&)> prepare;
    ErreurLexique::Genre genre;
    std::string quoi, fichier;
  };
  const Cas cas[] = {
      // Opened without waiting for a writer: a FIFO never blocks.
      {"fifo",
       [&](const fs::path& aff, const fs::path& dic) {
         ASSERT_EQ(mkfifo(aff.c_str(), 0600), 0);
         Copie(stockDic, dic);
       },
       ErreurLexique::Illisible, "pas un fichier ordinaire", "fifo.aff"},
      // Followed to a device that never ends.
      {"zero",
       [&](const fs::path& aff, const fs::path& dic) {
         fs::create_symlink("/dev/zero", aff);
         Copie(stockDic, dic);
       },
       ErreurLexique::Illisible, "pas un fichier ordinaire", "zero.aff"},
      {"dossier",
       [&](const fs::path& aff, const fs::path& dic) {
         fs::create_directories(aff);
         Copie(stockDic, dic);
       },
       ErreurLexique::Illisible, "pas un fichier ordinaire", "dossier.aff"},
      // Over the cap, without writing its bytes (a sparse file).
      {"enorme",
       [&](const fs::path& aff, const fs::path& dic) {
         Copie(stockAff, aff);
         std::ofstream(dic).put('1');
         fs::resize_file(dic, Lexique::FichierMax + 1);
       },
       ErreurLexique::Illisible, "64 Mo", "enorme.dic"},
      // A count that would make Hunspell reserve gigabytes.
      {"compte",
       [&](const fs::path& aff, const fs::path& dic) {
         Copie(stockAff, aff);
         std::ofstream(dic) << "268435000\naimer/a0p+() po:v1_it_q__a\n";
       },
       ErreurLexique::Corrompu, "démesuré", "compte.dic"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    const std::string chemin = Dictionnaire(c.nom, c.prepare);
    for (auto preparation : {Lexique::Preparation::Tout, Lexique::Preparation::Verbes}) {
      const double debut = Processeur();
      const auto r = Lexique::Charge(chemin, preparation);
      EXPECT_LT(Processeur() - debut, 1.0);
      ASSERT_TRUE(std::holds_alternative<ErreurLexique>(r));
      const ErreurLexique& e = std::get<ErreurLexique>(r);
      EXPECT_EQ(e.genre, c.genre);
      EXPECT_NE((e.quoi + e.raison).find(c.quoi), std::string::npos) << e.quoi;
      EXPECT_TRUE(e.fichier.ends_with(c.fichier)) << e.fichier;
    }
    // The same from flechir, within 1 s and 100 MB.
    const double debut = Processeur();
    const Resultat r = Shell(Limite100Mo + std::string(FLECHIR) + " --dictionnaire '" + chemin +
                             "' --chercher aimons 2>&1 >/dev/null");
    EXPECT_LT(Processeur() - debut, 1.0);
    EXPECT_EQ(r.code, 2) << r.sortie;
    // The path is cut when long: the file's name at least begins.
    EXPECT_NE(r.sortie.find("/" + c.nom + "."), std::string::npos) << r.sortie;
  }
}

// Memory running out while the index is made (a first run under a 50 MB
// limit) ends flechir with its message, not an abort; the verbs and a
// table need little and come.
TEST_F(Chargement, MemoireInsuffisanteDonneUnMessage) {
  if (essai::SousAsan)
    GTEST_SKIP() << "AddressSanitizer reserves more address space than the limit";
  for (const std::string action : {"--chercher aimons", "--verbes", "--tableau rompre"}) {
    SCOPED_TRACE(action);
    const double debut = Processeur();
    const Resultat r = Shell("ulimit -v 50000; XDG_CACHE_HOME='" + (dossier_ / "vide").string() +
                             "' " + std::string(FLECHIR) + " --dictionnaire '" + Stock.string() +
                             "' " + action + " 2>&1 >/dev/null");
    EXPECT_LT(Processeur() - debut, 1.0);
    if (action != "--chercher aimons") {
      // The verbs and a table need no index: they come (rompre has no
      // table, which gives exit status 1).
      EXPECT_EQ(r.sortie, "");
      EXPECT_EQ(r.code, action == "--verbes" ? 0 : 1) << r.sortie;
      continue;
    }
    EXPECT_EQ(r.sortie, "flechir : mémoire insuffisante\n");
    EXPECT_EQ(r.code, 1);
  }
}

// A path is quoted in messages: control characters escaped, one line, cut.
TEST_F(Chargement, LeCheminEstCiteDansLesMessages) {
  const std::string chemins[] = {(dossier_ / "a\x1b[31mb\nc").string(),
                                 (dossier_ / std::string(5000, 'x')).string()};
  for (const std::string& chemin : chemins) {
    const Resultat r =
        Shell(std::string(FLECHIR) + " --verbes --dictionnaire '" + chemin + "' 2>&1 >/dev/null");
    EXPECT_EQ(r.code, 2);
    EXPECT_EQ(r.sortie.find('\x1b'), std::string::npos) << r.sortie;
    EXPECT_EQ(r.sortie.find('\n'), r.sortie.size() - 1) << r.sortie;
    EXPECT_LT(r.sortie.size(), 400U);
    EXPECT_NE(r.sortie.find("hunspell-fr-comprehensive"), std::string::npos) << r.sortie;
  }
}

// What a loaded dictionary answers to a few searches, the rules' forms and
// the dictionary's own ("appellerai", "l'aime"), and to completion.
std::string Reponses(const Lexique& l) {
  std::string r;
  for (const char* t :
       {"suis", "nous nous sommes levés", "aimons", "vainu", "appellerai", "l'aime", "ŒUVRE"}) {
    for (const ResultatRecherche& x : l.Cherche(t)) {
      r += x.infinitif + ' ' + x.regles + (x.dictionnaire ? " d" : "") + (x.conforme ? " c" : "") +
           '\n';
    }
  }
  for (const std::string& c : l.Completions("se sou", 12)) r += c + '\n';
  r += std::to_string(l.Verbes().size()) + ' ' + l.Verbes().back().infinitif + ' ' +
       std::string(l.Verbes()[100].modele);
  return r;
}

// The index file: made at the first loading that builds the index, mapped
// at the next ones with the same answers; damaged or truncated, it is
// rebuilt; without a writable cache folder, everything works from memory.
TEST_F(Chargement, LeFichierIndexEstReutiliseVerifieEtRefait) {
  const fs::path cache = dossier_ / "cache";
  setenv("XDG_CACHE_HOME", cache.c_str(), 1);
  const auto charge = [] {
    auto r = Lexique::Charge(Stock.string());
    EXPECT_TRUE(std::holds_alternative<Lexique>(r));
    return std::move(std::get<Lexique>(r));
  };
  const auto fichier = [&] {
    std::vector<fs::path> r;
    if (fs::exists(cache / "morvello")) {
      for (const auto& f : fs::directory_iterator(cache / "morvello")) {
        if (!f.path().filename().string().starts_with("cle-")) r.push_back(f.path());
      }
    }
    return r;
  };
  const Lexique premier = charge();
  const std::string attendu = Reponses(premier);
  ASSERT_EQ(fichier().size(), 1U);
  const fs::path index = fichier()[0];
  const auto taille = fs::file_size(index);
  EXPECT_EQ(Reponses(charge()), attendu);
  // Read and checked, not made again.
  EXPECT_GT(premier.Statistiques().index, 0.0);
  EXPECT_EQ(charge().Statistiques().index, 0.0);

  // A byte changed in the middle or near the end (how the dictionary
  // reads a word), then the file cut short: never trusted, made again
  // whole.
  const auto change = [&](std::uintmax_t ou) {
    std::fstream f(index, std::ios::in | std::ios::out | std::ios::binary);
    f.seekg(static_cast<std::streamoff>(ou));
    const char avant = static_cast<char>(f.get());
    f.seekp(static_cast<std::streamoff>(ou));
    f.put(static_cast<char>(avant ^ 0x5a));
  };
  for (const auto& abime : std::initializer_list<std::function<void()>>{
           [&] { change(taille / 2); }, [&] { change(taille - 40); },
           [&] { fs::resize_file(index, taille / 3); }, [&] { fs::resize_file(index, 10); }}) {
    abime();
    EXPECT_EQ(Reponses(charge()), attendu);
    EXPECT_EQ(fs::file_size(index), taille);
  }

  // No regular file in its place (a FIFO, opened without waiting; a link
  // to a device that never ends): never read, and replaced.
  for (const auto& remplace : std::initializer_list<std::function<void()>>{
           [&] { ASSERT_EQ(mkfifo(index.c_str(), 0600), 0); },
           [&] { fs::create_symlink("/dev/zero", index); }}) {
    fs::remove(index);
    remplace();
    EXPECT_EQ(Reponses(charge()), attendu);
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(index)));
  }

  // A cache folder that cannot be made: the same answers, silently.
  fs::remove_all(cache);
  std::ofstream(cache) << "un fichier, pas un dossier";
  EXPECT_EQ(Reponses(charge()), attendu);
  setenv("XDG_CACHE_HOME", "relatif", 1);
  EXPECT_EQ(Reponses(charge()), attendu);
  unsetenv("XDG_CACHE_HOME");
}

// The program may exit while a dictionary loads on another thread (the
// window's, closed at once on a first run): nothing that thread uses is
// freed under it, and the exit is clean.
TEST_F(Chargement, SortirPendantUnChargementEstSansDanger) {
  const std::string cache = (dossier_ / "cache-sortie").string();
  EXPECT_EXIT(
      {
        setenv("XDG_CACHE_HOME", cache.c_str(), 1);
        std::thread([] { (void)Lexique::Charge(Stock.string()); }).detach();
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        std::exit(0);
      },
      testing::ExitedWithCode(0), "");
}

// An index image loads without any file and answers as the dictionary it
// was made from; damaged, cut short or from another version, it is an
// error, never an answer.
TEST_F(Chargement, UneImageSeChargeSansFichier) {
  auto charge = Lexique::Charge(Stock.string());
  ASSERT_TRUE(std::holds_alternative<Lexique>(charge));
  const Lexique& lexique = std::get<Lexique>(charge);
  const std::string image = lexique.Image();
  ASSERT_GT(image.size(), 1000U);
  auto lue = Lexique::DepuisImage(image);
  ASSERT_TRUE(std::holds_alternative<Lexique>(lue));
  EXPECT_EQ(Reponses(std::get<Lexique>(lue)), Reponses(lexique));
  EXPECT_EQ(std::get<Lexique>(lue).Chemin(), "");
  EXPECT_TRUE(std::get<Lexique>(lue).Analyse("aimons").empty());
  EXPECT_TRUE(std::get<Lexique>(lue).Image() == image);

  const auto abimee = [&](std::size_t ou) {
    std::string r = image;
    r[ou] = static_cast<char>(r[ou] ^ 0x20);
    return r;
  };
  const std::string mauvaises[] = {abimee(image.size() / 2),
                                   abimee(image.size() - 40),
                                   abimee(8),
                                   abimee(100),
                                   image.substr(0, image.size() * 2 / 3),
                                   image.substr(0, 72),
                                   "",
                                   "MORVIDX\n",
                                   std::string(image.size(), '\0')};
  for (const std::string& m : mauvaises) {
    auto r = Lexique::DepuisImage(m);
    ASSERT_TRUE(std::holds_alternative<ErreurLexique>(r)) << m.size();
    const ErreurLexique& e = std::get<ErreurLexique>(r);
    EXPECT_EQ(e.genre, ErreurLexique::Corrompu);
    EXPECT_TRUE(e.fichier.empty());
    EXPECT_NE(e.Message("").find("Index"), std::string::npos);
  }
}

// The files of the cache folder `cache`/morvello, by name, but for the
// cle-* files that give the key of the dictionary files' identity.
std::vector<std::string> Fichiers(const fs::path& cache) {
  std::vector<std::string> r;
  if (fs::exists(cache / "morvello")) {
    for (const auto& f : fs::directory_iterator(cache / "morvello")) {
      std::string nom = f.path().filename().string();
      if (!nom.starts_with("cle-")) r.push_back(std::move(nom));
    }
  }
  std::sort(r.begin(), r.end());
  return r;
}

// A dictionary copied to `base` (.aff and .dic).
void CopieStock(const fs::path& base) {
  Copie(Stock.string() + ".aff", base.string() + ".aff");
  Copie(Stock.string() + ".dic", base.string() + ".dic");
}

Lexique Charge(const std::string& chemin,
               Lexique::Preparation preparation = Lexique::Preparation::Tout) {
  auto r = Lexique::Charge(chemin, preparation);
  EXPECT_TRUE(std::holds_alternative<Lexique>(r));
  return std::move(std::get<Lexique>(r));
}

// The dictionary's files are read once, whole: gone before the index is
// made, they still give it all their forms, and the index file is whole.
// The index's key is what made it, code and files' contents, never the
// path: the same files elsewhere share it; a byte changed in place, size
// and time kept, makes another.
TEST_F(Chargement, LIndexSuitLeContenuDuDictionnaire) {
  const fs::path cache = dossier_ / "cache";
  setenv("XDG_CACHE_HOME", cache.c_str(), 1);
  CopieStock(dossier_ / "a");
  const Lexique a = Charge((dossier_ / "a").string(), Lexique::Preparation::Verbes);
  fs::remove(dossier_ / "a.aff");
  fs::remove(dossier_ / "a.dic");
  const std::string attendu = Reponses(a);
  EXPECT_NE(attendu.find("appeler appelerai d\n"), std::string::npos) << attendu;
  ASSERT_EQ(Fichiers(cache).size(), 1U);

  CopieStock(dossier_ / "b");
  const fs::path dic = dossier_ / "b.dic";
  const Lexique b = Charge((dossier_ / "b").string());
  EXPECT_EQ(b.Statistiques().index, 0.0);
  EXPECT_EQ(Reponses(b), attendu);
  const std::string image = b.Image();
  EXPECT_TRUE(image == a.Image());
  EXPECT_EQ(image.find(dossier_.string()), std::string::npos);
  EXPECT_EQ(image.find("fr_FR"), std::string::npos);

  const auto quand = fs::last_write_time(dic);
  const auto taille = fs::file_size(dic);
  {
    std::fstream f(dic, std::ios::in | std::ios::out | std::ios::binary);
    f.seekp(static_cast<std::streamoff>(taille - 2));
    f.put('#');
  }
  fs::last_write_time(dic, quand);
  ASSERT_EQ(fs::file_size(dic), taille);
  EXPECT_GT(Charge((dossier_ / "b").string()).Statistiques().index, 0.0);
  EXPECT_EQ(Fichiers(cache).size(), 2U);
  unsetenv("XDG_CACHE_HOME");
}

// Dictionary files left as they were are known by their identity, their
// key kept beside the index; a byte changed in place, size and time kept,
// still makes another index, and a key file that is not whole is ignored.
TEST_F(Chargement, LIndexSuitUneRetoucheSurPlace) {
  const fs::path cache = dossier_ / "cache";
  setenv("XDG_CACHE_HOME", cache.c_str(), 1);
  const std::string base = (dossier_ / "c").string();
  CopieStock(base);
  // Files changed in this very second are not known by their identity.
  const auto plusTard = [] { std::this_thread::sleep_for(std::chrono::milliseconds(1100)); };
  plusTard();
  const std::string attendu = Reponses(Charge(base));
  const auto cles = [&] {
    std::vector<fs::path> r;
    for (const auto& f : fs::directory_iterator(cache / "morvello"))
      if (f.path().filename().string().starts_with("cle-")) r.push_back(f.path());
    return r;
  };
  ASSERT_EQ(cles().size(), 1U);
  EXPECT_EQ(Charge(base).Statistiques().index, 0.0);
  for (const char* abime : {"", "morvello 0\n", "x"}) {
    std::ofstream(cles()[0], std::ios::binary) << abime;
    EXPECT_EQ(Reponses(Charge(base)), attendu);
  }

  const fs::path dic = base + ".dic";
  const auto quand = fs::last_write_time(dic);
  const auto taille = fs::file_size(dic);
  {
    std::fstream f(dic, std::ios::in | std::ios::out | std::ios::binary);
    f.seekp(static_cast<std::streamoff>(taille - 2));
    f.put('#');
  }
  fs::last_write_time(dic, quand);
  plusTard();
  EXPECT_GT(Charge(base).Statistiques().index, 0.0);
  EXPECT_EQ(Fichiers(cache).size(), 2U);
  unsetenv("XDG_CACHE_HOME");
}

// The index file is read whole: cut, overwritten in place or replaced
// under a running program, it changes none of its answers; flechir reading
// its input as the file is cut answers every line.
TEST_F(Chargement, LIndexChangeSousUnProgrammeQuiTourne) {
  const fs::path cache = dossier_ / "cache";
  setenv("XDG_CACHE_HOME", cache.c_str(), 1);
  const std::string attendu = Reponses(Charge(Stock.string()));
  ASSERT_EQ(Fichiers(cache).size(), 1U);
  const fs::path index = cache / "morvello" / Fichiers(cache)[0];
  const auto taille = fs::file_size(index);
  const Lexique lu = Charge(Stock.string());
  ASSERT_EQ(lu.Statistiques().index, 0.0);
  for (const auto& abime : std::initializer_list<std::function<void()>>{
           [&] { fs::resize_file(index, 0); },
           [&] {
             std::ofstream(index, std::ios::in | std::ios::binary) << std::string(taille, 'x');
           },
           [&] { std::ofstream(index, std::ios::binary) << "MORVIDX\n"; }}) {
    abime();
    EXPECT_EQ(Reponses(lu), attendu);
  }
  fs::remove(index);
  Charge(Stock.string());
  const Resultat r = Shell("{ echo aime; sleep 0.4; echo appellerai; } | " + std::string(FLECHIR) +
                           " --dictionnaire " + Stock.string() + " --chercher - & sleep 0.2; : > " +
                           index.string() + "; wait $!");
  EXPECT_EQ(r.code, 0);
  EXPECT_NE(r.sortie.find("aimer"), std::string::npos) << r.sortie;
  EXPECT_NE(r.sortie.find("appeler"), std::string::npos) << r.sortie;
  unsetenv("XDG_CACHE_HOME");
}

// Writing an index removes the other keys' files and the temporaries of
// dead runs once a few minutes old, and nothing else; the folder is made
// 0700, and a folder or a file that others may write is never used.
TEST_F(Chargement, LeDossierDuCacheEstNettoyeEtGarde) {
  const fs::path cache = dossier_ / "cache";
  setenv("XDG_CACHE_HOME", cache.c_str(), 1);
  const std::string attendu = Reponses(Charge(Stock.string()));
  const fs::path dossier = cache / "morvello";
  EXPECT_EQ(fs::status(dossier).permissions(), fs::perms::owner_all);
  const std::string index = Fichiers(cache)[0];
  const auto vieux = fs::file_time_type::clock::now() - std::chrono::minutes(10);
  for (const char* nom : {"index-0123456789abcdef.bin", "index-0123456789abcdef.bin.Xy12Zt",
                          "index-fedcba9876543210.bin", "notes.txt"}) {
    std::ofstream(dossier / nom) << "x";
    if (std::string_view(nom).find("fedcba") == std::string_view::npos)
      fs::last_write_time(dossier / nom, vieux);
  }
  fs::remove(dossier / index);
  EXPECT_EQ(Reponses(Charge(Stock.string())), attendu);
  EXPECT_EQ(Fichiers(cache),
            (std::vector<std::string>{index, "index-fedcba9876543210.bin", "notes.txt"}));

  // An index file that others may write is not read, and is replaced.
  fs::permissions(dossier / index, fs::perms::group_write, fs::perm_options::add);
  EXPECT_GT(Charge(Stock.string()).Statistiques().index, 0.0);
  EXPECT_EQ(fs::status(dossier / index).permissions(),
            fs::perms::owner_read | fs::perms::owner_write);
  // A folder that others may write is not used at all.
  fs::permissions(dossier, fs::perms::others_write, fs::perm_options::add);
  fs::remove(dossier / index);
  EXPECT_EQ(Reponses(Charge(Stock.string())), attendu);
  EXPECT_FALSE(fs::exists(dossier / index));
  unsetenv("XDG_CACHE_HOME");
}

}  // namespace
}  // namespace morvello
