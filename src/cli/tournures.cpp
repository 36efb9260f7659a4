// SPDX-License-Identifier: MIT
#include "cli/tournures.h"

#include <cstdio>
#include <optional>
#include <string>

#include "rendu/rendu.h"

namespace morvello::cli {
namespace {

constexpr int SortieInvalide = 2;
constexpr int SortieEcriture = 1;

// Every line of `tsv` with `champ` as its second field.
std::string InsereChampTsv(std::string_view tsv, std::string_view champ) {
  std::string r;
  r.reserve(tsv.size() + (champ.size() + 1) * 200);
  while (!tsv.empty()) {
    const std::size_t nl = tsv.find('\n');
    const std::string_view ligne = tsv.substr(0, nl);
    const std::size_t tab = ligne.find('\t');
    r += ligne.substr(0, tab);
    r += '\t';
    r += champ;
    if (tab != std::string_view::npos) r += ligne.substr(tab);
    r += '\n';
    if (nl == std::string_view::npos) break;
    tsv.remove_prefix(nl + 1);
  }
  return r;
}

}  // namespace

std::string TableauTourne(const VerbeClasse& verbe, bool pronom, Format format,
                          const Tournure& tournure) {
  const Tableau tableau = ConjugueTourne(verbe, pronom, tournure);
  switch (format) {
    case Format::Tsv:
      return InsereChampTsv(TableauTsv(tableau), NomTournure(tournure));
    case Format::Json: {
      std::string json = TableauJson(tableau);
      json.insert(1, "\"tournure\":" + TournureJson(tournure) + ",");
      return json;
    }
    case Format::Html:
      return TableauHtml(tableau);
    case Format::Texte:
      break;
  }
  std::string texte = TableauTexte(tableau);
  if (tableau.connu) NommeTournureTexte(texte, tournure);
  return texte;
}

std::string EnteteTsvTourne() { return InsereChampTsv(EnteteTsv(), "tournure"); }

std::string TitreTourne(std::string_view titre, const Tournure& tournure) {
  std::string r(titre);
  r += " — forme ";
  r += NomTournure(tournure);
  return r;
}

int LotTourne(const Tournure& tournure) {
  std::string ligne, erreur, sortie;
  long numero = 0;
  std::optional<VerbeClasse> verbe;
  int c = 0;
  while (c != EOF) {
    ligne.clear();
    while ((c = std::getchar()) != EOF && c != '\n') ligne.push_back(static_cast<char>(c));
    if (c == EOF && ligne.empty()) break;
    ++numero;
    std::string_view texte = ligne;
    if (texte.ends_with('\r')) texte.remove_suffix(1);
    const auto lue = AnalyseLigne(texte, erreur);
    if (!lue) {
      std::fflush(stdout);
      std::fprintf(stderr, "flechir : ligne %ld : %s\n", numero, erreur.c_str());
      return SortieInvalide;
    }
    if (!verbe || verbe->Verbe() != lue->verbe) verbe.emplace(lue->verbe);
    sortie = Tourne(*verbe, lue->requete, tournure).texte;
    sortie += '\n';
    if (std::fwrite(sortie.data(), 1, sortie.size(), stdout) != sortie.size()) break;
  }
  if (std::ferror(stdin) != 0) {
    std::fprintf(stderr, "flechir : erreur de lecture de l'entrée standard\n");
    return SortieEcriture;
  }
  if (std::ferror(stdout) != 0 || std::fflush(stdout) != 0) {
    std::fprintf(stderr, "flechir : erreur d'écriture\n");
    return SortieEcriture;
  }
  return 0;
}

}  // namespace morvello::cli
