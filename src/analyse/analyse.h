// SPDX-License-Identifier: MIT
// Running French text read for its verb groups: every verb in it, in order,
// with the words French wraps around it, where it stands and how it reads.
// "Hier, Claire ne l'a pas vu." gives one group, « ne l'a pas vu » at line
// 1, column 14: voir, indicatif passé composé, il, négative, pronoun "le".
//
// The text is cut into words (decoupe.h) and read a sentence at a time. A
// word is a verb when the dictionary knows it as a verb form (Hunspell's
// analysis, Lexique::Analyse) and the words around it do not make it
// something else: a word the dictionary also knows as a noun or an
// adjective is a noun after a determiner ("la porte", "un livre", "du
// marché"), a verb after a subject pronoun, "ne" or an object pronoun ("je
// porte", "il ne marche pas"); a capitalised word inside a sentence is a
// name. The group reaches over the subject pronoun, "ne", the object
// pronouns, the auxiliary and the adverbs after it, the participle, the
// second word of the negation, the pronouns tied by a hyphen and "est-ce
// que"; the reader of verb groups (lecture/lecture.h) gives its readings,
// all of them when the group is ambiguous. A group that no reading fits is
// dropped.
#pragma once

#include <atomic>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "lecture/lecture.h"
#include "lexique/lexique.h"

namespace morvello {

// One verb group of a text.
struct GroupeVerbal {
  // Where its first character stands: the line and the column, from 1, in
  // characters.
  long ligne = 0, colonne = 0;
  // As written; a line break inside the group is written as one space.
  std::string texte;
  // Every reading of the group, as LitGroupe gives them; never empty.
  std::vector<Lecture> lectures;
};

// Reads a text line after line, with memory bounded whatever the length of
// the text: one sentence at a time (a sentence of more than a few hundred
// words is cut), and the answers of the dictionary kept for a bounded
// number of words and groups.
class TAnalyseur {
 public:
  explicit TAnalyseur(const Lexique& lexique);
  TAnalyseur(TAnalyseur&&) noexcept;
  TAnalyseur& operator=(TAnalyseur&&) noexcept;
  ~TAnalyseur();

  // Reads one more line of the text, without its newline; the groups of
  // the sentences it ends are appended to `groupes`, in order. Any bytes:
  // a byte that is not UTF-8 or a control character separates words.
  void Lit(std::string_view ligne, std::vector<GroupeVerbal>& groupes);
  // The end of the text: the groups of its last sentence.
  void Finit(std::vector<GroupeVerbal>& groupes);

  // The state of the analyser, defined in analyse.cpp.
  struct Etat;

 private:
  std::unique_ptr<Etat> etat_;
};

// The verb groups of a whole text, lines split at "\n" (a "\r" before it
// dropped). With `arret`, another thread may stop the reading by setting
// it: it is looked at between lines, and the groups read so far returned.
std::vector<GroupeVerbal> AnalyseTexte(const Lexique& lexique, std::string_view texte,
                                       const std::atomic<bool>* arret = nullptr);

}  // namespace morvello
