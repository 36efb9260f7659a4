// SPDX-License-Identifier: MIT
// The native engine's answer to requests that flechir --lot refuses before
// asking it (text that is not UTF-8, indices out of range, a tab or a newline
// in the verb). One request a line: the verb's bytes in hex, then the four
// indices and the pronoun as decimal numbers; one answer a line, in hex.
#include <cstdio>
#include <iostream>
#include <sstream>
#include <string>

#include "engine/flechir.h"

namespace {

int Chiffre(char c) { return c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10; }

}  // namespace

int main() {
  static constexpr char Hex[] = "0123456789abcdef";
  std::string ligne;
  std::string sortie;
  while (std::getline(std::cin, ligne)) {
    std::istringstream champs(ligne);
    std::string hex;
    long long p = 0, t = 0, m = 0, v = 0, n = 0;
    // A verb of no bytes is written "-".
    if (!(champs >> hex >> p >> t >> m >> v >> n)) return 2;
    std::string verbe;
    if (hex != "-") {
      for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
        verbe.push_back(static_cast<char>(Chiffre(hex[i]) * 16 + Chiffre(hex[i + 1])));
      }
    }
    const std::string forme = morvello::Flechir(verbe, static_cast<int>(p), static_cast<int>(t),
                                                static_cast<int>(m), static_cast<int>(v), n != 0);
    for (const char c : forme) {
      sortie.push_back(Hex[static_cast<unsigned char>(c) >> 4]);
      sortie.push_back(Hex[static_cast<unsigned char>(c) & 0xF]);
    }
    if (forme.empty()) sortie.push_back('-');
    sortie.push_back('\n');
  }
  std::fwrite(sortie.data(), 1, sortie.size(), stdout);
  return 0;
}
