// SPDX-License-Identifier: MIT
// The layout of an index file or image (docs/index-dictionnaire.md): its
// head, where each block lies, and its sum. The lexicon (cache.cpp), the
// page's shipped form (web/image.cpp) and the tests read it from here
// alone. Not installed.
#pragma once

#include <cstdint>
#include <cstring>
#include <string_view>

namespace morvello::lexique::format {

constexpr char Magie[8] = {'M', 'O', 'R', 'V', 'I', 'D', 'X', '\n'};
constexpr std::uint32_t Version = 4;
// The bytes of one code of the index (lexique::Code).
constexpr std::size_t TailleCode = 8;

// The fixed head; every size is in bytes, every offset from the start.
struct Entete {
  char magie[8];
  std::uint32_t version, tailleCle;
  std::uint64_t tailleTotale, somme;
  std::uint32_t nVerbes, tailleVerbes, nFormes, tailleFormes, nCodes, etre, avoir, tailleLecteur;
};
static_assert(sizeof(Entete) == 64);

// The head at the start of `octets`, which holds at least its size.
inline Entete LitEntete(std::string_view octets) {
  Entete e{};
  std::memcpy(&e, octets.data(), sizeof e);
  return e;
}

constexpr std::uint64_t Arrondi(std::uint64_t n) { return (n + 7) / 8 * 8; }

// Where each block of an image whose head is `e` begins, and where the
// image ends: each block starts at a multiple of 8. Sums of 32-bit sizes
// in 64 bits, which cannot wrap.
struct Blocs {
  std::uint64_t cle, verbes, formes, debuts, codes, prefixes, lecteur, fin;
  explicit Blocs(const Entete& e)
      : cle(sizeof(Entete)),
        verbes(cle + Arrondi(e.tailleCle)),
        formes(verbes + Arrondi(e.tailleVerbes)),
        debuts(formes + Arrondi(e.tailleFormes)),
        codes(debuts + Arrondi(std::uint64_t{8} * (std::uint64_t{e.nFormes} + 1))),
        prefixes(codes + TailleCode * e.nCodes),
        lecteur(prefixes + Arrondi(e.nCodes)),
        fin(lecteur + Arrondi(e.tailleLecteur)) {}
};

// Rotates and multiplies 64-bit words over `octets` (the tail byte by
// byte): the image's sum, over everything after its head, and the hash of
// each dictionary file in an index's key.
inline std::uint64_t Somme(std::string_view octets) {
  std::uint64_t s = 0x6d6f7276656c6c6fULL;
  std::size_t i = 0;
  for (; i + 8 <= octets.size(); i += 8) {
    std::uint64_t mot = 0;
    std::memcpy(&mot, octets.data() + i, 8);
    s = ((s << 7) | (s >> 57)) ^ (mot * 0x9E3779B97F4A7C15ULL);
  }
  for (; i < octets.size(); ++i) s = s * 131 + static_cast<unsigned char>(octets[i]);
  return s;
}

}  // namespace morvello::lexique::format
