// SPDX-License-Identifier: MIT
#include <array>
#include <utility>

#include "engine/classement.h"
#include "forme_cas.h"

namespace morvello {
namespace {

using F = std::array<std::string_view, 6>;

// The third person adds a t only where the singular stem does not already end in d, t or c:
// résout, peint, suit and vit, but vend, coud, met and vainc. The singular of mettre also loses
// one t of its stem, mets against mettons.
TEST(VerbesEnDre, Present) {
  // The plural often rests on a stem of its own, which the singular does not reveal: cous for
  // coudre, moul for moudre, résolv for résoudre, peign for peindre, vainqu for vaincre. vendre
  // keeps vend throughout and serves as the plain case.
  const std::pair<std::string_view, F> lignes[] = {
      {"vendre", {"vends", "vends", "vend", "vendons", "vendez", "vendent"}},
      {"prendre", {"prends", "prends", "prend", "prenons", "prenez", "prenent"}},
      {"coudre", {"couds", "couds", "coud", "cousons", "cousez", "cousent"}},
      {"moudre", {"mouds", "mouds", "moud", "moulons", "moulez", "moulent"}},
      {"résoudre", {"résous", "résous", "résout", "résolvons", "résolvez", "résolvent"}},
      {"peindre", {"peins", "peins", "peint", "peignons", "peignez", "peignent"}},
      {"mettre", {"mets", "mets", "met", "mettons", "mettez", "mettent"}},
      {"vaincre", {"vaincs", "vaincs", "vainc", "vainquons", "vainquez", "vainquent"}},
      {"suivre", {"suis", "suis", "suit", "suivons", "suivez", "suivent"}},
      {"vivre", {"vis", "vis", "vit", "vivons", "vivez", "vivent"}},
  };
  for (const auto& [verbe, formes] : lignes) VerifieTemps(verbe, present, indicatif, actif, formes);
}

// The passé simple has i or u according to the class: vendîmes, prîmes, cousis, peignis, mîmes,
// vainquis and suivit, but moulus, résolus and vécus. The imperfect subjunctive is built on the
// same stem and vowel, so the two change together: il prit gives il prît, and vécus goes with
// vécût.
TEST(VerbesEnDre, AutresTemps) {
  // The boolean asks for the pronoun, elided where needed: "j'ai vendu" with it, "a rejoint"
  // without. Person 0 is used for the participles, which have no person. A participle that already
  // ends in s takes no second one in the plural, hence "nous sommes pris". A reflexive verb
  // changes its auxiliary to être and puts its own pronoun before it, "je me suis rendu".
  const Cas cas[] = {
      // vendre: the whole conjugation on "vend".
      {"vendre", nous, passe_simple, indicatif, actif, false, "vendîmes"},
      {"vendre", ils, passe_simple, indicatif, actif, false, "vendirent"},
      {"vendre", je, futur, indicatif, actif, false, "vendrai"},
      {"vendre", je, imparfait, indicatif, actif, false, "vendais"},
      {"vendre", je, present, subjonctif, actif, false, "vende"},
      {"vendre", 0, present, participe, actif, false, "vendant"},
      {"vendre", tu, present, imperatif, actif, false, "vends"},
      {"vendre", je, imparfait, subjonctif, actif, false, "vendisse"},
      {"vendre", il, imparfait, subjonctif, actif, false, "vendît"},
      {"vendre", je, passe_compose, indicatif, actif, true, "j'ai vendu"},
      {"répondre", il, present, indicatif, actif, true, "il répond"},
      {"se rendre", je, passe_compose, indicatif, actif, true, "je me suis rendu"},
      // prendre: one n in the present, two in the subjunctive.
      {"prendre", je, present, subjonctif, actif, false, "prenne"},
      {"prendre", nous, present, subjonctif, actif, false, "prenions"},
      {"prendre", ils, present, subjonctif, actif, false, "prennent"},
      {"prendre", il, passe_simple, indicatif, actif, false, "prit"},
      {"prendre", nous, passe_simple, indicatif, actif, false, "prîmes"},
      {"prendre", je, imparfait, indicatif, actif, false, "prenais"},
      {"prendre", 0, present, participe, actif, false, "prenant"},
      {"prendre", je, imparfait, subjonctif, actif, false, "prisse"},
      {"prendre", il, imparfait, subjonctif, actif, false, "prît"},
      {"prendre", je, passe_compose, indicatif, actif, true, "j'ai pris"},
      {"prendre", nous, present, indicatif, passif, true, "nous sommes pris"},
      {"apprendre", ils, present, indicatif, actif, false, "apprenent"},
      {"apprendre", ils, present, subjonctif, actif, false, "apprennent"},
      {"apprendre", il, passe_simple, indicatif, actif, false, "apprit"},
      // coudre, moudre: the passé simple on the stem of nous.
      {"coudre", je, passe_simple, indicatif, actif, false, "cousis"},
      {"coudre", je, passe_compose, indicatif, actif, true, "j'ai cousu"},
      {"découdre", nous, present, indicatif, actif, false, "décousons"},
      {"moudre", je, passe_simple, indicatif, actif, false, "moulus"},
      {"moudre", nous, passe_simple, indicatif, actif, false, "moulûmes"},
      {"moudre", je, passe_compose, indicatif, actif, true, "j'ai moulu"},
      {"remoudre", ils, present, indicatif, actif, false, "remoulent"},
      // résoudre, absoudre.
      {"résoudre", je, passe_simple, indicatif, actif, false, "résolus"},
      {"résoudre", il, passe_simple, indicatif, actif, false, "résolut"},
      {"résoudre", je, present, subjonctif, actif, false, "résolve"},
      {"résoudre", je, passe_compose, indicatif, actif, true, "j'ai résolu"},
      {"absoudre", il, present, indicatif, actif, false, "absout"},
      {"absoudre", il, passe_compose, indicatif, actif, false, "a absolu"},
      // Verbs in -indre: participle from the present, passé simple on "gn".
      {"peindre", je, passe_simple, indicatif, actif, false, "peignis"},
      {"peindre", je, imparfait, indicatif, actif, false, "peignais"},
      {"peindre", je, passe_compose, indicatif, actif, true, "j'ai peint"},
      {"craindre", il, present, indicatif, actif, false, "craint"},
      {"rejoindre", nous, present, indicatif, actif, false, "rejoignons"},
      {"rejoindre", il, passe_compose, indicatif, actif, false, "a rejoint"},
      // mettre.
      {"mettre", nous, passe_simple, indicatif, actif, false, "mîmes"},
      {"mettre", il, imparfait, subjonctif, actif, false, "mît"},
      {"mettre", je, plus_que_parfait, indicatif, actif, true, "j'avais mis"},
      {"remettre", il, present, indicatif, actif, false, "remet"},
      {"remettre", il, passe_simple, indicatif, actif, false, "remit"},
      // vaincre: qu before a vowel, and the participle loses its c.
      {"vaincre", je, passe_simple, indicatif, actif, false, "vainquis"},
      {"vaincre", je, imparfait, indicatif, actif, false, "vainquais"},
      {"vaincre", je, present, subjonctif, actif, false, "vainque"},
      {"vaincre", 0, present, participe, actif, false, "vainquant"},
      {"vaincre", je, passe_compose, indicatif, actif, true, "j'ai vainu"},
      {"convaincre", il, present, indicatif, actif, false, "convainc"},
      {"convaincre", il, passe_compose, indicatif, actif, false, "a convainu"},
      // suivre, vivre.
      {"suivre", il, passe_simple, indicatif, actif, false, "suivit"},
      {"suivre", je, passe_compose, indicatif, actif, true, "j'ai suivi"},
      {"poursuivre", il, present, indicatif, actif, false, "poursuit"},
      {"vivre", je, passe_simple, indicatif, actif, false, "vécus"},
      {"vivre", nous, passe_simple, indicatif, actif, false, "vécûmes"},
      {"vivre", ils, passe_simple, indicatif, actif, false, "vécurent"},
      {"vivre", il, imparfait, subjonctif, actif, false, "vécût"},
      {"vivre", je, passe_compose, indicatif, actif, true, "j'ai vécu"},
      {"survivre", il, present, indicatif, actif, false, "survit"},
      {"survivre", il, passe_simple, indicatif, actif, false, "survécut"},
  };
  // Prefixed verbs are mixed with their base verbs to show that the ending picks the rule and the
  // prefix is carried over unchanged: survivre gives survécut as vivre gives vécus, and apprendre
  // gives apprit as prendre gives prit.
  Verifie(cas);
}

// Person 0, the blank entry of the person list, falls with je, tu, il in the
// stem rules and reads no table entry: the stems come alone.
TEST(VerbesEnDre, PersonneZero) {
  // These strings show stems before a person's ending has altered them. mettre keeps both its t's,
  // "mett", where je has mets, and the subjunctive of prendre stays "pren", where je has prenne:
  // the second n comes with the ending. The passé simple gives a stem here too, "vend" or "véc",
  // whereas paraître, boire and their like give an empty string for person 0 in that tense.
  const Cas cas[] = {
      {"vendre", 0, present, indicatif, actif, false, "vend"},
      {"vendre", 0, passe_simple, indicatif, actif, false, "vend"},
      {"prendre", 0, present, indicatif, actif, false, "prend"},
      {"prendre", 0, present, subjonctif, actif, false, "pren"},
      {"moudre", 0, passe_simple, indicatif, actif, false, "moul"},
      {"mettre", 0, present, indicatif, actif, false, "mett"},
      {"vaincre", 0, present, indicatif, actif, false, "vainc"},
      {"vivre", 0, passe_simple, indicatif, actif, false, "véc"},
  };
  Verifie(cas);
}

// A verb in -dre falls into the general TVdre only when no longer ending claims it: rendre is a
// TVdre, but apprendre, which also ends in -dre, is a TVprendre. Among the verbs in -oudre the
// letter before the ending decides: découdre, remoudre and résoudre go to three classes. In the
// same way poursuivre and survivre share -ivre but part at the s or v before it.
TEST(VerbesEnDre, Classement) {
  // Reflexive infinitives appear beside plain ones because the prefix must not affect the result:
  // "se rendre" has the class of rendre, and "se plaindre" shares TVindre with peindre.
  const std::pair<std::string_view, std::string_view> cas[] = {
      {"rendre", "TVdre"},         {"se rendre", "TVdre"},     {"apprendre", "TVprendre"},
      {"découdre", "TVcoudre"},    {"remoudre", "TVmoudre"},   {"résoudre", "TVsoudre"},
      {"peindre", "TVindre"},      {"se plaindre", "TVindre"}, {"permettre", "TVmettre"},
      {"convaincre", "TVvaincre"}, {"poursuivre", "TVsuivre"}, {"survivre", "TVvivre"},
  };
  VerifieClasses(cas);
}

}  // namespace
}  // namespace morvello
