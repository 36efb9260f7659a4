// SPDX-License-Identifier: MIT
// A table row for checking Flechir: one request and the expected answer.
#pragma once

#include <gtest/gtest.h>

#include <span>
#include <string_view>
#include <utility>

#include "engine/classement.h"
#include "engine/flexf.h"

namespace morvello {

struct Cas {
  std::string_view verbe;
  int personne, temps, mode, voix;
  bool pronom;
  std::string_view attendu;
};

// Indices, named as the lists show them.
enum : int { je = 1, tu, il, nous, vous, ils };
enum : int { present = 1, futur, imparfait, passe_simple, passe_compose, futur_anterieur,
             plus_que_parfait, passe_anterieur };
enum : int { indicatif = 1, subjonctif, conditionnel, imperatif, infinitif, participe,
             gerondif };
enum : int { actif = 1, passif };

inline void Verifie(std::span<const Cas> cas) {
  for (const Cas& c : cas) {
    SCOPED_TRACE(testing::Message() << c.verbe << " p" << c.personne << " t" << c.temps << " m"
                                    << c.mode << " v" << c.voix << " pronom " << c.pronom);
    EXPECT_EQ(Flechir(c.verbe, c.personne, c.temps, c.mode, c.voix, c.pronom), c.attendu);
  }
}

// The six persons of one tense and mood, without the pronoun, against the
// forms of a conjugation table ("suis es est sommes êtes sont").
inline void VerifieTemps(std::string_view verbe, int temps, int mode, int voix,
                         std::span<const std::string_view> formes) {
  for (int p = 1; p <= 6; ++p) {
    SCOPED_TRACE(testing::Message() << verbe << " t" << temps << " m" << mode << " p" << p);
    EXPECT_EQ(Flechir(verbe, p, temps, mode, voix, false), formes[static_cast<std::size_t>(p - 1)]);
  }
}

// The name of the class that `infinitif` reaches; "" when it has none.
inline std::string_view ClasseDe(std::string_view infinitif) {
  const RegleClasse* r = Classer(infinitif);
  return r == nullptr ? "" : r->classe;
}

// Each infinitive reaches the class named beside it ("" for none).
inline void VerifieClasses(std::span<const std::pair<std::string_view, std::string_view>> cas) {
  for (const auto& [infinitif, classe] : cas) EXPECT_EQ(ClasseDe(infinitif), classe) << infinitif;
}

}  // namespace morvello
