// SPDX-License-Identifier: MIT
// Verbs in -dre, -ttre, -cre and -vre.
#pragma once

#include "engine/verbes_ir.h"

namespace morvello {

// vendre, rendre, perdre, répondre: il vend (no ending), vendis, vendu.
class TVdre : public TVerbe {
 public:
  using TVerbe::TVerbe;
  // "s", "s" and no ending for persons 1..3; TVerbe's rule for the others.
  std::string Present(int p) const override;
  // RadicalPasseSimple() with the endings in i.
  std::string PasseSimple(int p) const override;
  // RadicalPasseSimple() + "u".
  std::string ParticipePasse() const override;
};

// TODO: verbs modelled; a telltale form
class TVprendre : public TVdre {
 public:
  using TVdre::TVdre;
};

// TODO: verbs modelled; a telltale form
class TVcoudre : public TVdre {
 public:
  using TVdre::TVdre;
};

// TODO: verbs modelled; a telltale form
class TVmoudre : public TVdre {
 public:
  using TVdre::TVdre;
};

// TODO: verbs modelled; a telltale form
class TVindre : public TVsst {
 public:
  using TVsst::TVsst;
};

// TODO: verbs modelled; a telltale form
class TVmettre : public TVsst {
 public:
  using TVsst::TVsst;
};

// TODO: verbs modelled; a telltale form
class TVsoudre : public TVsst {
 public:
  using TVsst::TVsst;
};

// TODO: verbs modelled; a telltale form
class TVsuivre : public TVsst {
 public:
  using TVsst::TVsst;
};

// TODO: verbs modelled; a telltale form
class TVvivre : public TVsuivre {
 public:
  using TVsuivre::TVsuivre;
};

// TODO: verbs modelled; a telltale form
class TVvaincre : public TVsst {
 public:
  using TVsst::TVsst;
};

}  // namespace morvello
