// SPDX-License-Identifier: MIT
// Prints "nous nous sommes assis" through the installed engine, then checks
// that a whole table comes through and renders as TSV, one line per cell
// (the header, EnteteTsv, is written apart).
#include <morvello/flechir.h>
#include <morvello/rendu.h>
#include <morvello/tableau.h>

#include <algorithm>
#include <iostream>

int main() {
  using morvello::Requete;
  std::cout << morvello::Flechir("s'asseoir", Requete::Nous, Requete::PasseCompose,
                                 Requete::Indicatif, Requete::Actif, true)
            << '\n';
  const std::string tsv = morvello::TableauTsv(morvello::Conjugue("finir", true));
  // finir's table, both voices, as tab-separated lines: some dozens.
  return tsv.starts_with("finir\tavoir\tfinir\t") && std::ranges::count(tsv, '\n') > 50 ? 0 : 1;
}
