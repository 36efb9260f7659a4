// SPDX-License-Identifier: MIT
// Verbs in -voir and -choir.
#pragma once

#include "engine/verbes_ir.h"

namespace morvello {

// TODO: verbs modelled; a telltale form
class TVcevoir : public TVsst {
 public:
  using TVsst::TVsst;
};

// TODO: verbs modelled; a telltale form
class TVvoir : public TVsst {
 public:
  using TVsst::TVsst;
};

// TODO: verbs modelled; a telltale form
class TVdevoir : public TVsst {
 public:
  using TVsst::TVsst;
};

// TODO: verbs modelled; a telltale form
class TVpourvoir : public TVsst {
 public:
  using TVsst::TVsst;
};

// TODO: verbs modelled; a telltale form
class TVsavoir : public TVsst {
 public:
  using TVsst::TVsst;
};

// TODO: verbs modelled; a telltale form
class TVmouvoir : public TVsst {
 public:
  using TVsst::TVsst;
};

// TODO: verbs modelled; a telltale form
class TVpleuvoir : public TVsst {
 public:
  using TVsst::TVsst;
};

// TODO: verbs modelled; a telltale form
class TVchoir : public TVsst {
 public:
  using TVsst::TVsst;
};

}  // namespace morvello
