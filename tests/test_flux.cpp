// SPDX-License-Identifier: MIT
// flechir's input and output streams under faults: lines with no end,
// files that are no text files or fail to read, a byte order mark, bytes
// that are not UTF-8, and control characters bound for a terminal.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "processus.h"

namespace morvello {
namespace {

namespace fs = std::filesystem;
using essai::Resultat;
using essai::Shell;

const std::string Flechir = FLECHIR;

// Every line reader stops at its cap, with a line number, within 100 MB:
// memory stays flat on an input that never ends a line. --analyser cuts
// the line there and goes on.
TEST(Flux, UneLigneSansFinNeMangePasLaMemoire) {
  if (essai::SousAsan) GTEST_SKIP() << "AddressSanitizer reserves more address space";
  // The dictionary's index made first, as a user's first run leaves it.
  ASSERT_EQ(Shell(Flechir + " --chercher aime").code, 0);
  const std::string limite = "ulimit -v 100000; ";
  for (const std::string action : {"--chercher -", "--lot", "--tableau -", "--lot --negation"}) {
    SCOPED_TRACE(action);
    const Resultat r = Shell(limite + Flechir + " " + action + " < /dev/zero 2>&1 >/dev/null");
    EXPECT_EQ(r.sortie, "flechir : ligne 1 : ligne de plus de 4 Mio\n");
    EXPECT_EQ(r.code, 2);
  }
  const Resultat r =
      Shell(limite + "{ head -c 5000000 /dev/zero | tr '\\0' a; printf '\\nIl aime.\\n'; } | " +
            Flechir + " --analyser 2>&1");
  EXPECT_EQ(r.sortie,
            "flechir : ligne 1 : coupée après 4 Mio\n2:1 Il aime\n  aimer — "
            "indicatif présent, il\n  aimer — subjonctif présent, il\n");
  EXPECT_EQ(r.code, 2);
}

// --analyser opens a file as the dictionary is opened, and says what is
// wrong in French; a read error is a read error (status 1).
TEST(Flux, LesFichiersDuTexteSontOuvertsSansRisque) {
  const fs::path dossier =
      fs::path(testing::TempDir()) / ("morvello_flux_" + std::to_string(getpid()));
  fs::create_directories(dossier);
  const fs::path fifo = dossier / "fifo", interdit = dossier / "interdit";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  std::ofstream(interdit) << "Il aime.\n";
  fs::permissions(interdit, fs::perms::none);
  const bool racine = geteuid() == 0;
  const struct {
    std::string fichier, raison;
    int code;
  } cas[] = {
      {(dossier / "absent").string(), "fichier introuvable", 2},
      {dossier.string(), "c'est un dossier", 2},
      {fifo.string(), "pas un fichier ordinaire", 2},
      {"/dev/zero", "pas un fichier ordinaire", 2},
      {"/proc/self/mem", "erreur d'entrée-sortie", 1},
      {racine ? "" : interdit.string(), "permission refusée", 2},
  };
  for (const auto& c : cas) {
    if (c.fichier.empty()) continue;
    SCOPED_TRACE(c.fichier);
    const Resultat r =
        Shell("timeout 10 " + Flechir + " --analyser " + essai::Guillemets(c.fichier) + " 2>&1");
    EXPECT_EQ(r.sortie, "flechir : impossible de lire « " + c.fichier + " » : " + c.raison + "\n");
    EXPECT_EQ(r.code, c.code);
  }
  fs::remove_all(dossier);
}

// A byte order mark is no part of the text; a line that is not UTF-8 is
// told and skipped, the rest read with their own numbers, and the status
// is 2 at the end.
TEST(Flux, LeTexteSeLitMalgreUneLigneInvalide) {
  const Resultat r = Shell("printf '\\357\\273\\277Il aime.\\n\\377\\nElle dort.\\n' | " + Flechir +
                           " --analyser 2>&1");
  EXPECT_EQ(r.sortie,
            "1:1 Il aime\n  aimer — indicatif présent, il\n  aimer — subjonctif présent, il\n"
            "flechir : ligne 2 : UTF-8 invalide, ignorée\n"
            "3:1 Elle dort\n  dormir — indicatif présent, il ; féminin\n");
  EXPECT_EQ(r.code, 2);
  // The mark before a batch of requests too.
  EXPECT_EQ(
      Shell("printf '\\357\\273\\277aimer\\t1\\t1\\t1\\t1\\t1\\n' | " + Flechir + " --lot").sortie,
      "j'aime\n");
}

// Control characters reach a terminal escaped, as ls shows them; a pipe
// gets the bytes as they are.
TEST(Flux, UnTerminalNeRecoitPasDeCaracteresDeControle) {
  const std::string commande = Flechir + " \"$(printf 'aim\\033[2Jer')\"";
  EXPECT_EQ(Shell(commande).sortie, "j'aim\x1b[2Je\n");
  EXPECT_EQ(Shell("printf 'aim\\033er\\t1\\t1\\t1\\t1\\t1\\n' | " + Flechir + " --lot").sortie,
            "j'aim\x1b"
            "e\n");
  if (Shell("command -v script").code != 0) GTEST_SKIP() << "no script(1) to make a terminal";
  const Resultat r = Shell("script -qc " + essai::Guillemets(commande) + " /dev/null");
  EXPECT_EQ(r.sortie, "j'aim\\x1b[2Je\r\n");
}

}  // namespace
}  // namespace morvello
