// SPDX-License-Identifier: MIT
// Prints "nous nous sommes assis" through the installed library, and checks
// that the whole table of a verb comes through the second entry header, its
// rendering through the third, and the verb dictionary through the fourth
// (when a French dictionary is installed).
#include <morvello/flechir.h>
#include <morvello/lexique.h>
#include <morvello/rendu.h>
#include <morvello/tableau.h>

#include <iostream>
#include <variant>

int main() {
  using morvello::Requete;
  // nous, passé composé, indicatif, actif, with the subject pronoun.
  std::cout << morvello::Flechir("s'asseoir", Requete::Nous, Requete::PasseCompose,
                                 Requete::Indicatif, Requete::Actif, true)
            << '\n';
  const morvello::Tableau prendre = morvello::Conjugue("prendre", true);
  if (prendre.voix.size() != 2 || morvello::TableauTsv(prendre).empty()) return 1;
  auto lexique = morvello::Lexique::Charge();
  if (auto* erreur = std::get_if<morvello::ErreurLexique>(&lexique)) {
    std::cerr << erreur->Message(erreur->fichier) << '\n';
    return 0;
  }
  // "suis": être and suivre.
  return std::get<morvello::Lexique>(lexique).Cherche("suis").size() >= 2 ? 0 : 1;
}
