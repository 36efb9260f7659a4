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
  void RadicalFutur(std::string& r) const override;        // "ser"
  void RadicalPasseSimple(std::string& r) const override;  // "f"
  void Present(int p, std::string& r) const override;      // suis, es, est, ...
  void Imparfait(int p, std::string& r) const override;    // étais, ...
  void PasseSimple(int p, std::string& r) const override;  // fus, ... fûmes
  void SubjPresent(int p, std::string& r) const override;  // sois, ... soient
  void Imperatif(int p, std::string& r) const override;    // sois, soyons, soyez
  void ParticipePresent(std::string& r) const override;    // "étant"
  void ParticipePasse(std::string& r) const override;      // "été"
};

// "avoir" alone: j'ai, j'avais, j'eus, j'aurai, que j'aie; eu.
class TVavoir : public TVerbe {
 public:
  using TVerbe::TVerbe;
  void RadicalFutur(std::string& r) const override;        // "aur"
  void Present(int p, std::string& r) const override;      // ai, as, a, ...
  void Imparfait(int p, std::string& r) const override;    // avais, ...
  void PasseSimple(int p, std::string& r) const override;  // eus, ... eûmes
  void SubjPresent(int p, std::string& r) const override;  // aie, aies, ait, ...
  // aie, ayons, ayez; the empty string for persons 1, 3 and 6.
  void Imperatif(int p, std::string& r) const override;
  void ParticipePresent(std::string& r) const override;  // "ayant"
  void ParticipePasse(std::string& r) const override;    // "eu"
};

// "aller" alone: je vais, j'irai, que j'aille; otherwise like "aimer".
class TValler : public TVerbe {
 public:
  using TVerbe::TVerbe;
  // The infinitive less "aller", then "ir": "ir".
  void RadicalFutur(std::string& r) const override;
  void Present(int p, std::string& r) const override;      // vais, vas, va, ...
  void SubjPresent(int p, std::string& r) const override;  // aille, ..., allions
};

}  // namespace morvello
