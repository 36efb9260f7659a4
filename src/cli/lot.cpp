// SPDX-License-Identifier: MIT
#include "cli/lot.h"

#include <cstdio>
#include <optional>
#include <string>

#include "cli/flux.h"
#include "engine/flechir.h"

namespace morvello::cli {

int Lot() {
  static char tampon[1 << 16];
  std::setvbuf(stdout, tampon, _IOFBF, sizeof tampon);
  LecteurLignes entree(stdin);
  // Batches list the forms of one verb together: the verb is classified
  // once for a run of lines.
  std::optional<VerbeClasse> verbe;
  std::string forme, erreur;
  long numero = 0;
  bool ecrit = true;
  for (std::string_view ligne; ecrit && entree.Suivante(ligne);) {
    ++numero;
    const auto l = AnalyseLigne(ligne, erreur);
    // The forms before a bad line go out first, or the write error is told.
    if (!l) return std::fflush(stdout) == 0 ? ErreurLigne(numero, erreur) : Termine(false);
    if (!verbe || l->verbe != verbe->Verbe()) verbe.emplace(l->verbe);
    verbe->Fleche(l->requete, forme);
    forme += '\n';
    ecrit = Ecrit(forme);
  }
  if (ecrit && entree.Erreur()) return ErreurLecture();
  return Termine(ecrit);
}

}  // namespace morvello::cli
