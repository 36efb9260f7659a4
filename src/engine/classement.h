// SPDX-License-Identifier: MIT
// The choice of a verb class from the infinitive as typed.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "engine/requete.h"

namespace morvello {

// Makes one verb object of a class for `verbe`, asks it for the form and
// destroys it before returning.
using FlecheClasse = Resultat (*)(std::string_view verbe, const Requete& requete);
class TVerbe;
// Makes a verb object of a class for `verbe`, to keep: a classified verb
// answers many requests with it.
using FabriqueClasse = std::unique_ptr<TVerbe> (*)(std::string_view verbe);

// One test of the classification. It matches when the infinitive is one of
// the blank-separated words of `est`, ends with one of those of `finit`, or,
// when `liste` is set, is a word of VerbesGrave.
struct RegleClasse {
  std::string_view est;
  std::string_view finit;
  bool liste;
  std::string_view classe;   // the class's name, "TVprendre"
  std::string_view exemple;  // an infinitive that this row decides
  // The infinitive that the class is named after in a conjugation table
  // ("se conjugue comme prendre"); the same for every row of one class but
  // the rows of the verbs in "cueillir" and "saillir", whose model is
  // "cueillir" while the other verbs in "er" are conjugated like "aimer".
  std::string_view modele;
  FlecheClasse fleche;
  FabriqueClasse fabrique;
};

// The tests in their order; the first that matches decides.
std::span<const RegleClasse> Classement();

// The row that decides `infinitif`, or nullptr when none matches (the
// infinitive has no verb class). Every comparison is exact, character for
// character, but for the case-blind lookup in VerbesGrave.
const RegleClasse* Classer(std::string_view infinitif);

}  // namespace morvello
