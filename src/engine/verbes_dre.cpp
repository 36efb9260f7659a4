// SPDX-License-Identifier: MIT
#include "engine/verbes_dre.h"

#include "text/chaines.h"

namespace morvello {

void TVdre::Present(int p, std::string& r) const {
  if (p == 1 || p == 2) {
    RadicalPresent(p, r);
    Joindre(r, "s");
  } else if (p == 3) {
    RadicalPresent(3, r);
    Joindre(r, "");
  } else {
    TVerbe::Present(p, r);
  }
}

void TVdre::PasseSimple(int p, std::string& r) const {
  RadicalPasseSimple(r);
  Joindre(r, TermPasseI(p));
}

void TVdre::ParticipePasse(std::string& r) const {
  RadicalPasseSimple(r);
  r.append("u");
}

void TVprendre::RadicalPresent(int p, std::string& r) const {
  if (p >= 4) {
    r.assign(Coupe(Infinitif, 3));
  } else {
    r.assign(Coupe(Infinitif, 2));
  }
}

void TVprendre::RadicalPasseSimple(std::string& r) const { r.assign(Coupe(Infinitif, 5)); }

// The n doubles before a silent ending (e, es, e, ent) in the subjunctive
// only: the present keeps a single n ("ils prenent").
void TVprendre::SubjPresent(int p, std::string& r) const {
  const std::string_view terminaison = TermSubj(p);
  RadicalPresent(4, r);
  if (terminaison.starts_with('e')) r.push_back('n');
  r.append(terminaison);
}

void TVprendre::ParticipePasse(std::string& r) const { PasseSimple(1, r); }

void TVcoudre::RadicalPresent(int p, std::string& r) const {
  if (p >= 4) {
    r.assign(Coupe(Infinitif, 3)).append("s");
  } else {
    TVerbe::RadicalPresent(p, r);
  }
}

void TVcoudre::RadicalPasseSimple(std::string& r) const { RadicalPresent(4, r); }

void TVmoudre::RadicalPresent(int p, std::string& r) const {
  if (p >= 4) {
    r.assign(Coupe(Infinitif, 3)).append("l");
  } else {
    TVerbe::RadicalPresent(p, r);
  }
}

void TVmoudre::RadicalPasseSimple(std::string& r) const { RadicalPresent(4, r); }

void TVmoudre::PasseSimple(int p, std::string& r) const {
  RadicalPasseSimple(r);
  Joindre(r, TermPasseU(p));
}

void TVindre::RadicalPresent(int p, std::string& r) const {
  if (p >= 4) {
    r.assign(Coupe(Infinitif, 4)).append("gn");
  } else {
    r.assign(Coupe(Infinitif, 3));
  }
}

void TVindre::RadicalPasseSimple(std::string& r) const { RadicalPresent(4, r); }

void TVindre::ParticipePasse(std::string& r) const { Present(3, r); }

// Cutting four letters for il also drops one t, which the ending t of the
// present puts back: "met".
void TVmettre::RadicalPresent(int p, std::string& r) const {
  if (p == 1 || p == 2) {
    r.assign(Coupe(Infinitif, 3));
  } else if (p == 3) {
    r.assign(Coupe(Infinitif, 4));
  } else {
    r.assign(Coupe(Infinitif, 2));
  }
}

void TVmettre::RadicalPasseSimple(std::string& r) const { r.assign(Coupe(Infinitif, 5)); }

void TVmettre::ParticipePasse(std::string& r) const {
  RadicalPasseSimple(r);
  r.append("is");
}

void TVsoudre::RadicalPresent(int p, std::string& r) const {
  if (p >= 4) {
    r.assign(Coupe(Infinitif, 4)).append("lv");
  } else {
    r.assign(Coupe(Infinitif, 3));
  }
}

void TVsoudre::RadicalPasseSimple(std::string& r) const {
  r.assign(Coupe(Infinitif, 4)).append("l");
}

void TVsoudre::PasseSimple(int p, std::string& r) const {
  RadicalPasseSimple(r);
  Joindre(r, TermPasseU(p));
}

void TVsoudre::ParticipePasse(std::string& r) const {
  RadicalPasseSimple(r);
  r.append("u");
}

void TVsuivre::RadicalPresent(int p, std::string& r) const {
  if (p <= 3) {
    r.assign(Coupe(Infinitif, 3));
  } else {
    r.assign(Coupe(Infinitif, 2));
  }
}

void TVvivre::RadicalPasseSimple(std::string& r) const {
  r.assign(Coupe(Infinitif, 4)).append("éc");
}

void TVvivre::PasseSimple(int p, std::string& r) const {
  RadicalPasseSimple(r);
  r.append(TermPasseU(p));
}

void TVvivre::ParticipePasse(std::string& r) const {
  RadicalPasseSimple(r);
  r.append("u");
}

void TVvaincre::RadicalPresent(int p, std::string& r) const {
  if (p >= 4) {
    r.assign(Coupe(Infinitif, 3)).append("qu");
  } else {
    r.assign(Coupe(Infinitif, 2));
  }
}

void TVvaincre::RadicalPasseSimple(std::string& r) const { RadicalPresent(4, r); }

void TVvaincre::Present(int p, std::string& r) const {
  if (p == 3) {
    RadicalPresent(3, r);
  } else {
    TVsst::Present(p, r);
  }
}

// Three letters are cut, the c with them: "vainu".
void TVvaincre::ParticipePasse(std::string& r) const { r.assign(Coupe(Infinitif, 3)).append("u"); }

}  // namespace morvello
