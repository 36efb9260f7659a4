// SPDX-License-Identifier: MIT
#include "engine/vocabulaire.h"

#include <algorithm>

#include "text/chaines.h"

namespace morvello {

ListeVerbes::ListeVerbes(std::string_view texte) {
  for (const std::string& mot : ListeMots(texte)) mots_.push_back(Minuscules(mot));
  // Shorter words first, so that the words of one length stand together.
  std::sort(mots_.begin(), mots_.end(), [](const std::string& a, const std::string& b) {
    return a.size() != b.size() ? a.size() < b.size() : a < b;
  });
  const std::size_t plusLong = mots_.empty() ? 0 : mots_.back().size();
  debuts_.assign(plusLong + 2, 0);
  for (const std::string& mot : mots_) ++debuts_[mot.size() + 1];
  for (std::size_t n = 1; n < debuts_.size(); ++n) debuts_[n] += debuts_[n - 1];
}

bool ListeVerbes::Contient(std::string_view mot) const {
  // Folding keeps the length in bytes of every letter but "İ", which no word
  // of these lists holds: only the words of that length can match.
  if (mot.size() + 1 >= debuts_.size()) return false;
  for (std::size_t k = debuts_[mot.size()]; k < debuts_[mot.size() + 1]; ++k) {
    if (EgalEnMinuscules(mots_[k], mot)) return true;
  }
  return false;
}

// Made at first use and never destroyed (see FlechirAuxiliaire).
const ListeVerbes& VerbesEtre() {
  static const ListeVerbes& liste = *new ListeVerbes(
      "advenir aller arriver décéder devenir échoir enlaidir entrer intervenir mourir naître "
      "obvenir partir parvenir provenir redevenir rentrer reparaître repartir ressortir rester "
      "retomber retourner revenir sortir survenir tomber venir");
  return liste;
}

const ListeVerbes& VerbesGrave() {
  static const ListeVerbes& liste = *new ListeVerbes(
      "acheter racheger bégueter corseter crocheter fileter fureter haleter celer déceler "
      "receler ciseler démanteler écarteler encasteler geler dégeler congeler surgeler "
      "marteler modeler peler");
  return liste;
}

}  // namespace morvello
