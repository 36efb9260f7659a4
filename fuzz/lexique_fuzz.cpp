// SPDX-License-Identifier: MIT
// Any bytes as a form to search, a verb group to read, an infinitive to
// check and to correct, and a prefix to complete, against the French
// dictionary (MORVELLO_DICTIONNAIRE or the system's). Without a dictionary
// every input is a no-op.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "lecture/lecture.h"
#include "lexique/lexique.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const morvello::Lexique* const lexique = [] {
    static auto charge = morvello::Lexique::Charge();
    return std::get_if<morvello::Lexique>(&charge);
  }();
  if (lexique == nullptr) return 0;
  const std::string_view texte(reinterpret_cast<const char*>(data), size);
  for (const morvello::ResultatRecherche& r : lexique->Cherche(texte)) {
    if (r.infinitif.empty()) __builtin_trap();
  }
  for (const morvello::Lecture& l : morvello::LitGroupe(*lexique, texte)) {
    if (l.resultat.infinitif.empty()) __builtin_trap();
  }
  if (lexique->Suggestions(texte).size() > 5) __builtin_trap();
  (void)lexique->Connait(texte);
  if (lexique->Completions(texte, 8).size() > 8) __builtin_trap();
  return 0;
}
