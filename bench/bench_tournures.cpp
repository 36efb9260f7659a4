// SPDX-License-Identifier: MIT
// The cost of a whole table in the three tournures together (negative,
// interrogative, feminine) beside the plain table, side by side in one run:
// rounds alternate the two, each round conjugating the same verbs, and the
// medians of the rounds are compared.
//   bench_tournures [ROUNDS]   (default 41)
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/flechir.h"
#include "engine/tableau.h"
#include "tournures/tournures.h"

namespace {

using Horloge = std::chrono::steady_clock;

// Model verbs of several classes, reflexive and être verbs among them.
const char* const Verbes[] = {"aimer",   "se lever", "s'asseoir", "aller",   "finir",
                              "prendre", "venir",    "mourir",    "faire",   "vaincre",
                              "habiter", "hurler",   "recevoir",  "peindre", "s'amuser"};

template <typename F>
double Tour(const std::vector<morvello::VerbeClasse>& verbes, std::size_t& cellules, F f) {
  const auto debut = Horloge::now();
  for (const morvello::VerbeClasse& v : verbes) {
    const morvello::Tableau t = f(v);
    for (const auto& voix : t.voix) {
      for (const auto& mode : voix.modes) {
        for (const auto& temps : mode.temps) cellules += temps.cases.size();
      }
    }
  }
  return std::chrono::duration<double, std::micro>(Horloge::now() - debut).count();
}

double Mediane(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  const int tours = argc > 1 ? std::max(1, std::atoi(argv[1])) : 41;
  std::vector<morvello::VerbeClasse> verbes(std::begin(Verbes), std::end(Verbes));
  const morvello::Tournure toutes{.negation = true, .interrogation = true, .feminin = true};
  std::vector<double> simple, tourne;
  std::size_t cellules = 0;
  for (int i = 0; i < tours; ++i) {
    simple.push_back(
        Tour(verbes, cellules, [](const auto& v) { return morvello::Conjugue(v, true); }));
    tourne.push_back(Tour(verbes, cellules, [&](const auto& v) {
      return morvello::ConjugueTourne(v, true, toutes);
    }));
  }
  const double s = Mediane(simple) / std::size(Verbes), t = Mediane(tourne) / std::size(Verbes);
  std::printf(
      "tableau simple : %.1f µs ; trois tournures : %.1f µs ; rapport %.2f "
      "(médianes de %d tours alternés, %zu verbes, %zu cellules)\n",
      s, t, t / s, tours, std::size(Verbes), cellules);
  return 0;
}
