// SPDX-License-Identifier: MIT
#include "engine/flexf.h"

#include <algorithm>

#include "engine/classement.h"
#include "text/chaines.h"

namespace morvello {

ListeVerbes::ListeVerbes(std::string_view texte) {
  for (const std::string& mot : ListeMots(texte)) {
    longueurMax_ = std::max(longueurMax_, mot.size());
    mots_.push_back(Minuscules(mot));
  }
  std::sort(mots_.begin(), mots_.end());
}

bool ListeVerbes::Contient(std::string_view mot) const {
  // Folding keeps the length in bytes, so a longer word cannot be listed.
  return mot.size() <= longueurMax_ &&
         std::binary_search(mots_.begin(), mots_.end(), Minuscules(mot));
}

const ListeVerbes& VerbesEtre() {
  static const ListeVerbes liste(
      "advenir aller arriver décéder devenir échoir enlaidir entrer intervenir mourir naître "
      "obvenir partir parvenir provenir redevenir rentrer reparaître repartir ressortir rester "
      "retomber retourner revenir sortir survenir tomber venir");
  return liste;
}

const ListeVerbes& VerbesGrave() {
  static const ListeVerbes liste(
      "acheter racheger bégueter corseter crocheter fileter fureter haleter celer déceler "
      "receler ciseler démanteler écarteler encasteler geler dégeler congeler surgeler "
      "marteler modeler peler");
  return liste;
}

std::string Flechir(std::string_view verbe, int personne, int temps, int mode, int voix,
                    bool pronom) {
  if (!EstUtf8(verbe)) return "?";
  const RegleClasse* regle = Classer(verbe);
  if (regle == nullptr) return "?";
  return regle->flechir(verbe, personne, temps, mode, voix, pronom);
}

}  // namespace morvello
