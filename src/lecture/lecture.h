// SPDX-License-Identifier: MIT
// The reader of verb groups: a verb as it stands in a French sentence, with
// the words that French puts around it, read back to a verb, a request and
// a tournure. "Je ne le crois pas" is croire, indicatif présent, je, in the
// negative, with the object pronoun "le"; "A-t-il répondu ?" répondre,
// passé composé, il, interrogative; "Lève-toi" se lever, impératif, tu.
//
// The reader strips what surrounds the verb, asks Lexique::Cherche for the
// core that is left, and keeps the answers that agree with what it stripped
// (a subject "il" keeps the third person, "que" the subjunctive). It holds
// no form of its own: every form it accepts is one the lexicon finds.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "lexique/lexique.h"
#include "tournures/tournures.h"

namespace morvello {

// One reading of a verb group.
struct Lecture {
  // The verb and its request, as Cherche gives them for the core of the
  // group (infinitive with "se " for a reflexive reading, voice, mood,
  // tense, person; `requete.pronom` set when the group has a subject, a
  // pronoun or a noun), whether the dictionary reads it so, and the rules'
  // form of that request without tournure.
  ResultatRecherche resultat;
  // What the group reads beside the request: the negation (ne… pas, plus,
  // jamais, rien…), the question (inversion, est-ce que), the feminine (an
  // agreed participle, elle, elles) and "on" as the subject.
  Tournure tournure;
  // The object and adverbial pronouns of the group, in the order written,
  // each in its full form: "m'" gives "me", "l'" "le" or "la" as written
  // ("l'" gives "le"), "-toi" "toi", "-t'" "te". The reflexive pronoun of
  // a reflexive verb is not among them: it is in the infinitive.
  std::vector<std::string> pronoms;
  // "en" before a present participle: the gérondif (en arrivant), read as
  // the participle, which is what the rules give.
  bool gerondif = false;
  // How likely the reading is where it stands, from the words around the
  // verb and how much the verb is used (docs/classement.md): LitGroupe
  // gives the likeliest first. Only the order it makes is meant.
  int vraisemblance = 0;
};

// Every reading of one verb group as written in a sentence: a subject
// (je… elles, on, ce, c', ça, or a noun passed over: "Le chat dort"); the
// negation (ne/n' with pas, plus, jamais, rien, point, guère, personne,
// aucun, aucune, que); the inversion (aimes-tu, a-t-il, puis-je); "est-ce
// que"; "que"/"qu'" before a subjunctive; object and adverbial pronouns
// before the verb (me, te, se, nous, vous, le, la, l', les, lui, leur, y,
// en) or hyphenated after an imperative (lève-toi, donne-le-moi, vas-y,
// va-t'en); adverbs between the auxiliary and the participle (il avait
// déjà mangé); "en" before a present participle (en arrivant); capitals
// and the typographic apostrophe; a final "?", "!" or "." The likeliest
// reading first (Lecture::vraisemblance), then as Cherche sorts; the
// readings the words around the verb rule out are not given (an imperative
// with a subject, a subjunctive in a question, a reflexive verb without its
// pronoun, "je" or "tu" after a noun subject). Empty for a group no verb
// reads; any bytes give an answer.
std::vector<Lecture> LitGroupe(const Lexique& lexique, std::string_view groupe);

// The classes of words the reader knows around a verb, for whoever cuts
// running text into verb groups. A word may belong to several classes
// ("nous" is a subject and an object pronoun, "que" a conjunction and the
// end of a negation, "en" a pronoun and the mark of the gérondif):
// Classe gives the first one in this order, Est answers for each.
enum class Mot : std::uint8_t {
  Autre,           // none of the classes below
  Sujet,           // je, j', tu, il, elle, on, nous, vous, ils, elles, ce, c', ça
  Negation,        // ne, n'
  SecondNegation,  // pas, plus, jamais, rien, point, guère, personne, aucun, aucune, que
  Clitique,        // me, m', te, t', se, s', le, la, l', les, lui, leur, y, en, nous, vous
  Que,             // que, qu' (est-ce que, que + subjonctif)
  Adverbe,         // the adverbs that stand between an auxiliary and a participle: déjà, bien…
  En,              // en, before a present participle
};

// The class of a word in small letters ("n'", "qu'" with their apostrophe):
// the first of Sujet, Negation, SecondNegation, Clitique, Que, Adverbe, En
// it belongs to, Autre for none.
Mot Classe(std::string_view motMinuscule);
// Whether the word in small letters belongs to `classe`.
bool Est(std::string_view motMinuscule, Mot classe);

}  // namespace morvello
