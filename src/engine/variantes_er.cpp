// SPDX-License-Identifier: MIT
#include "engine/variantes_er.h"

#include "text/chaines.h"

namespace morvello {
namespace {

// A mute ending ("e", "es", "ent") is the only kind that changes these
// stems; "ez" ends in z and keeps the stem heard ("levez"), and no ending of
// the future, the imperfect or the passé simple begins with a plain "e".
bool EstMuette(std::string_view terminaison) {
  return PremiereLettre(terminaison) == U'e' && DerniereLettre(terminaison) != U'z';
}

// `mot` with its character at `position` (from 1) replaced by `par`.
std::string Remplace(std::string_view mot, long position, std::string_view par) {
  const std::size_t debut = OctetDe(mot, static_cast<std::size_t>(position));
  const std::size_t fin = OctetDe(mot, static_cast<std::size_t>(position) + 1);
  std::string r(mot.substr(0, debut));
  r.append(par);
  r.append(mot.substr(fin));
  return r;
}

// The last "e" (or "é") before the final consonant takes the grave accent:
// "lev" gives "lèv", "célébr" gives "célèbr"; a stem without one stays.
std::string AccentGrave(std::string radical, std::string_view voyelle) {
  const long position = DernierePosition(voyelle, radical);
  return position > 0 ? Remplace(radical, position, "è") : radical;
}

}  // namespace

std::string TVeter::Joindre(std::string radical, std::string_view terminaison) const {
  if (EstMuette(terminaison)) radical = AccentGrave(std::move(radical), "e");
  return radical.append(terminaison);
}

std::string TVebrer::Joindre(std::string radical, std::string_view terminaison) const {
  if (EstMuette(terminaison)) radical = AccentGrave(std::move(radical), "é");
  return radical.append(terminaison);
}

std::string TVettell::Joindre(std::string radical, std::string_view terminaison) const {
  // An empty stem has no letter to double.
  if (EstMuette(terminaison) && !radical.empty()) {
    radical.append(radical.substr(OctetDe(radical, Longueur(radical))));
  }
  return radical.append(terminaison);
}

std::string TVyer::Joindre(std::string radical, std::string_view terminaison) const {
  // An empty stem has no y to turn into i.
  if (EstMuette(terminaison) && !radical.empty()) radical = Tronque(radical, 1).append("i");
  return radical.append(terminaison);
}

}  // namespace morvello
