// SPDX-License-Identifier: MIT
// What the dictionary knows of a word of running text, for telling verbs
// from the nouns, adjectives and small words that share their spelling.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace morvello {

// The parts of speech of one word in small letters, from Hunspell's
// analysis of it (Lexique::Analyse): "porte" is a noun, an adjective and a
// finite form of porter; "marché" a noun and a past participle; "pendant" a
// preposition and a present participle. The index of forms that
// Lexique::Cherche reads holds verbs only: the other parts of speech come
// from Hunspell alone.
struct NatureMot {
  // The verb readings: a personal mood, the infinitive, the present and
  // the past participle.
  bool fini = false, infinitif = false, participePresent = false, participePasse = false;
  // A personal form in the third person, which a noun may be the subject
  // of ("la porte ferme"; not "précises", tu précises); the imperative.
  bool troisieme = false, imperatif = false;
  // A form of avoir or être, the auxiliaries.
  bool auxiliaire = false;
  // The other readings.
  bool nom = false, adjectif = false, adverbe = false, determinant = false, preposition = false,
       conjonction = false, pronom = false, propre = false;

  bool Verbe() const { return fini || infinitif || participePresent || participePasse; }
  // Whether the dictionary knows the word at all.
  bool Connu() const { return Verbe() || nom || adjectif || MotGrammatical() || propre; }
  // A small word: determiner, preposition, conjunction, pronoun, adverb.
  bool MotGrammatical() const {
    return determinant || preposition || conjonction || pronom || adverbe;
  }
};

// The parts of speech that Hunspell's analyses give, one line each
// ("st:porter po:v1__tnq__a po:ipre po:3sg").
NatureMot LitNature(const std::vector<std::string>& analyses);

}  // namespace morvello
