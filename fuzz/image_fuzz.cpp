// SPDX-License-Identifier: MIT
// Any bytes as an index image, and as the page's shipped form of one. The
// image is a small dictionary's, whole, with the input's bytes written over
// it (five bytes a change: where, as a 32-bit number, then the byte), or
// the input itself when its first byte is 0; either way its sum is made
// right, so that every check after the sum is reached. A loaded image must
// answer a search; nothing may read outside it.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <variant>

#include "lexique/format.h"
#include "lexique/lexique.h"
#include "web/image.h"

namespace {

namespace format = morvello::lexique::format;

// The image of a dictionary of three verbs, one with a suffix and a prefix.
std::string ImageDeBase() {
  // No index file: nothing written outside the run.
  setenv("XDG_CACHE_HOME", "aucun", 1);
  unsetenv("HOME");
  char dossier[] = "/tmp/morvello_image_fuzzXXXXXX";
  if (mkdtemp(dossier) == nullptr) std::abort();
  const std::string base = std::string(dossier) + "/d";
  std::ofstream(base + ".aff") << "SET UTF-8\nPFX L Y 1\nPFX L 0 l' . po:v\n"
                                  "SFX A Y 1\nSFX A er e er is:ipre\n";
  std::ofstream(base + ".dic") << "3\naimer/AL po:v1_it_q__a\nêtre po:v0e______a\n"
                                  "avoir po:v0a______a\n";
  auto charge = morvello::Lexique::Charge(base);
  std::string image;
  if (const auto* l = std::get_if<morvello::Lexique>(&charge)) image = l->Image();
  std::remove((base + ".aff").c_str());
  std::remove((base + ".dic").c_str());
  rmdir(dossier);
  if (image.empty()) std::abort();
  return image;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::string base = ImageDeBase();
  const std::string_view entree(reinterpret_cast<const char*>(data), size);
  (void)morvello::web::Deplie(entree);
  std::string image;
  if (size > 0 && data[0] == 0) {
    image = entree.substr(1);
  } else {
    image = base;
    for (std::size_t k = 0; k + 5 <= size; k += 5) {
      std::uint32_t ou = 0;
      std::memcpy(&ou, data + k, sizeof ou);
      image[ou % image.size()] = static_cast<char>(data[k + 4]);
    }
  }
  if (image.size() >= sizeof(format::Entete)) {
    format::Entete e = format::LitEntete(image);
    e.somme = format::Somme(std::string_view(image).substr(sizeof e));
    std::memcpy(image.data(), &e, sizeof e);
  }
  (void)morvello::web::Replie(image);
  auto charge = morvello::Lexique::DepuisImage(image);
  if (const auto* l = std::get_if<morvello::Lexique>(&charge)) {
    for (const char* mot : {"aime", "l'aime", "aimer", "est", "ai"}) {
      for (const morvello::ResultatRecherche& r : l->Cherche(mot)) {
        if (r.infinitif.empty()) __builtin_trap();
      }
    }
    (void)l->Completions("a", 5);
    (void)l->Suggestions("aimr");
  }
  return 0;
}
