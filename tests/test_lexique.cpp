// SPDX-License-Identifier: MIT
// The verb dictionary, over the French Hunspell dictionary that
// scripts/preparer installs: loading and its errors, the inventory, known
// verbs, suggestions, completion and the search by form.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/flechir.h"
#include "lexique/lexique.h"
#include "lexique_essai.h"

namespace morvello {
namespace {

using essai::Lex;

using R = Requete;

// One expected answer of Cherche.
struct CasRecherche {
  // Text given to Cherche as a user might type it, with pronouns, capitals, a typographic
  // apostrophe or doubled blanks, as in "J’ai  Aimé".
  std::string_view texte;
  // Needed beside the request to pick one answer: "suis" is the first person present of both être
  // and suivre, with equal requests. A pronominal verb is named with its pronoun, as "se lever".
  std::string_view infinitif;
  // Compared as a whole, the last boolean included. That boolean is true when the text has a
  // subject ("tu aies aimé") and false when it has none, even with a reflexive pronoun ("me
  // lave"). In the infinitive the person still tells the number: "être aimé" is read as Je, "être
  // allés" as Nous.
  Requete requete;
  // False where the rules alone give the form: "pouvoais" and "vainu" are found because the rules
  // make them, though the dictionary does not have them.
  bool dictionnaire;
  // What the rules make of the request, which need not be the text searched: "appellerai" is found
  // through the dictionary while the rules give "appelerai". It follows the request, so "elle est
  // venue" comes back as "il est venu", and the lone participle "vainu" as "ayant vainu".
  std::string_view regles;
};

// The expected answer may stand anywhere in the list, and other answers beside it are no failure.
// The next test is the one that limits how many may come back.
TEST(Lexique, ChercheTrouveChaqueLecture) {
  const CasRecherche cas[] = {
      // The dictionary's forms and the rules' own ones.
      {"suis", "être", {R::Je, R::Present, R::Indicatif, R::Actif, false}, true, "suis"},
      {"suis", "suivre", {R::Je, R::Present, R::Indicatif, R::Actif, false}, true, "suis"},
      {"suis", "suivre", {R::Tu, R::Present, R::Indicatif, R::Actif, false}, true, "suis"},
      {"suis", "suivre", {R::Tu, R::Present, R::Imperatif, R::Actif, false}, true, "suis"},
      {"pouvoais",
       "pouvoir",
       {R::Je, R::Imparfait, R::Indicatif, R::Actif, false},
       false,
       "pouvoais"},
      {"appellerai",
       "appeler",
       {R::Je, R::Futur, R::Indicatif, R::Actif, false},
       true,
       "appelerai"},
      {"mangeant", "manger", {R::Je, R::Present, R::Participe, R::Actif, false}, true, "mangant"},
      {"eûmes", "avoir", {R::Nous, R::PasseSimple, R::Indicatif, R::Actif, false}, true, "eûmes"},
      {"vainu",
       "vaincre",
       {R::Je, R::PasseCompose, R::Participe, R::Actif, false},
       false,
       "ayant vainu"},
      // Pronouns, elision, capitals, blanks.
      {"nous nous levons",
       "se lever",
       {R::Nous, R::Present, R::Indicatif, R::Actif, true},
       true,
       "nous nous levons"},
      {"J’ai  Aimé",
       "aimer",
       {R::Je, R::PasseCompose, R::Indicatif, R::Actif, true},
       true,
       "j'ai aimé"},
      {"elle est venue",
       "venir",
       {R::Il, R::PasseCompose, R::Indicatif, R::Actif, true},
       true,
       "il est venu"},
      {"il s'est amusé",
       "s'amuser",
       {R::Il, R::PasseCompose, R::Indicatif, R::Actif, true},
       true,
       "il s'est amusé"},
      {"me lave", "se laver", {R::Je, R::Present, R::Indicatif, R::Actif, false}, true, "lave"},
      {"s'étant amusé",
       "s'amuser",
       {R::Je, R::PasseCompose, R::Participe, R::Actif, false},
       true,
       "s'étant amusé"},
      {"se lever", "se lever", {R::Je, R::Present, R::Infinitif, R::Actif, false}, true, "lever"},
      // One per mood.
      {"aimassions",
       "aimer",
       {R::Nous, R::Imparfait, R::Subjonctif, R::Actif, false},
       true,
       "aimassions"},
      {"tu aies aimé",
       "aimer",
       {R::Tu, R::PasseCompose, R::Subjonctif, R::Actif, true},
       true,
       "tu aies aimé"},
      {"nous aurions aimé",
       "aimer",
       {R::Nous, R::PasseCompose, R::Conditionnel, R::Actif, true},
       true,
       "nous aurions aimé"},
      {"finissez", "finir", {R::Vous, R::Present, R::Imperatif, R::Actif, false}, true, "finissez"},
      {"avoir aimé",
       "aimer",
       {R::Je, R::PasseCompose, R::Infinitif, R::Actif, false},
       true,
       "avoir aimé"},
      {"être allés",
       "aller",
       {R::Nous, R::PasseCompose, R::Infinitif, R::Actif, false},
       true,
       "être allés"},
      {"ayant pris",
       "prendre",
       {R::Je, R::PasseCompose, R::Participe, R::Actif, false},
       true,
       "ayant pris"},
      // The passive.
      {"avaient été aimés",
       "aimer",
       {R::Ils, R::PlusQueParfait, R::Indicatif, R::Passif, false},
       true,
       "avaient été aimés"},
      {"je suis aimé",
       "aimer",
       {R::Je, R::Present, R::Indicatif, R::Passif, true},
       true,
       "je suis aimé"},
      {"il fût aimé",
       "aimer",
       {R::Il, R::Imparfait, R::Subjonctif, R::Passif, true},
       true,
       "il fût aimé"},
      {"être aimé",
       "aimer",
       {R::Je, R::Present, R::Infinitif, R::Passif, false},
       true,
       "être aimé"},
  };
  for (const CasRecherche& c : cas) {
    // Several rows share the text "suis", so the trace adds the infinitive and the person, tense,
    // mood and voice numbers to tell which row failed.
    SCOPED_TRACE(testing::Message()
                 << c.texte << " -> " << c.infinitif << " p" << c.requete.personne << " t"
                 << c.requete.temps << " m" << c.requete.mode << " v" << c.requete.voix);
    const auto r = Lex().Cherche(c.texte);
    const auto it = std::find_if(r.begin(), r.end(), [&](const ResultatRecherche& x) {
      return x.infinitif == c.infinitif && x.requete == c.requete;
    });
    // Fatal, because the iterator is dereferenced just below; a missing answer thus ends the test
    // at that row.
    ASSERT_NE(it, r.end());
    EXPECT_EQ(it->dictionnaire, c.dictionnaire);
    EXPECT_EQ(it->regles, c.regles);
  }
}

// The counterpart of the test above: here the answers must not go beyond what the text allows, in
// number, in person or in kind of verb.
TEST(Lexique, ChercheNeLitQueCeQueLeTexteDit) {
  // Exactly the answers: être and suivre, and the imperative of se suivre,
  // which the rules give without its pronoun; nothing from a typo.
  EXPECT_EQ(Lex().Cherche("suis").size(), 5U);
  // The subject also rules out the tu reading of suivre, so the five answers for "suis" come down
  // to two, être and suivre in the first person.
  EXPECT_EQ(Lex().Cherche("je suis").size(), 2U);  // no imperative with a subject
  // A reflexive pronoun asks for a pronominal verb; "nous" first is a subject.
  for (const ResultatRecherche& r : Lex().Cherche("nous levons")) EXPECT_EQ(r.infinitif, "lever");
  EXPECT_TRUE(Lex().Cherche("je me pleus").empty());
  // The subject's person rules out the others.
  for (const ResultatRecherche& r : Lex().Cherche("tu aimes")) EXPECT_EQ(r.requete.personne, R::Tu);
  // "aimer aimer aimer" and "je je aime" are made of known words, so finding nothing shows that
  // the text must hold together as one verb group, with no word left over.
  for (std::string_view rien : {"", " ", "xyzer", "aimer aimer aimer", "je je aime"}) {
    EXPECT_TRUE(Lex().Cherche(rien).empty()) << rien;
  }
  // Capitals are read as small letters, the ligatures included: the same
  // answers, each form found in the dictionary and given by the rules.
  const auto lectures = [](std::string_view texte) {
    // The pairs keep the order in which Cherche gives them, so comparing two lists checks the
    // ranking as well as the content.
    std::vector<std::pair<std::string, Requete>> r;
    for (const ResultatRecherche& x : Lex().Cherche(texte)) {
      // A non-fatal check is needed here: GoogleTest's ASSERT macros return without a value, which
      // a lambda returning a vector cannot do.
      EXPECT_TRUE(x.dictionnaire && x.conforme) << texte << " : " << x.infinitif;
      r.emplace_back(x.infinitif, x.requete);
    }
    return r;
  };
  // The first element must name std::pair: the list's type is deduced from it, and the bare braces
  // after it then convert to that type.
  for (const auto& [capitales, petites] :
       {std::pair{"ŒUVRE", "œuvre"}, {"Œuvre", "œuvre"}, {"ÉTAIT", "était"}}) {
    EXPECT_EQ(lectures(capitales), lectures(petites)) << capitales;
  }
  EXPECT_EQ(lectures("ŒUVRE").size(), 5U);
}

// Every form the rules give for a dictionary verb is found back with its
// request; here one verb in 40 (bench_lexique measures them all).
TEST(Lexique, ChercheRetrouveChaqueFormeDesRegles) {
  const auto& verbes = Lex().Verbes();
  std::size_t formes = 0, manquees = 0;
  // Starts at the first verb and takes one in 40, so the same verbs are tested on each run over a
  // given dictionary.
  for (std::size_t i = 0; i < verbes.size(); i += 40) {
    // Without a model the rules do not conjugate the verb, rompre for instance, and there is no
    // form to look up.
    if (verbes[i].modele.empty()) continue;
    std::vector<std::string> infinitifs{verbes[i].Affichage()};
    // A verb that can be pronominal is tested twice, as lever and as se lever. One that is only
    // pronominal needs no second entry, since Affichage already gives it with its pronoun, as
    // s'évanouir.
    if (verbes[i].pronominal == Pronominal::Possible) infinitifs.push_back(verbes[i].Pronominale());
    for (const std::string& inf : infinitifs)
      for (int voix : {1, 2}) {
        // Two voices, six moods, eight tenses and six persons make 576 requests for each
        // infinitive; those for which no form exists are dropped below.
        for (int mode = 1; mode <= 6; ++mode) {
          for (int temps = 1; temps <= 8; ++temps) {
            for (int p = 1; p <= 6; ++p) {
              // The subject pronoun is asked for only in the moods numbered before the imperative;
              // the imperative, the infinitive and the participle take no subject.
              const Requete q{p, temps, mode, voix, mode < R::Imperatif};
              const std::string f = Flechir(inf, q);
              // Drops results that are not forms: nothing at all, a pronoun left alone ("il "),
              // the question mark of a missing passive ("je ?"), or an error text. The empty test
              // must stay first, as calling back() on an empty string is undefined.
              if (f.empty() || f.back() == ' ' || f.find('?') != f.npos ||
                  f.find("erreur") != f.npos) {
                continue;
              }
              ++formes;
              const auto r = Lex().Cherche(f);
              const bool trouve = std::any_of(r.begin(), r.end(), [&](const ResultatRecherche& x) {
                // In the infinitive and the participle several persons share one text: "avoir
                // aimé" is the same for je and tu, and the answer may carry either. The person is
                // therefore not compared there; the request found is conjugated again and must
                // give the same text. In the other moods the person itself must match.
                return x.infinitif == inf && x.conforme && x.requete.voix == voix &&
                       x.requete.mode == mode && x.requete.temps == temps &&
                       (mode >= R::Infinitif ? Flechir(inf, x.requete) == f
                                             : x.requete.personne == p);
              });
              if (!trouve) {
                ++manquees;
                ADD_FAILURE() << inf << " « " << f << " » p" << p << " t" << temps << " m" << mode
                              << " v" << voix;
              }
              // Stops at the eleventh miss, so that a broken rule does not fill the output with
              // thousands of failures.
              if (manquees > 10) return;
            }
          }
        }
      }
  }
  // Guards against a test that checks nothing: if the filter above dropped almost everything,
  // there would be no miss to report either.
  EXPECT_GT(formes, 10000U);
}

// Connait sorts a text into three states: conjugated by the rules, in the dictionary but not
// conjugated as written, or unknown. The table marks the borders: "Aimer" is accepted as it is,
// "ÊTRE" and "aimer " with its trailing blank are recognised but sent to another spelling, and
// "etre" without its accent is unknown.
TEST(Lexique, ConnaitEtSuggestions) {
  struct Cas {
    std::string_view texte;
    Connaissance::Etat etat;
    // The spelling to use instead when the text is only a variant, as "connaître" for "connaitre".
    std::string_view autre;
  };
  const Cas cas[] = {
      {"aimer", Connaissance::Conjugue, ""},
      {"Aimer", Connaissance::Conjugue, ""},
      {"se lever", Connaissance::Conjugue, ""},
      {"s'asseoir", Connaissance::Conjugue, ""},
      {"rompre", Connaissance::NonConjugue, ""},
      {"haïr", Connaissance::NonConjugue, ""},
      {"connaitre", Connaissance::NonConjugue, "connaître"},
      {"aimer ", Connaissance::NonConjugue, "aimer"},
      {"ÊTRE", Connaissance::NonConjugue, "être"},
      {"xyzer", Connaissance::Inconnu, ""},
      {"etre", Connaissance::Inconnu, ""},
      {"", Connaissance::Inconnu, ""},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.texte);
    const Connaissance k = Lex().Connait(c.texte);
    EXPECT_EQ(k.etat, c.etat);
    EXPECT_EQ(k.autreGraphie, c.autre);
    // Checks both directions at once: the pointer is null for an unknown verb and set in the other
    // two states, so callers may rely on the state before following it.
    EXPECT_EQ(k.verbe == nullptr, c.etat == Connaissance::Inconnu);
  }

  // The intended verb, and where it must stand at the latest.
  struct Suggestion {
    std::string_view texte, attendu;
    // Counted from 0: a rank of 0 asks for the first place, while 4 accepts any place in a list of
    // at most five.
    std::size_t rang;
  };
  const Suggestion suggestions[] = {
      {"etre", "être", 0},          {"preferer", "préférer", 0},      {"Etre", "être", 0},
      {"conaitre", "connaître", 0}, {"se promner", "se promener", 0}, {"amier", "aimer", 4},
      {"finnir", "finir", 4},       {"prendr", "prendre", 4},         {"s'amsuer", "s'amuser", 4},
  };
  for (const Suggestion& s : suggestions) {
    SCOPED_TRACE(s.texte);
    const auto r = Lex().Suggestions(s.texte);
    EXPECT_LE(r.size(), 5U);
    const auto it = std::find(r.begin(), r.end(), s.attendu);
    // Fatal, since the end iterator would otherwise be turned into a rank below.
    ASSERT_NE(it, r.end());
    EXPECT_LE(static_cast<std::size_t>(it - r.begin()), s.rang) << ::testing::PrintToString(r);
  }
  // A correctly spelled verb gets no suggestions, not even its near neighbours.
  EXPECT_TRUE(Lex().Suggestions("aimer").empty());
  // The second argument lowers the limit, and the list must be filled up to it.
  EXPECT_EQ(Lex().Suggestions("etre", 2).size(), 2U);

  // The prefix is matched beyond its exact letters: "lev" also brings "se lever", whose pronoun is
  // passed over, and "léviger", whose accent is ignored.
  const auto c = Lex().Completions("lev", 3);
  EXPECT_EQ(c, (std::vector<std::string>{"lever", "se lever", "léviger"}));
  // Once the pronoun is typed it counts, and only pronominal verbs may follow.
  for (const std::string& s : Lex().Completions("s'a", 20)) EXPECT_TRUE(s.starts_with("s'a")) << s;
  // Case, accent and pronoun are all bridged at once here: "EVANO" has to reach "s'évanouir".
  EXPECT_EQ(Lex().Completions("EVANO", 1), std::vector<std::string>{"s'évanouir"});
}

// Misspelled words of every kind get the verb meant, the verbs most used
// first; completion offers the likely verb first.
TEST(Lexique, SuggestionsEtCompletionsParFrequence) {
  struct Suggestion {
    std::string_view texte, attendu;
    // Also counted from 0; every row of this table uses 0, so the verb meant must come first.
    std::size_t rang;
  };
  const Suggestion suggestions[] = {
      // Not ending as an infinitive: a letter missing, one too many, the
      // ending cut.
      {"craindr", "craindre", 0},
      {"conclur", "conclure", 0},
      {"comprendres", "comprendre", 0},
      {"recev", "recevoir", 0},
      // A letter doubled or not, a final "e" left out: the slips French
      // spelling invites most, nearer than other letters changed.
      {"courrir", "courir", 0},
      {"jetter", "jeter", 0},
      {"appeller", "appeler", 0},
      {"netoyer", "nettoyer", 0},
      {"croir", "croire", 0},
      {"boir", "boire", 0},
      // Spelled as it sounds.
      {"recevwar", "recevoir", 0},
      {"apeler", "appeler", 0},
      {"envoier", "envoyer", 0},
      {"se souvenirs", "se souvenir", 0},
  };
  for (const Suggestion& s : suggestions) {
    SCOPED_TRACE(s.texte);
    const auto r = Lex().Suggestions(s.texte);
    const auto it = std::find(r.begin(), r.end(), s.attendu);
    ASSERT_NE(it, r.end()) << ::testing::PrintToString(r);
    EXPECT_LE(static_cast<std::size_t>(it - r.begin()), s.rang) << ::testing::PrintToString(r);
  }
  // A rare verb comes after the common one at the same distance.
  const auto envoi = Lex().Suggestions("envoier");
  // True when a is in the list and comes before b. If b is absent, its search gives the end of the
  // list, which is after a, so the answer is still true: b may be missing, a may not.
  const auto avant = [&](std::string_view a, std::string_view b) {
    const auto ia = std::find(envoi.begin(), envoi.end(), a);
    return ia != envoi.end() && ia < std::find(envoi.begin(), envoi.end(), b);
  };
  EXPECT_TRUE(avant("envoyer", "s'envoiler")) << ::testing::PrintToString(envoi);

  struct Completion {
    std::string_view prefixe, attendu;
    // Five completions are asked for below, so 4 accepts any place among them and 1 one of the
    // first two.
    std::size_t rang;
  };
  // An infinitive typed in full still completes, to itself and in first place, as the row for
  // "lever" shows.
  const Completion completions[] = {
      {"ro", "rompre", 4},     {"se sou", "se souvenir", 4}, {"pr", "prendre", 1},
      {"v", "voir", 4},        {"fai", "faire", 0},          {"appe", "appeler", 0},
      {"con", "connaître", 4}, {"lever", "lever", 0},        {"Ê", "être", 0},
  };
  for (const Completion& c : completions) {
    SCOPED_TRACE(c.prefixe);
    const auto r = Lex().Completions(c.prefixe, 5);
    const auto it = std::find(r.begin(), r.end(), c.attendu);
    ASSERT_NE(it, r.end()) << ::testing::PrintToString(r);
    EXPECT_LE(static_cast<std::size_t>(it - r.begin()), c.rang) << ::testing::PrintToString(r);
  }
  // front() needs a list that is not empty; the "ro" row above has already found rompre in this
  // one.
  EXPECT_NE(Lex().Completions("ro", 5).front(), "rober");
}

// Everyday verbs before rare look-alikes, from the frequency file beside
// the programs; a table given as text takes its place, and without one
// the order is alphabetical.
TEST(Lexique, FrequencesLuesALExecution) {
  // Fatal, because the test replaces the frequency table and reads this file at the end to put it
  // back.
  ASSERT_FALSE(Lexique::CheminFrequences().empty());
  ::setenv("MORVELLO_FREQUENCES", "/nulle/part.tsv", 1);
  // The environment is looked up on each call, so a change to the variable takes effect at once.
  // It is unset before the end of the test, which needs the installed file again.
  EXPECT_EQ(Lexique::CheminFrequences(), "");
  ::setenv("MORVELLO_FREQUENCES", "/", 1);  // not a regular file
  EXPECT_EQ(Lexique::CheminFrequences(), "");
  ::unsetenv("MORVELLO_FREQUENCES");
  const auto avant = [](std::string_view prefixe, std::string_view a, std::string_view b) {
    // The limit is set high so that a rare verb far down the list is still ranked, not cut off.
    const auto r = Lex().Completions(prefixe, 3000);
    const auto ia = std::find(r.begin(), r.end(), a);
    return ia != r.end() && ia < std::find(r.begin(), r.end(), b);
  };
  const std::pair<std::string_view, std::string_view> paires[] = {
      {"regarder", "remporter"},      {"rester", "remporter"}, {"revenir", "réaliser"},
      {"se souvenir", "se soutenir"}, {"falloir", "faillir"},  {"savoir", "saurer"},
  };
  for (const auto& [courant, rare] : paires) {
    // Finds where the two verbs part, to complete from the letters they share: regarder and
    // remporter give "re", savoir and saurer give "sa". Both verbs are then candidates, and
    // frequency alone decides between them. The three-iterator form of mismatch needs each pair to
    // differ before the second word ends.
    const auto commun = std::mismatch(courant.begin(), courant.end(), rare.begin()).first;
    EXPECT_TRUE(avant(std::string_view(courant.begin(), commun), courant, rare))
        << courant << " / " << rare;
  }
  // Compares the counts themselves, which the order of completions would not show.
  EXPECT_GT(Lexique::Emplois("regarder"), 10 * Lexique::Emplois("remporter"));

  // Comments, blank and malformed lines are passed over; the first line of
  // a verb counts.
  Lexique::ChargeFrequences(
      "# commentaire\n\nrober\t9000\r\nrompre\tbeaucoup\nrober\t1\n\t5\nronger\t8000\n");
  // The line ends in a carriage return, which must not spoil the number, and the later line giving
  // rober 1 must not replace 9000.
  EXPECT_EQ(Lexique::Emplois("rober"), 9000u);
  // "beaucoup" is not a number, so the line is dropped and the verb counts 0, like a verb the
  // table does not list.
  EXPECT_EQ(Lexique::Emplois("rompre"), 0u);
  // With 9000 and 8000, rober and ronger come before rompre at 0. The dictionary was loaded
  // earlier, so the new table acts on it without a reload.
  EXPECT_EQ(Lex().Completions("ro", 2), (std::vector<std::string>{"rober", "ronger"}));
  Lexique::ChargeFrequences("");
  // With no frequencies left, the inventory's own order is the reference: its first verb in "ro"
  // must also be the first completion.
  const auto premier =
      std::find_if(Lex().Verbes().begin(), Lex().Verbes().end(),
                   [](const VerbeLexique& v) { return v.infinitif.starts_with("ro"); });
  ASSERT_NE(premier, Lex().Verbes().end());
  EXPECT_EQ(Lex().Completions("ro", 1).front(), premier->infinitif);
  std::ifstream f(Lexique::CheminFrequences());
  // The extra parentheses around the first iterator keep the line from being parsed as a function
  // declaration.
  const std::string texte((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  // The table is shared, not held by one dictionary, so it is put back for tests that run later in
  // the same process.
  Lexique::ChargeFrequences(texte);
  EXPECT_TRUE(avant("re", "regarder", "remporter"));
}

TEST(Lexique, Inventaire) {
  const auto& v = Lex().Verbes();
  EXPECT_GT(v.size(), 8000U);
  // Looks a verb up by its bare infinitive, without the pronoun: "évanouir", not "s'évanouir". The
  // result is a copy, independent of the inventory.
  const auto trouve = [&](std::string_view inf) {
    return *std::find_if(v.begin(), v.end(),
                         [&](const VerbeLexique& x) { return x.infinitif == inf; });
  };
  const VerbeLexique aimer = trouve("aimer");
  // This is the dictionary's own label, the text after "po:v" in an entry such as "aimer/a0p+()
  // po:v1_it_q__a". Its first digit agrees with the group checked next.
  EXPECT_EQ(aimer.etiquette, "1_it_q__a");
  EXPECT_EQ(aimer.groupe, 1);
  EXPECT_TRUE(aimer.avoir && !aimer.etre && aimer.transitifDirect);
  EXPECT_EQ(aimer.pronominal, Pronominal::Possible);
  EXPECT_EQ(aimer.modele, "aimer");
  const VerbeLexique naitre = trouve("naître");
  EXPECT_TRUE(naitre.etre && !naitre.avoir);
  EXPECT_EQ(naitre.groupe, 3);
  // Such a verb is stored without its pronoun, and Affichage adds it for display. For a verb
  // marked Possible, Pronominale gives the second form.
  EXPECT_EQ(trouve("évanouir").pronominal, Pronominal::Seulement);
  EXPECT_EQ(trouve("évanouir").Affichage(), "s'évanouir");
  // The letter h does not settle the elision: hâter has an aspirated h and keeps "se", habiller a
  // mute one and takes "s'".
  EXPECT_EQ(trouve("hâter").Pronominale(), "se hâter");
  EXPECT_EQ(trouve("habiller").Pronominale(), "s'habiller");
  EXPECT_TRUE(trouve("pleuvoir").impersonnel);
  // A verb stays in the inventory even when the rules have no model for it.
  EXPECT_TRUE(trouve("rompre").modele.empty());
  // The model is the verb whose pattern is followed: apprendre follows prendre, while aimer is its
  // own model.
  EXPECT_EQ(trouve("apprendre").modele, "prendre");
}

// Writes the bytes unchanged, in binary mode, and returns the path. The stream is a temporary, so
// the file is flushed and closed before the function returns and can be loaded at once.
std::string Fichier(const std::filesystem::path& chemin, std::string_view texte) {
  std::ofstream(chemin, std::ios::binary) << texte;
  return chemin.string();
}

// Charge takes a path without extension and reads the .aff and .dic files beside each other, so
// each case has its own base name in one shared directory.
TEST(Lexique, DictionnaireAbsentOuCorrompu) {
  const auto dossier = std::filesystem::temp_directory_path() / "morvello_test_lexique";
  std::filesystem::create_directories(dossier);
  const auto message = [](std::string_view chemin) {
    // The result holds either a dictionary or an error. The kind is tested again before std::get,
    // which throws on the wrong one; an unexpected success is thus reported and the other cases
    // still run.
    auto r = Lexique::Charge(chemin);
    EXPECT_TRUE(std::holds_alternative<ErreurLexique>(r)) << chemin;
    return std::holds_alternative<ErreurLexique>(r)
               ? std::get<ErreurLexique>(r).Message(std::get<ErreurLexique>(r).fichier)
               : std::string();
  };
  const std::string absent = (dossier / "absent").string();
  std::string m = message(absent);
  // Neither file exists here, and the message must name the .aff.
  EXPECT_NE(m.find(absent + ".aff"), std::string::npos) << m;
  EXPECT_NE(m.find("hunspell-fr-comprehensive"), std::string::npos) << m;
  EXPECT_TRUE(m.starts_with("Dictionnaire introuvable")) << m;

  // Bytes that are no dictionary, a dictionary without verbs, a .dic
  // without its word count.
  Fichier(dossier / "binaire.aff", std::string("\0\xff\xfe garbage", 12));
  // The length is given because the bytes contain zeros: 0x89, P, N, G and three zeros make 7,
  // where a plain literal would stop after 4.
  Fichier(dossier / "binaire.dic", std::string("\x89PNG\0\0\0", 7));
  m = message((dossier / "binaire").string());
  EXPECT_NE(m.find("corrompu"), std::string::npos) << m;
  EXPECT_NE(m.find("binaire.aff"), std::string::npos) << m;

  // The .aff is valid here so that the error can come only from the .dic, whose two entries are
  // both nouns.
  Fichier(dossier / "sansverbe.aff", "SET UTF-8\n");
  Fichier(dossier / "sansverbe.dic", "2\nmaison/S. po:nom\nchat po:nom\n");
  m = message((dossier / "sansverbe").string());
  EXPECT_NE(m.find("sansverbe.dic"), std::string::npos) << m;

  // A directory where a file should be: unreadable, not a crash.
  std::filesystem::create_directories(dossier / "repertoire.aff");
  // The .dic is a good one, which leaves the directory in place of the .aff as the sole cause of
  // the error.
  Fichier(dossier / "repertoire.dic", "1\naimer/a0p+() po:v1_it_q__a\n");
  m = message((dossier / "repertoire").string());
  EXPECT_TRUE(m.starts_with("Dictionnaire illisible : ")) << m;
  EXPECT_NE(m.find("repertoire.aff"), std::string::npos) << m;

  Fichier(dossier / "sanscompte.aff", "SET UTF-8\n");
  // The same entry as in the previous case without the count: a Hunspell .dic starts with its
  // number of entries, and here the first line is already a verb.
  Fichier(dossier / "sanscompte.dic", "aimer/a0p+() po:v1_it_q__a\n");
  m = message((dossier / "sanscompte").string());
  EXPECT_NE(m.find("corrompu"), std::string::npos) << m;

  // A broken .aff (a rule without its condition, flags it never defines):
  // its rules are left out, the verbs and the rules' forms remain.
  Fichier(dossier / "casse.aff", "SET UTF-8\nSFX A Y 1\nSFX A 0 \n");
  Fichier(dossier / "casse.dic",
          "3\nêtre/zE() po:v0ei_____a\navoir/zA() po:v0ait____a\naimer/a0p+() po:v1_it_q__a\n");
  auto r = Lexique::Charge((dossier / "casse").string());
  ASSERT_TRUE(std::holds_alternative<Lexique>(r));
  EXPECT_EQ(std::get<Lexique>(r).Verbes().size(), 3U);
  const std::vector<ResultatRecherche> aimons = std::get<Lexique>(r).Cherche("aimons");
  // Fatal, because the first element is read just below.
  ASSERT_FALSE(aimons.empty());
  // With no affix rule left, the dictionary cannot derive "aimons" from aimer, so the form is not
  // marked as the dictionary's; the rules still give it, so it is marked as conforming.
  EXPECT_FALSE(aimons[0].dictionnaire);
  EXPECT_TRUE(aimons[0].conforme);
  // A fatal failure above returns before this line and leaves the files in place to look at; the
  // next run writes over them.
  std::filesystem::remove_all(dossier);
}

// The index made or checked at the first search, by whichever of two
// threads asks first, answers as the one made at loading.
TEST(Lexique, PreparationDesVerbesSeuls) {
  // Asks for the verbs only, leaving the index of forms to the first search.
  auto charge = Lexique::Charge({}, Lexique::Preparation::Verbes);
  ASSERT_TRUE(std::holds_alternative<Lexique>(charge));
  const Lexique& lex = std::get<Lexique>(charge);
  // Must come before any search: a count of 0 shows that the index has not been made yet.
  EXPECT_EQ(lex.Statistiques().formes, 0U);
  // Recognising a verb needs the inventory, not the index, so it already works at this point.
  EXPECT_EQ(lex.Connait("rompre").etat, Connaissance::NonConjugue);
  const auto lectures = [](const std::vector<ResultatRecherche>& r) {
    std::vector<std::string> t;
    for (const ResultatRecherche& x : r) t.push_back(x.infinitif + " " + x.regles);
    return t;
  };
  // Each thread writes to its own vector, so the dictionary and its index are all they share. The
  // results are read only after both joins.
  std::vector<ResultatRecherche> a, b;
  std::thread premier([&] { a = lex.Cherche("nous nous sommes levés"); });
  std::thread second([&] { b = lex.Cherche("suis"); });
  premier.join();
  second.join();
  // A partial index, or one filled twice, would give another count than the dictionary prepared at
  // loading.
  EXPECT_EQ(lex.Statistiques().formes, Lex().Statistiques().formes);
  EXPECT_EQ(lectures(a), lectures(Lex().Cherche("nous nous sommes levés")));
  EXPECT_EQ(lectures(b), lectures(Lex().Cherche("suis")));
  // Two empty lists would also compare equal, so this makes sure the search found something.
  EXPECT_FALSE(a.empty());
}

TEST(Lexique, EntreesQuelconquesEtFils) {
  // Built on another thread, then asked from two at once.
  std::variant<Lexique, ErreurLexique> charge = ErreurLexique{};
  // The variant starts as an error, so the check below passes only if the thread really stored a
  // dictionary. The join comes before the first read.
  std::thread([&] { charge = Lexique::Charge(); }).join();
  ASSERT_TRUE(std::holds_alternative<Lexique>(charge));
  const Lexique& lex = std::get<Lexique>(charge);

  // 1 << 20 is 1,048,576 letters, far longer than any verb.
  const std::string mega(1 << 20, 'a');
  // Among these are UTF-8 cut after the first byte of a two-byte letter ("aim\xc3"), a zero byte
  // inside a word, whose length of 6 must be given, a terminal escape sequence, a word of 102
  // letters ending like an infinitive, and a typographic apostrophe alone.
  const std::string bizarres[] = {
      "",
      " ",
      "\xff\xfe",
      "aim\xc3",
      std::string("ai\0mer", 6),
      "\x1b[31maimer",
      "\t\n\r",
      mega,
      std::string(101, 'e') + "r",
      std::string(300, '\''),
      "s's's's'",
      "se se se aimer",
      "\xe2\x80\x99",
      "日本語",
      "🙂er",
  };
  // The answers are discarded: what matters is that each call returns. Two threads run this at
  // once on the same dictionary, so the first searches, and whatever they prepare, overlap.
  const auto tout = [&] {
    for (const std::string& b : bizarres) {
      (void)lex.Cherche(b);
      (void)lex.Suggestions(b);
      (void)lex.Connait(b);
      (void)lex.Completions(b, 5);
    }
  };
  std::thread a(tout), b(tout);
  a.join();
  b.join();
  EXPECT_TRUE(lex.Cherche(mega).empty());
  EXPECT_TRUE(lex.Suggestions(mega).empty());
  EXPECT_EQ(lex.Connait(mega).etat, Connaissance::Inconnu);
  // After all these inputs, an ordinary search must still answer.
  EXPECT_FALSE(lex.Cherche("suis").empty());
}

}  // namespace
}  // namespace morvello
