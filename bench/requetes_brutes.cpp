// SPDX-License-Identifier: MIT
// Reads "verbe<TAB>personne<TAB>temps<TAB>mode<TAB>voix<TAB>pronom" lines of
// any bytes and any integers and prints what Flechir answers, then what the
// classified verb answers for the same request, one line each: the
// engine's answers to what flechir --lot refuses (bench/comparer-sorties).
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>

#include "engine/flechir.h"

int main() {
  std::ios::sync_with_stdio(false);
  std::string ligne;
  std::string sortie;
  while (std::getline(std::cin, ligne)) {
    const std::size_t tab = ligne.find('\t');
    if (tab == std::string::npos) continue;
    const std::string verbe = ligne.substr(0, tab);
    int v[5] = {0, 0, 0, 0, 0};
    const char* p = ligne.c_str() + tab;
    for (int& x : v) {
      char* fin = nullptr;
      x = static_cast<int>(std::strtol(p + 1, &fin, 10));
      p = fin;
    }
    const morvello::Requete r{v[0], v[1], v[2], v[3], v[4] != 0};
    sortie += morvello::Flechir(verbe, v[0], v[1], v[2], v[3], v[4] != 0);
    sortie += '\n';
    sortie += morvello::VerbeClasse(verbe).Flechir(r);
    sortie += '\n';
    if (sortie.size() > (1 << 16)) {
      std::fwrite(sortie.data(), 1, sortie.size(), stdout);
      sortie.clear();
    }
  }
  std::fwrite(sortie.data(), 1, sortie.size(), stdout);
}
