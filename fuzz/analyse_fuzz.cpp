// SPDX-License-Identifier: MIT
// Any bytes as running text to read for its verb groups, whole and line by
// line, each group written in the three formats of flechir --analyser,
// against the French dictionary (MORVELLO_DICTIONNAIRE or the system's).
// Without a dictionary every input is a no-op.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "analyse/analyse.h"
#include "analyse/sortie.h"
#include "lexique/lexique.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const morvello::Lexique* const lexique = [] {
    static auto charge = morvello::Lexique::Charge();
    return std::get_if<morvello::Lexique>(&charge);
  }();
  if (lexique == nullptr) return 0;
  const std::string_view texte(reinterpret_cast<const char*>(data), size);
  const std::vector<morvello::GroupeVerbal> groupes = morvello::AnalyseTexte(*lexique, texte);
  std::string s;
  for (const morvello::GroupeVerbal& g : groupes) {
    if (g.lectures.empty() || g.texte.empty() || g.ligne < 1 || g.colonne < 1) __builtin_trap();
    for (const auto format : {morvello::FormatTableau::Texte, morvello::FormatTableau::Tsv,
                              morvello::FormatTableau::Json})
      morvello::RendGroupe(s, g, format);
  }
  // The same bytes given as one line, newlines and all.
  morvello::TAnalyseur analyseur(*lexique);
  std::vector<morvello::GroupeVerbal> uneLigne;
  analyseur.Lit(texte, uneLigne);
  analyseur.Finit(uneLigne);
  return 0;
}
