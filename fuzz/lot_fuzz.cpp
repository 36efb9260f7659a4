// SPDX-License-Identifier: MIT
// Fuzzes the command-line tool's parsers with any bytes: as a batch stream
// ("flechir --lot": lines cut at "\n", a final "\r" dropped, each line read
// by AnalyseLigne and, when it parses, answered by Flechir) and, cut at NUL
// bytes, as the arguments of a command line (AnalyseArguments).
//
// Beyond what the sanitizers catch, a run aborts when a parser accepts what
// it must refuse (an index outside its list, a verb that is not UTF-8),
// refuses without a message or with one that carries a control character
// (user text is quoted escaped), or when an answer would break the batch
// output (a newline in a form, text that is not UTF-8).
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "cli/lot.h"
#include "cli/options.h"
#include "engine/flexf.h"
#include "text/chaines.h"

namespace {

void Exige(bool condition, const char* quoi) {
  if (condition) return;
  std::fprintf(stderr, "lot_fuzz : %s\n", quoi);
  std::abort();
}

bool DansListe(int indice, std::size_t taille) {
  return indice >= 0 && static_cast<std::size_t>(indice) < taille;
}

bool DansListes(const morvello::Requete& r) {
  return DansListe(r.personne, morvello::Personnes.size()) &&
         DansListe(r.temps, morvello::Temps.size()) && DansListe(r.mode, morvello::Modes.size()) &&
         DansListe(r.voix, morvello::Voix.size());
}

void MessageSur(const std::string& erreur) {
  Exige(!erreur.empty(), "refus sans message");
  Exige(morvello::EstUtf8(erreur), "message d'erreur en UTF-8 invalide");
  for (const char c : erreur) {
    Exige(static_cast<unsigned char>(c) >= 0x20 && c != 0x7F,
          "caractère de contrôle dans un message");
  }
}

void Ligne(std::string_view ligne) {
  std::string erreur;
  const auto l = morvello::cli::AnalyseLigne(ligne, erreur);
  if (!l) {
    MessageSur(erreur);
    return;
  }
  Exige(DansListes(l->requete), "indice hors des listes accepté");
  Exige(morvello::EstUtf8(l->verbe), "verbe en UTF-8 invalide accepté");
  Exige(l->verbe.find('\t') == std::string_view::npos, "tabulation dans le verbe");
  const std::string forme = morvello::Flechir(l->verbe, l->requete);
  Exige(forme.find('\n') == std::string::npos, "saut de ligne dans une forme");
  Exige(morvello::EstUtf8(forme), "forme en UTF-8 invalide");
}

void Arguments(std::string_view entree) {
  std::vector<std::string_view> arguments;
  for (std::size_t nul; (nul = entree.find('\0')) != std::string_view::npos;) {
    arguments.push_back(entree.substr(0, nul));
    entree.remove_prefix(nul + 1);
  }
  arguments.push_back(entree);
  const auto analyse = morvello::cli::AnalyseArguments(arguments);
  if (!analyse.commande) {
    MessageSur(analyse.erreur);
    return;
  }
  const auto& c = *analyse.commande;
  // The texts of --tableau and --chercher reach the engine and the
  // dictionary as they are: UTF-8 only.
  for (const std::string& texte : c.verbes) {
    Exige(morvello::EstUtf8(texte), "texte en UTF-8 invalide accepté en argument");
  }
  if (c.action != morvello::cli::Action::Forme) return;
  Exige(DansListes(c.requete), "option hors des listes acceptée");
  Exige(morvello::EstUtf8(c.verbe), "verbe en UTF-8 invalide accepté en argument");
  const std::string forme = morvello::Flechir(c.verbe, c.requete);
  Exige(morvello::EstUtf8(forme), "forme en UTF-8 invalide");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
  const std::string_view entree(reinterpret_cast<const char*>(donnees), taille);
  std::string_view reste = entree;
  while (!reste.empty()) {
    const std::size_t fin = reste.find('\n');
    std::string_view ligne = reste.substr(0, fin);
    reste.remove_prefix(fin == std::string_view::npos ? reste.size() : fin + 1);
    if (ligne.ends_with('\r')) ligne.remove_suffix(1);
    Ligne(ligne);
  }
  Arguments(entree);
  return 0;
}
