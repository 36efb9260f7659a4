// SPDX-License-Identifier: MIT
// A table row for checking Flechir: one request and the expected answer.
#pragma once

#include <gtest/gtest.h>

#include <source_location>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "engine/classement.h"
#include "engine/flechir.h"

namespace morvello {

// The request values under the names the tables of the tests use.
inline constexpr int je = Requete::Je, tu = Requete::Tu, il = Requete::Il, nous = Requete::Nous,
                     vous = Requete::Vous, ils = Requete::Ils;
inline constexpr int present = Requete::Present, futur = Requete::Futur,
                     imparfait = Requete::Imparfait, passe_simple = Requete::PasseSimple,
                     passe_compose = Requete::PasseCompose,
                     futur_anterieur = Requete::FuturAnterieur,
                     plus_que_parfait = Requete::PlusQueParfait,
                     passe_anterieur = Requete::PasseAnterieur;
inline constexpr int indicatif = Requete::Indicatif, subjonctif = Requete::Subjonctif,
                     conditionnel = Requete::Conditionnel, imperatif = Requete::Imperatif,
                     infinitif = Requete::Infinitif, participe = Requete::Participe,
                     gerondif = Requete::Gerondif;
inline constexpr int actif = Requete::Actif, passif = Requete::Passif;

// One row of a table of cases: the request and the expected answer.
struct Cas {
  std::string_view verbe;
  int personne, temps, mode, voix;
  bool pronom;
  std::string_view attendu;
};

// The label of index `i` in a label table ("je", "présent"), or the number
// for one outside it ("#99").
template <std::size_t N>
std::string Libelle(const std::array<std::string_view, N>& table, int i) {
  std::string r;
  if (i >= 1 && i < static_cast<int>(N)) return r.append(table[static_cast<std::size_t>(i)]);
  return r.append("#").append(std::to_string(i));
}

// "aimer : nous, passé [composé], indicatif, actif, avec pronom".
inline std::string Decrit(std::string_view verbe, int personne, int temps, int mode, int voix,
                          bool pronom) {
  std::string r(verbe);
  r.append(" : ").append(Libelle(Personnes, personne));
  r.append(", ").append(Libelle(Temps, temps));
  r.append(", ").append(Libelle(Modes, mode));
  r.append(", ").append(Libelle(Voix, voix));
  return r.append(pronom ? ", avec pronom" : ", sans pronom");
}

// Each row's answer. A failure names the line of the test that calls,
// the row's number in its table and its request in labels ("row 3: aimer :
// nous, passé [composé], indicatif, actif, avec pronom"). (GCC 12 gives
// every row of one table the same std::source_location, so the number
// stands for it.)
inline void Verifie(std::span<const Cas> cas,
                    std::source_location ou = std::source_location::current()) {
  for (std::size_t k = 0; k < cas.size(); ++k) {
    const Cas& c = cas[k];
    const testing::ScopedTrace trace(
        ou.file_name(), static_cast<int>(ou.line()),
        "row " + std::to_string(k + 1) + ": " +
            Decrit(c.verbe, c.personne, c.temps, c.mode, c.voix, c.pronom));
    EXPECT_EQ(Flechir(c.verbe, c.personne, c.temps, c.mode, c.voix, c.pronom), c.attendu);
  }
}

// The six persons of one tense and mood, without the pronoun, against the
// forms of a conjugation table ("suis es est sommes êtes sont"); a failure
// names the line of the test that calls and the request in labels.
inline void VerifieTemps(std::string_view verbe, int temps, int mode, int voix,
                         std::span<const std::string_view> formes,
                         std::source_location ou = std::source_location::current()) {
  for (int p = 1; p <= 6; ++p) {
    const testing::ScopedTrace trace(ou.file_name(), static_cast<int>(ou.line()),
                                     Decrit(verbe, p, temps, mode, voix, false));
    EXPECT_EQ(Flechir(verbe, p, temps, mode, voix, false), formes[static_cast<std::size_t>(p - 1)]);
  }
}

// The name of the class that `infinitif` reaches; "" when it has none.
inline std::string_view ClasseDe(std::string_view infinitif) {
  const RegleClasse* r = Classer(infinitif);
  return r == nullptr ? "" : r->classe->nom;
}

// Each infinitive reaches the class named beside it ("" for none).
inline void VerifieClasses(std::span<const std::pair<std::string_view, std::string_view>> cas) {
  for (const auto& [infinitif, classe] : cas) EXPECT_EQ(ClasseDe(infinitif), classe) << infinitif;
}

}  // namespace morvello
