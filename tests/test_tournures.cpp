// SPDX-License-Identifier: MIT
// The negative, interrogative and feminine forms against the forms grammar
// books print, on the rules' own forms (ils prenent, je pouvoais, vainu).
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "engine/flechir.h"
#include "engine/tableau.h"
#include "forme_cas.h"
#include "text/francais.h"
#include "tournures/tournures.h"

namespace morvello {
namespace {

// One case: the request, the tournure as letters (n négation,
// i interrogation, f féminin, o the subject "on") and the expected form,
// written with a plain blank before "?" (the test puts the no-break space).
struct CasTournure {
  // The infinitive as handed to Tourner, with its "se " or "s'" when reflexive. It is a view on a
  // string literal, which lets the whole table be constexpr.
  std::string_view verbe;
  // Four plain ints in the order Requete takes them, so two swapped values in a row still compile
  // and simply ask for another form. Infinitive and participle rows carry a person too, and it can
  // matter: "aller" in the feminine gives "être allée" with je but "être allées" with nous.
  int personne, temps, mode, voix;
  // The order of the letters is free ("nf" and "fn" both occur), and a letter Lettres does not
  // know is ignored without an error, so a typing slip silently asks for another tournure.
  std::string_view tournure;
  // The whole phrase, subject included where the mood has one, because the test asks for the
  // pronoun in every row.
  std::string_view attendu;
};

// Fills Tournure by position, so the four searches must stay in the order of its fields: negation,
// interrogation, feminin, then the subject "on". "nif" gives {true, true, true, false}; an empty
// string gives four times false, the plain form. A repeated letter changes nothing.
Tournure Lettres(std::string_view l) {
  return {l.find('n') != l.npos, l.find('i') != l.npos, l.find('f') != l.npos,
          l.find('o') != l.npos};
}

// Lets the table be typed with an ordinary blank while the comparison still demands U+00A0. Only a
// final " ?" is rewritten: "aime-t-il ?" changes its last blank, "je n'aime pas" comes back as it
// was.
std::string Insecable(std::string_view attendu) {
  // A copy is needed since the view points at a constant literal, and the replacement may lengthen
  // the text.
  std::string s(attendu);
  // The ends_with test also guards the subtraction: past it the string has at least two
  // characters, so size() - 2 cannot wrap round. Two bytes are replaced, the blank and the
  // question mark, and the mark is put back with the new space.
  if (s.ends_with(" ?")) s.replace(s.size() - 2, 2, "\u00a0?");
  return s;
}

// Short names for the engine's own constants, to keep one case on one line of the table. Being
// constexpr they can feed the constexpr array, and the anonymous namespace keeps such common words
// out of other translation units.
constexpr int ind = indicatif, sub = subjonctif, cond = conditionnel, imp = imperatif,
              inf = infinitif, part = participe;
// The tenses likewise. The future has no alias, as "futur" is short enough to stand in the rows as
// it is.
constexpr int pres = present, pc = passe_compose, imparf = imparfait, ps = passe_simple,
              pqp = plus_que_parfait, fa = futur_anterieur, pa = passe_anterieur;

// clang-format off
constexpr CasTournure Reference[] = {
    // Négation: ne after the subject, pas after the conjugated verb or the auxiliary.
    {"aimer", je, pres, ind, actif, "n", "je n'aime pas"},
    {"aimer", tu, futur, ind, actif, "n", "tu n'aimeras pas"},
    {"aimer", il, imparf, ind, actif, "n", "il n'aimait pas"},
    {"aimer", ils, ps, ind, actif, "n", "ils n'aimèrent pas"},
    {"aimer", je, pc, ind, actif, "n", "je n'ai pas aimé"},
    {"aimer", nous, fa, ind, actif, "n", "nous n'aurons pas aimé"},
    {"aimer", vous, pqp, ind, actif, "n", "vous n'aviez pas aimé"},
    {"aimer", ils, pa, ind, actif, "n", "ils n'eurent pas aimé"},
    {"aimer", je, pres, sub, actif, "n", "je n'aime pas"},
    {"aimer", il, imparf, sub, actif, "n", "il n'aimât pas"},
    {"aimer", tu, pc, sub, actif, "n", "tu n'aies pas aimé"},
    {"aimer", nous, pres, cond, actif, "n", "nous n'aimerions pas"},
    {"aimer", nous, pc, cond, actif, "n", "nous n'aurions pas aimé"},
    {"aimer", je, pres, ind, passif, "n", "je ne suis pas aimé"},
    {"aimer", je, pc, ind, passif, "n", "je n'ai pas été aimé"},
    {"aimer", il, imparf, sub, passif, "n", "il ne fût pas aimé"},
    {"se lever", je, pres, ind, actif, "n", "je ne me lève pas"},
    {"se lever", je, pc, ind, actif, "n", "je ne me suis pas levé"},
    {"se lever", nous, pc, ind, actif, "n", "nous ne nous sommes pas levés"},
    {"s'amuser", il, pc, ind, actif, "n", "il ne s'est pas amusé"},
    {"s'amuser", vous, pres, ind, actif, "n", "vous ne vous amusez pas"},
    {"s'asseoir", je, pres, ind, actif, "n", "je ne m'assieds pas"},
    {"aller", je, pc, ind, actif, "n", "je ne suis pas allé"},
    {"aller", nous, pres, ind, actif, "n", "nous n'allons pas"},
    {"être", je, pres, ind, actif, "n", "je ne suis pas"},
    {"être", il, pc, ind, actif, "n", "il n'a pas été"},
    {"avoir", tu, pres, ind, actif, "n", "tu n'as pas"},
    {"avoir", ils, pc, ind, actif, "n", "ils n'ont pas eu"},
    {"pouvoir", je, imparf, ind, actif, "n", "je ne pouvoais pas"},
    {"prendre", ils, pres, ind, actif, "n", "ils ne prenent pas"},
    {"vaincre", il, pc, ind, actif, "n", "il n'a pas vainu"},
    // Infinitive, participle, imperative: the reflexive back before the verb.
    {"aimer", je, pres, inf, actif, "n", "ne pas aimer"},
    {"aimer", je, pc, inf, actif, "n", "ne pas avoir aimé"},
    {"se lever", je, pres, inf, actif, "n", "ne pas se lever"},
    {"s'amuser", je, pc, inf, actif, "n", "ne pas s'être amusé"},
    {"aimer", je, pres, inf, passif, "n", "ne pas être aimé"},
    {"aimer", je, pres, part, actif, "n", "n'aimant pas"},
    {"aimer", je, pc, part, actif, "n", "n'ayant pas aimé"},
    {"se lever", je, pres, part, actif, "n", "ne se levant pas"},
    {"s'amuser", je, pc, part, actif, "n", "ne s'étant pas amusé"},
    {"aimer", tu, pres, imp, actif, "n", "n'aime pas"},
    {"aimer", vous, pc, imp, actif, "n", "n'ayez pas aimé"},
    {"finir", nous, pres, imp, actif, "n", "ne finissons pas"},
    {"se lever", tu, pres, imp, actif, "n", "ne te lève pas"},
    {"se lever", nous, pres, imp, actif, "n", "ne nous levons pas"},
    {"s'asseoir", vous, pres, imp, actif, "n", "ne vous asseyez pas"},
    {"s'amuser", tu, pres, imp, actif, "n", "ne t'amuse pas"},
    {"aimer", tu, pres, imp, passif, "n", "ne sois pas aimé"},
    // Elision before a mute h, none before an aspirated one.
    {"habiter", je, pres, ind, actif, "n", "je n'habite pas"},
    {"habiter", je, pres, ind, actif, "f", "j'habite"},
    {"habiter", il, pc, ind, actif, "n", "il n'a pas habité"},
    {"habiter", je, pres, part, actif, "n", "n'habitant pas"},
    {"hésiter", tu, imparf, ind, actif, "n", "tu n'hésitais pas"},
    {"s'habiller", je, pres, ind, actif, "n", "je ne m'habille pas"},
    {"s'habiller", il, pres, ind, actif, "i", "s'habille-t-il ?"},
    {"s'habiller", tu, pres, imp, actif, "n", "ne t'habille pas"},
    {"hurler", je, pres, ind, actif, "n", "je ne hurle pas"},
    {"hacher", il, pres, ind, actif, "n", "il ne hache pas"},
    {"hacher", je, pres, inf, actif, "n", "ne pas hacher"},
    {"hacher", je, pres, part, actif, "n", "ne hachant pas"},
    {"se hâter", je, pres, ind, actif, "n", "je ne me hâte pas"},
    {"se hâter", tu, pres, imp, actif, "n", "ne te hâte pas"},
    {"harceler", je, imparf, ind, actif, "n", "je ne harcelais pas"},
    {"hausser", ils, pres, ind, actif, "n", "ils ne haussent pas"},
    {"heurter", je, pres, ind, actif, "f", "je heurte"},
    // Interrogation: inversion, -t- after a vowel, first persons.
    {"aimer", tu, pres, ind, actif, "i", "aimes-tu ?"},
    {"aimer", il, pres, ind, actif, "i", "aime-t-il ?"},
    {"aimer", il, pres, ind, actif, "if", "aime-t-elle ?"},
    {"aimer", il, pres, ind, actif, "io", "aime-t-on ?"},
    {"aimer", il, pc, ind, actif, "i", "a-t-il aimé ?"},
    {"aimer", il, futur, ind, actif, "i", "aimera-t-il ?"},
    {"aimer", il, ps, ind, actif, "i", "aima-t-il ?"},
    {"aimer", il, imparf, ind, actif, "i", "aimait-il ?"},
    {"aimer", ils, pres, ind, actif, "i", "aiment-ils ?"},
    {"aimer", nous, pres, cond, actif, "i", "aimerions-nous ?"},
    {"aimer", vous, pc, cond, actif, "i", "auriez-vous aimé ?"},
    {"aimer", je, pres, ind, actif, "i", "aimé-je ?"},
    {"aimer", je, futur, ind, actif, "i", "aimerai-je ?"},
    {"aimer", je, imparf, ind, actif, "i", "aimais-je ?"},
    {"aimer", je, pc, ind, actif, "i", "ai-je aimé ?"},
    {"aimer", je, pres, cond, actif, "i", "aimerais-je ?"},
    {"aimer", je, pres, ind, passif, "i", "suis-je aimé ?"},
    {"aimer", il, pc, ind, passif, "i", "a-t-il été aimé ?"},
    {"avoir", je, pres, ind, actif, "i", "ai-je ?"},
    {"être", je, pres, ind, actif, "i", "suis-je ?"},
    {"pouvoir", je, pres, ind, actif, "i", "puis-je ?"},
    {"devoir", je, pres, ind, actif, "i", "dois-je ?"},
    {"savoir", je, pres, ind, actif, "i", "sais-je ?"},
    {"aller", je, pres, ind, actif, "i", "vais-je ?"},
    {"faire", je, pres, ind, actif, "i", "fais-je ?"},
    {"dire", je, pres, ind, actif, "i", "dis-je ?"},
    {"voir", je, pres, ind, actif, "i", "vois-je ?"},
    {"prendre", je, pres, ind, actif, "i", "est-ce que je prends ?"},
    {"finir", je, pres, ind, actif, "i", "est-ce que je finis ?"},
    {"se lever", je, pres, ind, actif, "i", "est-ce que je me lève ?"},
    {"prendre", je, pres, ind, actif, "ni", "est-ce que je ne prends pas ?"},
    // A stem that changes before the mute e takes "est-ce que" too, as
    // "gèle" does; a stem that stays as the infinitive's inverts.
    {"payer", je, pres, ind, actif, "i", "est-ce que je paie ?"},
    {"envoyer", je, pres, ind, actif, "i", "est-ce que j'envoie ?"},
    {"essuyer", je, pres, ind, actif, "i", "est-ce que j'essuie ?"},
    {"appeler", je, pres, ind, actif, "i", "est-ce que j'appelle ?"},
    {"jeter", je, pres, ind, actif, "ni", "est-ce que je ne jette pas ?"},
    {"manger", je, pres, ind, actif, "i", "mangé-je ?"},
    {"créer", je, pres, ind, actif, "i", "créé-je ?"},
    {"aller", il, pres, ind, actif, "i", "va-t-il ?"},
    {"avoir", il, pres, ind, actif, "i", "a-t-il ?"},
    {"être", il, pres, ind, actif, "i", "est-il ?"},
    {"prendre", il, pres, ind, actif, "i", "prend-il ?"},
    {"finir", il, pres, ind, actif, "i", "finit-il ?"},
    {"vaincre", il, pres, ind, actif, "i", "vainc-il ?"},
    {"prendre", ils, pres, ind, actif, "i", "prenent-ils ?"},
    {"se lever", il, pres, ind, actif, "i", "se lève-t-il ?"},
    {"se lever", il, pc, ind, actif, "i", "s'est-il levé ?"},
    {"se lever", nous, pres, ind, actif, "i", "nous levons-nous ?"},
    {"se lever", vous, pc, ind, actif, "i", "vous êtes-vous levés ?"},
    {"s'amuser", ils, imparf, ind, actif, "i", "s'amusaient-ils ?"},
    {"aller", il, pc, ind, actif, "i", "est-il allé ?"},
    {"venir", tu, pqp, ind, actif, "i", "étais-tu venu ?"},
    // Interro-négation.
    {"aimer", il, pres, ind, actif, "ni", "n'aime-t-il pas ?"},
    {"aimer", tu, pc, ind, actif, "ni", "n'as-tu pas aimé ?"},
    {"aimer", je, pc, ind, actif, "ni", "n'ai-je pas aimé ?"},
    {"se lever", il, pc, ind, actif, "ni", "ne s'est-il pas levé ?"},
    {"se lever", tu, pres, ind, actif, "ni", "ne te lèves-tu pas ?"},
    {"aller", nous, futur, ind, actif, "ni", "n'irons-nous pas ?"},
    {"pouvoir", je, pres, ind, actif, "ni", "ne puis-je pas ?"},
    {"hurler", il, pres, ind, actif, "ni", "ne hurle-t-il pas ?"},
    {"habiter", ils, pres, ind, actif, "ni", "n'habitent-ils pas ?"},
    {"aimer", il, pres, ind, passif, "ni", "n'est-il pas aimé ?"},
    {"aimer", il, pres, cond, actif, "ni", "n'aimerait-il pas ?"},
    // Féminin: elle, elles; agreement after être, in reflexives and the passive.
    {"aimer", il, pres, ind, actif, "f", "elle aime"},
    {"aimer", ils, pc, ind, actif, "f", "elles ont aimé"},
    {"aller", il, pc, ind, actif, "f", "elle est allée"},
    {"aller", nous, pc, ind, actif, "f", "nous sommes allées"},
    {"aller", vous, pc, ind, actif, "f", "vous êtes allées"},
    {"aller", je, pqp, ind, actif, "f", "j'étais allée"},
    {"aller", tu, pc, sub, actif, "f", "tu sois allée"},
    {"aller", ils, pc, cond, actif, "f", "elles seraient allées"},
    {"venir", il, pc, ind, actif, "f", "elle est venue"},
    {"mourir", il, pc, ind, actif, "f", "elle est morte"},
    {"mourir", ils, pc, ind, actif, "f", "elles sont mortes"},
    {"naître", je, pc, ind, actif, "f", "je suis née"},
    {"se lever", ils, pc, ind, actif, "f", "elles se sont levées"},
    // "Été" never agrees, in être's own passive either.
    {"être", il, pc, ind, passif, "f", "elle a été été"},
    {"être", je, pres, ind, passif, "fn", "je ne suis pas été"},
    {"se lever", je, pc, ind, actif, "f", "je me suis levée"},
    {"s'asseoir", il, pc, ind, actif, "f", "elle s'est assise"},
    {"s'asseoir", ils, pc, ind, actif, "f", "elles se sont assises"},
    {"s'amuser", nous, fa, ind, actif, "f", "nous nous serons amusées"},
    {"aimer", il, pres, ind, passif, "f", "elle est aimée"},
    {"aimer", ils, pc, ind, passif, "f", "elles ont été aimées"},
    {"prendre", il, pres, ind, passif, "f", "elle est prise"},
    {"faire", ils, pres, ind, passif, "f", "elles sont faites"},
    {"ouvrir", il, pc, ind, passif, "f", "elle a été ouverte"},
    {"peindre", ils, pres, ind, passif, "f", "elles sont peintes"},
    {"finir", il, imparf, ind, passif, "f", "elle était finie"},
    {"vaincre", il, pres, ind, passif, "f", "elle est vainue"},
    {"vaincre", ils, pres, ind, passif, "f", "elles sont vainues"},
    {"devoir", il, pres, ind, passif, "f", "elle est due"},
    {"mouvoir", il, pres, ind, passif, "f", "elle est mue"},
    // The rules' participles keep their stem: dissolu, inclu.
    {"dissoudre", il, pres, ind, passif, "f", "elle est dissolue"},
    {"inclure", ils, pres, ind, passif, "f", "elles sont inclues"},
    {"conclure", il, pres, ind, passif, "f", "elle est conclue"},
    {"dire", ils, pres, ind, passif, "f", "elles sont dites"},
    {"aimer", je, pres, inf, passif, "f", "être aimée"},
    {"aller", je, pc, inf, actif, "f", "être allée"},
    {"aller", nous, pc, inf, actif, "f", "être allées"},
    {"aller", je, pc, part, actif, "f", "étant allée"},
    {"s'amuser", je, pc, part, actif, "f", "s'étant amusée"},
    {"aller", tu, pc, imp, actif, "f", "sois allée"},
    {"aller", vous, pc, imp, actif, "f", "soyez allées"},
    {"aimer", je, pc, part, actif, "f", "ayant aimé"},
    // Combinations of the three.
    {"aller", il, pc, ind, actif, "nf", "elle n'est pas allée"},
    {"aller", ils, pc, ind, actif, "if", "sont-elles allées ?"},
    {"aller", il, pc, ind, actif, "nif", "n'est-elle pas allée ?"},
    {"se lever", ils, pc, ind, actif, "nif", "ne se sont-elles pas levées ?"},
    {"se lever", il, pres, ind, actif, "nif", "ne se lève-t-elle pas ?"},
    {"se lever", vous, pc, ind, actif, "nf", "vous ne vous êtes pas levées"},
    {"aimer", ils, pc, ind, passif, "nif", "n'ont-elles pas été aimées ?"},
    {"aimer", je, pres, ind, passif, "nf", "je ne suis pas aimée"},
    {"s'amuser", je, pc, inf, actif, "nf", "ne pas s'être amusée"},
    {"se lever", tu, pc, imp, actif, "nf", "ne te sois pas levée"},
    {"aller", je, pc, part, actif, "nf", "n'étant pas allée"},
    {"aller", il, pc, ind, actif, "on", "on n'est pas allé"},
    {"aller", il, pc, ind, actif, "o", "on est allé"},
    {"aimer", il, pres, ind, actif, "nio", "n'aime-t-on pas ?"},
    {"mourir", nous, pc, ind, actif, "nf", "nous ne sommes pas mortes"},
};
// clang-format on

TEST(Tournures, FormesDeReference) {
  // The check in the loop is an EXPECT, so a wrong form is reported and the remaining rows still
  // run; one change to a rule shows all the rows it touches in a single run.
  for (const CasTournure& c : Reference) {
    // Names the row in a failure message, with person, tense, mood and voice as the numbers of the
    // engine's constants. The trace ends with the iteration, so it cannot be attached to a later
    // row.
    SCOPED_TRACE(testing::Message() << c.verbe << " " << c.personne << "/" << c.temps << "/"
                                    << c.mode << "/" << c.voix << " " << c.tournure);
    // The last value asks for the subject pronoun. Infinitives, participles and imperatives show
    // none all the same: "aimer" with je in the infinitive is expected as "ne pas aimer".
    const Requete q{c.personne, c.temps, c.mode, c.voix, true};
    // Both sides are complete strings, so elision, word order, agreement and the no-break space
    // are checked together. "se lever", ils, passé composé, "nif" must give "ne se sont-elles pas
    // levées ?", with the last blank turned into U+00A0.
    EXPECT_EQ(Tourner(c.verbe, q, Lettres(c.tournure)), Insecable(c.attendu));
  }
}

// The model verb of every class in the negative, the question and the
// feminine: the tournure is built on what the engine answers for it.
TEST(Tournures, ModelesDesClasses) {
  // No expected forms are listed here: the engine's own answer serves as the reference, so the
  // test checks what is put around a form, not the form itself. The spelling of the results is
  // left to the reference table.
  for (const char* v :
       {"aimer",      "lever",      "céder",     "appeler",    "nettoyer",   "finir",
        "faillir",    "circoncire", "mourir",    "offrir",     "ouïr",       "sourire",
        "prévoir",    "surseoir",   "taire",     "connaître",  "repaître",   "paraître",
        "abattre",    "boire",      "bouillir",  "recevoir",   "échoir",     "éclore",
        "conclure",   "croire",     "accroître", "accueillir", "maudire",    "endormir",
        "satisfaire", "inscrire",   "fuir",      "élire",      "émouvoir",   "couvrir",
        "permettre",  "plaire",     "pourvoir",  "apprendre",  "acquérir",   "assaillir",
        "desservir",  "résoudre",   "suivre",    "distraire",  "convaincre", "obtenir",
        "conduire",   "prévaloir",  "survivre",  "peindre",    "coudre",     "vouloir",
        "gésir"}) {
    SCOPED_TRACE(v);
    // Built once for a verb and used for all its persons, both for the bare forms and for the
    // tournures.
    const VerbeClasse verbe(v);
    // An ASSERT, since nothing below means much for a verb without a class. It leaves the whole
    // test, so the verbs after an unknown one are not tried in that run.
    ASSERT_TRUE(verbe.Connu());
    // Counts through the persons, which relies on the constants from je to ils being consecutive
    // integers.
    for (int p = je; p <= ils; ++p) {
      // Two requests that differ only in the pronoun: q yields the full phrase, the next one the
      // bare verb form, which can then be looked for inside that phrase.
      const Requete q{p, present, indicatif, actif, true};
      const std::string forme = verbe.Flechir(Requete{p, present, indicatif, actif, false});
      // Issue::Forme means that the engine really has a form. Any other issue has no verb to put
      // "ne" and "pas" around.
      if (verbe.Fleche(q).issue != Issue::Forme) {
        // A form the verb lacks (nous échoyons) stays as the engine answers it.
        EXPECT_EQ(Tourne(verbe, q, {.negation = true}).texte, verbe.Flechir(q));
        // Skips the checks below, which would look for "pas" and a question mark that such an
        // answer does not carry.
        continue;
      }
      const std::string neg = Tourne(verbe, q, {.negation = true}).texte;
      // Either "ne" or "n'" is accepted, so the test needs no list of vowels and mute h. For
      // "aimer" with je, forme is "aime" and the phrase must end in " n'aime pas". The blank in
      // front of the particle also requires something before it, here the subject.
      EXPECT_TRUE(neg.ends_with(" ne " + forme + " pas") || neg.ends_with(" n'" + forme + " pas"))
          << neg;
      // Only the ending is checked, because the start depends on verb and person: some first
      // persons invert ("aimé-je"), others take "est-ce que" ("est-ce que je finis").
      const std::string question = Tourne(verbe, q, {.interrogation = true}).texte;
      EXPECT_TRUE(question.ends_with("\u00a0?")) << question;
    }
  }
}

// What the engine answers with a marker or nothing keeps that answer; a
// question in a mood without one is a missing cell.
TEST(Tournures, MarqueursEtCellulesAbsentes) {
  // All three flags at once, to show that a marker comes through even the heaviest request
  // unchanged: "xyz" still answers a lone "?", with no "ne" or "pas" and no second mark.
  const Tournure toutes{.negation = true, .interrogation = true, .feminin = true};
  // Negation alone leaves the question out, so an Absente in these rows comes from the engine's
  // lack of a form and not from a mood that cannot be asked.
  const Tournure negation{.negation = true};
  struct {
    std::string_view verbe;
    Requete q;
    Tournure t;
    // The issue is checked apart from the text since the text cannot tell the cases apart: Absente
    // goes with "" in some rows but with "je " for "gésir" in the passé simple.
    Issue issue;
    // Compared as written, without Insecable. The "?" in "je ?" is the engine's marker for a
    // missing rule, not the end of a question, and it follows an ordinary blank.
    std::string_view texte;
  } const cas[] = {
      {"xyz", {je, present, indicatif, actif, true}, toutes, Issue::SansRegle, "?"},
      {"aimer", {je, present, gerondif, actif, true}, negation, Issue::SansRegle, "je ?"},
      {"aimer", {je, present, imperatif, actif, true}, negation, Issue::SansForme, "erreur"},
      {"aimer", {il, futur, subjonctif, actif, true}, negation, Issue::SansForme, "il erreur"},
      {"aller", {je, present, indicatif, passif, true}, toutes, Issue::SansRegle, "je ?"},
      {"gésir", {je, passe_simple, indicatif, actif, true}, negation, Issue::Absente, "je "},
      {"aimer", {je, present, subjonctif, actif, true}, toutes, Issue::Absente, ""},
      {"aimer", {tu, present, imperatif, actif, true}, toutes, Issue::Absente, ""},
      {"aimer", {je, present, infinitif, actif, true}, toutes, Issue::Absente, ""},
      {"aimer", {je, present, participe, actif, true}, toutes, Issue::Absente, ""},
      {"aimer", {0, present, indicatif, actif, true}, negation, Issue::Absente, ""},
      {"aimer", {je, present, imperatif, passif, true}, negation, Issue::Forme, "erreur aimé"},
  };
  // The table mixes two sources of Absente. "aimer" in the present subjunctive has a form, but not
  // as a question, so with all flags its cell is empty; the same verb with person 0 is absent with
  // the negation alone.
  for (const auto& c : cas) {
    SCOPED_TRACE(c.verbe);
    // Tourne is used here rather than Tourner because it returns the issue along with the text.
    const Resultat r = Tourne(VerbeClasse(c.verbe), c.q, c.t);
    EXPECT_EQ(r.issue, c.issue);
    EXPECT_EQ(r.texte, c.texte);
  }
}

// Without a tournure every answer is Flechir's, byte for byte, odd ones and
// markers included.
TEST(Tournures, SansTournureLaReponseDuMoteur) {
  // The list covers different paths: a plain verb, two reflexives, a mute h, a capital letter, an
  // unknown verb and one that lacks forms.
  for (const char* v : {"aimer", "se laver", "s'asseoir", "habiter", "Aller", "xyz", "gésir"}) {
    const VerbeClasse verbe(v);
    // The loops run over plain numbers rather than named constants, so odd combinations are
    // compared too, person 0 included. That makes 3 × 8 × 9 × 7 × 2 = 3024 requests for one verb.
    for (int voix = 0; voix <= 2; ++voix) {
      for (int mode = 0; mode <= 7; ++mode) {
        for (int temps = 0; temps <= 8; ++temps) {
          for (int p = 0; p <= 6; ++p) {
            for (bool pronom : {false, true}) {
              const Requete q{p, temps, mode, voix, pronom};
              // An ASSERT, so a general breakage stops at its first mismatch instead of printing
              // thousands. The right side is the free Flechir, which takes the verb as a string,
              // so the class object and the free function are also held to the same answers.
              ASSERT_EQ(Tourne(verbe, q, {}).texte, Flechir(v, q)) << v;
            }
          }
        }
      }
    }
  }
}

// Dropping the subject must not drop what depends on it: the participle still agrees with a
// feminine third person in "n'est pas allée", though no "elle" is shown. In the question the
// pronoun is part of the inversion and stays.
TEST(Tournures, SansPronomSujet) {
  const Requete q{il, passe_compose, indicatif, actif, false};
  EXPECT_EQ(Tourner("aller", q, {.negation = true, .feminin = true}), "n'est pas allée");
  // A question is made by its pronoun, which it keeps.
  EXPECT_EQ(Tourner("aller", q, {.interrogation = true}), "est-il allé\u00a0?");
}

// The participle and the infinitive of a reflexive verb keep their "se"
// with every person, none included: the request's cell and its form agree.
TEST(Tournures, ReflechiDesModesImpersonnels) {
  // These moods have no subject for the reflexive to follow, so with tu the expected text is still
  // "se levant", not "te levant". The expected form therefore stands once for a cell and serves
  // all the persons tried on it.
  struct {
    int temps, mode;
    // The tournure uses the same letters as the reference table. The row with "f" expects a plain
    // "se levant", as the present participle does not agree.
    std::string_view tournure, attendu;
  } const cas[] = {
      {present, participe, "n", "ne se levant pas"},
      {passe_compose, participe, "n", "ne s'étant pas levé"},
      {present, participe, "f", "se levant"},
      {present, infinitif, "n", "ne pas se lever"},
      {passe_compose, infinitif, "n", "ne pas s'être levé"},
  };
  // Five rows with four persons and two pronoun settings make 40 requests. The persons tried are
  // singular or none, which keeps "levé" without a plural s.
  for (const auto& c : cas) {
    // (The engine agrees the compound participle with a plural person.)
    for (int p : {0, je, tu, il}) {
      SCOPED_TRACE(testing::Message() << c.attendu << " " << p);
      // Asking for the pronoun or not must give the same text here, since these moods have no
      // subject to show.
      for (bool pronom : {false, true}) {
        const Requete q{p, c.temps, c.mode, actif, pronom};
        EXPECT_EQ(Tourner("se lever", q, Lettres(c.tournure)), c.attendu);
      }
    }
  }
}

// Tests the agreement rule alone, on participles given as text, so it can include spellings the
// engine does not produce: "dissous" gives "dissoute" here, while the engine's own "dissolu" gives
// "dissolue" in the reference table.
TEST(Tournures, ParticipesFeminins) {
  struct {
    // The input is the masculine singular. The rows cover a plain added e ("fini", "finie"), a
    // circumflex that falls ("dû", "due") and an ending that changes ("absous", "absoute").
    // "inclus" and "exclu" stand side by side because the result follows the spelling received:
    // "incluse" but "exclue".
    std::string_view masculin, singulier, pluriel;
  } const cas[] = {
      {"aimé", "aimée", "aimées"},
      {"fini", "finie", "finies"},
      {"venu", "venue", "venues"},
      {"assis", "assise", "assises"},
      {"mort", "morte", "mortes"},
      {"fait", "faite", "faites"},
      {"dû", "due", "dues"},
      {"mû", "mue", "mues"},
      {"crû", "crue", "crues"},
      {"absous", "absoute", "absoutes"},
      {"dissous", "dissoute", "dissoutes"},
      {"inclus", "incluse", "incluses"},
      {"exclu", "exclue", "exclues"},
      {"vainu", "vainue", "vainues"},
      {"peint", "peinte", "peintes"},
  };
  for (const auto& c : cas) {
    // The second argument asks for the plural; false gives the feminine singular.
    EXPECT_EQ(ParticipeFeminin(c.masculin, false), c.singulier);
    // The plural starts again from the masculine, not from the feminine just checked: "mû" with
    // true gives "mues".
    EXPECT_EQ(ParticipeFeminin(c.masculin, true), c.pluriel);
  }
}

// The question mark follows a no-break space (U+00A0), as French typography
// writes it.
TEST(Tournures, EspaceInsecable) {
  EXPECT_EQ(Tourner("aimer", {tu}, {.interrogation = true}), "aimes-tu\xC2\xA0?");
}

// A table in a tournure: every cell is the single form's, and the moods
// without a question are missing cells.
TEST(Tournures, Tableau) {
  // A reflexive verb with all three flags moves the most words: "ne", the pronoun "se", the
  // inverted subject, "pas" and the agreement of the participle.
  const VerbeClasse verbe("se lever");
  const Tournure t{.negation = true, .interrogation = true, .feminin = true};
  const Tableau tableau = ConjugueTourne(verbe, true, t);
  // Counts the existing cells, so that a table with no cells, or with only missing ones, cannot
  // pass just because the loops found nothing to contradict.
  int formes = 0;
  for (const VoixTableau& voix : tableau.voix) {
    for (const ModeTableau& mode : voix.modes) {
      for (const TempsTableau& temps : mode.temps) {
        for (const CaseTableau& c : temps.cases) {
          // The request is rebuilt from the labels stored in the table, not from loop positions,
          // so a cell filed under the wrong tense or person fails the comparison.
          const Resultat r =
              Tourne(verbe, {c.personne, temps.temps, mode.mode, voix.voix, true}, t);
          EXPECT_EQ(c.forme, r.texte);
          // A cell counts as existing for any issue but Absente. A marker such as "?" or "erreur"
          // is therefore an existing cell, while a mood without a question is not.
          EXPECT_EQ(c.existe, r.issue != Issue::Absente);
          // Questions exist in the indicative and the conditional alone, so with the interrogation
          // set all other moods must be empty of forms.
          if (mode.mode != indicatif && mode.mode != conditionnel) {
            EXPECT_FALSE(c.existe);
          }
          formes += c.existe ? 1 : 0;
        }
      }
    }
  }
  EXPECT_GT(formes, 0);
  // Fixes the order of the table as well as one form: first voice, first mood, second tense and
  // third person must be the active, the indicative, the passé composé and "il", turned to "elle"
  // by the feminine. Reordering the table breaks this line even if all its cells are right.
  EXPECT_EQ(tableau.voix[0].modes[0].temps[1].cases[2].forme, "ne s'est-elle pas levée\u00a0?");
}

TEST(Tournures, TableHAspire) {
  // Checks the list itself: an entry with a capital, a leading blank or a "se " in front would
  // fail here, and the trailing v names it.
  for (std::string_view v : VerbesHAspire()) EXPECT_TRUE(v.starts_with('h')) << v;
  EXPECT_TRUE(HAspire("hurler"));
  // The verb is looked up without its reflexive pronoun: "hâter" here, although the reference
  // table conjugates it as "se hâter".
  EXPECT_TRUE(HAspire("hâter"));
  // False means the h is mute and the word before it elides, as in "je n'habite pas"; true keeps
  // "ne" whole, as in "je ne hurle pas".
  EXPECT_FALSE(HAspire("habiter"));
  EXPECT_FALSE(HAspire("hésiter"));
}

// Both functions turn flags into text that is compared whole, so wording, commas and the order of
// the parts are fixed by these lines.
TEST(Tournures, Noms) {
  EXPECT_EQ(NomTournure({}), "affirmative");
  EXPECT_EQ(NomTournure({.negation = true}), "négative");
  EXPECT_EQ(NomTournure({.interrogation = true}), "interrogative");
  // Negation and interrogation merge into one word instead of being listed one after the other,
  // and the feminine follows after a comma.
  EXPECT_EQ(NomTournure({.negation = true, .interrogation = true, .feminin = true}),
            "interro-négative, féminin");
  // The JSON is compared as a string, so the order of the keys and the absence of blanks count. A
  // flag that is not set is written as false, not left out.
  EXPECT_EQ(TournureJson({.interrogation = true, .feminin = true}),
            R"({"negation":false,"interrogation":true,"feminin":true})");
}

}  // namespace
}  // namespace morvello
