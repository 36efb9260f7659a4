// SPDX-License-Identifier: MIT
#include <array>
#include <cstddef>
#include <utility>

#include "engine/classement.h"
#include "forme_cas.h"

namespace morvello {
namespace {

// Pins the conjugation of verbs in -aître, -oître, -oire, -ore and -clure as literal strings.
// Whole tenses go row by row to VerifieTemps, single forms go to Verifie, and the last test checks
// which class an infinitive falls into. The class decides the stems: reconnaître is classed with
// naître, and the tables accordingly expect "connaquis" and "a conné" for connaître. An empty
// expected string means that the verb has no such form, and forms built on such a gap are pinned
// too.
struct Conjugaison {
  std::string_view verbe;
  // In the order je, tu, il, nous, vous, ils, without pronouns; position alone ties a form to its
  // person. A shorter row would still compile and leave the rest empty, which reads as missing
  // forms, so gaps are written out.
  std::array<std::string_view, 6> formes;
};

// croître and croire stand together because only the circumflex separates their singulars: croîs,
// croîs, croît against crois, crois, croit. The verbs in -aître take it only before the t, as in
// parais, parais, paraît.
TEST(VerbesAitre, Present) {
  // clore has no nous or vous, while enclore has enclosons and enclosez although it ends in -clore
  // too: enclore is an exception by its exact name.
  const Conjugaison cas[] = {
      {"paraître", {"parais", "parais", "paraît", "paraissons", "paraissez", "paraissent"}},
      {"naître", {"nais", "nais", "naît", "naissons", "naissez", "naissent"}},
      {"connaître", {"connais", "connais", "connaît", "connaissons", "connaissez", "connaissent"}},
      {"paître", {"pais", "pais", "paît", "paissons", "paissez", "paissent"}},
      {"croître", {"croîs", "croîs", "croît", "croissons", "croissez", "croissent"}},
      {"croire", {"crois", "crois", "croit", "croyons", "croyez", "croient"}},
      {"boire", {"bois", "bois", "boit", "buvons", "buvez", "boivent"}},
      {"clore", {"clos", "clos", "clôt", "", "", "closent"}},
      {"enclore", {"enclos", "enclos", "enclôt", "enclosons", "enclosez", "enclosent"}},
      {"conclure", {"conclus", "conclus", "conclut", "concluons", "concluez", "concluent"}},
  };
  for (const Conjugaison& c : cas) VerifieTemps(c.verbe, present, indicatif, actif, c.formes);
}

// The circumflex comes before -mes and -tes: parus gives parûmes, naquis gives naquîmes. croître
// has it in all six persons, which is what keeps crûs and crûrent apart from the crus and crurent
// of croire.
TEST(VerbesAitre, PasseSimple) {
  // paître has no form here, yet repaître has all six, so the gap belongs to the exact name and
  // must not be matched on the ending. The singular of conclure is the same as in its present, so
  // only the plural tells the two tenses apart.
  const Conjugaison cas[] = {
      {"paraître", {"parus", "parus", "parut", "parûmes", "parûtes", "parurent"}},
      {"naître", {"naquis", "naquis", "naquit", "naquîmes", "naquîtes", "naquirent"}},
      {"connaître",
       {"connaquis", "connaquis", "connaquit", "connaquîmes", "connaquîtes", "connaquirent"}},
      {"repaître", {"repus", "repus", "reput", "repûmes", "repûtes", "repurent"}},
      {"paître", {"", "", "", "", "", ""}},
      {"croître", {"crûs", "crûs", "crût", "crûmes", "crûtes", "crûrent"}},
      {"croire", {"crus", "crus", "crut", "crûmes", "crûtes", "crurent"}},
      {"boire", {"bus", "bus", "but", "bûmes", "bûtes", "burent"}},
      {"clore", {"", "", "", "", "", ""}},
      {"enclore", {"", "", "", "", "", ""}},
      {"conclure", {"conclus", "conclus", "conclut", "conclûmes", "conclûtes", "conclurent"}},
  };
  for (const Conjugaison& c : cas) {
    VerifieTemps(c.verbe, passe_simple, indicatif, actif, c.formes);
  }
}

// Single forms of each class, the odd ones included; past participles show in
// the passé composé ("a paru", "est né").
TEST(VerbesAitre, AutresFormes) {
  // The boolean asks for the pronoun: for paître in the passé composé, false gives an empty string
  // and true gives "je ", the pronoun and its space with nothing after them. Person 0 serves for
  // the participles. The auxiliary goes by the verb, not the ending: naître takes être and agrees,
  // "sont nés", while renaître takes avoir, "a rené".
  const Cas cas[] = {
      // paraître
      {"paraître", il, passe_compose, indicatif, actif, false, "a paru"},
      {"paraître", je, futur, indicatif, actif, false, "paraîtrai"},
      {"paraître", je, imparfait, indicatif, actif, false, "paraissais"},
      {"paraître", je, present, subjonctif, actif, false, "paraisse"},
      {"paraître", il, imparfait, subjonctif, actif, false, "parût"},
      {"disparaître", il, present, indicatif, actif, false, "disparaît"},
      {"disparaître", ils, passe_simple, indicatif, actif, false, "disparurent"},
      {"disparaître", il, passe_compose, indicatif, actif, false, "a disparu"},
      // naître and every verb in -naître: "naqu", "né".
      {"naître", je, passe_compose, indicatif, actif, false, "suis né"},
      {"naître", ils, passe_compose, indicatif, actif, false, "sont nés"},
      {"naître", il, imparfait, subjonctif, actif, false, "naquît"},
      {"renaître", il, passe_simple, indicatif, actif, false, "renaquit"},
      {"renaître", il, passe_compose, indicatif, actif, false, "a rené"},
      {"connaître", il, passe_compose, indicatif, actif, false, "a conné"},
      // paître has no participle, hence no compound form and no passive.
      {"paître", il, passe_compose, indicatif, actif, false, ""},
      {"paître", je, passe_compose, indicatif, actif, true, "je "},
      {"paître", il, present, indicatif, passif, false, "?"},
      {"paître", je, imparfait, indicatif, actif, false, "paissais"},
      {"repaître", il, passe_compose, indicatif, actif, false, "a repu"},
      // croître keeps its circumflex: crû, accrû.
      {"croître", il, passe_compose, indicatif, actif, false, "a crû"},
      {"croître", je, futur, indicatif, actif, false, "croîtrai"},
      {"croître", je, imparfait, subjonctif, actif, false, "crûsse"},
      {"croître", il, imparfait, subjonctif, actif, false, "crût"},
      {"accroître", il, present, indicatif, actif, false, "accroît"},
      {"accroître", il, passe_simple, indicatif, actif, false, "accrût"},
      {"accroître", il, passe_compose, indicatif, actif, false, "a accrû"},
      // croire
      {"croire", il, passe_compose, indicatif, actif, false, "a cru"},
      {"croire", je, present, subjonctif, actif, false, "croie"},
      {"croire", nous, present, subjonctif, actif, false, "croyions"},
      {"croire", je, imparfait, indicatif, actif, false, "croyais"},
      {"accroire", nous, present, indicatif, actif, false, "accroyons"},
      {"accroire", il, passe_compose, indicatif, actif, false, "a accru"},
      // boire: "buv" for nous and vous, "boiv" for ils.
      {"boire", il, passe_compose, indicatif, actif, false, "a bu"},
      {"boire", je, present, subjonctif, actif, false, "boive"},
      {"boire", nous, present, subjonctif, actif, false, "buvions"},
      {"boire", ils, present, subjonctif, actif, false, "boivent"},
      {"boire", je, imparfait, indicatif, actif, false, "buvais"},
      {"boire", 0, present, participe, actif, false, "buvant"},
      {"reboire", nous, present, indicatif, actif, false, "rebuvons"},
      {"reboire", il, passe_compose, indicatif, actif, false, "a rebu"},
      // clore: what rests on the missing stem of nous is a bare ending.
      {"clore", il, passe_compose, indicatif, actif, false, "a clos"},
      {"clore", je, futur, indicatif, actif, false, "clorai"},
      {"clore", je, present, subjonctif, actif, false, "close"},
      {"clore", nous, present, subjonctif, actif, false, "ions"},
      {"clore", nous, imparfait, indicatif, actif, false, "ions"},
      {"clore", 0, present, participe, actif, false, "ant"},
      {"clore", tu, present, imperatif, actif, false, "clos"},
      {"clore", nous, present, imperatif, actif, false, ""},
      {"enclore", je, imparfait, indicatif, actif, false, "enclosais"},
      {"enclore", 0, present, participe, actif, false, "enclosant"},
      {"éclore", il, present, indicatif, actif, false, "éclôt"},
      {"éclore", nous, present, indicatif, actif, false, ""},
      {"éclore", il, passe_compose, indicatif, actif, false, "a éclos"},
      // the verbs in -clure keep the u of the stem.
      {"conclure", il, passe_compose, indicatif, actif, false, "a conclu"},
      {"conclure", je, present, subjonctif, actif, false, "conclue"},
      {"exclure", il, passe_compose, indicatif, actif, false, "a exclu"},
      {"inclure", il, passe_compose, indicatif, actif, false, "a inclu"},
  };
  Verifie(cas);
}

// Forms these verbs lack are empty, and so are the forms that would rest on
// them: no letter to put a circumflex on, no stem before an ending in a, no
// ending for the blank person.
TEST(VerbesAitre, FormesManquantes) {
  // The imperfect of clore shows both outcomes of a missing stem: je, tu, il and ils, whose
  // endings begin with a, are empty, while vous keeps its bare "iez". The imperfect subjunctive
  // follows the passé simple: repaître has reput and so repût, paître has neither.
  const Cas cas[] = {
      {"paître", je, imparfait, subjonctif, actif, false, ""},
      {"paître", il, imparfait, subjonctif, actif, false, ""},
      {"repaître", il, imparfait, subjonctif, actif, false, "repût"},
      {"clore", je, imparfait, subjonctif, actif, false, ""},
      {"clore", il, imparfait, subjonctif, actif, false, ""},
      {"enclore", il, imparfait, subjonctif, actif, false, ""},
      {"clore", je, imparfait, indicatif, actif, false, ""},
      {"clore", tu, imparfait, indicatif, actif, false, ""},
      {"clore", il, imparfait, indicatif, actif, false, ""},
      {"clore", ils, imparfait, indicatif, actif, false, ""},
      {"clore", vous, imparfait, indicatif, actif, false, "iez"},
      {"aître", je, passe_simple, indicatif, actif, false, ""},
      {"aître", il, passe_simple, indicatif, actif, false, ""},
      {"aître", il, imparfait, subjonctif, actif, false, ""},
      {"aître", il, present, indicatif, actif, false, "aît"},
      // The blank person has no passé simple; the present keeps its stem.
      {"paraître", 0, passe_simple, indicatif, actif, false, ""},
      {"naître", 0, passe_simple, indicatif, actif, false, ""},
      {"repaître", 0, passe_simple, indicatif, actif, false, ""},
      {"croître", 0, passe_simple, indicatif, actif, false, ""},
      {"croire", 0, passe_simple, indicatif, actif, false, ""},
      {"boire", 0, passe_simple, indicatif, actif, false, ""},
      {"conclure", 0, passe_simple, indicatif, actif, false, ""},
      {"paraître", 0, present, indicatif, actif, false, "paraiss"},
      {"croître", 0, present, indicatif, actif, false, "croî"},
      {"croire", 0, present, indicatif, actif, false, "croi"},
      {"boire", 0, present, indicatif, actif, false, ""},
      {"clore", 0, present, indicatif, actif, false, ""},
  };
  // Person 0 is not uniform in the present: paraître gives its long stem "paraiss", croître and
  // croire the short "croî" and "croi", boire and clore nothing.
  Verifie(cas);
}

// Pronouns with elision, compound tenses, the passive and reflexive verbs.
TEST(VerbesAitre, FormesComposees) {
  // A rule on an exact name stops applying once a reflexive prefix is there, and this works both
  // ways. paître has no passé simple, but "se paître" gets "pus", p plus the usual us. enclore has
  // enclosons, but "s'enclore" has the gap of clore and leaves only "nous nous " with its trailing
  // space.
  const Cas cas[] = {
      {"naître", je, passe_compose, indicatif, actif, true, "je suis né"},
      {"naître", nous, plus_que_parfait, indicatif, actif, true, "nous étions nés"},
      {"éclore", il, passe_compose, indicatif, actif, true, "il a éclos"},
      {"paraître", il, present, indicatif, actif, true, "il paraît"},
      {"croire", je, present, indicatif, passif, true, "je suis cru"},
      {"croire", nous, passe_compose, indicatif, passif, true, "nous avons été crus"},
      {"boire", 0, passe_compose, participe, actif, false, "ayant bu"},
      {"conclure", il, present, indicatif, passif, true, "il est conclu"},
      {"s'accroître", il, present, indicatif, actif, true, "il s'accroît"},
      {"s'accroître", il, passe_compose, indicatif, actif, true, "il s'est accrû"},
      {"se repaître", je, passe_simple, indicatif, actif, true, "je me repus"},
      // An exact name with a prefix is another infinitive: "se paître" has forms.
      {"se paître", je, passe_simple, indicatif, actif, true, "je me pus"},
      {"s'enclore", nous, present, indicatif, actif, true, "nous nous "},
  };
  Verifie(cas);
}

// The more specific ending wins: reconnaître ends in -aître as well as -naître and is a TVnaitre,
// while apparaître has only the general ending. A reflexive prefix does not hide the ending, so
// "s'accroître" is a TVcroitre like décroître.
TEST(VerbesAitre, Classement) {
  const std::pair<std::string_view, std::string_view> cas[] = {
      {"renaître", "TVnaitre"}, {"méconnaître", "TVnaitre"}, {"reconnaître", "TVnaitre"},
      {"paître", "TVpaitre"},   {"apparaître", "TVaitre"},   {"comparaître", "TVaitre"},
      {"aître", "TVaitre"},     {"reboire", "TVboire"},      {"déclore", "TVclore"},
      {"enclore", "TVclore"},   {"exclure", "TVclure"},      {"occlure", "TVclure"},
      {"accroire", "TVcroire"}, {"décroître", "TVcroitre"},  {"s'accroître", "TVcroitre"},
  };
  VerifieClasses(cas);
  // The circumflex is part of the infinitive: without it these spellings match no class and
  // Classer returns a null pointer, which a caller has to test for.
  for (std::string_view sans : {"croitre", "naitre", "paitre"}) {
    EXPECT_EQ(Classer(sans), nullptr) << sans;
  }
}

}  // namespace
}  // namespace morvello
