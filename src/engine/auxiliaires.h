// SPDX-License-Identifier: MIT
// The three most irregular verbs: "être" and "avoir", which also give the
// auxiliary of every compound tense and of the passive, and "aller".
#pragma once

#include "engine/verbe.h"

namespace morvello {

// "être" alone: je suis, j'étais, je fus, je serai, que je sois; été.
class TVetre : public TVerbe {
 public:
  using TVerbe::TVerbe;
  std::string RadicalFutur() const override;        // "ser"
  std::string RadicalPasseSimple() const override;  // "f"
  std::string Present(int p) const override;        // suis, es, est, ...
  std::string Imparfait(int p) const override;      // étais, ...
  std::string PasseSimple(int p) const override;    // fus, ... fûmes
  std::string SubjPresent(int p) const override;    // sois, ... soient
  std::string Imperatif(int p) const override;      // sois, soyons, soyez
  std::string ParticipePresent() const override;    // "étant"
  std::string ParticipePasse() const override;      // "été"
};

// "avoir" alone: j'ai, j'avais, j'eus, j'aurai, que j'aie; eu.
class TVavoir : public TVerbe {
 public:
  using TVerbe::TVerbe;
  std::string RadicalFutur() const override;      // "aur"
  std::string Present(int p) const override;      // ai, as, a, ...
  std::string Imparfait(int p) const override;    // avais, ...
  std::string PasseSimple(int p) const override;  // eus, ... eûmes
  std::string SubjPresent(int p) const override;  // aie, aies, ait, ...
  // aie, ayons, ayez; the empty string for persons 1, 3 and 6.
  std::string Imperatif(int p) const override;
  std::string ParticipePresent() const override;  // "ayant"
  std::string ParticipePasse() const override;    // "eu"
};

// "aller" alone: je vais, j'irai, que j'aille; otherwise like "aimer".
class TValler : public TVerbe {
 public:
  using TVerbe::TVerbe;
  // The infinitive less "aller", then "ir": "ir".
  std::string RadicalFutur() const override;
  std::string Present(int p) const override;      // vais, vas, va, ...
  std::string SubjPresent(int p) const override;  // aille, ..., allions
};

}  // namespace morvello
