// SPDX-License-Identifier: MIT
// Prints "nous nous sommes assis" through the installed library, and checks
// that the whole table of a verb comes through the second entry header.
#include <morvello/flexf.h>
#include <morvello/tableau.h>

#include <iostream>

int main() {
  using morvello::Requete;
  // nous, passé composé, indicatif, actif, with the subject pronoun.
  std::cout << morvello::Flechir("s'asseoir", Requete::Nous, Requete::PasseCompose,
                                 Requete::Indicatif, Requete::Actif, true)
            << '\n';
  return morvello::Conjugue("prendre", true).voix.size() == 2 ? 0 : 1;
}
