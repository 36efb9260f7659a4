// SPDX-License-Identifier: MIT
#include "engine/verbes_voir.h"

#include "text/chaines.h"

namespace morvello {
namespace {

// Maps person to the imperative ending of savoir after "sach" ("" when none).
constexpr TablePersonnes TermImperatifSavoir{"", "e", "", "ons", "ez", ""};

}  // namespace

void TVcevoir::RadicalPresent(int p, std::string& r) const {
  if (p >= 1 && p <= 3) {
    r.assign(Coupe(Infinitif, 6)).append("çoi");
  } else if (p == 4 || p == 5) {
    r.assign(Coupe(Infinitif, 3));
  } else if (p == 6) {
    r.assign(Coupe(Infinitif, 6)).append("çoiv");
  } else {
    r.clear();
  }
}

void TVcevoir::RadicalFutur(std::string& r) const { r.assign(Coupe(Infinitif, 3)).append("r"); }

void TVcevoir::RadicalPasseSimple(std::string& r) const {
  r.assign(Coupe(Infinitif, 6)).append("c");
}

void TVcevoir::PasseSimple(int p, std::string& r) const {
  RadicalPasseSimple(r);
  Joindre(r, TermPasseU(p));
}

// Through Joindre so that the c of the stem becomes ç before the u.
void TVcevoir::ParticipePasse(std::string& r) const {
  RadicalPasseSimple(r);
  Joindre(r, "u");
}

void TVvoir::RadicalPresent(int p, std::string& r) const {
  if (p == 4 || p == 5) {
    r.assign(Coupe(Infinitif, 2)).append("y");
  } else {
    r.assign(Coupe(Infinitif, 1));
  }
}

// Only the simple verb has the stem "verr": the whole text is compared, so
// "revoir" and "prévoir" keep their infinitive ("revoirai").
void TVvoir::RadicalFutur(std::string& r) const {
  if (Infinitif == "voir") {
    r.assign("verr");
  } else {
    r.assign(Infinitif);
  }
}

void TVvoir::RadicalPasseSimple(std::string& r) const { r.assign(Coupe(Infinitif, 3)); }

void TVvoir::ParticipePasse(std::string& r) const {
  RadicalPasseSimple(r);
  r.append("u");
}

void TVdevoir::RadicalPresent(int p, std::string& r) const {
  if (p >= 1 && p <= 3) {
    r.assign(Coupe(Infinitif, 5)).append("oi");
  } else if (p == 4 || p == 5) {
    r.assign(Coupe(Infinitif, 3));
  } else if (p == 6) {
    r.assign(Coupe(Infinitif, 5)).append("oiv");
  } else {
    r.clear();
  }
}

void TVdevoir::RadicalFutur(std::string& r) const { r.assign(Coupe(Infinitif, 3)).append("r"); }

void TVdevoir::RadicalPasseSimple(std::string& r) const { r.assign(Coupe(Infinitif, 5)); }

void TVdevoir::PasseSimple(int p, std::string& r) const {
  RadicalPasseSimple(r);
  Joindre(r, TermPasseU(p));
}

void TVdevoir::ParticipePasse(std::string& r) const {
  RadicalPasseSimple(r);
  r.append("û");
}

void TVpourvoir::RadicalPresent(int p, std::string& r) const {
  if (p == 4 || p == 5) {
    r.assign(Coupe(Infinitif, 2)).append("y");
  } else {
    r.assign(Coupe(Infinitif, 1));
  }
}

void TVpourvoir::RadicalPasseSimple(std::string& r) const { r.assign(Coupe(Infinitif, 3)); }

void TVpourvoir::PasseSimple(int p, std::string& r) const {
  RadicalPasseSimple(r);
  Joindre(r, TermPasseU(p));
}

void TVpourvoir::ParticipePasse(std::string& r) const {
  RadicalPasseSimple(r);
  r.append("u");
}

// The present subjunctive is TVerbe's on the stem of ils ("save"), not on
// the stem "sach" of the imperative and the present participle.
void TVsavoir::RadicalPresent(int p, std::string& r) const {
  if (p >= 4) {
    r.assign(Coupe(Infinitif, 3));
  } else {
    r.assign(Coupe(Infinitif, 4)).append("i");
  }
}

void TVsavoir::RadicalFutur(std::string& r) const { r.assign(Coupe(Infinitif, 4)).append("ur"); }

void TVsavoir::RadicalPasseSimple(std::string& r) const { r.assign(Coupe(Infinitif, 5)); }

void TVsavoir::PasseSimple(int p, std::string& r) const {
  RadicalPasseSimple(r);
  Joindre(r, TermPasseU(p));
}

void TVsavoir::Imperatif(int p, std::string& r) const {
  const std::string_view terminaison = ParPersonne(TermImperatifSavoir, p);
  if (terminaison.empty()) {
    r.clear();
    return;
  }
  r.assign(Coupe(Infinitif, 4)).append("ch").append(terminaison);
}

void TVsavoir::ParticipePresent(std::string& r) const {
  r.assign(Coupe(Infinitif, 4)).append("chant");
}

void TVsavoir::ParticipePasse(std::string& r) const {
  RadicalPasseSimple(r);
  r.append("u");
}

void TVmouvoir::RadicalPresent(int p, std::string& r) const {
  if (p >= 1 && p <= 3) {
    r.assign(Coupe(Infinitif, 6)).append("eu");
  } else if (p == 4 || p == 5) {
    r.assign(Coupe(Infinitif, 3));
  } else {
    r.assign(Coupe(Infinitif, 6)).append("euv");
  }
}

void TVmouvoir::RadicalFutur(std::string& r) const { r.assign(Coupe(Infinitif, 3)).append("r"); }

void TVmouvoir::RadicalPasseSimple(std::string& r) const { r.assign(Coupe(Infinitif, 6)); }

void TVmouvoir::PasseSimple(int p, std::string& r) const {
  RadicalPasseSimple(r);
  Joindre(r, TermPasseU(p));
}

// The circumflex only on the simple verb as typed: "ému", and "se mu" for
// the reflexive, whose text is not "mouvoir".
void TVmouvoir::ParticipePasse(std::string& r) const {
  if (Infinitif == "mouvoir") {
    r.assign("mû");
    return;
  }
  RadicalPasseSimple(r);
  r.append("u");
}

void TVpleuvoir::RadicalPasseSimple(std::string& r) const { r.assign(Coupe(Infinitif, 6)); }

// An impersonal verb: only il and ils have a present, a passé simple and a
// present subjunctive. The other tenses are inherited for every person.
void TVpleuvoir::Present(int p, std::string& r) const {
  if (p == 3) {
    r.assign(Coupe(Infinitif, 4)).append("t");
  } else if (p == 6) {
    r.assign(Coupe(Infinitif, 3)).append("ent");
  } else {
    r.clear();
  }
}

void TVpleuvoir::PasseSimple(int p, std::string& r) const {
  if (p == 3 || p == 6) {
    RadicalPasseSimple(r);
    Joindre(r, TermPasseU(p));
  } else {
    r.clear();
  }
}

void TVpleuvoir::SubjPresent(int p, std::string& r) const {
  if (p == 3 || p == 6) {
    r.assign(Coupe(Infinitif, 3)).append(TermSubj(p));
  } else {
    r.clear();
  }
}

void TVpleuvoir::ParticipePasse(std::string& r) const {
  RadicalPasseSimple(r);
  r.append("u");
}

void TVchoir::RadicalPresent(int /*p*/, std::string& r) const { r.assign(Coupe(Infinitif, 1)); }

void TVchoir::RadicalPasseSimple(std::string& r) const { r.assign(Coupe(Infinitif, 3)); }

// choir and échoir lack nous and vous in the present; of the three, only
// "déchoir", compared as a whole text, has them.
void TVchoir::Present(int p, std::string& r) const {
  if (p == 4 || p == 5) {
    if (Infinitif != "déchoir") {
      r.clear();
      return;
    }
    r.assign(Coupe(Infinitif, 2)).append(p == 4 ? "yons" : "yez");
    return;
  }
  TVsst::Present(p, r);
}

void TVchoir::PasseSimple(int p, std::string& r) const {
  RadicalPasseSimple(r);
  Joindre(r, TermPasseU(p));
}

// Only "échoir", compared as a whole text, has a present subjunctive.
void TVchoir::SubjPresent(int p, std::string& r) const {
  if (Infinitif == "échoir") {
    TVerbe::SubjPresent(p, r);
  } else {
    r.clear();
  }
}

void TVchoir::ParticipePasse(std::string& r) const {
  RadicalPasseSimple(r);
  r.append("u");
}

}  // namespace morvello
