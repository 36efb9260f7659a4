// SPDX-License-Identifier: MIT
#include "engine/verbes_valoir.h"

#include "text/chaines.h"

namespace morvello {
namespace {

// Maps person to the present indicative of pouvoir.
constexpr TablePersonnes PresentPouvoir{"peux", "peux", "peut", "pouvons", "pouvez", "peuvent"};

}  // namespace

void TVpouvoir::RadicalFutur(std::string& r) const { r.assign(Coupe(Infinitif, 4)).append("rr"); }

void TVpouvoir::RadicalPasseSimple(std::string& r) const { r.assign(1, 'p'); }

void TVpouvoir::Present(int p, std::string& r) const { r.assign(ParPersonne(PresentPouvoir, p)); }

void TVpouvoir::PasseSimple(int p, std::string& r) const {
  RadicalPasseSimple(r);
  Joindre(r, TermPasseU(p));
}

void TVpouvoir::SubjPresent(int p, std::string& r) const { r.assign("puiss").append(TermSubj(p)); }

void TVpouvoir::ParticipePasse(std::string& r) const { r.assign("pu"); }

void TVxxt::RadicalPasseSimple(std::string& r) const { r.assign(Coupe(Infinitif, 3)); }

// Person 0 falls with je and tu: the blank entry of the person list shows
// the stem and its "x".
void TVxxt::Present(int p, std::string& r) const {
  if (p <= 2) {
    RadicalPresent(p, r);
    r.append("x");
  } else {
    TVsst::Present(p, r);
  }
}

void TVxxt::PasseSimple(int p, std::string& r) const {
  RadicalPasseSimple(r);
  Joindre(r, TermPasseU(p));
}

void TVvaloir::RadicalPresent(int p, std::string& r) const {
  if (p >= 4) {
    r.assign(Coupe(Infinitif, 3));
  } else {
    r.assign(Coupe(Infinitif, 4)).append("u");
  }
}

void TVvaloir::RadicalFutur(std::string& r) const { r.assign(Coupe(Infinitif, 4)).append("udr"); }

void TVvaloir::ParticipePasse(std::string& r) const {
  RadicalPasseSimple(r);
  r.append("u");
}

void TVvouloir::RadicalPresent(int p, std::string& r) const {
  if (p >= 1 && p <= 3) {
    r.assign(Coupe(Infinitif, 6)).append("eu");
  } else if (p == 4 || p == 5) {
    r.assign(Coupe(Infinitif, 3));
  } else if (p == 6) {
    r.assign(Coupe(Infinitif, 6)).append("eul");
  } else {
    r.clear();
  }
}

void TVvouloir::RadicalFutur(std::string& r) const { r.assign(Coupe(Infinitif, 4)).append("dr"); }

// Only the exact word "vouloir" reaches this class, so the stems are fixed.
void TVvouloir::SubjPresent(int p, std::string& r) const {
  const std::string_view terminaison = TermSubj(p);
  r.assign(terminaison.starts_with('e') ? "veuill" : "voul").append(terminaison);
}

void TVvouloir::ParticipePasse(std::string& r) const {
  RadicalPasseSimple(r);
  r.append("u");
}

void TVasseoir::RadicalPresent(int p, std::string& r) const {
  if (p >= 4) {
    r.assign(Coupe(Infinitif, 3)).append("y");
  } else {
    r.assign(Coupe(Infinitif, 4)).append("ie");
  }
}

void TVasseoir::RadicalPasseSimple(std::string& r) const { r.assign(Coupe(Infinitif, 4)); }

void TVasseoir::Present(int p, std::string& r) const {
  if (p == 1 || p == 2) {
    RadicalPresent(p, r);
    Joindre(r, "ds");
  } else if (p == 3) {
    RadicalPresent(3, r);
    Joindre(r, "d");
  } else {
    TVdre::Present(p, r);
  }
}

// Already ending in "s", so "nous sommes assis" takes no plural "s".
void TVasseoir::ParticipePasse(std::string& r) const {
  RadicalPasseSimple(r);
  r.append("is");
}

// Only the exact word "surseoir" reaches this class, so the stem is fixed.
void TVsurseoir::RadicalPresent(int p, std::string& r) const {
  r.assign("surso").append(p == 4 || p == 5 ? "y" : "i");
}

void TVsurseoir::RadicalPasseSimple(std::string& r) const { r.assign(Coupe(Infinitif, 4)); }

void TVsurseoir::ParticipePasse(std::string& r) const { PasseSimple(1, r); }

}  // namespace morvello
