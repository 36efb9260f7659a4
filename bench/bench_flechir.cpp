// SPDX-License-Identifier: MIT
// Flechir's cost for one simple form, one compound form, one passive
// compound form, and the whole conjugation table of a verb: as 188 calls of
// Flechir, and as Conjugue (the table that flechir --tableau prints). When
// Verbiste's library is found (MORVELLO_VERBISTE), its simple tables of the
// same verb stand beside ours: every simple tense of every mode it has,
// with pronouns.
#include <benchmark/benchmark.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/flechir.h"
#include "engine/tableau.h"

#ifdef MORVELLO_VERBISTE
#include <verbiste/c-api.h>
#endif

namespace {

void Forme(benchmark::State& etat, std::string_view verbe, int personne, int temps, int mode,
           int voix) {
  std::size_t octets = 0;
  for (auto _ : etat) {
    std::string forme = morvello::Flechir(verbe, personne, temps, mode, voix, true);
    octets += forme.size();
    benchmark::DoNotOptimize(forme);
  }
  etat.SetItemsProcessed(etat.iterations());
  etat.counters["octets/forme"] =
      static_cast<double>(octets) / static_cast<double>(etat.iterations());
}

// j'aime; nous avons aimé; il avait été aimé.
BENCHMARK_CAPTURE(Forme, simple, "aimer", 1, 1, 1, 1);
BENCHMARK_CAPTURE(Forme, composee, "aimer", 4, 5, 1, 1);
BENCHMARK_CAPTURE(Forme, passive_composee, "aimer", 3, 7, 1, 2);
// A simple form of a third-group verb, a compound one of a reflexive verb.
BENCHMARK_CAPTURE(Forme, simple_prendre, "prendre", 6, 4, 1, 1);
BENCHMARK_CAPTURE(Forme, composee_s_asseoir, "s'asseoir", 4, 5, 1, 1);

struct Requete {
  int personne, temps, mode, voix;
};

// Every request of a conjugation table, both voices: the eight tenses of
// the indicative, the four of the subjunctive and the two of the
// conditional for the six persons; the imperative's two tenses for tu,
// nous and vous; the infinitive and the participle, present and past. The
// gérondif has no form. 188 requests.
std::vector<Requete> TableComplete() {
  std::vector<Requete> r;
  for (int voix = 1; voix <= 2; ++voix) {
    for (int temps = 1; temps <= 8; ++temps) {
      for (int p = 1; p <= 6; ++p) r.push_back({p, temps, 1, voix});
    }
    for (int temps : {1, 3, 5, 7}) {
      for (int p = 1; p <= 6; ++p) r.push_back({p, temps, 2, voix});
    }
    for (int temps : {1, 5}) {
      for (int p = 1; p <= 6; ++p) r.push_back({p, temps, 3, voix});
      for (int p : {2, 4, 5}) r.push_back({p, temps, 4, voix});
      r.push_back({1, temps, 5, voix});
      r.push_back({1, temps, 6, voix});
    }
  }
  return r;
}

void Table(benchmark::State& etat, std::string_view verbe) {
  const std::vector<Requete> table = TableComplete();
  for (auto _ : etat) {
    for (const Requete& q : table) {
      std::string forme = morvello::Flechir(verbe, q.personne, q.temps, q.mode, q.voix, true);
      benchmark::DoNotOptimize(forme);
    }
  }
  etat.SetItemsProcessed(etat.iterations() * static_cast<std::int64_t>(table.size()));
  etat.counters["formes"] = static_cast<double>(table.size());
}

BENCHMARK_CAPTURE(Table, aimer, "aimer");
BENCHMARK_CAPTURE(Table, prendre, "prendre");
BENCHMARK_CAPTURE(Table, se_lever, "se lever");

// The whole table as flechir --tableau makes it: the verb classified once,
// 188 cells.
void Tableau(benchmark::State& etat, std::string_view verbe) {
  std::size_t cases = 0;
  for (auto _ : etat) {
    morvello::Tableau t = morvello::Conjugue(verbe, true);
    benchmark::DoNotOptimize(t);
    cases = 0;
    for (const auto& v : t.voix) {
      for (const auto& m : v.modes) {
        for (const auto& temps : m.temps) cases += temps.cases.size();
      }
    }
  }
  etat.SetItemsProcessed(etat.iterations() * static_cast<std::int64_t>(cases));
  etat.counters["formes"] = static_cast<double>(cases);
}
BENCHMARK_CAPTURE(Tableau, aimer, "aimer");
BENCHMARK_CAPTURE(Tableau, prendre, "prendre");
BENCHMARK_CAPTURE(Tableau, se_lever, "se lever");

#ifdef MORVELLO_VERBISTE
// Verbiste's simple tables of a verb through its C library: its template
// found, then every simple mode and tense it knows, with pronouns (47
// forms for "aimer", as french-conjugator prints them).
void Verbiste(benchmark::State& etat, const char* verbe) {
  static const bool pret = verbiste_init("/usr/share/verbiste-0.1/conjugation-fr.xml",
                                         "/usr/share/verbiste-0.1/verbs-fr.xml", "fr") == 0;
  if (!pret) {
    etat.SkipWithError("verbiste_init a échoué");
    return;
  }
  std::size_t formes = 0;
  for (auto _ : etat) {
    formes = 0;
    Verbiste_TemplateArray modeles = verbiste_get_verb_template_array(verbe);
    if (modeles == nullptr || modeles[0] == nullptr) {
      etat.SkipWithError("verbe inconnu de Verbiste");
      break;
    }
    for (const Verbiste_ModeTense* mt = verbiste_valid_modes_and_tenses;
         mt->mode != VERBISTE_INVALID_MODE; ++mt) {
      Verbiste_PersonArray personnes =
          verbiste_conjugate(verbe, modeles[0], mt->mode, mt->tense, 1);
      for (Verbiste_PersonArray p = personnes; p != nullptr && *p != nullptr; ++p) {
        for (Verbiste_InflectionArray f = *p; *f != nullptr; ++f) ++formes;
      }
      benchmark::DoNotOptimize(personnes);
      verbiste_free_person_array(personnes);
    }
    verbiste_free_verb_template_array(modeles);
  }
  etat.SetItemsProcessed(etat.iterations() * static_cast<std::int64_t>(formes));
  etat.counters["formes"] = static_cast<double>(formes);
}
BENCHMARK_CAPTURE(Verbiste, aimer, "aimer");
BENCHMARK_CAPTURE(Verbiste, prendre, "prendre");
#endif

}  // namespace
