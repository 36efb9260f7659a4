// SPDX-License-Identifier: MIT
#include "engine/verbes_ire.h"

#include "text/chaines.h"

namespace morvello {
namespace {

// `radical` in `r`, with `ajout` appended for nous, vous and ils: the plural
// persons of these verbs take an extra consonant (lisons, écrivons).
void AuPluriel(std::string_view radical, int p, std::string_view ajout, std::string& r) {
  r.assign(radical);
  if (p >= 4) r.append(ajout);
}

}  // namespace

void TVlire::RadicalPresent(int p, std::string& r) const {
  AuPluriel(Coupe(Infinitif, 2), p, "s", r);
}

void TVlire::RadicalPasseSimple(std::string& r) const { r.assign(Coupe(Infinitif, 3)); }

void TVlire::PasseSimple(int p, std::string& r) const {
  RadicalPasseSimple(r);
  Joindre(r, TermPasseU(p));
}

void TVlire::ParticipePasse(std::string& r) const {
  RadicalPasseSimple(r);
  r.append("u");
}

void TVtaire::RadicalPasseSimple(std::string& r) const { r.assign(Coupe(Infinitif, 4)); }

void TVtaire::PasseSimple(int p, std::string& r) const {
  RadicalPasseSimple(r);
  r.append(TermPasseU(p));
}

void TVdire::RadicalPresent(int p, std::string& r) const {
  r.assign(Coupe(Infinitif, 2));
  // Only je, tu and il go without the "s": the blank person takes it too.
  if (p < 1 || p > 3) r.append("s");
}

void TVdire::RadicalPasseSimple(std::string& r) const { r.assign(Coupe(Infinitif, 3)); }

void TVdire::Present(int p, std::string& r) const {
  // Only the simple verb has "dites"; its compounds follow the rule (redisez).
  if (p == 5 && Infinitif == "dire") {
    r.assign("dites");
  } else {
    TVsst::Present(p, r);
  }
}

void TVdire::ParticipePasse(std::string& r) const { r.assign(Coupe(Infinitif, 2)).append("t"); }

void TVecrire::RadicalPresent(int p, std::string& r) const {
  AuPluriel(Coupe(Infinitif, 2), p, "v", r);
}

void TVecrire::RadicalPasseSimple(std::string& r) const { RadicalPresent(4, r); }

void TVecrire::ParticipePasse(std::string& r) const { r.assign(Coupe(Infinitif, 2)).append("t"); }

void TVfaire::RadicalPresent(int p, std::string& r) const {
  AuPluriel(Coupe(Infinitif, 2), p, "s", r);
}

void TVfaire::RadicalFutur(std::string& r) const { r.assign(Coupe(Infinitif, 4)).append("er"); }

void TVfaire::RadicalPasseSimple(std::string& r) const { r.assign(Coupe(Infinitif, 4)); }

void TVfaire::Present(int p, std::string& r) const {
  if (p == 5) {
    r.assign(Coupe(Infinitif, 2)).append("tes");
  } else if (p == 6) {
    r.assign(Coupe(Infinitif, 4)).append("ont");
  } else {
    TVsst::Present(p, r);
  }
}

void TVfaire::SubjPresent(int p, std::string& r) const {
  r.assign(Coupe(Infinitif, 3)).append("ss").append(TermSubj(p));
}

void TVfaire::ParticipePasse(std::string& r) const { Present(3, r); }

void TVplaire::RadicalPresent(int p, std::string& r) const {
  if (p == 1 || p == 2) {
    r.assign(Coupe(Infinitif, 2));
  } else if (p == 3) {
    // The circumflex stays before the "t" of il plaît.
    r.assign(Coupe(Infinitif, 3)).append("î");
  } else {
    r.assign(Coupe(Infinitif, 2)).append("s");
  }
}

void TVplaire::RadicalPasseSimple(std::string& r) const { r.assign(Coupe(Infinitif, 4)); }

void TVplaire::PasseSimple(int p, std::string& r) const {
  RadicalPasseSimple(r);
  Joindre(r, TermPasseU(p));
}

void TVplaire::ParticipePasse(std::string& r) const {
  RadicalPasseSimple(r);
  r.append("u");
}

void TVtraire::RadicalPresent(int p, std::string& r) const {
  if (p == 4 || p == 5) {
    r.assign(Coupe(Infinitif, 3)).append("y");
  } else {
    r.assign(Coupe(Infinitif, 2));
  }
}

void TVtraire::PasseSimple(int /*p*/, std::string& r) const { r.clear(); }

void TVtraire::ParticipePasse(std::string& r) const { Present(3, r); }

void TVuire::RadicalPresent(int p, std::string& r) const {
  AuPluriel(Coupe(Infinitif, 2), p, "s", r);
}

void TVuire::RadicalPasseSimple(std::string& r) const { RadicalPresent(4, r); }

void TVuire::ParticipePasse(std::string& r) const {
  // Exactly "luire" and "nuire" drop the "t" (lui, nui); "reluire" keeps it (reluit).
  if (Infinitif == "luire" || Infinitif == "nuire") {
    r.assign(Coupe(Infinitif, 2));
  } else {
    Present(3, r);
  }
}

void TVconfire::RadicalPresent(int p, std::string& r) const {
  AuPluriel(Coupe(Infinitif, 2), p, "s", r);
}

void TVconfire::RadicalPasseSimple(std::string& r) const { r.assign(Coupe(Infinitif, 3)); }

void TVconfire::ParticipePasse(std::string& r) const {
  RadicalPasseSimple(r);
  r.append("it");
}

void TVrire::RadicalPasseSimple(std::string& r) const { r.assign(Coupe(Infinitif, 3)); }

}  // namespace morvello
