// SPDX-License-Identifier: MIT
// Irregular verbs in -ir: fixed stems and tables of their own.
#pragma once

#include "engine/sst.h"

namespace morvello {

// mourir: je meurs, nous mourons; je mourrai, je mourus; mort.
class TVmourir : public TVsst {
 public:
  using TVsst::TVsst;
  // "mour" for nous and vous, "meur" for every other person.
  std::string RadicalPresent(int p) const override;
  // The infinitive less "ir" + "r" ("mourr").
  std::string RadicalFutur() const override;
  // RadicalPasseSimple() with the endings in u ("mourus").
  std::string PasseSimple(int p) const override;
  // "mort".
  std::string ParticipePasse() const override;
};

// courir and its compounds: je cours; je courrai, je courus; couru.
class TVcourir : public TVsst {
 public:
  using TVsst::TVsst;
  // The infinitive less "ir" + "r" ("courr").
  std::string RadicalFutur() const override;
  // RadicalPasseSimple() with the endings in u ("courus").
  std::string PasseSimple(int p) const override;
  // RadicalPasseSimple() + "u" ("couru").
  std::string ParticipePasse() const override;
};

// venir, tenir and their compounds: je viens, ils viennent; je viendrai; je vins, il vînt.
class TVvenir : public TVsst {
 public:
  using TVsst::TVsst;
  // The infinitive less four letters + "în" ("vîn").
  std::string RadicalSubjImparfait() const override;
  // "vien" for the singular, "ven" for nous and vous, "vienn" for ils; none
  // for any other person.
  std::string RadicalPresent(int p) const override;
  // The infinitive less four letters + "iendr" ("viendr").
  std::string RadicalFutur() const override;
  // The infinitive less four letters + "ins", "ins", "int", "înmes", "întes",
  // "inrent".
  std::string PasseSimple(int p) const override;
  // The infinitive less "ir" + "u" ("venu").
  std::string ParticipePasse() const override;
};

// acquérir, conquérir, requérir: j'acquiers, nous acquérons, ils acquièrent; acquis.
class TVquerir : public TVsst {
 public:
  using TVsst::TVsst;
  // "acquier" for the singular, "acquér" for nous and vous, "acquièr" for
  // ils, "acqu" for any other person.
  std::string RadicalPresent(int p) const override;
  // The infinitive less four letters + "err" ("acquerr").
  std::string RadicalFutur() const override;
  // The infinitive less four letters ("acqu").
  std::string RadicalPasseSimple() const override;
  // PasseSimple(1) ("acquis").
  std::string ParticipePasse() const override;
};

// ouïr: j'ois, nous oyons; j'ouïrai; ils ouïrent; ouï.
class TVouir : public TVsst {
 public:
  using TVsst::TVsst;
  // "oy" for nous and vous, "oi" for every other person.
  std::string RadicalPresent(int p) const override;
  // "ouïs", "ouïs", "ouït", "ouîmes", "ouîtes", "ouïrent".
  std::string PasseSimple(int p) const override;
  // "ouï".
  std::string ParticipePasse() const override;
};

// gésir: je gis, il gît, nous gisons; no future, passé simple or past participle.
class TVgesir : public TVsst {
 public:
  using TVsst::TVsst;
  // "gi" for je and tu, "gî" for il, "gis" for every other person.
  std::string RadicalPresent(int p) const override;
  // None ("").
  std::string Futur(int p) const override;
  // None ("").
  std::string PasseSimple(int p) const override;
  // None (""): gésir has no compound form.
  std::string ParticipePasse() const override;
};

// faillir: je faux, il faut, nous faillons; je faillis; failli.
class TVfaillir : public TVsst {
 public:
  using TVsst::TVsst;
  // "faux", "faux", "faut", "faillons", "faillez", "faillent".
  std::string Present(int p) const override;
};

}  // namespace morvello
