// SPDX-License-Identifier: MIT
// Verbs in -ire and -aire.
#pragma once

#include "engine/verbes_ir.h"

namespace morvello {

// TODO: verbs modelled; a telltale form
class TVlire : public TVsst {
 public:
  using TVsst::TVsst;
};

// TODO: verbs modelled; a telltale form
class TVtaire : public TVlire {
 public:
  using TVlire::TVlire;
};

// TODO: verbs modelled; a telltale form
class TVdire : public TVsst {
 public:
  using TVsst::TVsst;
};

// TODO: verbs modelled; a telltale form
class TVecrire : public TVsst {
 public:
  using TVsst::TVsst;
};

// TODO: verbs modelled; a telltale form
class TVfaire : public TVsst {
 public:
  using TVsst::TVsst;
};

// TODO: verbs modelled; a telltale form
class TVplaire : public TVsst {
 public:
  using TVsst::TVsst;
};

// TODO: verbs modelled; a telltale form
class TVtraire : public TVsst {
 public:
  using TVsst::TVsst;
};

// TODO: verbs modelled; a telltale form
class TVuire : public TVsst {
 public:
  using TVsst::TVsst;
};

// TODO: verbs modelled; a telltale form
class TVconfire : public TVsst {
 public:
  using TVsst::TVsst;
};

// TODO: verbs modelled; a telltale form
class TVrire : public TVsst {
 public:
  using TVsst::TVsst;
};

}  // namespace morvello
