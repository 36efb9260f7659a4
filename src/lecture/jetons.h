// SPDX-License-Identifier: MIT
// The reader's inside: a verb group cut into words, and the small word
// lists of French that stand around a verb. Not installed.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace morvello::lecture {

// No verb group is longer; a longer text reads as nothing.
constexpr std::size_t GroupeMax = 256;
constexpr std::size_t JetonsMax = 24;

// One word of a group, in small letters, the typographic apostrophe made
// "'". `lie` marks a word joined to the one before it by a hyphen: in
// "donne-le-moi", "le" and "moi" are lie, "donne" is not.
struct Jeton {
  std::string mot;
  bool lie = false;
};

// A group cut into words, and whether a question mark ends it.
struct Decoupage {
  std::vector<Jeton> jetons;
  bool question = false;
};

// The words of `groupe`: blanks and punctuation separate them; an elided
// word is one of its own ("qu'il" gives "qu'", "il"; "n'y" "n'", "y");
// pronouns joined by hyphens come apart from the verb, from the end
// ("a-t-il" gives "a", "t", "il"; "va-t'en" "va", "t'", "en"), while
// hyphenated words stay whole ("peut-être", "court-circuite"). "l'on"
// is "on". Nothing for bytes that are not UTF-8, control characters, or a
// text over GroupeMax bytes or JetonsMax words.
Decoupage Decoupe(std::string_view groupe);

// The person of a subject pronoun (je 1… elles 6; on, ce, c', ça, cela,
// ceci 3), 0 for another word.
int PersonneSujet(std::string_view mot);
// The person of a pronoun that follows an inverted verb ("-je" … "-elles",
// "-on", "-ce"), 0 for another word.
int PersonneInversion(std::string_view mot);
// Whether the word is an object or adverbial pronoun before a verb (me, m',
// te… en), or after an imperative (also moi, toi).
bool EstClitique(std::string_view mot);
bool EstClitiqueApres(std::string_view mot);
// The full form of a pronoun: "m'" is "me", "l'" "le", "t'" "te", "s'" "se".
std::string PronomPlein(std::string_view mot);
// The reflexive pronoun of a person before the verb: me, te, se, nous,
// vous, se; the elided forms answer too.
bool EstReflechiDe(std::string_view mot, int personne);
// The second word of a negation: pas, plus, jamais, rien, point, guère,
// personne, aucun, aucune, nullement, que.
bool EstSecondeNegation(std::string_view mot);
// Those that deny without "ne" in speech: "je sais pas", "il dit rien"
// (not "point", the participle of poindre).
bool NieSansNe(std::string_view mot);
// Whether the word is an adverb that may stand inside a verb group: in the
// list, or a long adverb in -ment.
bool EstAdverbe(std::string_view mot);
// A preposition before an infinitive: à, de, d', pour, sans, par, après,
// avant, afin.
bool EstPreposition(std::string_view mot);
// A word before "que" that calls for the subjunctive after it: "il faut
// que", "pour que", "bien que", "je veux que", "à moins que".
bool AppelleSubjonctif(std::string_view mot);
// The conjunctions that join two verbs sharing a subject: et, ou, mais, ni.
bool EstCoordination(std::string_view mot);
// The number of words from `debut` that make an adverb of several words
// ("sans doute", "tout à fait", "pas du tout" after "pas"): 0 for none.
std::size_t AdverbeCompose(const std::vector<Jeton>& jetons, std::size_t debut);

}  // namespace morvello::lecture
