// SPDX-License-Identifier: MIT
// The reader's inside: the ways to read the words of a group around its verb
// (Structure) and the texts that are asked of the lexicon for each (Noyau).
// Not installed.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "lecture/jetons.h"

namespace morvello::lecture {

// The text asked of Cherche for one reading of a group: the subject
// pronoun, the reflexive pronoun, the verb's words. "Ne me suis-je pas
// levée ?" asks "je me suis levée".
struct Noyau {
  std::string texte;
  // The verb's words it holds: the conjugated one, then up to two more
  // (the participle, "été" and the participle).
  std::size_t mots = 1;
  // A pronoun is read as the reflexive one of the verb: Cherche must answer
  // a reflexive infinitive, and the pronoun is no object.
  bool reflechi = false;
  // Its index in Structure::pronoms, -1 for none.
  int pronomReflechi = -1;
  // In a core that reads no reflexive pronoun, the pronoun that could have
  // been one (-1 for none): the verb it finds may still be read as
  // reflexive from what the dictionary says of it (taisez-vous, se taire,
  // which the rules do not conjugate).
  int candidatReflechi = -1;
  // The person of an imperative that the reflexive pronoun sets (toi 2,
  // nous 4, vous 5); 0 when it allows no imperative (se, me).
  int personneImperatif = 0;
};

// One way to read the words of a group around its verb.
struct Structure {
  bool estCeQue = false;  // "est-ce que" in front
  bool que = false;       // "que" in front: a subjunctive is awaited
  bool question = false;  // a question mark
  bool negation = false;
  bool negationDevant = false;  // "ne pas" before the verb: an infinitive
  bool gerondif = false;        // "en" before a present participle
  bool nom = false;             // words passed over where the subject stands
  bool preposition = false;     // passed over up to a preposition: an infinitive
  bool inversion = false;       // the subject after the verb
  bool imperatif = false;       // pronouns after the verb, without a subject
  int personne = 0;             // the subject pronoun's, 0 without one
  std::string sujet;            // the subject pronoun as written: "elle", "on", "c'"
  // Object and adverbial pronouns as written, those before the verb first.
  std::vector<std::string> pronoms;
  std::size_t avant = 0;  // how many of them stand before the verb
  std::string verbe;      // the first word of the verb
  // The words after it, adverbs and the negation's aside: a participle,
  // "été" and a participle, or words the reader passes over.
  std::vector<std::string> suite;

  bool SansSujet() const { return personne == 0 && !nom; }
  // A verb first with nothing around it but words after it: "Marie mange"
  // reads so as marier, and the first word may be a noun subject.
  bool Nu() const {
    return SansSujet() && !negation && avant == 0 && !gerondif && !preposition && !imperatif &&
           !que && !estCeQue && !suite.empty();
  }
  // Word k of the verb: the first, then the suite.
  const std::string& Mot(std::size_t k) const { return k == 0 ? verbe : suite[k - 1]; }
  // The pronouns of a reading in their full forms, but for the reflexive
  // one of its core.
  std::vector<std::string> Pronoms(const Noyau& noyau) const;
};

// The readings of the words of `d` with `saut` words passed over where the
// subject stands (in front, or after "que"); none when the words do not
// read as a verb group.
std::vector<Structure> Structures(const Decoupage& d, std::size_t saut);

// The cores to ask for a structure, in ranks: those of a rank are all
// asked, and a later rank only when the earlier ones gave nothing (the
// reflexive reading before the other, more of the verb's words before
// fewer, the participle as written before its agreement taken off).
std::vector<std::vector<Noyau>> Rangs(const Structure& s);

// Whether a participle as written may be a feminine one: it ends in -e or
// -es, as no masculine participle does.
bool Feminin(std::string_view participe);

// Whether the word is a form of être without pronoun (suis, étais, fût,
// étant, été…), or of avoir or être.
bool FormeDEtre(std::string_view mot);
bool FormeAuxiliaire(std::string_view mot);

}  // namespace morvello::lecture
