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

// The last "e" (or "é") before the final consonant takes the grave accent:
// "lev" gives "lèv", "célébr" gives "célèbr"; a stem without one stays.
void AccentGrave(std::string& radical, std::string_view voyelle) {
  const long position = DernierePosition(voyelle, radical);
  if (position <= 0) return;
  const std::size_t debut = OctetDe(radical, static_cast<std::size_t>(position));
  const std::size_t fin = OctetDe(radical, static_cast<std::size_t>(position) + 1);
  radical.replace(debut, fin - debut, "è");
}

}  // namespace

void TVeter::Joindre(std::string& mot, std::string_view terminaison) const {
  if (EstMuette(terminaison)) AccentGrave(mot, "e");
  mot.append(terminaison);
}

void TVebrer::Joindre(std::string& mot, std::string_view terminaison) const {
  if (EstMuette(terminaison)) AccentGrave(mot, "é");
  mot.append(terminaison);
}

void TVettell::Joindre(std::string& mot, std::string_view terminaison) const {
  // An empty stem has no letter to double.
  if (EstMuette(terminaison) && !mot.empty()) {
    const std::string derniere = mot.substr(OctetDe(mot, Longueur(mot)));
    mot.append(derniere);
  }
  mot.append(terminaison);
}

void TVyer::Joindre(std::string& mot, std::string_view terminaison) const {
  // An empty stem has no y to turn into i.
  if (EstMuette(terminaison) && !mot.empty()) {
    Raccourcit(mot, 1);
    mot.push_back('i');
  }
  mot.append(terminaison);
}

}  // namespace morvello
