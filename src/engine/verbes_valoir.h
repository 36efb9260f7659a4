// SPDX-License-Identifier: MIT
// valoir, vouloir, pouvoir, asseoir, surseoir and their compounds.
#pragma once

#include "engine/verbes_ir.h"
#include "engine/verbes_dre.h"

namespace morvello {

// TODO: verbs modelled; a telltale form
class TVpouvoir : public TVsst {
 public:
  using TVsst::TVsst;
};

// TODO: verbs modelled; a telltale form
class TVxxt : public TVsst {
 public:
  using TVsst::TVsst;
};

// TODO: verbs modelled; a telltale form
class TVvaloir : public TVxxt {
 public:
  using TVxxt::TVxxt;
};

// TODO: verbs modelled; a telltale form
class TVvouloir : public TVxxt {
 public:
  using TVxxt::TVxxt;
};

// TODO: verbs modelled; a telltale form
class TVasseoir : public TVdre {
 public:
  using TVdre::TVdre;
};

// TODO: verbs modelled; a telltale form
class TVsurseoir : public TVsst {
 public:
  using TVsst::TVsst;
};

}  // namespace morvello
