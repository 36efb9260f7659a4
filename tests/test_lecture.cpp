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
#include "tournures/tournures.h"

namespace morvello {
namespace {

const Lexique& Lex() {
  static const Lexique lexique = [] {
    auto r = Lexique::Charge();
    if (auto* e = std::get_if<ErreurLexique>(&r)) {
      ADD_FAILURE() << e->Message(e->fichier);
      std::abort();
    }
    return std::move(std::get<Lexique>(r));
  }();
  return lexique;
}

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

// The sentences of tests/lecture/phrases.tsv, written for this test from
// ordinary prose: each group is read with its expected verb and request
// (and what it reads beside them); the figures by kind are printed. Goals:
// 97 % of the groups overall, 90 % in every kind.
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
    if (!lu) {
      std::printf("%s « %s » : attendu %s %s\n%s", trouve ? "lu autrement" : "manqué",
                  p.groupe.c_str(), p.infinitif.c_str(), p.lu.c_str(), Decrit(l).c_str());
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
