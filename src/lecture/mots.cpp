// SPDX-License-Identifier: MIT
// The words around a verb: the lists, and the cutting of a group into words.
#include <algorithm>
#include <array>
#include <span>

#include "lecture/jetons.h"
#include "lecture/lecture.h"
#include "text/chaines.h"
#include "text/francais.h"

namespace morvello {
namespace lecture {
namespace {

// Adverbs that stand inside a group: between an auxiliary and its
// participle (il a déjà mangé), after a simple form (je mange bien).
// Sorted, for the binary search.
constexpr std::array<std::string_view, 64> Adverbes{
    "ailleurs",   "ainsi",     "alors",    "assez",      "aujourd'hui", "aussi",     "aussitôt",
    "autant",     "autrefois", "beaucoup", "bien",       "bientôt",     "certes",    "d'abord",
    "d'ailleurs", "davantage", "demain",   "donc",       "déjà",        "désormais", "encore",
    "enfin",      "ensemble",  "ensuite",  "hier",       "ici",         "jadis",     "jamais",
    "juste",      "longtemps", "là",       "maintenant", "mal",         "mieux",     "moins",
    "même",       "naguère",   "parfois",  "partout",    "peu",         "peut-être", "pis",
    "plutôt",     "pourtant",  "presque",  "puis",       "quelquefois", "si",        "sitôt",
    "soudain",    "souvent",   "surtout",  "tant",       "tard",        "tellement", "toujours",
    "tous",       "tout",      "toutes",   "trop",       "très",        "tôt",       "vite",
    "volontiers"};
// string_view compares bytes, so accented letters come after the plain ones: "donc" stands before
// "déjà". A word added out of order stops the build here instead of making the binary search miss
// entries.
static_assert(std::is_sorted(Adverbes.begin(), Adverbes.end()));

// Adverbs of several words.
constexpr std::array<std::array<std::string_view, 3>, 16> AdverbesComposes{{
    {"sans", "doute", ""},
    {"à", "peine", ""},
    {"tout", "à", "fait"},
    {"tout", "de", "suite"},
    {"de", "nouveau", ""},
    {"à", "nouveau", ""},
    {"bien", "sûr", ""},
    {"du", "tout", ""},
    {"quand", "même", ""},
    {"au", "moins", ""},
    {"en", "effet", ""},
    {"en", "fait", ""},
    {"par", "hasard", ""},
    {"sans", "cesse", ""},
    {"en", "vain", ""},
    {"à", "jamais", ""},
}};

// What may follow a verb through a hyphen besides its pronouns: the "t" of
// "a-t-il" and the elided pronouns of "va-t'en", "va-t'y".
constexpr std::array<std::string_view, 4> AutresSuffixes{"t", "t'en", "m'en", "t'y"};

// Linear search, so the table needs no order. The comparison is byte for byte: the word must
// already be in small letters with "'" as its apostrophe.
template <std::size_t N>
bool Parmi(const std::array<std::string_view, N>& table, std::string_view mot) {
  return std::find(table.begin(), table.end(), mot) != table.end();
}

// Punctuation that separates words; the hyphen and the apostrophe do not.
bool EstPonctuation(char32_t c) {
  static constexpr std::u32string_view Signes = U",;:!?.…«»\"()[]{}—–/";
  return Signes.find(c) != std::u32string_view::npos;
}

// The text in small letters, the apostrophes made "'", punctuation and
// blanks made single spaces; false for a control character.
bool Nettoie(std::string_view groupe, std::string& propre, bool& question) {
  // A control character clears this but does not stop the walk, so `propre` may be filled even
  // when the result is false; Decoupe then drops it.
  bool ok = true;
  ChaqueCaractere(groupe, [&](char32_t c, std::string_view octets) {
    // The mark counts wherever it stands in the text, and as punctuation it still becomes a space
    // below.
    if (c == '?') question = true;
    if (EstBlanc(c) || EstPonctuation(c)) {
      propre += ' ';
    } else if (EstApostrophe(c) || c == U'‘') {
      propre += '\'';
    } else if (EstControle(c)) {
      ok = false;
    } else {
      propre += octets;
    }
  });
  propre = Minuscules(propre);
  return ok;
}

// Adds the pronouns joined by hyphens at the end of `mot`, peeled from the
// end, then what is left before them.
void AjouteMotATirets(std::string_view mot, std::vector<Jeton>& jetons) {
  // Holds views into the written word, last suffix first. For "a-t-il" the loop peels "il", then
  // "t", and leaves "a"; the reverse walk below restores the order "t", "il".
  std::vector<std::string_view> suffixes;
  while (true) {
    const std::size_t tiret = mot.rfind('-');
    // A hyphen at the very start joins nothing before it, so peeling stops there and the hyphen is
    // trimmed off below.
    if (tiret == std::string_view::npos || tiret == 0) break;
    const std::string_view fin = mot.substr(tiret + 1);
    // The first ending that is in neither list stops the peeling, which keeps the hyphens inside a
    // compound word.
    if (!Parmi(PronomsApresTrait, fin) && !Parmi(AutresSuffixes, fin)) break;
    suffixes.push_back(fin);
    mot = mot.substr(0, tiret);
  }
  while (!mot.empty() && mot.front() == '-') mot.remove_prefix(1);
  while (!mot.empty() && mot.back() == '-') mot.remove_suffix(1);
  if (!mot.empty()) jetons.push_back({std::string(mot), false});
  for (auto it = suffixes.rbegin(); it != suffixes.rend(); ++it) {
    std::string_view s = *it;
    // "t'en" is peeled as one suffix and split here into "t'" and "en", both marked lie. A bare
    // "t" is too short to be split.
    if (s.size() > 2 && s[1] == '\'') {
      jetons.push_back({std::string(s.substr(0, 2)), true});
      s.remove_prefix(2);
    }
    jetons.push_back({std::string(s), true});
  }
}

// Adds one written word: its elided words first, then the rest.
void AjouteMot(std::string_view mot, std::vector<Jeton>& jetons) {
  // "d'abord", "aujourd'hui": adverbs, whole.
  bool elision = !std::binary_search(Adverbes.begin(), Adverbes.end(), mot);
  // What is left after an elided word may begin with another, so the table is searched again from
  // its start until nothing matches.
  while (elision) {
    elision = false;
    for (const MotElide& m : MotsElides) {
      const std::string_view e = m.mot;
      // The word must be longer than the elision: a lone "l'" is not cut down to nothing but
      // passes on whole as a word.
      if (!m.soude && mot.size() > e.size() && mot.starts_with(e)) {
        jetons.push_back({std::string(e), false});
        mot.remove_prefix(e.size());
        elision = true;
        break;
      }
    }
  }
  AjouteMotATirets(mot, jetons);
}

}  // namespace

Decoupage Decoupe(std::string_view groupe) {
  Decoupage d;
  std::string propre;
  // The order matters: the size test bounds the work of the other two, and the bytes are known to
  // be UTF-8 before Nettoie walks them by character. A failure also loses the question flag, since
  // an empty Decoupage is returned.
  if (groupe.size() > GroupeMax || !EstUtf8(groupe) || !Nettoie(groupe, propre, d.question)) {
    return {};
  }
  std::size_t i = 0;
  while (i < propre.size()) {
    std::size_t fin = propre.find(' ', i);
    if (fin == std::string::npos) fin = propre.size();
    // Runs of spaces give empty stretches, which are skipped. The words are copied into the
    // jetons, so they outlive `propre`.
    if (fin > i) AjouteMot(std::string_view(propre).substr(i, fin - i), d.jetons);
    i = fin + 1;
  }
  // "si l'on veut": the "l'" of "l'on" is no pronoun.
  for (std::size_t k = 0; k + 1 < d.jetons.size(); ++k) {
    // "si", "l'", "on", "veut" becomes "si", "on", "veut". This comes before the count below, so
    // "l'on" weighs one word against JetonsMax.
    if (d.jetons[k].mot == "l'" && d.jetons[k + 1].mot == "on") {
      d.jetons.erase(d.jetons.begin() + static_cast<long>(k));
    }
  }
  if (d.jetons.size() > JetonsMax) return {};
  return d;
}

int PersonneSujet(std::string_view mot) {
  if (EstSujetDemonstratif(mot)) return 3;
  // The qualifier is needed: without it the function would call itself.
  return morvello::PersonneSujet(mot);
}

int PersonneInversion(std::string_view mot) {
  if (mot == "ce") return 3;
  // "j'" is a subject only before its verb; after an inverted one the pronoun is written "je".
  return mot == "j'" ? 0 : morvello::PersonneSujet(mot);
}

// "leurs" is refused whatever the shared table holds.
bool EstClitique(std::string_view mot) { return Parmi(PronomsObjets, mot) && mot != "leurs"; }

bool EstClitiqueApres(std::string_view mot) {
  return (EstClitique(mot) && mot != "se" && mot != "s'") || mot == "moi" || mot == "toi";
}

std::string PronomPlein(std::string_view mot) {
  // Only one letter and an apostrophe are expanded: "m'" gives "me", while "qu'", three bytes
  // long, comes back unchanged. "l'" gives "le" even where it stands for "la".
  if (mot.size() == 2 && mot[1] == '\'') {
    return mot[0] == 'l' ? std::string("le") : std::string(1, mot[0]) + 'e';
  }
  return std::string(mot);
}

bool EstReflechiDe(std::string_view mot, int personne) {
  // Person 0, a group without subject, answers false here and never reaches the table lookup.
  if (personne < 1 || personne > 6) return false;
  return PronomPlein(mot) == ParPersonne(PronomsReflechis, personne);
}

bool EstSecondeNegation(std::string_view mot) { return Parmi(SecondesNegations, mot); }

bool NieSansNe(std::string_view mot) {
  // "plus" is not among them: without "ne" it may also mean "more".
  return mot == "pas" || mot == "jamais" || mot == "rien" || mot == "guère";
}

bool EstAdverbe(std::string_view mot) {
  if (std::binary_search(Adverbes.begin(), Adverbes.end(), mot)) return true;
  // "lentement", "vraiment", "constamment", "évidemment".
  return mot.size() >= 8 && (mot.ends_with("ement") || mot.ends_with("amment") ||
                             mot.ends_with("emment") || mot.ends_with("iment"));
}

bool EstPreposition(std::string_view mot) {
  static constexpr std::array<std::string_view, 9> Prepositions{
      "à", "de", "d'", "pour", "sans", "par", "après", "avant", "afin"};
  return Parmi(Prepositions, mot);
}

bool AppelleSubjonctif(std::string_view mot) {
  // Exact written forms, not verbs: another form of vouloir needs its own entry. Phrases are known
  // by one word, "moins" for "à moins que".
  static constexpr std::array<std::string_view, 24> Mots{
      "faut",     "faudrait", "fallait",  "faudra",  "pour",    "afin",    "avant",   "bien",
      "sans",     "moins",    "veux",     "veut",    "voulons", "voulez",  "veulent", "voudrais",
      "voudrait", "voulait",  "souhaite", "importe", "préfère", "attends", "exige",   "crains"};
  return Parmi(Mots, mot);
}

bool EstCoordination(std::string_view mot) {
  return mot == "et" || mot == "ou" || mot == "mais" || mot == "ni";
}

std::size_t AdverbeCompose(const std::vector<Jeton>& jetons, std::size_t debut) {
  for (const auto& a : AdverbesComposes) {
    // An empty third cell marks an adverb of two words. No entry begins another, so the order of
    // the table does not change the answer.
    const std::size_t n = a[2].empty() ? 2 : 3;
    if (debut + n > jetons.size()) continue;
    bool egal = true;
    for (std::size_t k = 0; k < n && egal; ++k) {
      // A word joined by a hyphen belongs to the verb before it and so never forms part of an
      // adverb.
      egal = !jetons[debut + k].lie && jetons[debut + k].mot == a[k];
    }
    if (egal) return n;
  }
  return 0;
}

}  // namespace lecture

// The order of the tests decides for a word of several classes: "nous" is a Sujet though it is
// also an object pronoun, and "jamais" a SecondNegation though it is also in the adverb list. Use
// Est to ask about one class alone.
Mot Classe(std::string_view mot) {
  using namespace lecture;
  // The using directive leaves the outer PersonneSujet visible too; the qualifier picks the one
  // that also knows "ce" and "ça".
  if (lecture::PersonneSujet(mot) != 0) return Mot::Sujet;
  if (mot == "ne" || mot == "n'") return Mot::Negation;
  if (EstSecondeNegation(mot)) return Mot::SecondNegation;
  if (EstClitique(mot)) return Mot::Clitique;
  if (mot == "qu'") return Mot::Que;
  if (EstAdverbe(mot)) return Mot::Adverbe;
  return Mot::Autre;
}

bool Est(std::string_view mot, Mot classe) {
  using namespace lecture;
  switch (classe) {
    case Mot::Sujet:
      return lecture::PersonneSujet(mot) != 0;
    case Mot::Negation:
      return mot == "ne" || mot == "n'";
    case Mot::SecondNegation:
      return EstSecondeNegation(mot);
    case Mot::Clitique:
      return EstClitique(mot);
    case Mot::Que:
      // Both spellings are tested here, unlike in Classe, because no earlier class can claim "que"
      // first.
      return mot == "que" || mot == "qu'";
    case Mot::Adverbe:
      return EstAdverbe(mot);
    case Mot::En:
      return mot == "en";
    case Mot::Autre:
      // Autre has no list of its own: it holds for a word that fails all the tests of Classe.
      return Classe(mot) == Mot::Autre;
  }
  // Reached only for a value outside the enumerators, as each case above returns.
  return false;
}

}  // namespace morvello
