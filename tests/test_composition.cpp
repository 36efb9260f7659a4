// SPDX-License-Identifier: MIT
#include <array>
#include <climits>
#include <memory>

#include "engine/flechir.h"
#include "forme_cas.h"
#include "operations.h"

namespace morvello {
namespace {

// TVerbe objects are built directly here, without classifying the verb first, so these
// expectations pin the base class's own rules. Verbs that Flechir handles by another class still
// get first-group endings.
TEST(PremierGroupe, OperationsDeBase) {
  TVerbe aimer("aimer");
  EXPECT_EQ(Present(aimer, 1), "aime");
  EXPECT_EQ(Present(aimer, 6), "aiment");
  EXPECT_EQ(Present(aimer, 0), "aim");  // the stem with the empty ending
  EXPECT_EQ(Futur(aimer, 1), "aimerai");
  EXPECT_EQ(RadicalSubjImparfait(aimer), "aimâ");
  EXPECT_EQ(ParticipePresent(aimer), "aimant");
  // Only persons 2, 4 and 5 have an imperative. The others get the marker "erreur" rather than an
  // empty string, and so do 0 and 7, which lie outside the six persons.
  for (int p : {0, 1, 3, 6, 7}) EXPECT_EQ(Imperatif(aimer, p), "erreur") << p;

  // The stem "mang" takes an extra e before o, a and â to keep the soft g: mang + ons gives
  // "mangeons". Before i and è nothing is added, hence "mangions" and "mangèrent".
  TVerbe manger("manger");
  EXPECT_EQ(Present(manger, 4), "mangeons");
  EXPECT_EQ(Imparfait(manger, 1), "mangeais");
  EXPECT_EQ(Imparfait(manger, 4), "mangions");
  EXPECT_EQ(PasseSimple(manger, 4), "mangeâmes");
  EXPECT_EQ(PasseSimple(manger, 6), "mangèrent");
  EXPECT_EQ(ParticipePresent(manger), "mangant");
  EXPECT_EQ(RadicalSubjImparfait(manger), "mangeâ");

  // The same softening for c: it becomes ç before o and a ("commençons", "commençai") and stays c
  // before i ("commenciez").
  TVerbe commencer("commencer");
  EXPECT_EQ(Present(commencer, 4), "commençons");
  EXPECT_EQ(Imparfait(commencer, 5), "commenciez");
  EXPECT_EQ(PasseSimple(commencer, 1), "commençai");
  EXPECT_EQ(ParticipePresent(commencer), "commencant");

  // An infinitive in -ir shows how the parts are cut: the future adds its ending to the whole
  // infinitive (cueillir + ai), while the imperative drops the last two letters first (cueill +
  // es).
  TVerbe cueillir("cueillir");
  EXPECT_EQ(Futur(cueillir, 1), "cueillirai");
  EXPECT_EQ(Imperatif(cueillir, 2), "cueilles");
  EXPECT_EQ(ParticipePasse(cueillir), "cueillé");

  // At this level "se " is ordinary text at the head of the infinitive, so it survives in the stem
  // and in the future stem. Choosing me, te or se by person happens only when the pronouns are
  // composed, as the Pronominaux test shows.
  TVerbe laver("se laver");
  EXPECT_EQ(Present(laver, 1), "se lave");
  EXPECT_EQ(RadicalFutur(laver), "se laver");
}

TEST(PremierGroupe, CasLimitesDesTables) {
  TVerbe aimer("aimer");
  // INT_MIN and INT_MAX are here because turning a person into a table index by p - 1 would
  // overflow on INT_MIN; the range has to be checked before any arithmetic.
  for (int p : {0, -1, 7, INT_MIN, INT_MAX}) {
    EXPECT_EQ(TVerbe::TermFutur(p), "") << p;
    // An empty ending leaves the future stem bare, so the result is the infinitive itself and not
    // an empty string.
    EXPECT_EQ(Futur(aimer, p), "aimer") << p;
  }
  // A stem cut to nothing has no form before o, a, u, â, û.
  TVerbe er("er");
  // "er" without its last two letters is an empty stem, so there is no last letter to soften
  // before "ons". The whole result is then empty, not the lone ending.
  EXPECT_EQ(Joindre(er, "", "ons"), "");
  EXPECT_EQ(Present(er, 4), "");
  // The ending "ez" starts with e, which asks nothing of the stem, so it comes out by itself.
  EXPECT_EQ(Present(er, 5), "ez");
}

TEST(Auxiliaires, TablesDeConjugaison) {
  using F = std::array<std::string_view, 6>;
  // One row is one tense of one verb. Slot 0 of formes is person 1 and slot 5 is person 6, so the
  // imperative rows carry "erreur" in slots 0, 2 and 5. The views point at string literals, which
  // outlive the test.
  struct Ligne {
    std::string_view verbe;
    int temps, mode;
    F formes;
  };
  const Ligne lignes[] = {
      {"être", present, indicatif, {"suis", "es", "est", "sommes", "êtes", "sont"}},
      {"être", futur, indicatif, {"serai", "seras", "sera", "serons", "serez", "seront"}},
      {"être", imparfait, indicatif, {"étais", "étais", "était", "étions", "étiez", "étaient"}},
      {"être", passe_simple, indicatif, {"fus", "fus", "fut", "fûmes", "fûtes", "furent"}},
      {"être", present, subjonctif, {"sois", "sois", "soit", "soyons", "soyez", "soient"}},
      {"être", imparfait, subjonctif, {"fusse", "fusses", "fût", "fussions", "fussiez", "fussent"}},
      {"être",
       present,
       conditionnel,
       {"serais", "serais", "serait", "serions", "seriez", "seraient"}},
      {"être", present, imperatif, {"erreur", "sois", "erreur", "soyons", "soyez", "erreur"}},
      {"avoir", present, indicatif, {"ai", "as", "a", "avons", "avez", "ont"}},
      {"avoir", futur, indicatif, {"aurai", "auras", "aura", "aurons", "aurez", "auront"}},
      {"avoir", imparfait, indicatif, {"avais", "avais", "avait", "avions", "aviez", "avaient"}},
      {"avoir", passe_simple, indicatif, {"eus", "eus", "eut", "eûmes", "eûtes", "eurent"}},
      {"avoir", present, subjonctif, {"aie", "aies", "ait", "ayons", "ayez", "aient"}},
      {"avoir",
       imparfait,
       subjonctif,
       {"eusse", "eusses", "eût", "eussions", "eussiez", "eussent"}},
      {"avoir", present, imperatif, {"erreur", "aie", "erreur", "ayons", "ayez", "erreur"}},
      {"aller", present, indicatif, {"vais", "vas", "va", "allons", "allez", "vont"}},
      {"aller", futur, indicatif, {"irai", "iras", "ira", "irons", "irez", "iront"}},
      {"aller",
       passe_simple,
       indicatif,
       {"allai", "allas", "alla", "allâmes", "allâtes", "allèrent"}},
      {"aller", present, subjonctif, {"aille", "ailles", "aille", "allions", "alliez", "aillent"}},
      {"aller",
       imparfait,
       subjonctif,
       {"allasse", "allasses", "allât", "allassions", "allassiez", "allassent"}},
      {"aller", present, conditionnel, {"irais", "irais", "irait", "irions", "iriez", "iraient"}},
      {"aller", present, imperatif, {"erreur", "va", "erreur", "allons", "allez", "erreur"}},
  };
  for (const Ligne& l : lignes) VerifieTemps(l.verbe, l.temps, l.mode, actif, l.formes);
  // A participle does not vary with the person here, so these rows use person 0 and no pronoun.
  // The compound ones also fix the auxiliary: être and avoir both take avoir ("ayant été", "ayant
  // eu"), aller takes être ("étant allé").
  const Cas participes[] = {
      {"être", 0, present, participe, actif, false, "étant"},
      {"être", 0, passe_compose, participe, actif, false, "ayant été"},
      {"avoir", 0, present, participe, actif, false, "ayant"},
      {"avoir", 0, passe_compose, participe, actif, false, "ayant eu"},
      {"aller", 0, present, participe, actif, false, "allant"},
      {"aller", 0, passe_compose, participe, actif, false, "étant allé"},
  };
  Verifie(participes);
  // Asked directly, the object for avoir answers person 1 of the imperative with an empty string,
  // while the one for être answers with the marker. The table above expects "erreur" from both, so
  // a caller of Imperatif itself must be ready for either.
  EXPECT_EQ(Imperatif(*Objet("avoir"), 1), "");
  EXPECT_EQ(Imperatif(*Objet("être"), 1), "erreur");
}

TEST(Composition, Aimer) {
  // Fields are verb, person, tense, mood, voice, pronoun wanted, expected text. A compound tense
  // puts avoir in the matching simple tense before the participle: futur_anterieur with nous gives
  // "aurons" + "aimé". Imperative, infinitive and participle show no subject even when it is asked
  // for. In the imperative the person is judged before the tense: ils with futur is "erreur", but
  // tu with futur is "?". The marker "erreur" is elided like a word, giving "j'erreur"; "?" is
  // not.
  const Cas cas[] = {
      {"aimer", je, present, indicatif, actif, true, "j'aime"},
      {"aimer", nous, present, indicatif, actif, true, "nous aimons"},
      {"aimer", tu, futur, indicatif, actif, true, "tu aimeras"},
      {"aimer", il, imparfait, indicatif, actif, true, "il aimait"},
      {"aimer", ils, passe_simple, indicatif, actif, true, "ils aimèrent"},
      {"aimer", je, passe_compose, indicatif, actif, true, "j'ai aimé"},
      {"aimer", nous, futur_anterieur, indicatif, actif, true, "nous aurons aimé"},
      {"aimer", vous, plus_que_parfait, indicatif, actif, true, "vous aviez aimé"},
      {"aimer", ils, passe_anterieur, indicatif, actif, true, "ils eurent aimé"},
      {"aimer", je, present, subjonctif, actif, true, "j'aime"},
      {"aimer", je, imparfait, subjonctif, actif, true, "j'aimasse"},
      {"aimer", il, imparfait, subjonctif, actif, true, "il aimât"},
      {"aimer", nous, imparfait, subjonctif, actif, true, "nous aimassions"},
      {"aimer", tu, passe_compose, subjonctif, actif, true, "tu aies aimé"},
      {"aimer", il, plus_que_parfait, subjonctif, actif, true, "il eût aimé"},
      {"aimer", je, futur, subjonctif, actif, true, "j'erreur"},
      {"aimer", tu, futur, subjonctif, actif, true, "tu erreur"},
      {"aimer", je, present, conditionnel, actif, true, "j'aimerais"},
      {"aimer", nous, passe_compose, conditionnel, actif, true, "nous aurions aimé"},
      {"aimer", il, imparfait, conditionnel, actif, true, "il erreur"},
      {"aimer", tu, present, imperatif, actif, true, "aime"},
      {"aimer", nous, present, imperatif, actif, true, "aimons"},
      {"aimer", vous, present, imperatif, actif, true, "aimez"},
      {"aimer", je, passe_compose, imperatif, actif, true, "erreur"},
      {"aimer", ils, futur, imperatif, actif, true, "erreur"},
      {"aimer", vous, passe_compose, imperatif, actif, true, "ayez aimé"},
      {"aimer", tu, futur, imperatif, actif, true, "?"},
      {"aimer", je, present, infinitif, actif, true, "aimer"},
      {"aimer", je, passe_compose, infinitif, actif, true, "avoir aimé"},
      {"aimer", je, present, participe, actif, true, "aimant"},
      {"aimer", je, passe_compose, participe, actif, true, "ayant aimé"},
      {"aimer", je, futur, participe, actif, true, "?"},
      {"aimer", je, present, gerondif, actif, true, "je ?"},
      {"aimer", je, present, gerondif, actif, false, "?"},
      {"aimer", je, present, 0, actif, true, "je ?"},
      {"aimer", je, present, indicatif, 0, true, "je ?"},
      {"aimer", tu, present, imperatif, 0, true, "?"},
      {"aimer", 0, present, indicatif, actif, true, "  aim"},
  };
  Verifie(cas);
}

TEST(Composition, AuxiliaireEtre) {
  // Two lookups treat capitals differently. "Aller" misses the irregular verb and is conjugated as
  // a regular -er verb ("je Alle"), yet the list of verbs taking être ignores case, so its
  // compound is "je suis Allé". The participle takes a plural s from the person even where no
  // subject is shown, as in "être allés". The verb être is itself compounded with avoir.
  const Cas cas[] = {
      {"aller", je, passe_compose, indicatif, actif, true, "je suis allé"},
      {"aller", nous, passe_compose, indicatif, actif, true, "nous sommes allés"},
      {"aller", nous, passe_compose, infinitif, actif, true, "être allés"},
      {"aller", nous, passe_compose, conditionnel, actif, true, "nous serions allés"},
      {"aller", je, present, indicatif, passif, true, "je ?"},
      {"aller", je, present, indicatif, passif, false, "?"},
      {"Aller", je, present, indicatif, actif, true, "je Alle"},
      {"Aller", je, passe_compose, indicatif, actif, true, "je suis Allé"},
      {"Arriver", ils, passe_compose, indicatif, actif, false, "sont Arrivés"},
      {"être", je, passe_compose, indicatif, actif, true, "j'ai été"},
  };
  Verifie(cas);
}

TEST(Composition, Passif) {
  // The passive is être in the requested tense followed by the participle, which agrees with the
  // person. In "nous avons été aimés" only the last participle takes the s. A marker returned by
  // être passes straight through and the participle still follows it, hence "erreur aimé".
  const Cas cas[] = {
      {"aimer", je, present, indicatif, passif, true, "je suis aimé"},
      {"aimer", nous, present, indicatif, passif, true, "nous sommes aimés"},
      {"aimer", nous, passe_compose, indicatif, passif, true, "nous avons été aimés"},
      {"aimer", il, imparfait, subjonctif, passif, true, "il fût aimé"},
      {"aimer", je, imparfait, subjonctif, passif, true, "je fusse aimé"},
      {"aimer", tu, present, imperatif, passif, true, "sois aimé"},
      {"aimer", je, present, imperatif, passif, true, "erreur aimé"},
      {"aimer", je, present, infinitif, passif, true, "être aimé"},
  };
  Verifie(cas);
}

TEST(Composition, Pronominaux) {
  // The reflexive pronoun follows the person and appears only with the subject: without pronouns,
  // "se laver" gives just "lave". The infinitive and the imperative drop it, while the participle
  // keeps "se" or "s'". Compound tenses use être, and elision looks at the first letter of the
  // auxiliary: "s'est amusé" but "se fût lavé".
  const Cas cas[] = {
      {"se laver", je, present, indicatif, actif, true, "je me lave"},
      {"se laver", nous, present, indicatif, actif, true, "nous nous lavons"},
      {"se laver", je, present, indicatif, actif, false, "lave"},
      {"se laver", je, present, infinitif, actif, true, "laver"},
      {"se laver", je, present, participe, actif, true, "se lavant"},
      {"se laver", tu, present, imperatif, actif, true, "lave"},
      {"s'amuser", je, present, indicatif, actif, true, "je m'amuse"},
      {"s'amuser", il, passe_compose, indicatif, actif, true, "il s'est amusé"},
      {"s'amuser", nous, passe_compose, indicatif, actif, true, "nous nous sommes amusés"},
      {"s'amuser", je, present, participe, actif, true, "s'amusant"},
      {"s'amuser", je, passe_compose, participe, actif, true, "s'étant amusé"},
      {"s'amuser", je, present, indicatif, passif, true, "je me ?"},
      // The participle loses the inner "se " of a verb typed with "se ".
      {"se laver", je, passe_compose, indicatif, actif, true, "je me suis lavé"},
      {"se laver", nous, passe_compose, indicatif, actif, true, "nous nous sommes lavés"},
      {"se laver", je, passe_compose, participe, actif, true, "s'étant lavé"},
      {"se laver", il, plus_que_parfait, subjonctif, actif, true, "il se fût lavé"},
      // Person 0 gets the blank label alone, reflexive or not.
      {"se laver", 0, present, indicatif, actif, true, "  lav"},
  };
  Verifie(cas);
}

// The kind of each answer, beside its text: markers take the subject
// pronoun like any form, and a form the verb lacks leaves the pronouns alone.
TEST(Composition, IssueDeChaqueReponse) {
  using Q = Requete;
  // Holds both halves of an answer, since the text alone does not tell a caller which kind of
  // answer it got.
  struct Ligne {
    std::string_view verbe;
    Requete requete;
    Issue issue;
    std::string_view texte;
  };
  // The rows leave out the last member of Requete, pronom, and "j'aime" shows that it defaults to
  // true. A known verb without a rule keeps its subject ("je ?"), whereas an unknown one gives a
  // bare "?". The byte \xE9 alone is not valid UTF-8, so that spelling of gésir counts as unknown,
  // while the UTF-8 one is found and gives Absente for the forms it lacks.
  const Ligne lignes[] = {
      {"aimer", {Q::Je, Q::Present, Q::Indicatif, Q::Actif}, Issue::Forme, "j'aime"},
      {"aimer",
       {Q::Nous, Q::PasseCompose, Q::Indicatif, Q::Passif},
       Issue::Forme,
       "nous avons été aimés"},
      {"se laver", {Q::Je, Q::Present, Q::Participe, Q::Actif}, Issue::Forme, "se lavant"},
      {"aimer", {Q::Je, Q::Present, Q::Imperatif, Q::Actif}, Issue::SansForme, "erreur"},
      {"aimer",
       {Q::AucunePersonne, Q::Present, Q::Imperatif, Q::Actif},
       Issue::SansForme,
       "erreur"},
      {"aimer", {Q::Je, Q::Futur, Q::Subjonctif, Q::Actif}, Issue::SansForme, "j'erreur"},
      {"se laver", {Q::Il, Q::Futur, Q::Subjonctif, Q::Actif}, Issue::SansForme, "il s'erreur"},
      {"aimer", {Q::Je, Q::AucunTemps, Q::Indicatif, Q::Actif}, Issue::SansRegle, "je ?"},
      {"aimer", {Q::Il, Q::Present, Q::Gerondif, Q::Actif}, Issue::SansRegle, "il ?"},
      {"aller", {Q::Nous, Q::Present, Q::Indicatif, Q::Passif}, Issue::SansRegle, "nous ?"},
      {"xyz", {Q::Je, Q::Present, Q::Indicatif, Q::Actif}, Issue::SansRegle, "?"},
      {"g\xE9sir", {Q::Je, Q::Present, Q::Indicatif, Q::Actif}, Issue::SansRegle, "?"},
      {"gésir", {Q::Je, Q::PasseSimple, Q::Indicatif, Q::Actif}, Issue::Absente, "je "},
      {"gésir", {Q::Je, Q::PasseCompose, Q::Participe, Q::Actif}, Issue::Absente, ""},
  };
  for (const Ligne& l : lignes) {
    const Requete& q = l.requete;
    SCOPED_TRACE(Decrit(l.verbe, q.personne, q.temps, q.mode, q.voix, q.pronom));
    const Resultat r = VerbeClasse(l.verbe).Fleche(q);
    EXPECT_EQ(r.issue, l.issue);
    EXPECT_EQ(r.texte, l.texte);
    // The free function has to give the same text as the classified verb, so both entry points are
    // held to one table.
    EXPECT_EQ(Flechir(l.verbe, q), l.texte);
  }
}

// A verb classified once answers what Flechir answers, for every request
// of every row's example, indices out of the lists included, also when one
// string takes every answer in turn (and for a verb that is not known).
TEST(Composition, VerbeClasseCommeFlechir) {
  // Declared outside the loops so that it still holds the previous answer at each call. An
  // overload that appended, or left the string untouched on some path, would show up as a
  // mismatch.
  std::string texte;
  for (const RegleClasse& regle : Classement()) {
    for (const std::string& verbe :
         {std::string(regle.exemple), "se " + std::string(regle.exemple), std::string("xyz")}) {
      // Built once per verb and reused for its 9 × 11 × 10 × 4 = 3960 requests, so an answer that
      // changed the object's state would disturb the ones after it.
      const VerbeClasse classe(verbe);
      for (int p = -1; p <= 7; ++p) {
        for (int t = -1; t <= 9; ++t) {
          for (int m = -1; m <= 8; ++m) {
            for (int v = 0; v <= 3; ++v) {
              // The pronoun flag follows the parity of p + t + m instead of adding a fifth loop.
              // The voice is not in the sum, so the four voices of one combination share the same
              // flag.
              const Requete q{p, t, m, v, (p + t + m) % 2 == 0};
              const Resultat attendu = classe.Fleche(q);
              ASSERT_EQ(attendu.texte, Flechir(verbe, p, t, m, v, q.pronom))
                  << Decrit(verbe, p, t, m, v, q.pronom);
              // This overload writes the text into the string and returns only the kind of answer.
              // ASSERT ends the test at the first difference, which avoids thousands of repeated
              // failures.
              ASSERT_EQ(classe.Fleche(q, texte), attendu.issue);
              ASSERT_EQ(texte, attendu.texte) << Decrit(verbe, p, t, m, v, q.pronom);
            }
          }
        }
      }
    }
  }
}

// A verb object answers the same with the context of its compound forms
// computed once (as a table asks) as without it, for any indices.
TEST(Composition, ContexteCommeSansContexte) {
  // Serves for both tense and mood. The two extremes catch any arithmetic done on an index before
  // its range is checked.
  static constexpr std::array<int, 13> Indices{INT_MIN, -1, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, INT_MAX};
  for (const RegleClasse& regle : Classement()) {
    for (const std::string& verbe :
         {std::string(regle.exemple), "se " + std::string(regle.exemple)}) {
      // The unique_ptr owns the verb and must outlive the reference taken from it below, so it
      // stays in scope for all the inner loops.
      const std::unique_ptr<TVerbe> fabrique = regle.classe->fabrique(verbe);
      const TVerbe& objet = *fabrique;
      // Taken once per object and before any request, so it may depend on the verb but not on
      // person, tense, mood or voice.
      const ContexteFlexion contexte = objet.Contexte();
      for (int p : {INT_MIN, -1, 0, 1, 3, 4, 6, 7, INT_MAX}) {
        for (int t : Indices) {
          for (int m : Indices) {
            for (int v : {-1, 0, 1, 2, 3}) {
              for (bool pronom : {false, true}) {
                const Requete q{p, t, m, v, pronom};
                const Resultat attendu = objet.Fleche(q);
                const Resultat r = objet.Fleche(q, contexte);
                ASSERT_EQ(r.texte, attendu.texte) << Decrit(objet.Infinitif, p, t, m, v, pronom);
                ASSERT_EQ(r.issue, attendu.issue) << objet.Infinitif;
              }
            }
          }
        }
      }
    }
  }
}

TEST(Composition, SansClasse) {
  // The strings cover an ending with no rule, an empty one, a trailing space, capitals in the
  // ending or at the head of an irregular verb, a stray byte and a UTF-8 sequence cut after its
  // first byte. Even with pronouns asked for, the answer is "?" without a subject.
  for (std::string_view verbe : {"xyz", "", "aimer ", "Être", "ALLER", "g\xE9sir", "aim\xC3"}) {
    for (bool pronom : {false, true}) {
      EXPECT_EQ(Flechir(verbe, je, present, indicatif, actif, pronom), "?") << verbe;
      EXPECT_EQ(Flechir(verbe, nous, passe_compose, subjonctif, passif, pronom), "?") << verbe;
    }
  }
}

// Tense 0 of the indicative has no rule: "?" at once, no endless descent
// through the auxiliary; the passive asks "être" for that tense.
TEST(Composition, TempsHorsDesListes) {
  // As in the Aimer test, the imperative judges the person first, so tense 0 gives "erreur" for je
  // and "?" for tu. The spaces in the last two rows count: person 7 leaves a single one before the
  // stem.
  const Cas cas[] = {
      {"aimer", je, 0, indicatif, actif, true, "je ?"},
      {"aimer", je, 0, indicatif, passif, true, "je ? aimé"},
      {"aimer", je, -4, indicatif, actif, false, "?"},
      {"aimer", je, 9, indicatif, actif, false, "?"},
      {"aimer", je, 0, subjonctif, actif, false, "erreur"},
      {"aimer", je, 0, imperatif, actif, false, "erreur"},
      {"aimer", tu, 0, imperatif, actif, false, "?"},
      {"aimer", 7, present, indicatif, actif, true, " aim"},
      {"aimer", -1, passe_compose, indicatif, actif, true, "  aimé"},
  };
  Verifie(cas);
  // Every integer value of the four indices gives an answer.
  for (int v : {INT_MIN, -9, -1, 0, 1, 2, 5, 8, 9, 100, INT_MAX}) {
    for (int w : {INT_MIN, -1, 0, 1, 2, 4, 5, 6, 7, INT_MAX}) {
      // 11 × 10 × 6 × 3 = 1980 calls that compare no text. What matters is that each one returns,
      // because a crash or an endless recursion would take down the whole test program.
      for (std::string_view verbe : {"aimer", "être", "avoir", "aller", "se laver", "s'amuser"}) {
        EXPECT_NO_FATAL_FAILURE((void)Flechir(verbe, v, w, v, 1, true));
        EXPECT_NO_FATAL_FAILURE((void)Flechir(verbe, w, v, w, 2, false));
        EXPECT_NO_FATAL_FAILURE((void)Flechir(verbe, v, v, w, w, true));
      }
    }
  }
}

TEST(Composition, SubjonctifImparfaitSansPasseSimple) {
  // A verb whose passé simple has a single character: no stem to map.
  struct TVcourt : TVerbe {
    using TVerbe::TVerbe;
    // Ignores the person, so the result does not depend on which one RadicalSubjImparfait asks
    // for. It uses assign because the caller's string may already hold text.
    void PasseSimple(int, std::string& r) const override { r.assign("s"); }
  };
  EXPECT_EQ(RadicalSubjImparfait(TVcourt("xer")), "");
  struct TVtrema : TVerbe {
    using TVerbe::TVerbe;
    void PasseSimple(int, std::string& r) const override { r.assign("ouïs"); }
  };
  // The stem comes from the passé simple without its final s. The ï already carries a mark and
  // stays as it is, so "ouïs" gives "ouï", whereas aimer's stem ends in â.
  EXPECT_EQ(RadicalSubjImparfait(TVtrema("ouïr")), "ouï");
}

// Elision drops the last vowel of the pronoun group, so with "je me" it is "me" that changes. It
// is decided by the first letter alone: y elides, but ÿ and a capital A do not. An empty form
// keeps the pronoun and its space, the "je " expected for gésir.
TEST(Composition, EliderEtPronoms) {
  EXPECT_EQ(TVerbe::Elider("je", "aime"), "j'aime");
  EXPECT_EQ(TVerbe::Elider("je me", "amuse"), "je m'amuse");
  EXPECT_EQ(TVerbe::Elider("je", "hais"), "je hais");
  EXPECT_EQ(TVerbe::Elider("je", "Aime"), "je Aime");
  EXPECT_EQ(TVerbe::Elider("je", "ÿ"), "je ÿ");
  EXPECT_EQ(TVerbe::Elider("je", "y"), "j'y");
  EXPECT_EQ(TVerbe::Elider("je", ""), "je ");
  EXPECT_EQ(TVerbe::AvecPronoms(6, "lavent", true), "ils se lavent");
  // The whole compound form is passed in, so elision sees the auxiliary: "se" before "est" becomes
  // "s'est".
  EXPECT_EQ(TVerbe::AvecPronoms(3, "est amusé", true), "il s'est amusé");
}

TEST(Listes, RechercheSansCasseMaisAvecAccents) {
  // The sizes are fixed on purpose: adding or removing a word in either list means changing the
  // count here.
  EXPECT_EQ(VerbesEtre().Mots().size(), 28U);
  EXPECT_EQ(VerbesGrave().Mots().size(), 22U);
  EXPECT_TRUE(VerbesEtre().Contient("ALLER"));
  EXPECT_TRUE(VerbesEtre().Contient("Aller"));
  EXPECT_TRUE(VerbesEtre().Contient("DÉCÉDER"));
  // Folding case turns É into é but does not remove accents, so a missing accent is a different
  // word.
  EXPECT_FALSE(VerbesEtre().Contient("decéder"));
  EXPECT_FALSE(VerbesEtre().Contient("aller "));
  EXPECT_FALSE(VerbesEtre().Contient("être"));
  EXPECT_TRUE(VerbesGrave().Contient("ACHETER"));
  // Whole words are compared, not endings: a prefixed verb such as "racheter" must be listed
  // itself to be found.
  EXPECT_FALSE(VerbesGrave().Contient("racheter"));
}

}  // namespace
}  // namespace morvello
