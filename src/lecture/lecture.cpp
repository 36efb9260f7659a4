// SPDX-License-Identifier: MIT
#include "lecture/lecture.h"

namespace morvello {

std::vector<Lecture> LitGroupe(const Lexique& lexique, std::string_view groupe) {
  std::vector<Lecture> r;
  // The group goes to Cherche whole, and each result is moved into a reading whose tournure and
  // pronouns start empty and whose other fields keep their defaults.
  for (ResultatRecherche& res : lexique.Cherche(groupe)) r.push_back({std::move(res), {}, {}});
  return r;
}

Mot Classe(std::string_view) { return Mot::Autre; }

bool Est(std::string_view motMinuscule, Mot classe) { return Classe(motMinuscule) == classe; }

}  // namespace morvello
