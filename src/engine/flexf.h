// SPDX-License-Identifier: MIT
// The entry of the inflection engine: Flechir, the request vocabulary and the
// word lists that the composition and the classification read.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/verbe.h"

namespace morvello {

// Request labels. The index of a label is the value passed to Flechir; entry
// 0 of each table is a single blank, the blank first entry of a list.
// "passé [composé]" is tense 5 in every mood: passé composé in the
// indicative, the plain past elsewhere. Tenses 5..8 are the compound
// counterparts of 1..4 (the auxiliary in tense - 4 and the past participle).
inline constexpr std::array<std::string_view, 7> Personnes{" ", "je", "tu", "il", "nous", "vous",
                                                           "ils"};
inline constexpr std::array<std::string_view, 9> Temps{
    " ",  "présent", "futur", "imparfait", "passé simple", "passé [composé]", "futur antérieur",
    "plus-que-parfait", "passé antérieur"};
inline constexpr std::array<std::string_view, 8> Modes{
    " ", "indicatif", "subjonctif", "conditionnel", "impératif", "infinitif", "participe",
    "gérondif"};
inline constexpr std::array<std::string_view, 3> Voix{" ", "actif", "passif"};

// Reflexive pronouns for persons 1..6.
inline constexpr TablePersonnes PronomsReflechis{"me", "te", "se", "nous", "vous", "se"};

// The one form for a request: `verbe` is the infinitive as typed (UTF-8,
// reflexive prefix and capitals included); `personne`, `temps`, `mode` and
// `voix` index the label tables above; `pronom` asks for the subject pronoun.
// Answers a form ("j'ai aimé"), "?" (no verb class, text that is not UTF-8,
// or no rule for the combination), "erreur" (a combination without a form),
// or "" (the verb lacks that form). Any integer value is accepted.
std::string Flechir(std::string_view verbe, int personne, int temps, int mode, int voix,
                    bool pronom);

// A sorted word list whose lookup matches a whole word, blind to the
// difference between capital and small letters ("ALLER", "Aller" and
// "aller" are one word) while accents stay significant ("decéder" is not
// "décéder").
class ListeVerbes {
 public:
  // The words of a blank-separated text (split by ListeMots).
  explicit ListeVerbes(std::string_view texte);
  bool Contient(std::string_view mot) const;
  const std::vector<std::string>& Mots() const { return mots_; }

 private:
  std::vector<std::string> mots_;    // folded to small letters, by length then bytes
  std::vector<std::size_t> debuts_;  // the words of n bytes are [debuts_[n], debuts_[n + 1])
};

// The verbs whose compound tenses take "être" (28 words).
const ListeVerbes& VerbesEtre();
// The verbs in "eler" and "eter" that take a grave accent instead of
// doubling their consonant: "j'achète", "je gèle" (22 words).
const ListeVerbes& VerbesGrave();

}  // namespace morvello
