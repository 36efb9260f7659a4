// SPDX-License-Identifier: MIT
// Checks that the index reads words as Hunspell does: for the forms of the
// index (one in K), alone and behind each elided word and with a capital or
// a full stop, the verbs and requests that Hunspell's analysis gives must
// be those the index gives, no more, no fewer.
//
//   verifier_lectures [--pas K] [--dictionnaire CHEMIN]
//     --pas K   one form of the index in K (default 1: all, a few minutes)
// Prints the words that differ (at most 20) and a count; exits 1 on any.
#include <cstdio>
#include <cstring>
#include <set>
#include <string>
#include <tuple>
#include <variant>

#include "lexique/affixes.h"
#include "lexique/interne.h"
#include "lexique/lexique.h"

using namespace morvello;
using namespace morvello::lexique;

namespace {

using Lue = std::tuple<std::uint32_t, int, int, int>;

std::set<Lue> SelonHunspell(const Lexique& lexique, const Lexique::Impl& d,
                            const std::string& mot) {
  std::set<Lue> r;
  for (const std::string& ligne : lexique.Analyse(mot)) {
    const Lecture l = LitAnalyse(ligne);
    const auto v = d.rangs.find(l.verbe);
    if (v == d.rangs.end()) continue;
    for (const auto& [p, t, m] : l.requetes) r.emplace(v->second, p, t, m);
  }
  return r;
}

std::set<Lue> SelonIndex(Lexique::Impl& d, const std::string& mot) {
  std::set<Lue> r;
  for (const Code& c : d.Lectures(mot)) r.emplace(c.verbe, c.personne, c.temps, c.mode);
  return r;
}

}  // namespace

int main(int argc, char** argv) {
  std::size_t pas = 1;
  std::string chemin;
  for (int i = 1; i + 1 < argc; i += 2) {
    if (std::strcmp(argv[i], "--pas") == 0) pas = std::max(1UL, std::stoul(argv[i + 1]));
    if (std::strcmp(argv[i], "--dictionnaire") == 0) chemin = argv[i + 1];
  }
  auto charge = Lexique::Charge(chemin, Lexique::Preparation::Verbes);
  if (!std::holds_alternative<Lexique>(charge)) {
    std::fprintf(stderr, "dictionnaire introuvable\n");
    return 2;
  }
  const Lexique& lexique = std::get<Lexique>(charge);
  // The index made anew from the files, not read from the cache.
  Lexique::Impl d;
  d.chemin = lexique.Chemin();
  d.verbes = lexique.Verbes();
  for (std::uint32_t i = 0; i < d.verbes.size(); ++i) d.rangs.try_emplace(d.verbes[i].infinitif, i);
  d.TrouveAuxiliaires();
  d.Indexe();
  std::call_once(d.indexe, [] {});
  const char* const devant[] = {"",       "l'",      "n'",      "qu'", "d'", "m'",
                                "t'",     "s'",      "j'",      "c'",  "ç'", "lorsqu'",
                                "jusqu'", "puisqu'", "quoiqu'", "Qu'", "L'"};
  std::size_t mots = 0, differents = 0;
  const std::size_t n = d.vueDebutsFormes.size() - 1;
  for (std::size_t k = 0; k < n; k += pas) {
    const std::string forme(
        d.vueFormes.substr(d.vueDebutsFormes[k], d.vueDebutsFormes[k + 1] - d.vueDebutsFormes[k]));
    std::vector<std::string> essais;
    for (const char* p : devant) essais.push_back(p + forme);
    essais.push_back(forme + ".");
    if (forme.starts_with("œ")) essais.push_back("Œ" + forme.substr(2));
    for (const std::string& mot : essais) {
      ++mots;
      if (SelonHunspell(lexique, d, mot) == SelonIndex(d, mot)) continue;
      if (++differents <= 20) std::printf("différent : %s\n", mot.c_str());
    }
  }
  std::printf("%zu mots, %zu différents\n", mots, differents);
  return differents == 0 ? 0 : 1;
}
