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

// Pairs an infinitive with the name of the class it must get. Prefixed verbs go with their base:
// parcourir and secourir expect TVcourir like courir, and tenir and obtenir share TVvenir with
// venir, as they conjugate alike after their first letters. The row for "se mourir" shows that the
// reflexive pronoun counts in the comparison: mourir gets TVmourir, "se mourir" gets TVir.
TEST(IrIrreguliers, Classement) {
  const std::pair<std::string_view, std::string_view> cas[] = {
      {"mourir", "TVmourir"},
      {"courir", "TVcourir"},
      {"parcourir", "TVcourir"},
      {"secourir", "TVcourir"},
      {"venir", "TVvenir"},
      {"devenir", "TVvenir"},
      {"tenir", "TVvenir"},
      {"obtenir", "TVvenir"},
      {"acquérir", "TVquerir"},
      {"ouïr", "TVouir"},
      {"gésir", "TVgesir"},
      {"faillir", "TVfaillir"},
      // Only the exact words reach the classes of mourir, ouïr, gésir, faillir.
      {"défaillir", "TVir"},
      {"se mourir", "TVir"},
      {"réouïr", ""},
  };
  VerifieClasses(cas);
}

// Each row lists the six persons in order, je to ils, so a form's place in the row is its person.
// The rows catch stems that change inside one tense: acquérir goes from acquier- (acquiers) to
// acquér- (acquérons) and then acquièr- (acquièrent). In gésir the circumflex stands in the third
// person singular alone, gît beside gis.
TEST(IrIrreguliers, PresentDesModeles) {
  const std::pair<std::string_view, Six> modeles[] = {
      {"mourir", {"meurs", "meurs", "meurt", "mourons", "mourez", "meurent"}},
      {"courir", {"cours", "cours", "court", "courons", "courez", "courent"}},
      {"parcourir", {"parcours", "parcours", "parcourt", "parcourons", "parcourez", "parcourent"}},
      {"venir", {"viens", "viens", "vient", "venons", "venez", "viennent"}},
      {"revenir", {"reviens", "reviens", "revient", "revenons", "revenez", "reviennent"}},
      {"tenir", {"tiens", "tiens", "tient", "tenons", "tenez", "tiennent"}},
      {"obtenir", {"obtiens", "obtiens", "obtient", "obtenons", "obtenez", "obtiennent"}},
      {"acquérir", {"acquiers", "acquiers", "acquiert", "acquérons", "acquérez", "acquièrent"}},
      {"ouïr", {"ois", "ois", "oit", "oyons", "oyez", "oient"}},
      {"gésir", {"gis", "gis", "gît", "gisons", "gisez", "gisent"}},
      {"faillir", {"faux", "faux", "faut", "faillons", "faillez", "faillent"}},
  };
  // Tense, mood and voice are fixed here, so a new model needs a row in the table and nothing
  // else.
  for (const auto& [verbe, formes] : modeles) {
    VerifieTemps(verbe, present, indicatif, actif, formes);
  }
}

// These two past tenses share a stem but put the circumflex in different places: on nous and vous
// in the passé simple (vînmes, vîntes), on il in the imperfect subjunctive (vînt). A change to one
// tense's accents can therefore break the other.
TEST(IrIrreguliers, PasseSimpleEtSubjonctifImparfait) {
  VerifieTemps("venir", passe_simple, indicatif, actif,
               Six{"vins", "vins", "vint", "vînmes", "vîntes", "vinrent"});
  // The third person singular is the odd one out: the other five forms take the -sse endings on
  // the plain stem, as vin + sse, while il takes the accented stem and a bare t.
  VerifieTemps("venir", imparfait, subjonctif, actif,
               Six{"vinsse", "vinsses", "vînt", "vinssions", "vinssiez", "vinssent"});
  VerifieTemps("mourir", passe_simple, indicatif, actif,
               Six{"mourus", "mourus", "mourut", "mourûmes", "mourûtes", "moururent"});
  // The stem's ï already bears a diaeresis, and one letter cannot carry two accents: in the nous
  // and vous forms the circumflex replaces it (ouîmes, ouîtes), and elsewhere the ï stays (ouïs,
  // ouïrent).
  VerifieTemps("ouïr", passe_simple, indicatif, actif,
               Six{"ouïs", "ouïs", "ouït", "ouîmes", "ouîtes", "ouïrent"});
  VerifieTemps("gésir", futur, indicatif, actif, Six{"", "", "", "", "", ""});
  VerifieTemps("gésir", passe_simple, indicatif, actif, Six{"", "", "", "", "", ""});
}

// The boolean before the expected text goes with the subject pronoun: true gives "je mourrai",
// false gives "mourant". With it, je must elide before a vowel, as in "j'obtiendrai" and
// "j'oyais". For mourir and courir the doubled r is what tells the future from the imperfect: "je
// mourrai" against "je mourais". A passive the verb does not have is expected as the pronoun and a
// question mark, "je ?".
TEST(IrIrreguliers, AutresFormes) {
  // The rows with person 0 fix what comes out for a person outside the six. The result may be a
  // stem with no ending, such as "v" for the passé simple of venir or "meur" for the present of
  // mourir, so text coming back does not prove that the person was valid.
  const Cas cas[] = {
      {"mourir", je, futur, indicatif, actif, true, "je mourrai"},
      {"mourir", je, imparfait, indicatif, actif, true, "je mourais"},
      {"mourir", je, present, subjonctif, actif, true, "je meure"},
      {"mourir", nous, present, subjonctif, actif, true, "nous mourions"},
      {"mourir", il, imparfait, subjonctif, actif, true, "il mourût"},
      {"mourir", 0, present, participe, actif, false, "mourant"},
      {"mourir", nous, passe_compose, indicatif, actif, true, "nous sommes morts"},
      {"mourir", je, present, indicatif, passif, true, "je ?"},
      {"courir", je, futur, indicatif, actif, true, "je courrai"},
      {"courir", je, passe_simple, indicatif, actif, true, "je courus"},
      {"courir", il, passe_compose, indicatif, actif, true, "il a couru"},
      {"parcourir", je, futur, indicatif, actif, true, "je parcourrai"},
      {"venir", je, futur, indicatif, actif, true, "je viendrai"},
      {"venir", je, imparfait, indicatif, actif, true, "je venais"},
      {"venir", je, present, subjonctif, actif, true, "je vienne"},
      {"venir", nous, present, subjonctif, actif, true, "nous venions"},
      {"venir", je, passe_compose, indicatif, actif, true, "je suis venu"},
      {"venir", ils, present, conditionnel, actif, true, "ils viendraient"},
      {"revenir", il, passe_simple, indicatif, actif, true, "il revint"},
      {"revenir", je, futur, indicatif, actif, true, "je reviendrai"},
      {"revenir", il, imparfait, subjonctif, actif, true, "il revînt"},
      {"tenir", il, passe_simple, indicatif, actif, true, "il tint"},
      {"tenir", il, passe_compose, indicatif, actif, true, "il a tenu"},
      {"obtenir", je, futur, indicatif, actif, true, "j'obtiendrai"},
      {"acquérir", je, futur, indicatif, actif, true, "j'acquerrai"},
      {"acquérir", je, imparfait, indicatif, actif, true, "j'acquérais"},
      {"acquérir", je, passe_simple, indicatif, actif, true, "j'acquis"},
      {"acquérir", je, present, subjonctif, actif, true, "j'acquière"},
      {"acquérir", nous, present, subjonctif, actif, true, "nous acquérions"},
      {"acquérir", il, passe_compose, indicatif, actif, true, "il a acquis"},
      {"acquérir", il, imparfait, subjonctif, actif, true, "il acquît"},
      {"ouïr", je, imparfait, indicatif, actif, true, "j'oyais"},
      {"ouïr", je, futur, indicatif, actif, true, "j'ouïrai"},
      {"ouïr", je, present, subjonctif, actif, true, "j'oie"},
      {"ouïr", 0, present, participe, actif, false, "oyant"},
      {"ouïr", il, passe_compose, indicatif, actif, true, "il a ouï"},
      {"ouïr", je, imparfait, subjonctif, actif, true, "j'ouïsse"},
      {"ouïr", il, imparfait, subjonctif, actif, true, "il ouït"},  // ï has no circumflex
      {"gésir", je, imparfait, indicatif, actif, true, "je gisais"},
      {"gésir", 0, present, participe, actif, false, "gisant"},
      {"gésir", je, present, conditionnel, actif, true, "je gésirais"},
      {"gésir", il, imparfait, subjonctif, actif, true, "il "},
      {"gésir", je, imparfait, subjonctif, actif, false, ""},
      {"gésir", ils, imparfait, subjonctif, actif, false, ""},
      // No past participle: no compound form and no passive.
      {"gésir", il, passe_compose, indicatif, actif, true, "il "},
      {"gésir", 0, passe_compose, infinitif, actif, false, ""},
      {"gésir", il, present, indicatif, passif, true, "il ?"},
      {"faillir", tu, present, imperatif, actif, false, "faux"},
      {"faillir", je, imparfait, indicatif, actif, true, "je faillais"},
      {"faillir", je, futur, indicatif, actif, true, "je faillirai"},
      {"faillir", je, passe_simple, indicatif, actif, true, "je faillis"},
      {"faillir", il, passe_compose, indicatif, actif, true, "il a failli"},
      // Person 0, outside the tables and the stems of venir.
      {"venir", 0, present, indicatif, actif, false, ""},
      {"venir", 0, passe_simple, indicatif, actif, false, "v"},
      {"acquérir", 0, present, indicatif, actif, false, "acqu"},
      {"mourir", 0, present, indicatif, actif, false, "meur"},
      {"ouïr", 0, passe_simple, indicatif, actif, false, ""},
      {"gésir", 0, present, indicatif, actif, false, "gis"},
      {"faillir", 0, present, indicatif, actif, false, ""},
      {"faillir", 0, present, indicatif, actif, true, "  "},
  };
  Verifie(cas);
}

// Checks the stems by themselves, before endings are joined to them, so that a failure here points
// at the stem and a failure in the tests above at the ending or the pronoun.
TEST(IrIrreguliers, Radicaux) {
  const auto venir = Objet("venir");
  // This is the accented stem of the third person singular: vîn + t gives vînt.
  EXPECT_EQ(RadicalSubjImparfait(*venir), "vîn");
  // One stem serves two tenses: viendr + ai gives the future "viendrai", viendr + aient the
  // conditional "viendraient".
  EXPECT_EQ(RadicalFutur(*venir), "viendr");
  // The second argument is the person: 6 is ils, and vienn + ent gives "viennent".
  EXPECT_EQ(RadicalPresent(*venir, 6), "vienn");
  EXPECT_EQ(RadicalPresent(*venir, 7), "");
  const auto acquerir = Objet("acquérir");
  // The stem stops before the vowel, which comes with the ending: acqu + is gives "acquis".
  EXPECT_EQ(RadicalPasseSimple(*acquerir), "acqu");
  // Unlike the stems, the participle is a whole word, used as it stands in "il a acquis".
  EXPECT_EQ(ParticipePasse(*acquerir), "acquis");
  const auto gesir = Objet("gésir");
  EXPECT_EQ(RadicalPasseSimple(*gesir), "gés");
  EXPECT_EQ(RadicalSubjImparfait(*gesir), "");
}

}  // namespace
}  // namespace morvello
