// SPDX-License-Identifier: MIT
// Irregular verbs in -ir: fixed stems and tables of their own.
#pragma once

#include "engine/verbes_ir.h"

namespace morvello {

// TODO: verbs modelled; a telltale form
class TVmourir : public TVsst {
 public:
  using TVsst::TVsst;
};

// TODO: verbs modelled; a telltale form
class TVcourir : public TVsst {
 public:
  using TVsst::TVsst;
};

// TODO: verbs modelled; a telltale form
class TVvenir : public TVsst {
 public:
  using TVsst::TVsst;
};

// TODO: verbs modelled; a telltale form
class TVquerir : public TVsst {
 public:
  using TVsst::TVsst;
};

// TODO: verbs modelled; a telltale form
class TVouir : public TVsst {
 public:
  using TVsst::TVsst;
};

// TODO: verbs modelled; a telltale form
class TVgesir : public TVsst {
 public:
  using TVsst::TVsst;
};

// TODO: verbs modelled; a telltale form
class TVfaillir : public TVsst {
 public:
  using TVsst::TVsst;
};

}  // namespace morvello
