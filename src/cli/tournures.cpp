// SPDX-License-Identifier: MIT
#include "cli/tournures.h"

#include <optional>
#include <string>

#include "cli/flux.h"
#include "cli/lot.h"

namespace morvello::cli {
namespace {

// Every line of `tsv` with `champ` as its second field.
std::string InsereChampTsv(std::string_view tsv, std::string_view champ) {
  std::string r;
  // Room for about 200 added fields with their tabs; a longer table only makes the string grow.
  r.reserve(tsv.size() + (champ.size() + 1) * 200);
  while (!tsv.empty()) {
    const std::size_t nl = tsv.find('\n');
    const std::string_view ligne = tsv.substr(0, nl);
    const std::size_t tab = ligne.find('\t');
    r += ligne.substr(0, tab);
    r += '\t';
    r += champ;
    // The rest starts with its own tab, so "aimer\tx" with "négative" gives "aimer\tnégative\tx";
    // a line without a tab ends with the new field.
    if (tab != std::string_view::npos) r += ligne.substr(tab);
    r += '\n';
    if (nl == std::string_view::npos) break;
    tsv.remove_prefix(nl + 1);
  }
  return r;
}

}  // namespace

std::string TableauTourne(const VerbeClasse& verbe, bool pronom, FormatTableau format,
                          const Tournure& tournure) {
  const Tableau tableau = ConjugueTourne(verbe, pronom, tournure);
  switch (format) {
    case FormatTableau::Tsv:
      return InsereChampTsv(TableauTsv(tableau), NomTournure(tournure));
    case FormatTableau::Json: {
      std::string json = TableauJson(tableau);
      // Position 1 is just after the opening brace; the trailing comma relies on another key
      // following.
      json.insert(1, "\"tournure\":" + TournureJson(tournure) + ",");
      return json;
    }
    case FormatTableau::Html:
      return TableauHtml(tableau);
    case FormatTableau::Texte:
      break;
  }
  std::string texte = TableauTexte(tableau);
  if (tableau.connu) NommeTournureTexte(texte, tournure);
  return texte;
}

// Sharing the insertion with TableauTourne keeps header and rows in step.
std::string EnteteTsvTourne() { return InsereChampTsv(EnteteTsv(), "tournure"); }

std::string TitreTourne(std::string_view titre, const Tournure& tournure) {
  std::string r(titre);
  r += " — forme ";
  r += NomTournure(tournure);
  return r;
}

int LotTourne(const Tournure& tournure) {
  LecteurLignes lecteur(stdin);
  std::string erreur, sortie;
  std::optional<VerbeClasse> verbe;
  long numero = 0;
  bool ok = true;
  for (std::string_view texte; ok && lecteur.Suivante(texte);) {
    ++numero;
    const auto lue = AnalyseLigne(texte, erreur);
    if (!lue) {
      // Answers still buffered must go out before the message about the bad line; if that write
      // fails, its status replaces the bad line's.
      if (!Ecrit(sortie)) return Termine(false);
      return ErreurLigne(numero, erreur);
    }
    // Consecutive lines with the same verb share one classified object: aimer, aimer, finir builds
    // two.
    if (!verbe || verbe->Verbe() != lue->verbe) verbe.emplace(lue->verbe);
    sortie += Tourne(*verbe, lue->requete, tournure).texte;
    sortie += '\n';
    // Output leaves in blocks of at least 32 KiB; a failed write ends the loop before another line
    // is read.
    if (sortie.size() >= (1U << 15)) {
      ok = Ecrit(sortie);
      sortie.clear();
    }
  }
  ok = ok && Ecrit(sortie);
  // Suivante's false alone does not tell end of input from a read error.
  if (ok && lecteur.Erreur()) return lecteur.Echec();
  return Termine(ok);
}

}  // namespace morvello::cli
