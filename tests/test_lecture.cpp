// SPDX-License-Identifier: MIT
// The reader of verb groups (src/lecture) over the French Hunspell
// dictionary: groups as sentences hold them, the tournures' tables read
// back, the verbs with "en" or "y", and a set of sentences written for it
// (tests/lecture/phrases.tsv).
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <fstream>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/flechir.h"
#include "engine/tableau.h"
#include "lecture/lecture.h"
#include "lexique/lexique.h"
#include "lexique_essai.h"
#include "tournures/tournures.h"

namespace morvello {
namespace {

using essai::Lex;

using R = Requete;

// Whether a reading has the verb and request: the person counts in the
// personal moods only.
bool Meme(const Lecture& l, std::string_view infinitif, const Requete& q) {
  const Requete& r = l.resultat.requete;
  return l.resultat.infinitif == infinitif && r.voix == q.voix && r.mode == q.mode &&
         r.temps == q.temps && (q.mode >= R::Infinitif || r.personne == q.personne);
}

bool Trouve(const std::vector<Lecture>& lectures, std::string_view infinitif, const Requete& q,
            const Tournure& t) {
  return std::any_of(lectures.begin(), lectures.end(), [&](const Lecture& l) {
    return Meme(l, infinitif, q) && l.tournure.negation == t.negation &&
           l.tournure.interrogation == t.interrogation && l.tournure.feminin == t.feminin;
  });
}

std::string Decrit(const std::vector<Lecture>& lectures) {
  std::string s;
  for (const Lecture& l : lectures) {
    const Requete& q = l.resultat.requete;
    s += "  " + l.resultat.infinitif + " p" + std::to_string(q.personne) + " t" +
         std::to_string(q.temps) + " m" + std::to_string(q.mode) + " v" + std::to_string(q.voix) +
         (l.tournure.negation ? " neg" : "") + (l.tournure.interrogation ? " int" : "") +
         (l.tournure.feminin ? " fem" : "") + (l.gerondif ? " ger" : "");
    for (const std::string& p : l.pronoms) s += " [" + p + "]";
    s += '\n';
  }
  return s;
}

// The words of a form, cut at blanks, apostrophes and hyphens.
std::vector<std::string> Mots(const std::string& forme) {
  std::vector<std::string> r;
  std::string mot;
  for (const char c : forme + ' ') {
    if (c == ' ' || c == '\'' || c == '-' || c == '?') {
      if (!mot.empty()) r.push_back(mot);
      mot.clear();
    } else {
      mot += c;
    }
  }
  return r;
}

// Whether the feminine shows in a form: "elle" or "elles", or a participle
// that the masculine form has otherwise.
bool FemininVisible(const std::string& feminin, const std::string& masculin) {
  const std::vector<std::string> f = Mots(feminin), m = Mots(masculin);
  if (std::find(f.begin(), f.end(), "elle") != f.end()) return true;
  if (std::find(f.begin(), f.end(), "elles") != f.end()) return true;
  return !f.empty() && !m.empty() && f.back() != m.back();
}

// Every cell of the tables in each tournure (negation, question, feminine
// and their combinations) of 300 dictionary verbs drawn at random, read
// back with its verb, request and tournure. The feminine counts where it
// shows: a cell the feminine leaves as the masculine reads as masculine
// (j'ai aimé), as elle and an agreed participle read as feminine.
TEST(Lecture, TableauxDesTournuresRelus) {
  const Lexique& lexique = Lex();
  std::vector<std::string> verbes;
  for (const VerbeLexique& v : lexique.Verbes()) {
    if (!v.modele.empty()) verbes.push_back(v.Affichage());
  }
  std::mt19937 hasard(27);
  std::shuffle(verbes.begin(), verbes.end(), hasard);
  verbes.resize(300);
  std::size_t cases = 0, relues = 0;
  for (const std::string& verbe : verbes) {
    const VerbeClasse vc(verbe);
    if (!vc.Connu()) continue;
    for (int combinaison = 1; combinaison < 8; ++combinaison) {
      const Tournure t{.negation = (combinaison & 1) != 0,
                       .interrogation = (combinaison & 2) != 0,
                       .feminin = (combinaison & 4) != 0};
      Tournure masculin = t;
      masculin.feminin = false;
      const Tableau tab = ConjugueTourne(vc, true, t);
      const Tableau tabMasculin = ConjugueTourne(vc, true, masculin);
      for (std::size_t v = 0; v < tab.voix.size(); ++v) {
        for (std::size_t m = 0; m < tab.voix[v].modes.size(); ++m) {
          const ModeTableau& mode = tab.voix[v].modes[m];
          for (std::size_t k = 0; k < mode.temps.size(); ++k) {
            const TempsTableau& temps = mode.temps[k];
            for (std::size_t c = 0; c < temps.cases.size(); ++c) {
              const CaseTableau& cellule = temps.cases[c];
              if (!cellule.existe) continue;
              const std::string& masc = tabMasculin.voix[v].modes[m].temps[k].cases[c].forme;
              Tournure attendue = t;
              attendue.feminin = t.feminin && FemininVisible(cellule.forme, masc);
              const Requete q{cellule.personne, temps.temps, mode.mode, tab.voix[v].voix};
              ++cases;
              const std::vector<Lecture> l = LitGroupe(lexique, cellule.forme);
              if (Trouve(l, verbe, q, attendue)) {
                ++relues;
              } else if (cases - relues <= 40) {
                ADD_FAILURE() << verbe << " « " << cellule.forme << " » p" << q.personne << " t"
                              << q.temps << " m" << q.mode << " v" << q.voix << " "
                              << NomTournure(attendue) << "\n"
                              << Decrit(l);
              }
            }
          }
        }
      }
    }
  }
  std::printf("cellules relues : %zu sur %zu (%.3f %%)\n", relues, cases,
              100.0 * static_cast<double>(relues) / static_cast<double>(cases));
  EXPECT_EQ(relues, cases);
}

// One expected reading of a group.
struct Cas {
  std::string_view groupe;
  std::string_view infinitif;
  Requete requete;
  Tournure tournure;
  std::vector<std::string> pronoms;
  bool gerondif = false;
};

constexpr Tournure N{.negation = true};
constexpr Tournure I{.interrogation = true};
constexpr Tournure F{.feminin = true};
constexpr Tournure NI{.negation = true, .interrogation = true};

// What the reader strips around a verb, kind by kind, with what it reads:
// each group is read with this verb, request, tournure and pronouns among
// its readings.
TEST(Lecture, CeQuiEntoureLeVerbe) {
  const Cas cas[] = {
      // Subjects: pronouns, "ce", "ça", "on", a noun passed over.
      {"c'était", "être", {R::Il, R::Imparfait}, {}, {}},
      {"ce furent", "être", {R::Ils, R::PasseSimple}, {}, {}},
      {"ça marche", "marcher", {R::Il, R::Present}, {}, {}},
      {"on dort", "dormir", {R::Il, R::Present}, {.on = true}, {}},
      {"les voisins dorment", "dormir", {R::Ils, R::Present}, {}, {}},
      {"la porte ferme mal", "fermer", {R::Il, R::Present}, {}, {}},
      {"Pierre vient-il ?", "venir", {R::Il, R::Present}, I, {}},
      // The negation, its words, and "ne … pas" before an infinitive.
      {"il n'a pas pu", "pouvoir", {R::Il, R::PasseCompose}, N, {}},
      {"je ne vois personne", "voir", {R::Je, R::Present}, N, {}},
      {"tu n'as guère dormi", "dormir", {R::Tu, R::PasseCompose}, N, {}},
      {"je sais pas", "savoir", {R::Je, R::Present}, N, {}},
      {"ne jamais mentir", "mentir", {R::Je, R::Present, R::Infinitif}, N, {}},
      {"n'avoir rien vu", "voir", {R::Je, R::PasseCompose, R::Infinitif}, N, {}},
      // The participle of poindre is the negation's "point".
      {"il n'a pas point", "poindre", {R::Il, R::PasseCompose}, N, {}},
      // Questions: inversion, -t-, est-ce que, a question mark.
      {"aime-t-elle", "aimer", {R::Il, R::Present}, {.interrogation = true, .feminin = true}, {}},
      {"aimé-je ?", "aimer", {R::Je, R::Present}, I, {}},
      {"ne le savais-tu pas ?", "savoir", {R::Tu, R::Imparfait}, NI, {"le"}},
      {"est-ce qu'on part", "partir", {R::Il, R::Present}, {.interrogation = true, .on = true}, {}},
      {"tu viens ?", "venir", {R::Tu, R::Present}, I, {}},
      {"nous levons-nous ?", "se lever", {R::Nous, R::Present}, I, {}},
      // que + subjunctive.
      {"qu'ils aillent", "aller", {R::Ils, R::Present, R::Subjonctif}, {}, {}},
      {"que nous parlions", "parler", {R::Nous, R::Present, R::Subjonctif}, {}, {}},
      // Pronouns before the verb, and after an imperative.
      {"je le lui ai dit", "dire", {R::Je, R::PasseCompose}, {}, {"le", "lui"}},
      {"il m'en a donné", "donner", {R::Il, R::PasseCompose}, {}, {"me", "en"}},
      {"elle nous a vues", "voir", {R::Il, R::PasseCompose}, F, {"nous"}},
      {"donnez-les-leur", "donner", {R::Vous, R::Present, R::Imperatif}, {}, {"les", "leur"}},
      {"manges-en", "manger", {R::Tu, R::Present, R::Imperatif}, {}, {"en"}},
      {"ne le dis pas", "dire", {R::Tu, R::Present, R::Imperatif}, N, {"le"}},
      {"lève-toi", "se lever", {R::Tu, R::Present, R::Imperatif}, {}, {}},
      {"ne vous levez pas", "se lever", {R::Vous, R::Present, R::Imperatif}, N, {}},
      {"le faire", "faire", {R::Je, R::Present, R::Infinitif}, {}, {"le"}},
      // Adverbs inside a compound form; the gérondif.
      {"il a tout à fait compris", "comprendre", {R::Il, R::PasseCompose}, {}, {}},
      {"nous avons lentement marché", "marcher", {R::Nous, R::PasseCompose}, {}, {}},
      {"en partant", "partir", {R::Je, R::Present, R::Participe}, {}, {}, true},
      {"en le voyant", "voir", {R::Je, R::Present, R::Participe}, {}, {"le"}, true},
      // The feminine: an agreed participle, a passive, elle.
      {"je suis venue", "venir", {R::Je, R::PasseCompose}, F, {}},
      {"elles ont été vues", "voir", {R::Ils, R::PasseCompose, R::Indicatif, R::Passif}, F, {}},
      // Capitals, the typographic apostrophe, punctuation.
      {"JE NE L’AI PAS VU.", "voir", {R::Je, R::PasseCompose}, N, {"le"}},
      {"« N’est-il pas venu ? »", "venir", {R::Il, R::PasseCompose}, NI, {}},
      {"Mange !", "manger", {R::Tu, R::Present, R::Imperatif}, {}, {}},
      {"  partons  ", "partir", {R::Nous, R::Present, R::Imperatif}, {}, {}},
  };
  for (const Cas& c : cas) {
    const std::vector<Lecture> l = LitGroupe(Lex(), c.groupe);
    const bool lu = std::any_of(l.begin(), l.end(), [&](const Lecture& x) {
      return Meme(x, c.infinitif, c.requete) && x.tournure == c.tournure &&
             x.pronoms == c.pronoms && x.gerondif == c.gerondif;
    });
    EXPECT_TRUE(lu) << c.groupe << "\n" << Decrit(l);
  }
}

// The verbs whose infinitive holds "en" or "y": under the infinitive the
// dictionary marks (s'en aller, en vouloir), or the few it does not mark,
// whatever the rules make of them; the rules' form is given as they make it.
TEST(Lecture, VerbesEnEtY) {
  const Cas cas[] = {
      {"ils s'en vont", "s'en aller", {R::Ils, R::Present}, {}, {}},
      {"je m'en suis allé", "s'en aller", {R::Je, R::PasseCompose}, {}, {}},
      {"va-t'en", "s'en aller", {R::Tu, R::Present, R::Imperatif}, {}, {}},
      {"ne t'en va pas", "s'en aller", {R::Tu, R::Present, R::Imperatif}, N, {}},
      {"il s'en faut de peu", "s'en falloir", {R::Il, R::Present}, {}, {}},
      {"je lui en veux", "en vouloir", {R::Je, R::Present}, {}, {"lui"}},
      {"ne t'en fais pas", "s'en faire", {R::Tu, R::Present, R::Imperatif}, N, {}},
      {"il y a", "y avoir", {R::Il, R::Present}, {}, {}},
      {"y aura-t-il", "y avoir", {R::Il, R::Futur}, I, {}},
      {"il n'y a pas eu", "y avoir", {R::Il, R::PasseCompose}, N, {}},
  };
  for (const Cas& c : cas) {
    const std::vector<Lecture> l = LitGroupe(Lex(), c.groupe);
    const auto x = std::find_if(l.begin(), l.end(), [&](const Lecture& x) {
      return Meme(x, c.infinitif, c.requete) && x.tournure == c.tournure && x.pronoms == c.pronoms;
    });
    ASSERT_NE(x, l.end()) << c.groupe << "\n" << Decrit(l);
    EXPECT_EQ(x->resultat.regles, Flechir(c.infinitif, x->resultat.requete)) << c.groupe;
  }
  // The reflexive "s'aller" is no reading of its own.
  for (const Lecture& l : LitGroupe(Lex(), "ils s'en vont")) {
    EXPECT_NE(l.resultat.infinitif, "s'aller");
  }
}

// A text that Cherche answers as typed, pronouns joined by hyphens aside,
// keeps its answers as they are, the likeliest first: every cell of the
// tables of some verbs, read both ways. Only a reflexive verb's answer
// goes when the text has not its pronoun (the bare "lève" is lever's).
TEST(Lecture, FormesDeChercheInchangees) {
  for (const std::string_view verbe : {"aimer", "se lever", "venir", "pouvoir", "s'asseoir"}) {
    for (const bool pronom : {true, false}) {
      const Tableau t = Conjugue(verbe, pronom);
      for (const VoixTableau& v : t.voix) {
        for (const ModeTableau& m : v.modes) {
          for (const TempsTableau& temps : m.temps) {
            for (const CaseTableau& c : temps.cases) {
              const std::vector<ResultatRecherche> attendu = Lex().Cherche(c.forme);
              const std::vector<Lecture> l = LitGroupe(Lex(), c.forme);
              std::size_t lus = 0;
              for (const ResultatRecherche& a : attendu) {
                const auto x = std::find_if(l.begin(), l.end(), [&](const Lecture& x) {
                  return x.resultat.infinitif == a.infinitif && x.resultat.requete == a.requete;
                });
                if (x == l.end()) {
                  EXPECT_TRUE(a.infinitif.starts_with("se ") || a.infinitif.starts_with("s'"))
                      << c.forme << " : " << a.infinitif;
                  continue;
                }
                ++lus;
                EXPECT_EQ(x->resultat.regles, a.regles) << c.forme;
                EXPECT_EQ(x->resultat.conforme, a.conforme) << c.forme;
                EXPECT_EQ(x->resultat.dictionnaire, a.dictionnaire) << c.forme;
                EXPECT_TRUE(x->pronoms.empty()) << c.forme;
              }
              EXPECT_EQ(lus, l.size()) << c.forme;
              EXPECT_FALSE(l.empty()) << c.forme;
            }
          }
        }
      }
    }
  }
}

// The likeliest reading first, from the words around the verb and how much
// it is used; the readings those words rule out are not given.
TEST(Lecture, LaLectureVoulueDAbord) {
  struct Cas {
    std::string_view groupe, infinitif;
    Requete requete;
  };
  using R = Requete;
  const R::Mode I = R::Indicatif, Imp = R::Imperatif;
  const Cas cas[] = {
      // No subject: an order.
      {"Retournons", "retourner", {R::Nous, R::Present, Imp}},
      {"Fuyez !", "fuir", {R::Vous, R::Present, Imp}},
      {"Asseyons-nous", "s'asseoir", {R::Nous, R::Present, Imp}},
      // The verb used every day before its rare look-alike.
      {"il faut", "falloir", {R::Il, R::Present, I}},
      {"cherra", "choir", {R::Il, R::Futur, I}},
      {"qu'on aille", "aller", {R::Il, R::Present, R::Subjonctif}},
      {"suis", "être", {R::Je, R::Present, I}},
      // A capitalised name before a verb.
      {"Marie mange", "manger", {R::Il, R::Present, I}},
      // "que" keeps the subjunctive.
      {"que tu manges", "manger", {R::Tu, R::Present, R::Subjonctif}},
  };
  for (const Cas& c : cas) {
    const std::vector<Lecture> l = LitGroupe(Lex(), c.groupe);
    ASSERT_FALSE(l.empty()) << c.groupe;
    EXPECT_TRUE(Meme(l.front(), c.infinitif, c.requete)) << c.groupe << "\n" << Decrit(l);
  }
  const auto aucune = [](std::string_view groupe, auto&& exclue) {
    const std::vector<Lecture> l = LitGroupe(Lex(), groupe);
    EXPECT_FALSE(l.empty()) << groupe;
    EXPECT_TRUE(std::none_of(l.begin(), l.end(), exclue)) << groupe << "\n" << Decrit(l);
  };
  const auto mode = [](int m) {
    return [m](const Lecture& l) { return l.resultat.requete.mode == m; };
  };
  // No imperative with a subject, nor with "se".
  aucune("Le coeur ne se gonfle pas", mode(Imp));
  aucune("il mange", mode(Imp));
  // No question in the subjunctive.
  aucune("Aimé-je ?", mode(R::Subjonctif));
  aucune("Chante-t-il ?", mode(R::Subjonctif));
  // A noun subject is of the third person.
  aucune("Le chat mange", [](const Lecture& l) {
    const int p = l.resultat.requete.personne;
    return l.resultat.requete.mode <= R::Conditionnel && p != R::Il && p != R::Ils;
  });
  // No reflexive verb without its pronoun.
  aucune("sauver", [](const Lecture& l) { return l.resultat.infinitif.starts_with("se "); });
  aucune("il sauve", [](const Lecture& l) { return l.resultat.infinitif.starts_with("se "); });
}

// Any text gives an answer, possibly empty, without reading outside it:
// random bytes, control characters, text over the bound, words alone.
TEST(Lecture, TexteQuelconque) {
  std::mt19937 hasard(5);
  std::uniform_int_distribution<int> octet(0, 255), longueur(0, 40);
  for (int i = 0; i < 300; ++i) {
    std::string t;
    for (int n = longueur(hasard); n > 0; --n) t += static_cast<char>(octet(hasard));
    (void)LitGroupe(Lex(), t);
  }
  for (const std::string& t :
       {std::string(300, 'a'), std::string("je\x01 suis"), std::string("-"), std::string("'"),
        std::string("- - -t-"), std::string("ne pas"), std::string("qu'"),
        std::string("est-ce que"), std::string("le la les"), std::string("-t-il"),
        std::string("en"), std::string(40, '-') + "moi",
        std::string("a-") + std::string(30, 'b')}) {
    EXPECT_TRUE(LitGroupe(Lex(), t).empty()) << t;
  }
  // Many words: the reader gives up past its bound.
  std::string long_;
  for (int i = 0; i < 30; ++i) long_ += "le ";
  EXPECT_TRUE(LitGroupe(Lex(), long_ + "mange").empty());
}

// The classes of words, for whoever cuts text into groups.
TEST(Lecture, ClassesDeMots) {
  const std::pair<std::string_view, Mot> classes[] = {
      {"je", Mot::Sujet},
      {"c'", Mot::Sujet},
      {"nous", Mot::Sujet},
      {"n'", Mot::Negation},
      {"jamais", Mot::SecondNegation},
      {"que", Mot::SecondNegation},
      {"lui", Mot::Clitique},
      {"y", Mot::Clitique},
      {"en", Mot::Clitique},
      {"qu'", Mot::Que},
      {"déjà", Mot::Adverbe},
      {"lentement", Mot::Adverbe},
      {"porte", Mot::Autre},
      {"le", Mot::Clitique},
  };
  for (const auto& [mot, classe] : classes) EXPECT_EQ(Classe(mot), classe) << mot;
  EXPECT_TRUE(Est("nous", Mot::Clitique));
  EXPECT_TRUE(Est("que", Mot::Que));
  EXPECT_TRUE(Est("en", Mot::En));
  EXPECT_FALSE(Est("porte", Mot::Sujet));
}

// A label's index in a table of labels, -1 when it is none of them.
template <std::size_t N>
int Indice(const std::array<std::string_view, N>& table, std::string_view libelle) {
  for (std::size_t i = 1; i < N; ++i) {
    if (table[i] == libelle) return static_cast<int>(i);
  }
  return -1;
}

// One line of tests/lecture/phrases.tsv.
struct Phrase {
  std::string genre, phrase, groupe, infinitif, lu;
  Requete requete;
};

Requete LitRequete(const std::vector<std::string>& champs) {
  Requete q;
  q.voix = Indice(Voix, champs[4]);
  q.mode = Indice(Modes, champs[5]);
  const std::string& t = champs[6];
  q.temps = t == "futur"                           ? R::Futur
            : t == "passé composé" || t == "passé" ? R::PasseCompose
                                                   : Indice(Temps, t);
  q.personne = champs[7] == "-" ? R::Je : Indice(Personnes, champs[7]);
  return q;
}

std::vector<Phrase> Phrases() {
  std::ifstream f(PHRASES);
  std::vector<Phrase> r;
  std::string ligne;
  bool entete = true;
  while (std::getline(f, ligne)) {
    if (ligne.empty() || ligne[0] == '#') continue;
    if (std::exchange(entete, false)) continue;
    std::vector<std::string> champs;
    std::stringstream flux(ligne);
    for (std::string champ; std::getline(flux, champ, '\t');) champs.push_back(champ);
    if (champs.size() != 9) {
      ADD_FAILURE() << "ligne mal formée : " << ligne;
      continue;
    }
    r.push_back({champs[0], champs[1], champs[2], champs[3], champs[8], LitRequete(champs)});
  }
  return r;
}

// What a reading read beside its request, as the set writes it: "nf".
std::string Lu(const Lecture& l) {
  std::string r;
  if (l.tournure.negation) r += 'n';
  if (l.tournure.interrogation) r += 'i';
  if (l.tournure.feminin) r += 'f';
  if (l.gerondif) r += 'g';
  return r.empty() ? "-" : r;
}

// The groups of tests/lecture/phrases.tsv that the reader does not read as
// the set says yet, and why: any other group read otherwise fails.
constexpr std::array<std::string_view, 1> ManquesConnus{
    // Read as the passive present of passer: the reader does not know that
    // passer takes "être" in its passé composé when it has no object.
    "Le facteur est passé",
};

// The sentences of tests/lecture/phrases.tsv, written for this test from
// ordinary prose: each group is read with its expected verb and request,
// and with what it reads beside them (negation, question, feminine,
// gérondif), but for the known misses; the figures by kind are printed.
// Goals: 97 % of the groups overall, 90 % in every kind.
TEST(Lecture, PhrasesOrdinaires) {
  const std::vector<Phrase> phrases = Phrases();
  ASSERT_GE(phrases.size(), 200u);
  struct Compte {
    std::size_t groupes = 0, trouves = 0, lus = 0, lectures = 0;
  };
  std::map<std::string, Compte> genres;
  Compte total;
  for (const Phrase& p : phrases) {
    const std::vector<Lecture> l = LitGroupe(Lex(), p.groupe);
    const auto bonne = std::find_if(
        l.begin(), l.end(), [&](const Lecture& x) { return Meme(x, p.infinitif, p.requete); });
    const bool trouve = bonne != l.end();
    const bool lu = trouve && std::any_of(l.begin(), l.end(), [&](const Lecture& x) {
                      return Meme(x, p.infinitif, p.requete) && Lu(x) == p.lu;
                    });
    for (Compte* c : {&genres[p.genre], &total}) {
      ++c->groupes;
      c->trouves += trouve ? 1 : 0;
      c->lus += lu ? 1 : 0;
      c->lectures += l.size();
    }
    const bool connu =
        std::find(ManquesConnus.begin(), ManquesConnus.end(), p.groupe) != ManquesConnus.end();
    if (!lu) {
      std::printf("%s « %s » : attendu %s %s\n%s", trouve ? "lu autrement" : "manqué",
                  p.groupe.c_str(), p.infinitif.c_str(), p.lu.c_str(), Decrit(l).c_str());
      if (!connu) ADD_FAILURE() << "« " << p.groupe << " » n'est plus lu comme attendu";
    } else if (connu) {
      std::printf("« %s » est lu : à retirer des manques connus\n", p.groupe.c_str());
    }
  }
  const auto part = [](std::size_t a, std::size_t b) {
    return 100.0 * static_cast<double>(a) / static_cast<double>(b);
  };
  for (const auto& [genre, c] : genres) {
    std::printf(
        "%-17s %3zu groupes : %5.1f %% trouvés, %5.1f %% avec ce qu'ils lisent, %.1f "
        "lectures par groupe\n",
        genre.c_str(), c.groupes, part(c.trouves, c.groupes), part(c.lus, c.groupes),
        static_cast<double>(c.lectures) / static_cast<double>(c.groupes));
    EXPECT_GE(part(c.trouves, c.groupes), 90.0) << genre;
  }
  std::printf("%-17s %3zu groupes : %5.1f %% trouvés, %5.1f %% avec ce qu'ils lisent\n", "total",
              total.groupes, part(total.trouves, total.groupes), part(total.lus, total.groupes));
  EXPECT_GE(part(total.trouves, total.groupes), 97.0);
}

}  // namespace
}  // namespace morvello
