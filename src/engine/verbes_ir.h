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
  std::string RadicalPresent(int p) const override;
  // RadicalPasseSimple() with the endings in i ("finis").
  std::string PasseSimple(int p) const override;
  // The infinitive less two letters + "i" ("fini").
  std::string ParticipePasse() const override;
};

// sortir, partir, sentir and every verb in -tir: je sors, il sort; je bâs.
class TVtir : public TVsst {
 public:
  using TVsst::TVsst;
  // Less three letters for the singular ("sor"), two for the plural ("sort").
  std::string RadicalPresent(int p) const override;
  // RadicalPasseSimple() with the endings in i ("sortis").
  std::string PasseSimple(int p) const override;
};

// battre and its compounds: je bats, il bat, nous battons; battu.
class TVbattre : public TVtir {
 public:
  using TVtir::TVtir;
  // "ba" for il, so that the t of the ending is the only one; else TVtir's.
  std::string RadicalPresent(int p) const override;
  // RadicalPasseSimple() + "u" ("battu").
  std::string ParticipePasse() const override;
};

// vêtir and its compounds: je vêts, il vêt; vêtu.
class TVvetir : public TVsst {
 public:
  using TVsst::TVsst;
  // "vê" for il, so that the t of the ending is the only one; else TVsst's.
  std::string RadicalPresent(int p) const override;
  // RadicalPasseSimple() + "u" ("vêtu").
  std::string ParticipePasse() const override;
};

// bouillir and its compounds: je bous, il bout, nous bouillons.
class TVbouillir : public TVsst {
 public:
  using TVsst::TVsst;
  // "bou" in the singular, "bouill" in the plural.
  std::string RadicalPresent(int p) const override;
};

// dormir, endormir: je dors, il dort, nous dormons.
class TVdormir : public TVsst {
 public:
  using TVsst::TVsst;
  // "dor" in the singular, "dorm" in the plural.
  std::string RadicalPresent(int p) const override;
};

// servir, desservir: je sers, il sert, nous servons.
class TVservir : public TVsst {
 public:
  using TVsst::TVsst;
  // "ser" for je, tu, il; "serv" for every other person.
  std::string RadicalPresent(int p) const override;
};

// fuir, s'enfuir: je fuis, nous fuyons, ils fuient.
class TVfuir : public TVsst {
 public:
  using TVsst::TVsst;
  // "fuy" for nous and vous; "fui" for every other person.
  std::string RadicalPresent(int p) const override;
};

// ouvrir, couvrir, offrir: present of the first group (tu ouvres), ouvris, ouvert.
class TVouvrir : public TVerbe {
 public:
  using TVerbe::TVerbe;
  // RadicalPasseSimple() with the endings in i ("ouvris").
  std::string PasseSimple(int p) const override;
  // The infinitive less three letters + "ert" ("ouvert", "offert").
  std::string ParticipePasse() const override;
};

}  // namespace morvello
