// SPDX-License-Identifier: MIT
// The verbs in -ir whose stems are cut from the infinitive.
#pragma once

#include "engine/sst.h"

namespace morvello {

// finir, asservir, and every verb in -ir that no other class takes: je finis,
// nous finissons; je souffris.
class TVir : public TVsst {
 public:
  using TVsst::TVsst;
  // The infinitive less its "r", with "ss" for nous, vous, ils ("fini", "finiss").
  void RadicalPresent(int p, std::string& r) const override;
  // RadicalPasseSimple() with the endings in i ("finis").
  void PasseSimple(int p, std::string& r) const override;
  // The infinitive less two letters + "i" ("fini").
  void ParticipePasse(std::string& r) const override;
};

// sortir, partir, sentir and every verb in -tir: je sors, il sort; je bâs.
class TVtir : public TVsst {
 public:
  using TVsst::TVsst;
  // Less three letters for the singular ("sor"), two for the plural ("sort").
  void RadicalPresent(int p, std::string& r) const override;
  // RadicalPasseSimple() with the endings in i ("sortis").
  void PasseSimple(int p, std::string& r) const override;
};

// battre and its compounds: je bats, il bat, nous battons; battu.
class TVbattre : public TVtir {
 public:
  using TVtir::TVtir;
  // "ba" for il, so that the t of the ending is the only one; else TVtir's.
  void RadicalPresent(int p, std::string& r) const override;
  // RadicalPasseSimple() + "u" ("battu").
  void ParticipePasse(std::string& r) const override;
};

// vêtir and its compounds: je vêts, il vêt; vêtu.
class TVvetir : public TVsst {
 public:
  using TVsst::TVsst;
  // "vê" for il, so that the t of the ending is the only one; else TVsst's.
  void RadicalPresent(int p, std::string& r) const override;
  // RadicalPasseSimple() + "u" ("vêtu").
  void ParticipePasse(std::string& r) const override;
};

// bouillir and its compounds: je bous, il bout, nous bouillons.
class TVbouillir : public TVsst {
 public:
  using TVsst::TVsst;
  // "bou" in the singular, "bouill" in the plural.
  void RadicalPresent(int p, std::string& r) const override;
};

// dormir, endormir: je dors, il dort, nous dormons.
class TVdormir : public TVsst {
 public:
  using TVsst::TVsst;
  // "dor" in the singular, "dorm" in the plural.
  void RadicalPresent(int p, std::string& r) const override;
};

// servir, desservir: je sers, il sert, nous servons.
class TVservir : public TVsst {
 public:
  using TVsst::TVsst;
  // "ser" for je, tu, il; "serv" for every other person.
  void RadicalPresent(int p, std::string& r) const override;
};

// fuir, s'enfuir: je fuis, nous fuyons, ils fuient.
class TVfuir : public TVsst {
 public:
  using TVsst::TVsst;
  // "fuy" for nous and vous; "fui" for every other person.
  void RadicalPresent(int p, std::string& r) const override;
};

// ouvrir, couvrir, offrir: present of the first group (tu ouvres), ouvris, ouvert.
class TVouvrir : public TVerbe {
 public:
  using TVerbe::TVerbe;
  // RadicalPasseSimple() with the endings in i ("ouvris").
  void PasseSimple(int p, std::string& r) const override;
  // The infinitive less three letters + "ert" ("ouvert", "offert").
  void ParticipePasse(std::string& r) const override;
};

}  // namespace morvello
