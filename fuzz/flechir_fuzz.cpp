// SPDX-License-Identifier: MIT
// Fuzzes Flechir with any bytes as the infinitive and any integers as the
// indices, far outside the lists' ranges too.
//
// An input is the verb text, then optionally a NUL byte and the request
// bytes (the input is split at its first NUL; the batch fuzzer puts NULs in
// verbs). Each index takes one byte: below 0xE0 a small value from -2 to
// 10, around the lists' ranges; 0xE0 to 0xEF one of the extreme values;
// from 0xF0 on, the next four bytes as a raw 32-bit integer. The next byte's
// low bit is the pronoun flag. Missing bytes give person, tense, mood and
// voice 1 and the pronoun. An input without a NUL (the plain infinitives of
// the seed corpus and their mutations) is asked a sweep of requests.
//
// Beyond what the sanitizers catch, a run aborts when Flechir answers text
// that is not UTF-8 for a verb that is, answers anything but "?" for a verb
// that is not, answers a form far longer than the verb, or answers a control
// character or one of \ " & < > that the verb does not hold (the table
// renderings write the cells of such a verb without escaping them).
#include <array>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/flechir.h"
#include "text/chaines.h"

namespace {

constexpr std::array<int, 8> Extremes{INT_MIN, INT_MIN + 1, -1000000,    -7,
                                      9,       1 << 20,     INT_MAX - 1, INT_MAX};

class Lecteur {
 public:
  explicit Lecteur(std::string_view octets) : octets_(octets) {}

  int Indice() {
    if (octets_.empty()) return 1;
    const unsigned b = Octet();
    if (b < 0xE0U) return static_cast<int>(b % 13U) - 2;
    if (b < 0xF0U) return Extremes[b % Extremes.size()];
    std::uint32_t brut = 0;
    for (int k = 0; k < 4 && !octets_.empty(); ++k) brut = (brut << 8U) | Octet();
    return static_cast<int>(brut);  // modular since C++20: every bit pattern
  }

  bool Pronom() { return octets_.empty() || (Octet() & 1U) != 0; }

 private:
  unsigned Octet() {
    const auto b = static_cast<unsigned char>(octets_.front());
    octets_.remove_prefix(1);
    return b;
  }

  std::string_view octets_;
};

struct Requete {
  int personne, temps, mode, voix;
};

// Present, future, imperfect, passé simple, conditional, both subjunctives,
// imperative, infinitive, participles, a compound tense and the passive.
constexpr std::array<Requete, 12> RequetesLongues{{{1, 1, 1, 1},
                                                   {2, 2, 1, 1},
                                                   {3, 3, 1, 1},
                                                   {6, 4, 1, 1},
                                                   {5, 1, 3, 1},
                                                   {4, 1, 2, 1},
                                                   {3, 3, 2, 1},
                                                   {2, 1, 4, 1},
                                                   {1, 1, 5, 1},
                                                   {1, 1, 6, 1},
                                                   {1, 5, 6, 1},
                                                   {4, 7, 1, 2}}};

void Exige(bool condition, const char* quoi, std::string_view verbe) {
  if (condition) return;
  std::fprintf(stderr, "flechir_fuzz : %s (verbe de %zu octets)\n", quoi, verbe.size());
  std::abort();
}

// True when `s` holds no control character (C0, DEL, C1 in UTF-8) and none
// of the characters the renderings escape besides the apostrophe.
bool SansSpeciaux(std::string_view s) {
  for (std::size_t i = 0; i < s.size(); ++i) {
    const auto c = static_cast<unsigned char>(s[i]);
    if (c < 0x20 || c == 0x7F ||
        std::string_view("\\\"&<>").find(static_cast<char>(c)) != std::string_view::npos) {
      return false;
    }
    if (c == 0xC2 && i + 1 < s.size() && static_cast<unsigned char>(s[i + 1]) < 0xA0) return false;
  }
  return true;
}

void Demande(std::string_view verbe, bool utf8, int personne, int temps, int mode, int voix,
             bool pronom) {
  const std::string forme = morvello::Flechir(verbe, personne, temps, mode, voix, pronom);
  if (utf8) {
    Exige(morvello::EstUtf8(forme), "réponse en UTF-8 invalide", verbe);
    if (SansSpeciaux(verbe))
      Exige(SansSpeciaux(forme), "caractère à échapper venu d'ailleurs", verbe);
  } else {
    Exige(forme == "?", "texte invalide sans la réponse « ? »", verbe);
  }
  // A form holds the stem once, with an auxiliary and pronouns at most.
  Exige(forme.size() <= 2 * verbe.size() + 256, "réponse démesurée", verbe);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
  const std::string_view entree(reinterpret_cast<const char*>(donnees), taille);
  const std::size_t nul = entree.find('\0');
  const std::string_view verbe = entree.substr(0, nul);
  const bool utf8 = morvello::EstUtf8(verbe);

  if (nul != std::string_view::npos) {
    Lecteur lecteur(entree.substr(nul + 1));
    const int personne = lecteur.Indice();
    const int temps = lecteur.Indice();
    const int mode = lecteur.Indice();
    const int voix = lecteur.Indice();
    Demande(verbe, utf8, personne, temps, mode, voix, lecteur.Pronom());
    return 0;
  }

  // Long text costs time in proportion to its length on every request: a
  // few requests that reach every operation. Otherwise every tense of every
  // mood, blank entries and one step past the lists included, with persons
  // and voices varying along.
  if (verbe.size() > 4096) {
    for (const auto& [personne, temps, mode, voix] : RequetesLongues) {
      Demande(verbe, utf8, personne, temps, mode, voix, true);
    }
    return 0;
  }
  for (int mode = 0; mode <= 8; ++mode) {
    for (int temps = 0; temps <= 9; ++temps) {
      Demande(verbe, utf8, (mode + temps) % 8, temps, mode, 1 + (mode + temps) % 2, temps % 2 == 0);
    }
  }
  return 0;
}
