// SPDX-License-Identifier: MIT
// Verbs in -aître, -oître, -oire, -ore and -ure.
#pragma once

#include "engine/verbes_ir.h"

namespace morvello {

// TODO: verbs modelled; a telltale form
class TVaitre : public TVsst {
 public:
  using TVsst::TVsst;
};

// TODO: verbs modelled; a telltale form
class TVnaitre : public TVaitre {
 public:
  using TVaitre::TVaitre;
};

// TODO: verbs modelled; a telltale form
class TVpaitre : public TVaitre {
 public:
  using TVaitre::TVaitre;
};

// TODO: verbs modelled; a telltale form
class TVboire : public TVsst {
 public:
  using TVsst::TVsst;
};

// TODO: verbs modelled; a telltale form
class TVclore : public TVsst {
 public:
  using TVsst::TVsst;
};

// TODO: verbs modelled; a telltale form
class TVclure : public TVsst {
 public:
  using TVsst::TVsst;
};

// TODO: verbs modelled; a telltale form
class TVcroire : public TVsst {
 public:
  using TVsst::TVsst;
};

// TODO: verbs modelled; a telltale form
class TVcroitre : public TVsst {
 public:
  using TVsst::TVsst;
};

}  // namespace morvello
