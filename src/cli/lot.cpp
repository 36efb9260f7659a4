// SPDX-License-Identifier: MIT
#include "cli/lot.h"

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "cli/flux.h"
#include "engine/flechir.h"

namespace morvello::cli {

namespace {

// The request of `ligne`, whose verb becomes `verbe`: batches list the forms
// of one verb together, so the verb is classified once for a run of lines,
// and a usual line of that verb is not read again whole. nullopt for a bad
// line, with `erreur` set.
std::optional<Requete> LitLigne(std::string_view ligne, std::optional<VerbeClasse>& verbe,
                                std::string& erreur) {
  if (verbe && ligne.starts_with(verbe->Verbe())) {
    if (auto r = ChampsDeChiffres(ligne.substr(verbe->Verbe().size()))) return r;
  }
  const auto l = AnalyseLigne(ligne, erreur);
  if (!l) return std::nullopt;
  if (!verbe || l->verbe != verbe->Verbe()) verbe.emplace(l->verbe);
  return l->requete;
}

}  // namespace

int Lot() {
  LecteurLignes entree(stdin);
  std::optional<VerbeClasse> verbe;
  std::string forme, erreur, sortie;
  long numero = 0;
  bool ecrit = true;
  for (std::string_view ligne; ecrit && entree.Suivante(ligne);) {
    ++numero;
    const auto requete = LitLigne(ligne, verbe, erreur);
    // The forms before a bad line go out first, or the write error is told.
    if (!requete) {
      return Ecrit(sortie) && std::fflush(stdout) == 0 ? ErreurLigne(numero, erreur)
                                                       : Termine(false);
    }
    verbe->Fleche(*requete, forme);
    sortie += forme;
    sortie += '\n';
    if (sortie.size() >= (1 << 16)) {
      ecrit = Ecrit(sortie);
      sortie.clear();
    }
  }
  if (ecrit && entree.Erreur()) return Ecrit(sortie) ? entree.Echec() : Termine(false);
  return Termine(ecrit && Ecrit(sortie));
}

}  // namespace morvello::cli
