// SPDX-License-Identifier: MIT
#include <array>
#include <string_view>
#include <utility>

#include "engine/classement.h"
#include "forme_cas.h"
#include "operations.h"

namespace morvello {
namespace {

using Six = std::array<std::string_view, 6>;

TEST(VariantesEr, Classement) {
  const std::pair<std::string_view, std::string_view> cas[] = {
      {"lever", "TVeter"},   {"semer", "TVeter"},      {"sevrer", "TVeter"},
      {"dépecer", "TVeter"}, {"se lever", "TVeter"},   {"acheter", "TVeter"},
      {"geler", "TVeter"},   {"modeler", "TVeter"},    {"ACHETER", "TVeter"},
      {"Acheter", "TVeter"}, {"céder", "TVebrer"},     {"célébrer", "TVebrer"},
      {"régler", "TVebrer"}, {"espérer", "TVebrer"},   {"appeler", "TVettell"},
      {"jeter", "TVettell"}, {"racheter", "TVettell"}, {"nettoyer", "TVyer"},
      {"payer", "TVyer"},    {"créer", "TVerbe"},      {"aimer", "TVerbe"},
  };
  VerifieClasses(cas);
}

TEST(VariantesEr, PresentDesModeles) {
  const std::pair<std::string_view, Six> modeles[] = {
      {"lever", {"lève", "lèves", "lève", "levons", "levez", "lèvent"}},
      {"acheter", {"achète", "achètes", "achète", "achetons", "achetez", "achètent"}},
      {"sevrer", {"sèvre", "sèvres", "sèvre", "sevrons", "sevrez", "sèvrent"}},
      {"dépecer", {"dépèce", "dépèces", "dépèce", "dépecons", "dépecez", "dépècent"}},
      {"céder", {"cède", "cèdes", "cède", "cédons", "cédez", "cèdent"}},
      {"célébrer", {"célèbre", "célèbres", "célèbre", "célébrons", "célébrez", "célèbrent"}},
      {"appeler", {"appelle", "appelles", "appelle", "appelons", "appelez", "appellent"}},
      {"jeter", {"jette", "jettes", "jette", "jetons", "jetez", "jettent"}},
      {"racheter", {"rachette", "rachettes", "rachette", "rachetons", "rachetez", "rachettent"}},
      {"nettoyer", {"nettoie", "nettoies", "nettoie", "nettoyons", "nettoyez", "nettoient"}},
      {"payer", {"paie", "paies", "paie", "payons", "payez", "paient"}},
  };
  for (const auto& [verbe, formes] : modeles) {
    VerifieTemps(verbe, present, indicatif, actif, formes);
  }
}

// Only the mute endings of the present change the stem: the imperative
// singular follows them, while the future, the imperfect, the passé simple,
// the subjunctive and the participles keep the stem of the infinitive.
TEST(VariantesEr, AutresFormes) {
  const Cas cas[] = {
      {"lever", tu, present, imperatif, actif, false, "lève"},
      {"lever", je, futur, indicatif, actif, true, "je leverai"},
      {"lever", je, present, subjonctif, actif, true, "je leve"},
      {"lever", ils, passe_simple, indicatif, actif, true, "ils levèrent"},
      {"lever", il, imparfait, subjonctif, actif, true, "il levât"},
      {"acheter", tu, present, imperatif, actif, false, "achète"},
      {"acheter", je, imparfait, indicatif, actif, true, "j'achetais"},
      {"acheter", je, passe_compose, indicatif, actif, true, "j'ai acheté"},
      {"céder", je, futur, indicatif, actif, true, "je céderai"},
      {"céder", je, present, subjonctif, actif, true, "je céde"},
      {"céder", ils, present, conditionnel, actif, true, "ils céderaient"},
      {"appeler", je, futur, indicatif, actif, true, "j'appelerai"},
      {"appeler", je, present, subjonctif, actif, true, "j'appele"},
      {"jeter", tu, present, imperatif, actif, false, "jette"},
      {"nettoyer", nous, imparfait, indicatif, actif, true, "nous nettoyions"},
      {"nettoyer", je, futur, indicatif, actif, true, "je nettoyerai"},
      {"payer", je, present, subjonctif, actif, true, "je paye"},
      // No ç before a or o, unlike the plain first group.
      {"dépecer", je, imparfait, indicatif, actif, true, "je dépecais"},
      {"dépecer", il, passe_simple, indicatif, actif, true, "il dépeca"},
      {"dépecer", il, present, participe, actif, false, "dépecant"},
      {"lever", nous, present, indicatif, passif, true, "nous sommes levés"},
      // The reflexive prefix stays in front of the stem: the last e is lev's.
      {"se lever", je, present, indicatif, actif, true, "je me lève"},
      {"se lever", tu, present, imperatif, actif, false, "lève"},
      {"se lever", il, passe_compose, indicatif, actif, true, "il s'est levé"},
      // The list ignores capitals but the stem rule does not: no small e.
      {"ACHETER", je, present, indicatif, actif, false, "ACHETe"},
      // Person 0: the empty ending is not mute.
      {"lever", 0, present, indicatif, actif, false, "lev"},
      {"jeter", 0, present, indicatif, actif, false, "jet"},
  };
  Verifie(cas);
}

TEST(VariantesEr, Joindre) {
  const auto lever = Objet("lever");
  EXPECT_EQ(Joindre(*lever, "lev", "ent"), "lèvent");
  EXPECT_EQ(Joindre(*lever, "lev", "ez"), "levez");
  EXPECT_EQ(Joindre(*lever, "lev", "èrent"), "levèrent");
  EXPECT_EQ(Joindre(*lever, "lev", ""), "lev");
  EXPECT_EQ(Joindre(*lever, "mang", "ons"), "mangons");  // no base adjustment
  EXPECT_EQ(Joindre(*lever, "le", "e"), "lee");          // the final letter is not searched
  EXPECT_EQ(Joindre(*lever, "gr", "e"), "gre");

  const auto ceder = Objet("céder");
  EXPECT_EQ(Joindre(*ceder, "célébr", "e"), "célèbre");
  EXPECT_EQ(Joindre(*ceder, "cré", "e"), "crée");
  EXPECT_EQ(Joindre(*ceder, "cédéc", "ons"), "cédécons");

  const auto jeter = Objet("jeter");
  EXPECT_EQ(Joindre(*jeter, "jet", "es"), "jettes");
  EXPECT_EQ(Joindre(*jeter, "jet", "ez"), "jetez");
  EXPECT_EQ(Joindre(*jeter, "bé", "e"), "béée");  // the letter doubled, not its last byte
  EXPECT_EQ(Joindre(*jeter, "", "e"), "e");       // no letter to double

  const auto payer = Objet("payer");
  EXPECT_EQ(Joindre(*payer, "pay", "ent"), "paient");
  EXPECT_EQ(Joindre(*payer, "pay", "ons"), "payons");
  EXPECT_EQ(Joindre(*payer, "", "e"), "e");  // no y to change
}

}  // namespace
}  // namespace morvello
