// SPDX-License-Identifier: MIT
// flechir: the engine from a shell, one form or a stream of requests.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "cli/options.h"
#include "engine/flexf.h"

namespace {

constexpr int SortieInvalide = 2;
constexpr int SortieEcriture = 1;

int Erreur(std::string_view message) {
  std::fprintf(stderr, "flechir : %.*s\nEssayez « flechir --help ».\n",
               static_cast<int>(message.size()), message.data());
  return SortieInvalide;
}

bool Ecrit(std::string_view texte) {
  return std::fwrite(texte.data(), 1, texte.size(), stdout) == texte.size();
}

// Streams the requests of standard input, one form per line; stops at the
// first bad line, after the forms of the lines before it.
int Lot() {
  static char tampon[1 << 16];
  std::setvbuf(stdout, tampon, _IOFBF, sizeof tampon);
  char* ligne = nullptr;
  std::size_t capacite = 0;
  long numero = 0;
  int code = 0;
  std::string erreur;
  for (ssize_t lu; (lu = getline(&ligne, &capacite, stdin)) != -1;) {
    ++numero;
    std::string_view texte(ligne, static_cast<std::size_t>(lu));
    if (texte.ends_with('\n')) texte.remove_suffix(1);
    if (texte.ends_with('\r')) texte.remove_suffix(1);
    const auto requete = morvello::cli::AnalyseLigne(texte, erreur);
    if (!requete) {
      std::fflush(stdout);
      std::fprintf(stderr, "flechir : ligne %ld : %s\n", numero, erreur.c_str());
      code = SortieInvalide;
      break;
    }
    std::string forme = morvello::Flechir(requete->verbe, requete->personne, requete->temps,
                                          requete->mode, requete->voix, requete->pronom);
    forme.push_back('\n');
    if (!Ecrit(forme)) {
      code = SortieEcriture;
      break;
    }
  }
  std::free(ligne);
  if (std::fflush(stdout) != 0 && code == 0) code = SortieEcriture;
  if (code == SortieEcriture) std::fprintf(stderr, "flechir : erreur d'écriture\n");
  return code;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string_view> arguments(argv + 1, argv + argc);
  const auto analyse = morvello::cli::AnalyseArguments(arguments);
  if (!analyse.commande) return Erreur(analyse.erreur);
  const auto& commande = *analyse.commande;
  switch (commande.action) {
    case morvello::cli::Action::Aide:
      return Ecrit(morvello::cli::Aide()) && std::fflush(stdout) == 0 ? 0 : SortieEcriture;
    case morvello::cli::Action::Version:
      return Ecrit("flechir (Morvello) " MORVELLO_VERSION "\n") && std::fflush(stdout) == 0
                 ? 0
                 : SortieEcriture;
    case morvello::cli::Action::Lot:
      return Lot();
    case morvello::cli::Action::Forme:
      break;
  }
  const auto& r = commande.requete;
  std::string forme = morvello::Flechir(r.verbe, r.personne, r.temps, r.mode, r.voix, r.pronom);
  forme.push_back('\n');
  return Ecrit(forme) && std::fflush(stdout) == 0 ? 0 : SortieEcriture;
}
