// SPDX-License-Identifier: MIT
// The reading of one batch line, apart from the batch itself: the tests and
// the fuzz targets read lines without running a batch.
#include <array>

#include "cli/lot.h"
#include "rendu/libelles.h"
#include "text/chaines.h"

namespace morvello::cli {

// Reads five fields of one digit, each after its tab, ten bytes in all: "\t1\t5\t1\t1\t1" gives 1,
// 5, 1, 1 and true. nullopt carries no message, since the line may still be good with labels; the
// caller then parses it in full.
std::optional<Requete> ChampsDeChiffres(std::string_view champs) {
  static constexpr std::array<std::size_t, 5> Bornes{Personnes.size(), Temps.size(), Modes.size(),
                                                     Voix.size(), 2};
  if (champs.size() != 2 * Bornes.size()) return std::nullopt;
  std::array<int, 5> valeurs{};
  for (std::size_t k = 0; k < Bornes.size(); ++k) {
    const int chiffre = champs[2 * k + 1] - '0';
    // A digit past the end of its list is turned down here too, which leaves the verdict to the
    // full reading below.
    if (champs[2 * k] != '\t' || chiffre < 0 || chiffre >= static_cast<int>(Bornes[k])) {
      return std::nullopt;
    }
    valeurs[k] = chiffre;
  }
  return Requete{valeurs[0], valeurs[1], valeurs[2], valeurs[3], valeurs[4] == 1};
}

std::optional<LigneLot> AnalyseLigne(std::string_view ligne, std::string& erreur) {
  if (!EstUtf8(ligne)) {
    erreur = "UTF-8 invalide";
    return std::nullopt;
  }
  // The usual line first: the verb, then five one-digit fields.
  if (const std::size_t tab = ligne.find('\t'); tab != std::string_view::npos) {
    if (const auto r = ChampsDeChiffres(ligne.substr(tab)))
      return LigneLot{ligne.substr(0, tab), *r};
  }
  std::array<std::string_view, 6> champs;
  std::size_t n = 0;
  while (true) {
    const std::size_t tab = ligne.find('\t');
    // The sixth field is stored before this test, so a tab after it brings the loop back here with
    // n at 6, ahead of a write past the array.
    if (n == champs.size()) {
      erreur = "plus de 6 champs séparés par des tabulations";
      return std::nullopt;
    }
    // Without a tab the count is npos and substr takes the rest, so an empty line still counts as
    // one field.
    champs[n++] = ligne.substr(0, tab);
    if (tab == std::string_view::npos) break;
    ligne.remove_prefix(tab + 1);
  }
  if (n != champs.size()) {
    erreur = std::to_string(n) +
             " champ(s) au lieu de 6 (verbe, personne, temps, mode, voix, pronom séparés par "
             "des tabulations)";
    return std::nullopt;
  }
  // `verbe` stays a view into the caller's line and lasts no longer than it.
  LigneLot l{champs[0], {}};
  static constexpr std::array<std::pair<Champ, int Requete::*>, 4> Indices{
      {{Champ::Personne, &Requete::personne},
       {Champ::Temps, &Requete::temps},
       {Champ::Mode, &Requete::mode},
       {Champ::Voix, &Requete::voix}}};
  for (std::size_t k = 0; k < Indices.size(); ++k) {
    const auto v = LitChamp(Indices[k].first, champs[k + 1], erreur);
    if (!v) return std::nullopt;
    l.requete.*Indices[k].second = *v;
  }
  const auto pronom = LitPronom(champs[5], erreur);
  if (!pronom) return std::nullopt;
  l.requete.pronom = *pronom;
  return l;
}

}  // namespace morvello::cli
