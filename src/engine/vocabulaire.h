// SPDX-License-Identifier: MIT
// The verb lists that the composition and the classification look up (the
// pronouns are in text/francais.h) (the request labels are in
// engine/requete.h). It depends on nothing else in the engine.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "text/francais.h"

namespace morvello {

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
