// SPDX-License-Identifier: MIT
#include "engine/verbes_aitre.h"

#include "text/chaines.h"

namespace morvello {
namespace {

// Maps person to the endings of the passé simple after the stem "crû".
constexpr TablePersonnes TablePasseCroitre{"s", "s", "t", "mes", "tes", "rent"};

std::string_view TermPasseCroitre(int p) { return ParPersonne(TablePasseCroitre, p); }

// The passé simple of these verbs has no form for the blank person: its
// ending tables hold je..ils only, and a bare stem is no form.
bool EstPersonne(int p) { return p >= 1 && p <= 6; }

// The passé simple of the verbs here that join the ending to their stem:
// RadicalPasseSimple() and the ending of person p from `terminaison`.
void PasseSimpleJoint(const TVerbe& verbe, int p, std::string_view (*terminaison)(int),
                      std::string& r) {
  if (!EstPersonne(p)) {
    r.clear();
    return;
  }
  verbe.RadicalPasseSimple(r);
  verbe.Joindre(r, terminaison(p));
}

}  // namespace

void TVaitre::RadicalPresent(int p, std::string& r) const {
  if (p == 1 || p == 2) {
    r.assign(Coupe(Infinitif, 4)).append("i");
  } else if (p == 3) {
    // Cutting three letters keeps the circumflex before the "t" of il paraît.
    r.assign(Coupe(Infinitif, 3));
  } else {
    r.assign(Coupe(Infinitif, 4)).append("iss");
  }
}

void TVaitre::RadicalPasseSimple(std::string& r) const { r.assign(Coupe(Infinitif, 5)); }

void TVaitre::PasseSimple(int p, std::string& r) const {
  PasseSimpleJoint(*this, p, TermPasseU, r);
}

void TVaitre::ParticipePasse(std::string& r) const {
  RadicalPasseSimple(r);
  r.append("u");
}

void TVnaitre::RadicalPresent(int p, std::string& r) const { TVaitre::RadicalPresent(p, r); }

void TVnaitre::RadicalPasseSimple(std::string& r) const {
  r.assign(Coupe(Infinitif, 4)).append("qu");
}

void TVnaitre::PasseSimple(int p, std::string& r) const {
  if (!EstPersonne(p)) {
    r.clear();
    return;
  }
  RadicalPasseSimple(r);
  r.append(TermPasseI(p));
}

void TVnaitre::ParticipePasse(std::string& r) const { r.assign(Coupe(Infinitif, 5)).append("é"); }

void TVpaitre::RadicalPasseSimple(std::string& r) const { TVaitre::RadicalPasseSimple(r); }

void TVpaitre::PasseSimple(int p, std::string& r) const {
  // "paître" itself has no passé simple; "repaître" has one (je repus).
  if (Infinitif == "paître" || !EstPersonne(p)) {
    r.clear();
    return;
  }
  RadicalPasseSimple(r);
  r.append(TermPasseU(p));
}

void TVpaitre::ParticipePasse(std::string& r) const {
  // No participle for "paître", hence no compound tense and no passive.
  if (Infinitif == "paître") {
    r.clear();
    return;
  }
  RadicalPasseSimple(r);
  r.append("u");
}

void TVboire::RadicalPresent(int p, std::string& r) const {
  if (p >= 1 && p <= 3) {
    r.assign(Coupe(Infinitif, 2));
  } else if (p == 4 || p == 5) {
    r.assign(Coupe(Infinitif, 4)).append("uv");
  } else if (p == 6) {
    r.assign(Coupe(Infinitif, 2)).append("v");
  } else {
    r.clear();
  }
}

void TVboire::RadicalPasseSimple(std::string& r) const { r.assign(Coupe(Infinitif, 4)); }

void TVboire::PasseSimple(int p, std::string& r) const {
  PasseSimpleJoint(*this, p, TermPasseU, r);
}

void TVboire::SubjPresent(int p, std::string& r) const {
  if (p == 4 || p == 5) {
    RadicalPresent(4, r);
    r.append(TermSubj(p));
  } else {
    TVerbe::SubjPresent(p, r);
  }
}

void TVboire::ParticipePasse(std::string& r) const {
  RadicalPasseSimple(r);
  r.append("u");
}

void TVclore::RadicalPresent(int p, std::string& r) const {
  if (p == 1 || p == 2) {
    r.assign(Coupe(Infinitif, 2));
  } else if (p == 3) {
    r.assign(Coupe(Infinitif, 3)).append("ô");
  } else if ((p == 4 || p == 5) && Infinitif == "enclore") {
    // Of these verbs only "enclore" has nous and vous (enclosons).
    r.assign(Coupe(Infinitif, 2)).append("s");
  } else if (p == 6) {
    r.assign(Coupe(Infinitif, 2)).append("s");
  } else {
    r.clear();
  }
}

void TVclore::Present(int p, std::string& r) const {
  // A missing stem is a missing form, not a bare ending.
  RadicalPresent(p, r);
  if (r.empty()) return;
  TVsst::Present(p, r);
}

void TVclore::PasseSimple(int /*p*/, std::string& r) const { r.clear(); }

void TVclore::ParticipePasse(std::string& r) const { r.assign(Coupe(Infinitif, 2)).append("s"); }

void TVclure::RadicalPasseSimple(std::string& r) const { r.assign(Coupe(Infinitif, 3)); }

void TVclure::PasseSimple(int p, std::string& r) const {
  PasseSimpleJoint(*this, p, TermPasseU, r);
}

void TVclure::ParticipePasse(std::string& r) const {
  RadicalPasseSimple(r);
  r.append("u");
}

void TVcroire::RadicalPresent(int p, std::string& r) const {
  if (p == 4 || p == 5) {
    r.assign(Coupe(Infinitif, 3)).append("y");
  } else {
    r.assign(Coupe(Infinitif, 2));
  }
}

void TVcroire::RadicalPasseSimple(std::string& r) const { r.assign(Coupe(Infinitif, 4)); }

void TVcroire::PasseSimple(int p, std::string& r) const {
  PasseSimpleJoint(*this, p, TermPasseU, r);
}

void TVcroire::ParticipePasse(std::string& r) const {
  RadicalPasseSimple(r);
  r.append("u");
}

void TVcroitre::RadicalPresent(int p, std::string& r) const {
  if (p >= 4) {
    r.assign(Coupe(Infinitif, 4)).append("iss");
  } else {
    // The circumflex stays in the whole singular: je croîs, il croît.
    r.assign(Coupe(Infinitif, 3));
  }
}

void TVcroitre::RadicalPasseSimple(std::string& r) const {
  r.assign(Coupe(Infinitif, 5)).append("û");
}

void TVcroitre::PasseSimple(int p, std::string& r) const {
  PasseSimpleJoint(*this, p, TermPasseCroitre, r);
}

void TVcroitre::ParticipePasse(std::string& r) const { RadicalPasseSimple(r); }

}  // namespace morvello
