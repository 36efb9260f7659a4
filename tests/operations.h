// SPDX-License-Identifier: MIT
// A verb's operations as values, for tests that compare their stems and
// forms with the expected text. Each starts from a string that already holds
// text, as a caller's reused string does: an operation must replace it, not
// add to it.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/classement.h"
#include "engine/verbe.h"

namespace morvello {

// The verb object that the classification makes for `infinitif`, which
// must have a class: Objet("venir") is a TVvenir.
inline std::unique_ptr<TVerbe> Objet(std::string_view infinitif) {
  return Classer(infinitif)->classe->fabrique(infinitif);
}

inline constexpr std::string_view TexteAnterieur = "reste d'une forme précédente";

// What `operation` of `verbe` puts in a string that held TexteAnterieur.
inline std::string Donne(const TVerbe& verbe, void (TVerbe::*operation)(std::string&) const) {
  std::string r(TexteAnterieur);
  (verbe.*operation)(r);
  return r;
}
// The same for the operations of a person.
inline std::string Donne(const TVerbe& verbe, void (TVerbe::*operation)(int, std::string&) const,
                         int p) {
  std::string r(TexteAnterieur);
  (verbe.*operation)(p, r);
  return r;
}

inline std::string RadicalSubjImparfait(const TVerbe& v) {
  return Donne(v, &TVerbe::RadicalSubjImparfait);
}
inline std::string RadicalPresent(const TVerbe& v, int p) {
  return Donne(v, &TVerbe::RadicalPresent, p);
}
inline std::string RadicalFutur(const TVerbe& v) { return Donne(v, &TVerbe::RadicalFutur); }
inline std::string RadicalPasseSimple(const TVerbe& v) {
  return Donne(v, &TVerbe::RadicalPasseSimple);
}
inline std::string Present(const TVerbe& v, int p) { return Donne(v, &TVerbe::Present, p); }
inline std::string Futur(const TVerbe& v, int p) { return Donne(v, &TVerbe::Futur, p); }
inline std::string Imparfait(const TVerbe& v, int p) { return Donne(v, &TVerbe::Imparfait, p); }
inline std::string PasseSimple(const TVerbe& v, int p) { return Donne(v, &TVerbe::PasseSimple, p); }
inline std::string SubjPresent(const TVerbe& v, int p) { return Donne(v, &TVerbe::SubjPresent, p); }
inline std::string Imperatif(const TVerbe& v, int p) { return Donne(v, &TVerbe::Imperatif, p); }
inline std::string ParticipePresent(const TVerbe& v) { return Donne(v, &TVerbe::ParticipePresent); }
inline std::string ParticipePasse(const TVerbe& v) { return Donne(v, &TVerbe::ParticipePasse); }

// Joindre of `verbe` on the stem `radical`.
inline std::string Joindre(const TVerbe& verbe, std::string_view radical,
                           std::string_view terminaison) {
  std::string mot(radical);
  verbe.Joindre(mot, terminaison);
  return mot;
}

}  // namespace morvello
