// SPDX-License-Identifier: MIT
// The search by form against the simple tenses of reference conjugation
// tables, as French grammars print them (the dictionary's spellings, not
// the rules'): each form must be found with its verb, mood, tense and
// person.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "lexique/lexique.h"

namespace morvello {
namespace {

// A verb's table: the six persons of the indicative présent, imparfait,
// passé simple and futur, of the subjunctive présent and imparfait and of
// the conditional; the imperative (tu, nous, vous; empty when none); the
// present and past participles.
struct TableReference {
  // Compared by exact equality with the infinitive of each search result, so it must be spelled,
  // accents included, as the lexicon gives it. The view points into a string literal, which lasts
  // for the whole program.
  std::string_view verbe;
  // One string per tense, its forms separated by spaces and placed in person order. The position
  // in the array is the only link to Lignes, so both must keep the same order. An initializer with
  // too few strings still compiles: the ones left out become empty and are passed over without a
  // check.
  std::array<std::string_view, 10> lignes;
};

// A full verb brings 47 forms: seven lines of six, three imperatives and two participles. With
// fifteen verbs, and pouvoir lacking its three imperatives, that makes 702. A spelling repeated in
// a table is checked again at each place, since each place asks for another person, tense or mood:
// "finis" stands in the présent, the passé simple and the imperative of finir.
constexpr TableReference Tables[] = {
    {"être",
     {"suis es est sommes êtes sont", "étais étais était étions étiez étaient",
      "fus fus fut fûmes fûtes furent", "serai seras sera serons serez seront",
      "sois sois soit soyons soyez soient", "fusse fusses fût fussions fussiez fussent",
      "serais serais serait serions seriez seraient", "sois soyons soyez", "étant", "été"}},
    {"avoir",
     {"ai as a avons avez ont", "avais avais avait avions aviez avaient",
      "eus eus eut eûmes eûtes eurent", "aurai auras aura aurons aurez auront",
      "aie aies ait ayons ayez aient", "eusse eusses eût eussions eussiez eussent",
      "aurais aurais aurait aurions auriez auraient", "aie ayons ayez", "ayant", "eu"}},
    {"aller",
     {"vais vas va allons allez vont", "allais allais allait allions alliez allaient",
      "allai allas alla allâmes allâtes allèrent", "irai iras ira irons irez iront",
      "aille ailles aille allions alliez aillent",
      "allasse allasses allât allassions allassiez allassent",
      "irais irais irait irions iriez iraient", "va allons allez", "allant", "allé"}},
    {"appeler",
     {"appelle appelles appelle appelons appelez appellent",
      "appelais appelais appelait appelions appeliez appelaient",
      "appelai appelas appela appelâmes appelâtes appelèrent",
      "appellerai appelleras appellera appellerons appellerez appelleront",
      "appelle appelles appelle appelions appeliez appellent",
      "appelasse appelasses appelât appelassions appelassiez appelassent",
      "appellerais appellerais appellerait appellerions appelleriez appelleraient",
      "appelle appelons appelez", "appelant", "appelé"}},
    {"manger",
     {"mange manges mange mangeons mangez mangent",
      "mangeais mangeais mangeait mangions mangiez mangeaient",
      "mangeai mangeas mangea mangeâmes mangeâtes mangèrent",
      "mangerai mangeras mangera mangerons mangerez mangeront",
      "mange manges mange mangions mangiez mangent",
      "mangeasse mangeasses mangeât mangeassions mangeassiez mangeassent",
      "mangerais mangerais mangerait mangerions mangeriez mangeraient", "mange mangeons mangez",
      "mangeant", "mangé"}},
    {"céder",
     {"cède cèdes cède cédons cédez cèdent", "cédais cédais cédait cédions cédiez cédaient",
      "cédai cédas céda cédâmes cédâtes cédèrent",
      "céderai céderas cédera céderons céderez céderont", "cède cèdes cède cédions cédiez cèdent",
      "cédasse cédasses cédât cédassions cédassiez cédassent",
      "céderais céderais céderait céderions céderiez céderaient", "cède cédons cédez", "cédant",
      "cédé"}},
    {"jeter",
     {"jette jettes jette jetons jetez jettent", "jetais jetais jetait jetions jetiez jetaient",
      "jetai jetas jeta jetâmes jetâtes jetèrent",
      "jetterai jetteras jettera jetterons jetterez jetteront",
      "jette jettes jette jetions jetiez jettent",
      "jetasse jetasses jetât jetassions jetassiez jetassent",
      "jetterais jetterais jetterait jetterions jetteriez jetteraient", "jette jetons jetez",
      "jetant", "jeté"}},
    {"payer",
     {"paie paies paie payons payez paient", "payais payais payait payions payiez payaient",
      "payai payas paya payâmes payâtes payèrent",
      "paierai paieras paiera paierons paierez paieront", "paie paies paie payions payiez paient",
      "payasse payasses payât payassions payassiez payassent",
      "paierais paierais paierait paierions paieriez paieraient", "paie payons payez", "payant",
      "payé"}},
    {"finir",
     {"finis finis finit finissons finissez finissent",
      "finissais finissais finissait finissions finissiez finissaient",
      "finis finis finit finîmes finîtes finirent",
      "finirai finiras finira finirons finirez finiront",
      "finisse finisses finisse finissions finissiez finissent",
      "finisse finisses finît finissions finissiez finissent",
      "finirais finirais finirait finirions finiriez finiraient", "finis finissons finissez",
      "finissant", "fini"}},
    {"pouvoir",
     {"peux peux peut pouvons pouvez peuvent", "pouvais pouvais pouvait pouvions pouviez pouvaient",
      "pus pus put pûmes pûtes purent", "pourrai pourras pourra pourrons pourrez pourront",
      "puisse puisses puisse puissions puissiez puissent",
      "pusse pusses pût pussions pussiez pussent",
      "pourrais pourrais pourrait pourrions pourriez pourraient", "", "pouvant", "pu"}},
    {"prendre",
     {"prends prends prend prenons prenez prennent",
      "prenais prenais prenait prenions preniez prenaient", "pris pris prit prîmes prîtes prirent",
      "prendrai prendras prendra prendrons prendrez prendront",
      "prenne prennes prenne prenions preniez prennent",
      "prisse prisses prît prissions prissiez prissent",
      "prendrais prendrais prendrait prendrions prendriez prendraient", "prends prenons prenez",
      "prenant", "pris"}},
    {"venir",
     {"viens viens vient venons venez viennent", "venais venais venait venions veniez venaient",
      "vins vins vint vînmes vîntes vinrent",
      "viendrai viendras viendra viendrons viendrez viendront",
      "vienne viennes vienne venions veniez viennent",
      "vinsse vinsses vînt vinssions vinssiez vinssent",
      "viendrais viendrais viendrait viendrions viendriez viendraient", "viens venons venez",
      "venant", "venu"}},
    {"faire",
     {"fais fais fait faisons faites font", "faisais faisais faisait faisions faisiez faisaient",
      "fis fis fit fîmes fîtes firent", "ferai feras fera ferons ferez feront",
      "fasse fasses fasse fassions fassiez fassent", "fisse fisses fît fissions fissiez fissent",
      "ferais ferais ferait ferions feriez feraient", "fais faisons faites", "faisant", "fait"}},
    {"voir",
     {"vois vois voit voyons voyez voient", "voyais voyais voyait voyions voyiez voyaient",
      "vis vis vit vîmes vîtes virent", "verrai verras verra verrons verrez verront",
      "voie voies voie voyions voyiez voient", "visse visses vît vissions vissiez vissent",
      "verrais verrais verrait verrions verriez verraient", "vois voyons voyez", "voyant", "vu"}},
    {"connaître",
     {"connais connais connaît connaissons connaissez connaissent",
      "connaissais connaissais connaissait connaissions connaissiez connaissaient",
      "connus connus connut connûmes connûtes connurent",
      "connaîtrai connaîtras connaîtra connaîtrons connaîtrez connaîtront",
      "connaisse connaisses connaisse connaissions connaissiez connaissent",
      "connusse connusses connût connussions connussiez connussent",
      "connaîtrais connaîtrais connaîtrait connaîtrions connaîtriez connaîtraient",
      "connais connaissons connaissez", "connaissant", "connu"}},
};

// Tense and mood of each line, and the persons it holds.
struct Ligne {
  // Neither value is enough alone: Present serves five lines, told apart by their mood, and the
  // past participle is the PasseCompose of Participe.
  int temps, mode;
  // Person expected for the word of the same rank, 1 to 3 singular and 4 to 6 plural. A shorter
  // list is filled up with zeros, so the imperative holds 2, 4, 5, 0, 0, 0 and its second word,
  // "soyons" for être, is expected as person 4. A line whose persons are compared must not hold
  // more than six words, or the index would run past the array.
  std::array<int, 6> personnes;
};
// Entry n describes string n of every table, so a line added, removed or moved here must be
// changed likewise in each verb. The conditional is held as a mood with the present tense, not as
// a tense of the indicative.
constexpr std::array<Ligne, 10> Lignes{{
    {Requete::Present, Requete::Indicatif, {1, 2, 3, 4, 5, 6}},
    {Requete::Imparfait, Requete::Indicatif, {1, 2, 3, 4, 5, 6}},
    {Requete::PasseSimple, Requete::Indicatif, {1, 2, 3, 4, 5, 6}},
    {Requete::Futur, Requete::Indicatif, {1, 2, 3, 4, 5, 6}},
    {Requete::Present, Requete::Subjonctif, {1, 2, 3, 4, 5, 6}},
    {Requete::Imparfait, Requete::Subjonctif, {1, 2, 3, 4, 5, 6}},
    {Requete::Present, Requete::Conditionnel, {1, 2, 3, 4, 5, 6}},
    {Requete::Present, Requete::Imperatif, {2, 4, 5}},
    {Requete::Present, Requete::Participe, {1}},
    {Requete::PasseCompose, Requete::Participe, {1}},
}};

// Loads the lexicon once, then cuts each table line into words and searches each word on its own,
// without a pronoun. The lexicon must therefore offer the expected reading from the bare form.
TEST(LexiqueReference, FormesDesTablesTrouvees) {
  auto charge = Lexique::Charge();
  // The message is evaluated only when the assertion fails. Taking the error out of a variant that
  // holds a Lexique would throw. The assertion also ends the test here, before the lexicon is
  // taken out below.
  ASSERT_TRUE(std::holds_alternative<Lexique>(charge)) << std::get<ErreurLexique>(charge).quoi;
  // Refers to the object inside the variant, so charge must stay alive and unchanged while lex is
  // used.
  const Lexique& lex = std::get<Lexique>(charge);
  std::size_t formes = 0, trouvees = 0;
  for (const TableReference& t : Tables) {
    for (std::size_t l = 0; l < Lignes.size(); ++l) {
      // The stream needs its own std::string, as it does not read from a view. For an empty line,
      // such as the imperative of pouvoir, the first extraction fails and nothing is counted.
      std::istringstream mots{std::string(t.lignes[l])};
      std::string forme;
      // The rank k advances with each word read and so selects the person in the matching Ligne.
      for (std::size_t k = 0; mots >> forme; ++k) {
        const Ligne& ligne = Lignes[l];
        ++formes;
        // One form can have several readings, and one that fits is enough. In the présent of
        // finir, "finis" is searched twice: rank 0 needs a result with person 1, rank 1 a result
        // with person 2.
        const auto r = lex.Cherche(forme);
        const bool ok = std::any_of(r.begin(), r.end(), [&](const ResultatRecherche& x) {
          // All conditions must hold in the same result, so a right tense in one and a right
          // person in another do not add up. The person is ignored for moods numbered from
          // Infinitif on. The flags dictionnaire and conforme are not looked at, so a spelling
          // found only in the dictionary counts as well.
          return x.infinitif == t.verbe && x.requete.voix == Requete::Actif &&
                 x.requete.mode == ligne.mode && x.requete.temps == ligne.temps &&
                 (ligne.mode >= Requete::Infinitif || x.requete.personne == ligne.personnes[k]);
        });
        // The bool adds 1 when found and 0 otherwise.
        trouvees += ok;
        if (!ok) ADD_FAILURE() << t.verbe << " « " << forme << " » ligne " << l << " rang " << k;
      }
    }
  }
  std::cout << trouvees << " / " << formes << " formes des tables de référence trouvées\n";
  // Multiplying both sides keeps the 99 percent comparison in whole numbers, where a division
  // would round down. For 702 forms the right side is 69498, so at least 695 must be found.
  EXPECT_GE(trouvees * 100, formes * 99);
}

}  // namespace
}  // namespace morvello
