// SPDX-License-Identifier: MIT
#include <array>

#include "engine/classement.h"
#include "forme_cas.h"

namespace morvello {
namespace {

// Tests verbs in -ire, from faire and dire to the group in -uire, by comparing generated forms
// with expected text. This type pairs a verb with one whole tense and feeds the loops over the
// present and the passé simple; odd single forms, compound tenses and the blank person go through
// Cas rows and Verifie instead. The class of a verb decides its forms, so the classification test
// at the end helps to explain a failure in the earlier ones. No state passes between the tests.
struct Conjugaison {
  std::string_view verbe;
  // Indexed by person in the order je, tu, il, nous, vous, ils; a form in the wrong slot is
  // checked against the wrong person.
  std::array<std::string_view, 6> formes;
};

TEST(VerbesIre, Present) {
  // Near neighbours are paired so that a rule cannot spread too far. dire has dites, but redire
  // has redisez. plaire puts a circumflex on plaît, while taire has a plain tait. défaire follows
  // faire through faites and font, with the prefix kept. The plural stem may add a consonant, as
  // in écrivons against écris or lisons against lis, and traire has y in trayons but i again in
  // traient.
  const Conjugaison cas[] = {
      {"faire", {"fais", "fais", "fait", "faisons", "faites", "font"}},
      {"défaire", {"défais", "défais", "défait", "défaisons", "défaites", "défont"}},
      {"plaire", {"plais", "plais", "plaît", "plaisons", "plaisez", "plaisent"}},
      {"traire", {"trais", "trais", "trait", "trayons", "trayez", "traient"}},
      {"dire", {"dis", "dis", "dit", "disons", "dites", "disent"}},
      {"redire", {"redis", "redis", "redit", "redisons", "redisez", "redisent"}},
      {"écrire", {"écris", "écris", "écrit", "écrivons", "écrivez", "écrivent"}},
      {"lire", {"lis", "lis", "lit", "lisons", "lisez", "lisent"}},
      {"taire", {"tais", "tais", "tait", "taisons", "taisez", "taisent"}},
      {"confire", {"confis", "confis", "confit", "confisons", "confisez", "confisent"}},
      {"rire", {"ris", "ris", "rit", "rions", "riez", "rient"}},
      {"conduire", {"conduis", "conduis", "conduit", "conduisons", "conduisez", "conduisent"}},
  };
  // The present is fixed here, so a new verb needs just a new row.
  for (const Conjugaison& c : cas) VerifieTemps(c.verbe, present, indicatif, actif, c.formes);
}

TEST(VerbesIre, PasseSimple) {
  // Two vowels compete in the endings: faire, écrire and conduire take i, while lire, taire and
  // plaire take u. écrire and conduire build on the plural stem of the present, so conduisons
  // gives conduis-, and adding -is makes conduisis. faire, lire and taire keep little more than
  // the first consonant: f- gives fis, l- gives lus, t- gives tus.
  const Conjugaison cas[] = {
      {"faire", {"fis", "fis", "fit", "fîmes", "fîtes", "firent"}},
      {"lire", {"lus", "lus", "lut", "lûmes", "lûtes", "lurent"}},
      {"taire", {"tus", "tus", "tut", "tûmes", "tûtes", "turent"}},
      {"plaire", {"plus", "plus", "plut", "plûmes", "plûtes", "plurent"}},
      {"écrire", {"écrivis", "écrivis", "écrivit", "écrivîmes", "écrivîtes", "écrivirent"}},
      {"conduire",
       {"conduisis", "conduisis", "conduisit", "conduisîmes", "conduisîtes", "conduisirent"}},
      {"traire", {"", "", "", "", "", ""}},
  };
  for (const Conjugaison& c : cas) {
    VerifieTemps(c.verbe, passe_simple, indicatif, actif, c.formes);
  }
}

// Single forms of each class, the odd ones included; past participles show in
// the passé composé ("a fait").
TEST(VerbesIre, AutresFormes) {
  // The pronoun flag is false in all these rows, yet compound forms still carry their auxiliary,
  // as in "a fait". Some rows guard a prefix: défaire keeps dé- before the special stems, so dé +
  // fer + ai gives déferai and dé + fass + e gives défasse. The double i of riions is intended: ri
  // + ions, against rions in the present, which is ri + ons. For il, the circumflex alone
  // separates the imperfect subjunctive lût from the passé simple lut.
  const Cas cas[] = {
      // faire: future stem "fer", subjunctive "fass", participle from il fait.
      {"faire", je, futur, indicatif, actif, false, "ferai"},
      {"faire", je, present, conditionnel, actif, false, "ferais"},
      {"faire", je, imparfait, indicatif, actif, false, "faisais"},
      {"faire", il, passe_compose, indicatif, actif, false, "a fait"},
      {"faire", je, present, subjonctif, actif, false, "fasse"},
      {"faire", nous, present, subjonctif, actif, false, "fassions"},
      {"faire", 0, present, participe, actif, false, "faisant"},
      {"faire", vous, present, imperatif, actif, false, "faites"},
      {"faire", je, imparfait, subjonctif, actif, false, "fisse"},
      {"faire", il, imparfait, subjonctif, actif, false, "fît"},
      {"défaire", je, futur, indicatif, actif, false, "déferai"},
      {"défaire", il, passe_simple, indicatif, actif, false, "défit"},
      {"défaire", je, present, subjonctif, actif, false, "défasse"},
      {"défaire", il, passe_compose, indicatif, actif, false, "a défait"},
      // plaire
      {"plaire", il, passe_compose, indicatif, actif, false, "a plu"},
      {"plaire", je, present, subjonctif, actif, false, "plaise"},
      {"plaire", il, imparfait, subjonctif, actif, false, "plût"},
      {"déplaire", il, present, indicatif, actif, false, "déplaît"},
      {"déplaire", il, passe_compose, indicatif, actif, false, "a déplu"},
      // traire: the y of nous and vous reaches the imperfect and subjunctive.
      {"traire", je, imparfait, indicatif, actif, false, "trayais"},
      {"traire", je, present, subjonctif, actif, false, "traie"},
      {"traire", nous, present, subjonctif, actif, false, "trayions"},
      {"traire", 0, present, participe, actif, false, "trayant"},
      {"traire", il, passe_compose, indicatif, actif, false, "a trait"},
      {"extraire", nous, present, indicatif, actif, false, "extrayons"},
      {"extraire", il, passe_simple, indicatif, actif, false, ""},
      {"extraire", il, passe_compose, indicatif, actif, false, "a extrait"},
      // dire: "dites" for the simple verb alone.
      {"dire", nous, passe_simple, indicatif, actif, false, "dîmes"},
      {"dire", il, passe_compose, indicatif, actif, false, "a dit"},
      {"dire", vous, present, imperatif, actif, false, "dites"},
      {"redire", vous, present, imperatif, actif, false, "redisez"},
      {"redire", il, passe_simple, indicatif, actif, false, "redit"},
      {"redire", il, passe_compose, indicatif, actif, false, "a redit"},
      {"interdire", vous, present, indicatif, actif, false, "interdisez"},
      {"dire", je, imparfait, indicatif, actif, false, "disais"},
      // écrire and the verbs in -scrire
      {"écrire", il, passe_compose, indicatif, actif, false, "a écrit"},
      {"écrire", je, futur, indicatif, actif, false, "écrirai"},
      {"inscrire", nous, present, indicatif, actif, false, "inscrivons"},
      {"inscrire", il, passe_simple, indicatif, actif, false, "inscrivit"},
      {"inscrire", il, passe_compose, indicatif, actif, false, "a inscrit"},
      // lire, taire
      {"lire", il, passe_compose, indicatif, actif, false, "a lu"},
      {"lire", il, imparfait, subjonctif, actif, false, "lût"},
      {"lire", nous, imparfait, indicatif, actif, false, "lisions"},
      {"élire", il, present, indicatif, actif, false, "élit"},
      {"élire", il, passe_simple, indicatif, actif, false, "élut"},
      {"élire", il, passe_compose, indicatif, actif, false, "a élu"},
      {"taire", il, passe_compose, indicatif, actif, false, "a tu"},
      {"taire", il, imparfait, subjonctif, actif, false, "tût"},
      // confire, frire, circoncire
      {"confire", je, passe_simple, indicatif, actif, false, "confis"},
      {"confire", il, passe_simple, indicatif, actif, false, "confit"},
      {"confire", il, passe_compose, indicatif, actif, false, "a confit"},
      {"frire", il, present, indicatif, actif, false, "frit"},
      {"frire", je, passe_simple, indicatif, actif, false, "fris"},
      {"frire", il, passe_compose, indicatif, actif, false, "a frit"},
      {"circoncire", nous, present, indicatif, actif, false, "circoncisons"},
      {"circoncire", il, passe_compose, indicatif, actif, false, "a circoncit"},
      // rire: the stem "ri" everywhere, so "riions".
      {"rire", nous, imparfait, indicatif, actif, false, "riions"},
      {"rire", nous, present, subjonctif, actif, false, "riions"},
      {"rire", 0, present, participe, actif, false, "riant"},
      {"rire", nous, passe_simple, indicatif, actif, false, "rîmes"},
      {"rire", il, passe_compose, indicatif, actif, false, "a ri"},
      {"sourire", il, present, indicatif, actif, false, "sourit"},
      {"sourire", il, passe_compose, indicatif, actif, false, "a souri"},
      // the verbs in -uire; "luire" and "nuire" alone lose the t.
      {"conduire", il, passe_compose, indicatif, actif, false, "a conduit"},
      {"conduire", il, imparfait, subjonctif, actif, false, "conduisît"},
      {"luire", il, passe_simple, indicatif, actif, false, "luisit"},
      {"luire", il, passe_compose, indicatif, actif, false, "a lui"},
      {"nuire", il, passe_compose, indicatif, actif, false, "a nui"},
      {"cuire", il, passe_compose, indicatif, actif, false, "a cuit"},
      {"reluire", il, passe_compose, indicatif, actif, false, "a reluit"},
  };
  Verifie(cas);
}

// The forms of a verb without passé simple, and the blank person where a rule
// reads an ending table: the ending is empty, the stem stays.
TEST(VerbesIre, FormesManquantesEtPersonneVide) {
  // When the pronoun is wanted, the expected "il " keeps its trailing space, so the pronoun and
  // separator are written even though no form follows. The blank person shows where stem and
  // ending divide: faire has f in the passé simple, and je adds -is to make fis; lire has l, and
  // je adds -us to make lus. The vowel therefore belongs to the ending, not the stem.
  const Cas cas[] = {
      // traire: without a passé simple there is no imperfect subjunctive.
      {"traire", je, imparfait, subjonctif, actif, false, ""},
      {"traire", ils, imparfait, subjonctif, actif, false, ""},
      {"traire", il, imparfait, subjonctif, actif, false, ""},
      {"traire", il, imparfait, subjonctif, actif, true, "il "},
      // the blank person: "dire" takes the "s" of the plural stem.
      {"dire", 0, present, indicatif, actif, false, "dis"},
      {"lire", 0, present, indicatif, actif, false, "li"},
      {"lire", 0, passe_simple, indicatif, actif, false, "l"},
      {"taire", 0, passe_simple, indicatif, actif, false, "t"},
      {"faire", 0, present, subjonctif, actif, false, "fass"},
      {"faire", 0, passe_simple, indicatif, actif, false, "f"},
  };
  Verifie(cas);
}

// Pronouns with elision, compound tenses, the passive and reflexive verbs.
TEST(VerbesIre, FormesComposees) {
  // Elision looks at the word that follows the pronoun, not at the verb itself: faire starts with
  // f, yet je meets ai and becomes j'ai. The participle stays unchanged with avoir (nous avions
  // lu) but takes the plural s in the passive (nous avons été dits) and in the reflexive, which
  // uses être (nous nous sommes inscrits). The "?" for se taire fits the classification test
  // below, where that reflexive form has no class.
  const Cas cas[] = {
      {"écrire", je, present, indicatif, actif, true, "j'écris"},
      {"écrire", je, passe_simple, indicatif, actif, true, "j'écrivis"},
      {"faire", je, passe_compose, indicatif, actif, true, "j'ai fait"},
      {"lire", nous, plus_que_parfait, indicatif, actif, true, "nous avions lu"},
      {"dire", il, passe_compose, subjonctif, actif, true, "il ait dit"},
      {"conduire", 0, passe_compose, participe, actif, false, "ayant conduit"},
      {"faire", il, present, indicatif, passif, true, "il est fait"},
      {"dire", nous, passe_compose, indicatif, passif, true, "nous avons été dits"},
      {"traire", il, passe_anterieur, indicatif, passif, false, "eut été trait"},
      {"se faire", je, present, indicatif, actif, true, "je me fais"},
      {"s'inscrire", nous, passe_compose, indicatif, actif, true, "nous nous sommes inscrits"},
      {"se taire", je, present, indicatif, actif, true, "?"},
  };
  Verifie(cas);
}

TEST(VerbesIre, Classement) {
  // Endings overlap here: frire, prescrire and s'inscrire all end in rire but must not land in
  // TVrire, which expects rire and sourire. Prefixed forms such as contredire and soustraire join
  // the class of their base verb, and the reflexive se faire and s'inscrire do the same.
  const std::pair<std::string_view, std::string_view> cas[] = {
      {"frire", "TVconfire"},     {"circoncire", "TVconfire"}, {"déconfire", "TVconfire"},
      {"rire", "TVrire"},         {"sourire", "TVrire"},       {"taire", "TVtaire"},
      {"contredire", "TVdire"},   {"maudire", "TVdire"},       {"refaire", "TVfaire"},
      {"se faire", "TVfaire"},    {"récrire", "TVecrire"},     {"prescrire", "TVecrire"},
      {"s'inscrire", "TVecrire"}, {"relire", "TVlire"},        {"complaire", "TVplaire"},
      {"soustraire", "TVtraire"}, {"construire", "TVuire"},    {"nuire", "TVuire"},
  };
  VerifieClasses(cas);
  // Exact words only: a reflexive or prefixed form of them reaches no class.
  for (std::string_view sans : {"se taire", "se rire", "refrire", "suffire"}) {
    // A null result means that no class was found. EXPECT_EQ does not stop the test, so the
    // remaining words are still tried, and the streamed word tells which one failed.
    EXPECT_EQ(Classer(sans), nullptr) << sans;
  }
}

}  // namespace
}  // namespace morvello
