// SPDX-License-Identifier: MIT
// The third-group base class and the verbs in -ir whose stems are cut from the infinitive.
#pragma once

#include "engine/verbe.h"

namespace morvello {

// Base of the third group, never made itself: present in s, s, t
// ("je sors" for its subclasses), passé simple in i, past participle in i.
class TVsst : public TVerbe {
 public:
  using TVerbe::TVerbe;
  // The infinitive less two letters, as TVerbe's.
  std::string RadicalPresent(int p) const override;
  // "s", "s", "t" for persons 1..3; TVerbe's rule for every other person.
  std::string Present(int p) const override;
  // RadicalPasseSimple() with the endings in i.
  std::string PasseSimple(int p) const override;
  // RadicalPasseSimple() + "i".
  std::string ParticipePasse() const override;
};

// TODO: verbs modelled; a telltale form
class TVir : public TVsst {
 public:
  using TVsst::TVsst;
};

// TODO: verbs modelled; a telltale form
class TVtir : public TVsst {
 public:
  using TVsst::TVsst;
};

// TODO: verbs modelled; a telltale form
class TVbattre : public TVtir {
 public:
  using TVtir::TVtir;
};

// TODO: verbs modelled; a telltale form
class TVvetir : public TVsst {
 public:
  using TVsst::TVsst;
};

// TODO: verbs modelled; a telltale form
class TVbouillir : public TVsst {
 public:
  using TVsst::TVsst;
};

// TODO: verbs modelled; a telltale form
class TVdormir : public TVsst {
 public:
  using TVsst::TVsst;
};

// TODO: verbs modelled; a telltale form
class TVservir : public TVsst {
 public:
  using TVsst::TVsst;
};

// TODO: verbs modelled; a telltale form
class TVfuir : public TVsst {
 public:
  using TVsst::TVsst;
};

// TODO: verbs modelled; a telltale form
class TVouvrir : public TVerbe {
 public:
  using TVerbe::TVerbe;
};

}  // namespace morvello
