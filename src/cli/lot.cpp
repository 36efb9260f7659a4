// SPDX-License-Identifier: MIT
#include "cli/lot.h"

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "cli/flux.h"
#include "engine/flechir.h"

namespace morvello::cli {

int Lot() {
  LecteurLignes entree(stdin);
  // Batches list the forms of one verb together: the verb is classified
  // once for a run of lines, and a usual line of the same verb is not
  // checked again.
  std::optional<VerbeClasse> verbe;
  std::string forme, erreur, sortie;
  long numero = 0;
  bool ecrit = true;
  for (std::string_view ligne; ecrit && entree.Suivante(ligne);) {
    ++numero;
    auto l = LigneDeChiffres(ligne);
    if (!l || !verbe || l->verbe != verbe->Verbe()) l = AnalyseLigne(ligne, erreur);
    // The forms before a bad line go out first, or the write error is told.
    if (!l) {
      return Ecrit(sortie) && std::fflush(stdout) == 0 ? ErreurLigne(numero, erreur)
                                                       : Termine(false);
    }
    if (!verbe || l->verbe != verbe->Verbe()) verbe.emplace(l->verbe);
    verbe->Fleche(l->requete, forme);
    sortie += forme;
    sortie += '\n';
    if (sortie.size() >= (1 << 16)) {
      ecrit = Ecrit(sortie);
      sortie.clear();
    }
  }
  if (ecrit && entree.Erreur()) return Ecrit(sortie) ? ErreurLecture() : Termine(false);
  return Termine(ecrit && Ecrit(sortie));
}

}  // namespace morvello::cli
