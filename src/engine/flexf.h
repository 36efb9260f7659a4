// SPDX-License-Identifier: MIT
// The entry of the inflection engine: Flechir, the request vocabulary and the
// word lists that the composition and the classification read.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/requete.h"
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
// The same request as one value.
std::string Flechir(std::string_view verbe, const Requete& requete);

struct RegleClasse;

// An infinitive as typed, checked and classified once, that answers any
// number of requests: Flechir(requete) is what morvello::Flechir answers for
// the same text and request, without classifying again.
class VerbeClasse {
 public:
  explicit VerbeClasse(std::string_view verbe);
  // True when the text is UTF-8 and has a verb class; otherwise every
  // answer is "?".
  bool Connu() const { return regle_ != nullptr; }
  const std::string& Verbe() const { return verbe_; }
  // The infinitive the verb is conjugated like ("prendre" for "apprendre");
  // empty when the verb is not known.
  std::string_view Modele() const;
  std::string Flechir(const Requete& requete) const;

 private:
  std::string verbe_;
  const RegleClasse* regle_ = nullptr;
};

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
