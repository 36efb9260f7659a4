// SPDX-License-Identifier: MIT
// A word read as the dictionary reads it, from the index: the way Hunspell
// analyses a word (its input conversion, trailing full stops, a capital
// first letter), then the dictionary's forms that it is, alone or after a
// prefix ("l'aime", "qu'aime").
#include <optional>

#include "lexique/affixes.h"
#include "lexique/interne.h"
#include "text/chaines.h"

namespace morvello {

using namespace lexique;

namespace {

// Whether `c` is a small letter of those alphabets, which has a capital.
bool EstPetite(char32_t c) {
  return (c >= U'a' && c <= U'z') || (c >= 0xDF && c <= 0xFF && c != 0xF7) ||
         (c >= 0x100 && c <= 0x17F && Minuscule(c) == c);
}

// The spellings of `mot` that Hunspell looks up: the word itself, and
// when its only capital is its first letter, or when it has no small
// letter, the word in small letters and with its first letter alone
// capital.
std::vector<std::string> Casses(std::string_view mot) {
  std::size_t capitales = 0;
  bool premiere = false, petites = false, debut = true;
  std::string minuscules;
  ChaqueCaractere(mot, [&](char32_t c, std::string_view octets) {
    const char32_t p = Minuscule(c);
    if (p != c) ++capitales;
    if (debut) premiere = p != c;
    debut = false;
    petites |= EstPetite(c);
    if (p == c) {
      minuscules += octets;
    } else {
      AjouteLettre(minuscules, p);
    }
  });
  if (capitales == 1 && premiere) return {minuscules, std::string(mot)};
  if (capitales == 0 || petites) return {std::string(mot)};
  // All capitals: the word, in small letters, then with a first capital.
  std::string initiale(mot.substr(0, OctetDe(mot, 2)));
  initiale += std::string_view(minuscules).substr(OctetDe(minuscules, 2));
  return {std::string(mot), minuscules, initiale};
}

// Adds to `r` the dictionary's readings of `cle` in the index `d`: the
// form itself, and the form behind each prefix that it may take.
void LitCle(Lexique::Impl& d, const std::string& cle, std::vector<Code>& r) {
  for (const Code& c : d.Formes(cle)) {
    if ((c.genre & Code::Dictionnaire) != 0) r.push_back(c);
  }
  for (const Prefixe& p : d.lecteur.prefixes) {
    if (!cle.starts_with(p.ajout) || (cle.size() == p.ajout.size() && !d.lecteur.sansReste))
      continue;
    const std::string reste = p.retrait + cle.substr(p.ajout.size());
    if (!RemplitCondition(p.condition, reste, true)) continue;
    const auto [debut, fin] = d.Plage(reste);
    for (std::size_t k = debut; k < fin; ++k) {
      const std::uint8_t m = d.vuePrefixesCodes[k];
      if (m < d.masques.size() && (d.masques[m] >> p.bit & 1U) != 0) r.push_back(d.vueCodes[k]);
    }
  }
}

}  // namespace

std::vector<Code> Lexique::Impl::Lectures(std::string_view mot) {
  if (mot.empty() || mot.size() > MotMax || !EstUtf8(mot)) return {};
  IndexePret();
  std::string converti = Convertit(mot, lecteur.entree);
  // Full stops at the end are left out, and tried again as one.
  const std::size_t fin = converti.find_last_not_of('.');
  if (fin == std::string::npos) return {};
  const bool abrege = fin + 1 < converti.size();
  converti.resize(fin + 1);
  std::vector<Code> r;
  for (const std::string& cle : Casses(converti)) {
    LitCle(*this, cle, r);
    if (abrege) LitCle(*this, cle + '.', r);
  }
  return r;
}

}  // namespace morvello
