// SPDX-License-Identifier: MIT
#include <array>
#include <string_view>
#include <utility>

#include "engine/classement.h"
#include "forme_cas.h"

namespace morvello {
namespace {

using Six = std::array<std::string_view, 6>;

// Checks how verbs in -ir, along with battre and its compounds, are sorted into classes and which
// forms come out. The expected results sit in local constant tables that go to shared helpers:
// VerifieClasses takes verb and class pairs, VerifieTemps the six persons of one tense, Verifie
// single forms. The tests share no mutable state, so they can run in any order. Accents are part
// of the expected text.
TEST(VerbesIr, Classement) {
  // The ending alone does not settle the class. asservir ends in servir yet goes with finir, while
  // desservir stays in TVservir. vêtir ends in -tir like partir but must reach TVvetir, so a rule
  // for -tir must not claim it first. bouillir, accueillir and assaillir share -illir, and the
  // last two expect TVerbe. s'enfuir shows that the reflexive prefix leaves the class unchanged.
  const std::pair<std::string_view, std::string_view> cas[] = {
      {"finir", "TVir"},
      {"asservir", "TVir"},
      {"souffrir", "TVir"},
      {"entrevoir", "TVir"},
      {"défaillir", "TVir"},
      {"partir", "TVtir"},
      {"sortir", "TVtir"},
      {"sentir", "TVtir"},
      {"bâtir", "TVtir"},
      {"vêtir", "TVvetir"},
      {"revêtir", "TVvetir"},
      {"battre", "TVbattre"},
      {"abattre", "TVbattre"},
      {"bouillir", "TVbouillir"},
      {"endormir", "TVdormir"},
      {"servir", "TVservir"},
      {"desservir", "TVservir"},
      {"fuir", "TVfuir"},
      {"s'enfuir", "TVfuir"},
      {"ouvrir", "TVouvrir"},
      {"couvrir", "TVouvrir"},
      {"offrir", "TVouvrir"},
      {"accueillir", "TVerbe"},
      {"assaillir", "TVerbe"},
      {"haïr", ""},
  };
  VerifieClasses(cas);
}

TEST(VerbesIr, PresentDesModeles) {
  // The slots run je, tu, il, nous, vous, ils. A row with fewer than six strings still compiles
  // and leaves the tail empty, so count them when adding one. Stems can change between slots:
  // bouillir has bou- in bout but bouill- in bouillons, and fuir has fuy- in fuyons but fui- in
  // fuient.
  const std::pair<std::string_view, Six> modeles[] = {
      {"finir", {"finis", "finis", "finit", "finissons", "finissez", "finissent"}},
      {"asservir",
       {"asservis", "asservis", "asservit", "asservissons", "asservissez", "asservissent"}},
      {"souffrir",
       {"souffris", "souffris", "souffrit", "souffrissons", "souffrissez", "souffrissent"}},
      {"sortir", {"sors", "sors", "sort", "sortons", "sortez", "sortent"}},
      {"bâtir", {"bâs", "bâs", "bât", "bâtons", "bâtez", "bâtent"}},
      {"battre", {"bats", "bats", "bat", "battons", "battez", "battent"}},
      {"combattre", {"combats", "combats", "combat", "combattons", "combattez", "combattent"}},
      {"vêtir", {"vêts", "vêts", "vêt", "vêtons", "vêtez", "vêtent"}},
      {"bouillir", {"bous", "bous", "bout", "bouillons", "bouillez", "bouillent"}},
      {"endormir", {"endors", "endors", "endort", "endormons", "endormez", "endorment"}},
      {"servir", {"sers", "sers", "sert", "servons", "servez", "servent"}},
      {"fuir", {"fuis", "fuis", "fuit", "fuyons", "fuyez", "fuient"}},
      {"ouvrir", {"ouvre", "ouvres", "ouvre", "ouvrons", "ouvrez", "ouvrent"}},
      {"offrir", {"offre", "offres", "offre", "offrons", "offrez", "offrent"}},
  };
  for (const auto& [verbe, formes] : modeles) {
    VerifieTemps(verbe, present, indicatif, actif, formes);
  }
}

TEST(VerbesIr, PasseSimpleEnI) {
  // The singular equals the present (finis, finis, finit), so the plural is what proves the tense:
  // finîmes here, finissons there.
  VerifieTemps("finir", passe_simple, indicatif, actif,
               Six{"finis", "finis", "finit", "finîmes", "finîtes", "finirent"});
  VerifieTemps("ouvrir", passe_simple, indicatif, actif,
               Six{"ouvris", "ouvris", "ouvrit", "ouvrîmes", "ouvrîtes", "ouvrirent"});
  // The il slot tells this tense from the present subjunctive, which has finisse there; the other
  // five forms coincide. The circumflex separates finît from the passé simple finit.
  VerifieTemps("finir", imparfait, subjonctif, actif,
               Six{"finisse", "finisses", "finît", "finissions", "finissiez", "finissent"});
}

TEST(VerbesIr, AutresFormes) {
  // The columns are verb, person, tense, mood, voice, whether the subject pronoun is wanted, and
  // the expected text. The auxiliary matters too: sortir takes être and its participle agrees with
  // nous (sortis), while battre takes avoir (il a battu).
  const Cas cas[] = {
      // The stems of nous and ils shape the imperfect, the subjunctive and
      // the present participle.
      {"finir", je, imparfait, indicatif, actif, true, "je finissais"},
      {"finir", je, futur, indicatif, actif, true, "je finirai"},
      {"finir", je, present, subjonctif, actif, true, "je finisse"},
      {"finir", tu, present, imperatif, actif, false, "finis"},
      {"finir", nous, present, imperatif, actif, false, "finissons"},
      {"finir", 0, present, participe, actif, false, "finissant"},
      {"finir", je, passe_compose, indicatif, actif, true, "j'ai fini"},
      {"asservir", 0, passe_compose, infinitif, actif, false, "avoir asservi"},
      {"sortir", je, passe_simple, indicatif, actif, true, "je sortis"},
      {"sortir", je, present, subjonctif, actif, true, "je sorte"},
      {"sortir", tu, present, imperatif, actif, false, "sors"},
      {"sortir", nous, passe_compose, indicatif, actif, true, "nous sommes sortis"},
      {"bâtir", tu, present, imperatif, actif, false, "bâs"},
      {"battre", je, futur, indicatif, actif, true, "je battrai"},
      {"battre", je, passe_simple, indicatif, actif, true, "je battis"},
      {"battre", il, passe_compose, indicatif, actif, true, "il a battu"},
      {"combattre", vous, present, indicatif, passif, true, "vous êtes combattus"},
      {"vêtir", je, passe_simple, indicatif, actif, true, "je vêtis"},
      {"vêtir", il, passe_compose, indicatif, actif, true, "il a vêtu"},
      {"bouillir", je, imparfait, indicatif, actif, true, "je bouillais"},
      {"bouillir", tu, present, imperatif, actif, false, "bous"},
      {"bouillir", il, passe_compose, indicatif, actif, true, "il a bouilli"},
      {"endormir", il, passe_compose, indicatif, actif, true, "il a endormi"},
      {"servir", je, imparfait, indicatif, actif, true, "je servais"},
      {"fuir", je, imparfait, indicatif, actif, true, "je fuyais"},
      {"fuir", je, present, subjonctif, actif, true, "je fuie"},
      {"fuir", nous, present, subjonctif, actif, true, "nous fuyions"},
      {"fuir", je, passe_simple, indicatif, actif, true, "je fuis"},
      {"fuir", 0, present, participe, actif, false, "fuyant"},
      {"fuir", il, passe_compose, indicatif, actif, true, "il a fui"},
      {"ouvrir", je, futur, indicatif, actif, true, "j'ouvrirai"},
      {"ouvrir", tu, present, imperatif, actif, false, "ouvres"},
      {"ouvrir", il, passe_compose, indicatif, actif, true, "il a ouvert"},
      {"offrir", il, passe_compose, indicatif, actif, true, "il a offert"},
      {"couvrir", je, present, indicatif, passif, true, "je suis couvert"},
      // Person 0 falls with the singular, but for servir.
      {"finir", 0, present, indicatif, actif, false, "fini"},
      {"sortir", 0, present, indicatif, actif, false, "sor"},
      {"battre", 0, present, indicatif, actif, false, "bat"},
      {"bouillir", 0, present, indicatif, actif, false, "bou"},
      {"dormir", 0, present, indicatif, actif, false, "dor"},
      {"servir", 0, present, indicatif, actif, false, "serv"},
      {"fuir", 0, present, indicatif, actif, false, "fui"},
      {"finir", 0, passe_simple, indicatif, actif, true, "  fin"},
  };
  // The person 0 rows pin bare stems: sortir gives sor, which is sors without its ending, but
  // servir gives serv, the stem of servons. The last row also asks for the pronoun and expects two
  // leading spaces, so the text must not be trimmed.
  Verifie(cas);
}

}  // namespace
}  // namespace morvello
