// SPDX-License-Identifier: MIT
#include <array>
#include <utility>

#include "engine/classement.h"
#include "forme_cas.h"

namespace morvello {
namespace {

using F = std::array<std::string_view, 6>;

// Checks the verbs pouvoir, valoir, vouloir, asseoir and surseoir, with some compounds, whose
// stems change from tense to tense. The present is compared six persons at a time; the other
// tenses are sampled with single rows that pin a stem or an ending. Separate tests cover the
// reflexive s'asseoir, the blank person 0 and the choice of class. All expected values are exact
// text, so a change to a stem shared by several tenses can break rows in more than one test.
TEST(ValoirEtAsseoir, Present) {
  // pouvoir and vouloir need three stems each: peu- in the singular, pouv- for nous and vous,
  // peuv- for ils, and likewise veu-, voul- and veul-. valoir manages with two, vau- and val-. The
  // singular of these verbs ends in x, x, t, whereas asseoir has no t at all for il: assied.
  // équivaloir shows that a prefix passes through untouched.
  const std::pair<std::string_view, F> lignes[] = {
      {"pouvoir", {"peux", "peux", "peut", "pouvons", "pouvez", "peuvent"}},
      {"valoir", {"vaux", "vaux", "vaut", "valons", "valez", "valent"}},
      {"équivaloir", {"équivaux", "équivaux", "équivaut", "équivalons", "équivalez", "équivalent"}},
      {"vouloir", {"veux", "veux", "veut", "voulons", "voulez", "veulent"}},
      {"asseoir", {"assieds", "assieds", "assied", "asseyons", "asseyez", "asseyent"}},
      {"surseoir", {"sursois", "sursois", "sursoit", "sursoyons", "sursoyez", "sursoient"}},
  };
  for (const auto& [verbe, formes] : lignes) VerifieTemps(verbe, present, indicatif, actif, formes);
}

TEST(ValoirEtAsseoir, AutresTemps) {
  // The future and the conditional share one stem and differ in the ending: pourr- gives pourrai
  // and pourrais, vaudr- gives vaudrai and vaudrais. The subjunctive of vouloir changes stem by
  // person, with veuill- in veuille and veuillent but voul- in voulions. For valoir, the
  // circumflex of valût marks the imperfect subjunctive. asseoir takes i in the passé simple where
  // pouvoir, valoir and vouloir take u. The passive row expects assis after nous sommes, since a
  // participle already ending in s gets no second one. surseoir keeps its e in the future
  // surseoirai but loses it in sursoyais.
  const Cas cas[] = {
      // pouvoir: fixed stems, and the present stem cut from the infinitive.
      {"pouvoir", je, futur, indicatif, actif, false, "pourrai"},
      {"pouvoir", je, present, conditionnel, actif, true, "je pourrais"},
      {"pouvoir", je, passe_simple, indicatif, actif, false, "pus"},
      {"pouvoir", nous, passe_simple, indicatif, actif, false, "pûmes"},
      {"pouvoir", ils, passe_simple, indicatif, actif, false, "purent"},
      {"pouvoir", je, imparfait, subjonctif, actif, false, "pusse"},
      {"pouvoir", il, imparfait, subjonctif, actif, false, "pût"},
      {"pouvoir", je, present, subjonctif, actif, false, "puisse"},
      {"pouvoir", nous, present, subjonctif, actif, false, "puissions"},
      {"pouvoir", je, imparfait, indicatif, actif, false, "pouvoais"},
      {"pouvoir", 0, present, participe, actif, false, "pouvoant"},
      {"pouvoir", tu, present, imperatif, actif, false, "peux"},
      {"pouvoir", je, passe_compose, indicatif, actif, true, "j'ai pu"},
      // valoir and its compounds.
      {"valoir", je, futur, indicatif, actif, false, "vaudrai"},
      {"valoir", je, present, conditionnel, actif, false, "vaudrais"},
      {"valoir", je, passe_simple, indicatif, actif, false, "valus"},
      {"valoir", nous, passe_simple, indicatif, actif, false, "valûmes"},
      {"valoir", il, imparfait, subjonctif, actif, false, "valût"},
      {"valoir", je, present, subjonctif, actif, false, "vale"},
      {"valoir", nous, present, subjonctif, actif, false, "valions"},
      {"valoir", je, imparfait, indicatif, actif, false, "valais"},
      {"valoir", 0, present, participe, actif, false, "valant"},
      {"valoir", tu, present, imperatif, actif, false, "vaux"},
      {"valoir", je, passe_compose, indicatif, actif, true, "j'ai valu"},
      {"prévaloir", il, present, indicatif, actif, false, "prévaut"},
      {"prévaloir", je, futur, indicatif, actif, false, "prévaudrai"},
      {"prévaloir", je, present, subjonctif, actif, false, "prévale"},
      {"prévaloir", il, passe_compose, indicatif, actif, false, "a prévalu"},
      // vouloir.
      {"vouloir", je, futur, indicatif, actif, false, "voudrai"},
      {"vouloir", je, passe_simple, indicatif, actif, false, "voulus"},
      {"vouloir", nous, passe_simple, indicatif, actif, false, "voulûmes"},
      {"vouloir", je, present, subjonctif, actif, false, "veuille"},
      {"vouloir", nous, present, subjonctif, actif, false, "voulions"},
      {"vouloir", ils, present, subjonctif, actif, false, "veuillent"},
      {"vouloir", je, imparfait, indicatif, actif, false, "voulais"},
      {"vouloir", 0, present, participe, actif, false, "voulant"},
      {"vouloir", tu, present, imperatif, actif, false, "veux"},
      {"vouloir", nous, present, imperatif, actif, false, "voulons"},
      {"vouloir", je, imparfait, subjonctif, actif, false, "voulusse"},
      {"vouloir", il, imparfait, subjonctif, actif, false, "voulût"},
      {"vouloir", je, passe_compose, indicatif, actif, true, "j'ai voulu"},
      // asseoir: the future keeps the infinitive.
      {"asseoir", je, futur, indicatif, actif, false, "asseoirai"},
      {"asseoir", je, passe_simple, indicatif, actif, false, "assis"},
      {"asseoir", il, passe_simple, indicatif, actif, false, "assit"},
      {"asseoir", nous, passe_simple, indicatif, actif, false, "assîmes"},
      {"asseoir", je, imparfait, indicatif, actif, false, "asseyais"},
      {"asseoir", je, present, subjonctif, actif, false, "asseye"},
      {"asseoir", nous, present, subjonctif, actif, false, "asseyions"},
      {"asseoir", 0, present, participe, actif, false, "asseyant"},
      {"asseoir", tu, present, imperatif, actif, false, "assieds"},
      {"asseoir", je, passe_compose, indicatif, actif, true, "j'ai assis"},
      {"asseoir", nous, present, indicatif, passif, true, "nous sommes assis"},
      {"rasseoir", il, present, indicatif, actif, false, "rassied"},
      {"rasseoir", il, passe_compose, indicatif, actif, false, "a rassis"},
      // surseoir: the stem "surso" is fixed.
      {"surseoir", je, futur, indicatif, actif, false, "surseoirai"},
      {"surseoir", je, passe_simple, indicatif, actif, false, "sursis"},
      {"surseoir", il, passe_simple, indicatif, actif, false, "sursit"},
      {"surseoir", je, imparfait, indicatif, actif, false, "sursoyais"},
      {"surseoir", je, present, subjonctif, actif, false, "sursoie"},
      {"surseoir", 0, present, participe, actif, false, "sursoyant"},
      {"surseoir", je, passe_compose, indicatif, actif, true, "j'ai sursis"},
  };
  Verifie(cas);
}

// The participle "s'assis" already ends in "s": no plural "s" is added, and
// the inner "s'" goes with the reflexive prefix.
TEST(ValoirEtAsseoir, SAsseoir) {
  // The pronoun flag covers both pronouns: with it je m'assieds, without it just assieds. The
  // reflexive pronoun elides before whatever comes next, so it becomes m' before assieds and s'
  // before the auxiliary in s'est and s'étaient, while nous stays whole. The present participle
  // keeps s' although it has no subject, as in s'asseyant. In the last row the pronouns remain and
  // "?" stands where the verb would be; me is not elided, because no vowel follows.
  const Cas cas[] = {
      {"s'asseoir", je, present, indicatif, actif, true, "je m'assieds"},
      {"s'asseoir", je, present, indicatif, actif, false, "assieds"},
      {"s'asseoir", nous, present, indicatif, actif, true, "nous nous asseyons"},
      {"s'asseoir", nous, passe_compose, indicatif, actif, true, "nous nous sommes assis"},
      {"s'asseoir", ils, plus_que_parfait, indicatif, actif, true, "ils s'étaient assis"},
      {"s'asseoir", il, passe_compose, indicatif, actif, true, "il s'est assis"},
      {"s'asseoir", je, futur, indicatif, actif, true, "je m'asseoirai"},
      {"s'asseoir", tu, present, imperatif, actif, true, "assieds"},
      {"s'asseoir", nous, passe_compose, infinitif, actif, true, "être assis"},
      {"s'asseoir", 0, present, participe, actif, true, "s'asseyant"},
      {"s'asseoir", 0, passe_compose, participe, actif, true, "s'étant assis"},
      {"s'asseoir", je, present, indicatif, passif, true, "je me ?"},
  };
  Verifie(cas);
}

// Person 0, the blank entry of the person list, reads no table entry: the
// stems come alone. The present of valoir and vouloir puts its "x" after
// the stem of person 0, which vouloir does not have.
TEST(ValoirEtAsseoir, PersonneZero) {
  // These rows fix where stem and ending divide. asseoir gives assie, so the d of assied belongs
  // to the ending: assie + ds for je, assie + d for il. In the passé simple p, val and ass become
  // pus, valus and assis once je adds its ending. The subjunctive of vouloir falls back on voul,
  // the stem of voulions, not on that of veuille.
  const Cas cas[] = {
      {"pouvoir", 0, present, indicatif, actif, false, ""},
      {"pouvoir", 0, present, subjonctif, actif, false, "puiss"},
      {"pouvoir", 0, passe_simple, indicatif, actif, false, "p"},
      {"valoir", 0, present, indicatif, actif, false, "vaux"},
      {"valoir", 0, passe_simple, indicatif, actif, false, "val"},
      {"vouloir", 0, present, indicatif, actif, false, "x"},
      {"vouloir", 0, present, subjonctif, actif, false, "voul"},
      {"asseoir", 0, present, indicatif, actif, false, "assie"},
      {"asseoir", 0, passe_simple, indicatif, actif, false, "ass"},
      {"surseoir", 0, present, indicatif, actif, false, "sursoi"},
  };
  Verifie(cas);
}

TEST(ValoirEtAsseoir, Classement) {
  // asseoir and surseoir share the ending -seoir but belong to different classes, so a rule on
  // that ending alone would merge them. rasseoir and s'asseoir must still reach TVasseoir, through
  // a prefix and a reflexive pronoun in turn.
  const std::pair<std::string_view, std::string_view> cas[] = {
      {"pouvoir", "TVpouvoir"},  {"vouloir", "TVvouloir"},   {"valoir", "TVvaloir"},
      {"prévaloir", "TVvaloir"}, {"équivaloir", "TVvaloir"}, {"asseoir", "TVasseoir"},
      {"rasseoir", "TVasseoir"}, {"s'asseoir", "TVasseoir"}, {"surseoir", "TVsurseoir"},
  };
  VerifieClasses(cas);
}

}  // namespace
}  // namespace morvello
