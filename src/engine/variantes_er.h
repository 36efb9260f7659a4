// SPDX-License-Identifier: MIT
// Spelling variants of the first group: an e or é that takes the grave accent, a doubled
// consonant, a y that turns to i.
#pragma once

#include "engine/verbe.h"

namespace morvello {

// lever, semer, acheter, geler and their kind: je lève, nous levons; je leverai.
class TVeter : public TVerbe {
 public:
  using TVerbe::TVerbe;
  // Before a mute ending the last "e" of the stem but its final letter
  // becomes "è"; no ç or ge adjustment ("dépecons").
  void Joindre(std::string& mot, std::string_view terminaison) const override;
};

// céder, célébrer, régler, espérer: je cède, il célèbre, nous cédons.
class TVebrer : public TVerbe {
 public:
  using TVerbe::TVerbe;
  // Before a mute ending the last "é" of the stem but its final letter
  // becomes "è"; no ç or ge adjustment.
  void Joindre(std::string& mot, std::string_view terminaison) const override;
};

// appeler, jeter, racheter: j'appelle, je jette, nous jetons; j'appelerai.
class TVettell : public TVerbe {
 public:
  using TVerbe::TVerbe;
  // Before a mute ending the last letter of the stem is doubled; no ç or ge
  // adjustment.
  void Joindre(std::string& mot, std::string_view terminaison) const override;
};

// nettoyer, payer, essuyer: je nettoie, nous nettoyons; je nettoyerai.
class TVyer : public TVerbe {
 public:
  using TVerbe::TVerbe;
  // Before a mute ending the last letter of the stem (the y) becomes "i"; no
  // ç or ge adjustment.
  void Joindre(std::string& mot, std::string_view terminaison) const override;
};

}  // namespace morvello
