// SPDX-License-Identifier: MIT
// Spelling variants of the first group: an e or é that takes the grave accent, a doubled
// consonant, a y that turns to i.
#include "engine/classement.h"
#include "engine/verbe.h"
#include "text/chaines.h"

namespace morvello {

namespace {

// A mute ending ("e", "es", "ent") is the only kind that changes these
// stems; "ez" ends in z and keeps the stem heard ("levez"), and no ending of
// the future, the imperfect or the passé simple begins with a plain "e".
bool EstMuette(std::string_view terminaison) {
  return PremiereLettre(terminaison) == U'e' && DerniereLettre(terminaison) != U'z';
}

// The last "e" (or "é") before the final consonant takes the grave accent:
// "lev" gives "lèv", "célébr" gives "célèbr"; a stem without one stays.
void AccentGrave(std::string& radical, std::string_view voyelle) {
  const long position = DernierePosition(voyelle, radical);
  if (position <= 0) return;
  const std::size_t debut = OctetDe(radical, static_cast<std::size_t>(position));
  const std::size_t fin = OctetDe(radical, static_cast<std::size_t>(position) + 1);
  radical.replace(debut, fin - debut, "è");
}

}  // namespace

// lever, semer, acheter, geler and their kind: je lève, nous levons; je leverai.
class TVeter : public TVerbe {
 public:
  using TVerbe::TVerbe;
  // Before a mute ending the last "e" of the stem but its final letter
  // becomes "è"; no ç or ge adjustment ("dépecons").
  void Joindre(std::string& mot, std::string_view terminaison) const override {
    if (EstMuette(terminaison)) AccentGrave(mot, "e");
    mot.append(terminaison);
  }
};
const ClasseVerbe classes::TVeter = Decrit<morvello::TVeter>("TVeter");

// céder, célébrer, régler, espérer: je cède, il célèbre, nous cédons.
class TVebrer : public TVerbe {
 public:
  using TVerbe::TVerbe;
  // Before a mute ending the last "é" of the stem but its final letter
  // becomes "è"; no ç or ge adjustment.
  void Joindre(std::string& mot, std::string_view terminaison) const override {
    if (EstMuette(terminaison)) AccentGrave(mot, "é");
    mot.append(terminaison);
  }
};
const ClasseVerbe classes::TVebrer = Decrit<morvello::TVebrer>("TVebrer");

// appeler, jeter, racheter: j'appelle, je jette, nous jetons; j'appelerai.
class TVettell : public TVerbe {
 public:
  using TVerbe::TVerbe;
  // Before a mute ending the last letter of the stem is doubled; no ç or ge
  // adjustment.
  void Joindre(std::string& mot, std::string_view terminaison) const override {
    // An empty stem has no letter to double.
    if (EstMuette(terminaison) && !mot.empty()) {
      const std::string derniere = mot.substr(OctetDe(mot, Longueur(mot)));
      mot.append(derniere);
    }
    mot.append(terminaison);
  }
};
const ClasseVerbe classes::TVettell = Decrit<morvello::TVettell>("TVettell");

// nettoyer, payer, essuyer: je nettoie, nous nettoyons; je nettoyerai.
class TVyer : public TVerbe {
 public:
  using TVerbe::TVerbe;
  // Before a mute ending the last letter of the stem (the y) becomes "i"; no
  // ç or ge adjustment.
  void Joindre(std::string& mot, std::string_view terminaison) const override {
    // An empty stem has no y to turn into i.
    if (EstMuette(terminaison) && !mot.empty()) {
      Raccourcit(mot, 1);
      mot.push_back('i');
    }
    mot.append(terminaison);
  }
};
const ClasseVerbe classes::TVyer = Decrit<morvello::TVyer>("TVyer");

}  // namespace morvello
