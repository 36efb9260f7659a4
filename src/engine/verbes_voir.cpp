// SPDX-License-Identifier: MIT
#include "engine/verbes_voir.h"

#include "text/chaines.h"

namespace morvello {
namespace {

// Maps person to the imperative ending of savoir after "sach" ("" when none).
constexpr TablePersonnes TermImperatifSavoir{"", "e", "", "ons", "ez", ""};

}  // namespace

std::string TVcevoir::RadicalPresent(int p) const {
  if (p >= 1 && p <= 3) return Tronque(Infinitif, 6).append("çoi");
  if (p == 4 || p == 5) return Tronque(Infinitif, 3);
  if (p == 6) return Tronque(Infinitif, 6).append("çoiv");
  return {};
}

std::string TVcevoir::RadicalFutur() const { return Tronque(Infinitif, 3).append("r"); }

std::string TVcevoir::RadicalPasseSimple() const { return Tronque(Infinitif, 6).append("c"); }

std::string TVcevoir::PasseSimple(int p) const {
  return Joindre(RadicalPasseSimple(), TermPasseU(p));
}

// Through Joindre so that the c of the stem becomes ç before the u.
std::string TVcevoir::ParticipePasse() const { return Joindre(RadicalPasseSimple(), "u"); }

std::string TVvoir::RadicalPresent(int p) const {
  if (p == 4 || p == 5) return Tronque(Infinitif, 2).append("y");
  return Tronque(Infinitif, 1);
}

// Only the simple verb has the stem "verr": the whole text is compared, so
// "revoir" and "prévoir" keep their infinitive ("revoirai").
std::string TVvoir::RadicalFutur() const {
  return Infinitif == "voir" ? std::string("verr") : Infinitif;
}

std::string TVvoir::RadicalPasseSimple() const { return Tronque(Infinitif, 3); }

std::string TVvoir::ParticipePasse() const { return RadicalPasseSimple().append("u"); }

std::string TVdevoir::RadicalPresent(int p) const {
  if (p >= 1 && p <= 3) return Tronque(Infinitif, 5).append("oi");
  if (p == 4 || p == 5) return Tronque(Infinitif, 3);
  if (p == 6) return Tronque(Infinitif, 5).append("oiv");
  return {};
}

std::string TVdevoir::RadicalFutur() const { return Tronque(Infinitif, 3).append("r"); }

std::string TVdevoir::RadicalPasseSimple() const { return Tronque(Infinitif, 5); }

std::string TVdevoir::PasseSimple(int p) const {
  return Joindre(RadicalPasseSimple(), TermPasseU(p));
}

std::string TVdevoir::ParticipePasse() const { return RadicalPasseSimple().append("û"); }

std::string TVpourvoir::RadicalPresent(int p) const {
  if (p == 4 || p == 5) return Tronque(Infinitif, 2).append("y");
  return Tronque(Infinitif, 1);
}

std::string TVpourvoir::RadicalPasseSimple() const { return Tronque(Infinitif, 3); }

std::string TVpourvoir::PasseSimple(int p) const {
  return Joindre(RadicalPasseSimple(), TermPasseU(p));
}

std::string TVpourvoir::ParticipePasse() const { return RadicalPasseSimple().append("u"); }

// The present subjunctive is TVerbe's on the stem of ils ("save"), not on
// the stem "sach" of the imperative and the present participle.
std::string TVsavoir::RadicalPresent(int p) const {
  if (p >= 4) return Tronque(Infinitif, 3);
  return Tronque(Infinitif, 4).append("i");
}

std::string TVsavoir::RadicalFutur() const { return Tronque(Infinitif, 4).append("ur"); }

std::string TVsavoir::RadicalPasseSimple() const { return Tronque(Infinitif, 5); }

std::string TVsavoir::PasseSimple(int p) const {
  return Joindre(RadicalPasseSimple(), TermPasseU(p));
}

std::string TVsavoir::Imperatif(int p) const {
  const std::string_view terminaison = ParPersonne(TermImperatifSavoir, p);
  if (terminaison.empty()) return {};
  return Tronque(Infinitif, 4).append("ch").append(terminaison);
}

std::string TVsavoir::ParticipePresent() const { return Tronque(Infinitif, 4).append("chant"); }

std::string TVsavoir::ParticipePasse() const { return RadicalPasseSimple().append("u"); }

std::string TVmouvoir::RadicalPresent(int p) const {
  if (p >= 1 && p <= 3) return Tronque(Infinitif, 6).append("eu");
  if (p == 4 || p == 5) return Tronque(Infinitif, 3);
  return Tronque(Infinitif, 6).append("euv");
}

std::string TVmouvoir::RadicalFutur() const { return Tronque(Infinitif, 3).append("r"); }

std::string TVmouvoir::RadicalPasseSimple() const { return Tronque(Infinitif, 6); }

std::string TVmouvoir::PasseSimple(int p) const {
  return Joindre(RadicalPasseSimple(), TermPasseU(p));
}

// The circumflex only on the simple verb as typed: "ému", and "se mu" for
// the reflexive, whose text is not "mouvoir".
std::string TVmouvoir::ParticipePasse() const {
  return Infinitif == "mouvoir" ? std::string("mû") : RadicalPasseSimple().append("u");
}

std::string TVpleuvoir::RadicalPasseSimple() const { return Tronque(Infinitif, 6); }

// An impersonal verb: only il and ils have a present, a passé simple and a
// present subjunctive. The other tenses are inherited for every person.
std::string TVpleuvoir::Present(int p) const {
  if (p == 3) return Tronque(Infinitif, 4).append("t");
  if (p == 6) return Tronque(Infinitif, 3).append("ent");
  return {};
}

std::string TVpleuvoir::PasseSimple(int p) const {
  if (p == 3 || p == 6) return Joindre(RadicalPasseSimple(), TermPasseU(p));
  return {};
}

std::string TVpleuvoir::SubjPresent(int p) const {
  if (p == 3 || p == 6) return Tronque(Infinitif, 3).append(TermSubj(p));
  return {};
}

std::string TVpleuvoir::ParticipePasse() const { return RadicalPasseSimple().append("u"); }

std::string TVchoir::RadicalPresent(int /*p*/) const { return Tronque(Infinitif, 1); }

std::string TVchoir::RadicalPasseSimple() const { return Tronque(Infinitif, 3); }

// choir and échoir lack nous and vous in the present; of the three, only
// "déchoir", compared as a whole text, has them.
std::string TVchoir::Present(int p) const {
  if (p == 4 || p == 5) {
    if (Infinitif != "déchoir") return {};
    return Tronque(Infinitif, 2).append(p == 4 ? "yons" : "yez");
  }
  return TVsst::Present(p);
}

std::string TVchoir::PasseSimple(int p) const {
  return Joindre(RadicalPasseSimple(), TermPasseU(p));
}

// Only "échoir", compared as a whole text, has a present subjunctive.
std::string TVchoir::SubjPresent(int p) const {
  return Infinitif == "échoir" ? TVerbe::SubjPresent(p) : std::string();
}

std::string TVchoir::ParticipePasse() const { return RadicalPasseSimple().append("u"); }

}  // namespace morvello
