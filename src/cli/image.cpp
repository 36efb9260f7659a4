// SPDX-License-Identifier: MIT
// morvello-image DICTIONNAIRE FICHIER: writes the index image of a Hunspell
// dictionary (path without extension) into FICHIER, for a program that
// loads it with Lexique::DepuisImage and ships no dictionary (the web
// page). A build tool; it needs no Hunspell.
#include <cstdio>
#include <string>
#include <variant>

#include "lexique/lexique.h"
#include "rendu/echappe.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fputs("usage : morvello-image DICTIONNAIRE FICHIER\n", stderr);
    return 2;
  }
  auto charge = morvello::Lexique::Charge(argv[1]);
  if (const auto* e = std::get_if<morvello::ErreurLexique>(&charge)) {
    std::fprintf(stderr, "morvello-image : %s\n", e->Message(morvello::Cite(e->fichier)).c_str());
    return 1;
  }
  const std::string image = std::get<morvello::Lexique>(charge).Image();
  std::FILE* f = image.empty() ? nullptr : std::fopen(argv[2], "wb");
  const bool ecrit = f != nullptr && std::fwrite(image.data(), 1, image.size(), f) == image.size();
  if (f == nullptr || std::fclose(f) != 0 || !ecrit) {
    std::fprintf(stderr, "morvello-image : écriture impossible : %s\n",
                 morvello::Cite(argv[2]).c_str());
    return 1;
  }
  return 0;
}
