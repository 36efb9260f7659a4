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

}  // namespace

std::string TVaitre::RadicalPresent(int p) const {
  if (p == 1 || p == 2) return Tronque(Infinitif, 4).append("i");
  // Cutting three letters keeps the circumflex before the "t" of il paraît.
  if (p == 3) return Tronque(Infinitif, 3);
  return Tronque(Infinitif, 4).append("iss");
}

std::string TVaitre::RadicalPasseSimple() const { return Tronque(Infinitif, 5); }

std::string TVaitre::PasseSimple(int p) const {
  if (!EstPersonne(p)) return {};
  return Joindre(RadicalPasseSimple(), TermPasseU(p));
}

std::string TVaitre::ParticipePasse() const { return RadicalPasseSimple().append("u"); }

std::string TVnaitre::RadicalPresent(int p) const { return TVaitre::RadicalPresent(p); }

std::string TVnaitre::RadicalPasseSimple() const { return Tronque(Infinitif, 4).append("qu"); }

std::string TVnaitre::PasseSimple(int p) const {
  if (!EstPersonne(p)) return {};
  return RadicalPasseSimple().append(TermPasseI(p));
}

std::string TVnaitre::ParticipePasse() const { return Tronque(Infinitif, 5).append("é"); }

std::string TVpaitre::RadicalPasseSimple() const { return TVaitre::RadicalPasseSimple(); }

std::string TVpaitre::PasseSimple(int p) const {
  // "paître" itself has no passé simple; "repaître" has one (je repus).
  if (Infinitif == "paître" || !EstPersonne(p)) return {};
  return RadicalPasseSimple().append(TermPasseU(p));
}

std::string TVpaitre::ParticipePasse() const {
  // No participle for "paître", hence no compound tense and no passive.
  if (Infinitif == "paître") return {};
  return RadicalPasseSimple().append("u");
}

std::string TVboire::RadicalPresent(int p) const {
  if (p >= 1 && p <= 3) return Tronque(Infinitif, 2);
  if (p == 4 || p == 5) return Tronque(Infinitif, 4).append("uv");
  if (p == 6) return Tronque(Infinitif, 2).append("v");
  return {};
}

std::string TVboire::RadicalPasseSimple() const { return Tronque(Infinitif, 4); }

std::string TVboire::PasseSimple(int p) const {
  if (!EstPersonne(p)) return {};
  return Joindre(RadicalPasseSimple(), TermPasseU(p));
}

std::string TVboire::SubjPresent(int p) const {
  if (p == 4 || p == 5) return RadicalPresent(4).append(TermSubj(p));
  return TVerbe::SubjPresent(p);
}

std::string TVboire::ParticipePasse() const { return RadicalPasseSimple().append("u"); }

std::string TVclore::RadicalPresent(int p) const {
  if (p == 1 || p == 2) return Tronque(Infinitif, 2);
  if (p == 3) return Tronque(Infinitif, 3).append("ô");
  // Of these verbs only "enclore" has nous and vous (enclosons).
  if ((p == 4 || p == 5) && Infinitif == "enclore") return Tronque(Infinitif, 2).append("s");
  if (p == 6) return Tronque(Infinitif, 2).append("s");
  return {};
}

std::string TVclore::Present(int p) const {
  // A missing stem is a missing form, not a bare ending.
  if (RadicalPresent(p).empty()) return {};
  return TVsst::Present(p);
}

std::string TVclore::PasseSimple(int /*p*/) const { return {}; }

std::string TVclore::ParticipePasse() const { return Tronque(Infinitif, 2).append("s"); }

std::string TVclure::RadicalPasseSimple() const { return Tronque(Infinitif, 3); }

std::string TVclure::PasseSimple(int p) const {
  if (!EstPersonne(p)) return {};
  return Joindre(RadicalPasseSimple(), TermPasseU(p));
}

std::string TVclure::ParticipePasse() const { return RadicalPasseSimple().append("u"); }

std::string TVcroire::RadicalPresent(int p) const {
  if (p == 4 || p == 5) return Tronque(Infinitif, 3).append("y");
  return Tronque(Infinitif, 2);
}

std::string TVcroire::RadicalPasseSimple() const { return Tronque(Infinitif, 4); }

std::string TVcroire::PasseSimple(int p) const {
  if (!EstPersonne(p)) return {};
  return Joindre(RadicalPasseSimple(), TermPasseU(p));
}

std::string TVcroire::ParticipePasse() const { return RadicalPasseSimple().append("u"); }

std::string TVcroitre::RadicalPresent(int p) const {
  if (p >= 4) return Tronque(Infinitif, 4).append("iss");
  // The circumflex stays in the whole singular: je croîs, il croît.
  return Tronque(Infinitif, 3);
}

std::string TVcroitre::RadicalPasseSimple() const { return Tronque(Infinitif, 5).append("û"); }

std::string TVcroitre::PasseSimple(int p) const {
  if (!EstPersonne(p)) return {};
  return Joindre(RadicalPasseSimple(), TermPasseCroitre(p));
}

std::string TVcroitre::ParticipePasse() const { return RadicalPasseSimple(); }

}  // namespace morvello
