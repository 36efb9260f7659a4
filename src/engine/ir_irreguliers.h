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
  void RadicalPresent(int p, std::string& r) const override;
  // The infinitive less "ir" + "r" ("mourr").
  void RadicalFutur(std::string& r) const override;
  // RadicalPasseSimple() with the endings in u ("mourus").
  void PasseSimple(int p, std::string& r) const override;
  // "mort".
  void ParticipePasse(std::string& r) const override;
};

// courir and its compounds: je cours; je courrai, je courus; couru.
class TVcourir : public TVsst {
 public:
  using TVsst::TVsst;
  // The infinitive less "ir" + "r" ("courr").
  void RadicalFutur(std::string& r) const override;
  // RadicalPasseSimple() with the endings in u ("courus").
  void PasseSimple(int p, std::string& r) const override;
  // RadicalPasseSimple() + "u" ("couru").
  void ParticipePasse(std::string& r) const override;
};

// venir, tenir and their compounds: je viens, ils viennent; je viendrai; je vins, il vînt.
class TVvenir : public TVsst {
 public:
  using TVsst::TVsst;
  // The infinitive less four letters + "în" ("vîn").
  void RadicalSubjImparfait(std::string& r) const override;
  // "vien" for the singular, "ven" for nous and vous, "vienn" for ils; none
  // for any other person.
  void RadicalPresent(int p, std::string& r) const override;
  // The infinitive less four letters + "iendr" ("viendr").
  void RadicalFutur(std::string& r) const override;
  // The infinitive less four letters + "ins", "ins", "int", "înmes", "întes",
  // "inrent".
  void PasseSimple(int p, std::string& r) const override;
  // The infinitive less "ir" + "u" ("venu").
  void ParticipePasse(std::string& r) const override;
};

// acquérir, conquérir, requérir: j'acquiers, nous acquérons, ils acquièrent; acquis.
class TVquerir : public TVsst {
 public:
  using TVsst::TVsst;
  // "acquier" for the singular, "acquér" for nous and vous, "acquièr" for
  // ils, "acqu" for any other person.
  void RadicalPresent(int p, std::string& r) const override;
  // The infinitive less four letters + "err" ("acquerr").
  void RadicalFutur(std::string& r) const override;
  // The infinitive less four letters ("acqu").
  void RadicalPasseSimple(std::string& r) const override;
  // PasseSimple(1) ("acquis").
  void ParticipePasse(std::string& r) const override;
};

// ouïr: j'ois, nous oyons; j'ouïrai; ils ouïrent; ouï.
class TVouir : public TVsst {
 public:
  using TVsst::TVsst;
  // "oy" for nous and vous, "oi" for every other person.
  void RadicalPresent(int p, std::string& r) const override;
  // "ouïs", "ouïs", "ouït", "ouîmes", "ouîtes", "ouïrent".
  void PasseSimple(int p, std::string& r) const override;
  // "ouï".
  void ParticipePasse(std::string& r) const override;
};

// gésir: je gis, il gît, nous gisons; no future, passé simple or past participle.
class TVgesir : public TVsst {
 public:
  using TVsst::TVsst;
  // "gi" for je and tu, "gî" for il, "gis" for every other person.
  void RadicalPresent(int p, std::string& r) const override;
  // None ("").
  void Futur(int p, std::string& r) const override;
  // None ("").
  void PasseSimple(int p, std::string& r) const override;
  // None (""): gésir has no compound form.
  void ParticipePasse(std::string& r) const override;
};

// faillir: je faux, il faut, nous faillons; je faillis; failli.
class TVfaillir : public TVsst {
 public:
  using TVsst::TVsst;
  // "faux", "faux", "faut", "faillons", "faillez", "faillent".
  void Present(int p, std::string& r) const override;
};

}  // namespace morvello
