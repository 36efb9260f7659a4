// SPDX-License-Identifier: MIT
#include "engine/classement.h"

#include <array>

#include "engine/auxiliaires.h"
#include "engine/flexf.h"
#include "engine/ir_irreguliers.h"
#include "engine/variantes_er.h"
#include "engine/verbes_aitre.h"
#include "engine/verbes_dre.h"
#include "engine/verbes_ir.h"
#include "engine/verbes_ire.h"
#include "engine/verbes_valoir.h"
#include "engine/verbes_voir.h"
#include "text/chaines.h"

namespace morvello {
namespace {

// The verb object lives on this frame: made, asked once, destroyed.
template <class T>
std::string FlechirAvec(std::string_view verbe, int personne, int temps, int mode, int voix,
                        bool pronom) {
  T objet{std::string(verbe)};
  return objet.Forme(personne, temps, mode, voix, pronom);
}

template <class T>
constexpr RegleClasse Est(std::string_view mots, std::string_view classe,
                          std::string_view exemple) {
  return {mots, {}, false, classe, &FlechirAvec<T>, exemple};
}

template <class T>
constexpr RegleClasse Finit(std::string_view fins, std::string_view classe,
                            std::string_view exemple) {
  return {{}, fins, false, classe, &FlechirAvec<T>, exemple};
}

// Scanned top to bottom; the first row that matches decides. The whole
// words come first, so "asservir" is not taken for a verb in "servir"; the
// verbs in "er" go to the spelling variants before the plain first group;
// and a longer ending stands before the shorter endings it contains
// ("naître" before "aître", "prendre" before "dre", "vêtir" before "tir"
// before "ir").
constexpr std::array<RegleClasse, 70> Regles{{
    Est<TVetre>("être", "TVetre", "être"),
    Est<TVavoir>("avoir", "TVavoir", "avoir"),
    Est<TVpouvoir>("pouvoir", "TVpouvoir", "pouvoir"),
    Est<TVvouloir>("vouloir", "TVvouloir", "vouloir"),
    Est<TValler>("aller", "TValler", "aller"),
    Est<TVir>("asservir", "TVir", "asservir"),
    Est<TVfaillir>("faillir", "TVfaillir", "faillir"),
    Est<TVconfire>("frire circoncire", "TVconfire", "circoncire"),
    Est<TVgesir>("gésir", "TVgesir", "gésir"),
    Est<TVmourir>("mourir", "TVmourir", "mourir"),
    Est<TVouvrir>("offrir", "TVouvrir", "offrir"),
    Est<TVouir>("ouïr", "TVouir", "ouïr"),
    Est<TVrire>("rire sourire", "TVrire", "sourire"),
    Est<TVvoir>("voir prévoir revoir", "TVvoir", "prévoir"),
    Est<TVsurseoir>("surseoir", "TVsurseoir", "surseoir"),
    Est<TVtaire>("taire", "TVtaire", "taire"),
    {{}, "ecer emer ener eper erer eser ever evrer", true, "TVeter", &FlechirAvec<TVeter>,
     "lever"},
    Finit<TVebrer>("ébrer écer écher écrer éder égler égner égrer éguer éler émer éner éper "
                   "équer érer éser éter étrer évrer éyer",
                   "TVebrer", "céder"),
    Finit<TVettell>("eler eter", "TVettell", "appeler"),
    Finit<TVyer>("yer", "TVyer", "nettoyer"),
    Finit<TVerbe>("er", "TVerbe", "aimer"),
    Finit<TVnaitre>("naître", "TVnaitre", "connaître"),
    Finit<TVpaitre>("paître", "TVpaitre", "repaître"),
    Finit<TVaitre>("aître", "TVaitre", "paraître"),
    Finit<TVasseoir>("asseoir", "TVasseoir", "s'asseoir"),
    Finit<TVbattre>("battre", "TVbattre", "abattre"),
    Finit<TVboire>("boire", "TVboire", "boire"),
    Finit<TVbouillir>("bouillir", "TVbouillir", "bouillir"),
    Finit<TVcevoir>("cevoir", "TVcevoir", "recevoir"),
    Finit<TVchoir>("choir", "TVchoir", "échoir"),
    Finit<TVclore>("clore", "TVclore", "éclore"),
    Finit<TVclure>("clure", "TVclure", "conclure"),
    Finit<TVconfire>("confire", "TVconfire", "confire"),
    Finit<TVcourir>("courir", "TVcourir", "secourir"),
    Finit<TVcroire>("croire", "TVcroire", "croire"),
    Finit<TVcroitre>("croître", "TVcroitre", "accroître"),
    Finit<TVerbe>("cueillir", "TVerbe", "accueillir"),
    Finit<TVdevoir>("devoir", "TVdevoir", "devoir"),
    Finit<TVdire>("dire", "TVdire", "maudire"),
    Finit<TVdormir>("dormir", "TVdormir", "endormir"),
    Finit<TVfaire>("faire", "TVfaire", "satisfaire"),
    Finit<TVecrire>("écrire scrire", "TVecrire", "inscrire"),
    Finit<TVfuir>("fuir", "TVfuir", "fuir"),
    Finit<TVlire>("lire", "TVlire", "élire"),
    Finit<TVmouvoir>("mouvoir", "TVmouvoir", "émouvoir"),
    Finit<TVouvrir>("ouvrir", "TVouvrir", "couvrir"),
    Finit<TVmettre>("mettre", "TVmettre", "permettre"),
    Finit<TVplaire>("plaire", "TVplaire", "plaire"),
    Finit<TVpleuvoir>("pleuvoir", "TVpleuvoir", "pleuvoir"),
    Finit<TVpourvoir>("pourvoir", "TVpourvoir", "pourvoir"),
    Finit<TVprendre>("prendre", "TVprendre", "apprendre"),
    Finit<TVquerir>("quérir", "TVquerir", "acquérir"),
    Finit<TVerbe>("saillir", "TVerbe", "assaillir"),
    Finit<TVsavoir>("savoir", "TVsavoir", "savoir"),
    Finit<TVservir>("servir", "TVservir", "desservir"),
    Finit<TVsoudre>("soudre", "TVsoudre", "résoudre"),
    Finit<TVsuivre>("suivre", "TVsuivre", "suivre"),
    Finit<TVtraire>("traire", "TVtraire", "distraire"),
    Finit<TVvaincre>("vaincre", "TVvaincre", "convaincre"),
    Finit<TVvenir>("venir tenir", "TVvenir", "obtenir"),
    Finit<TVuire>("uire", "TVuire", "conduire"),
    Finit<TVvaloir>("valoir", "TVvaloir", "prévaloir"),
    Finit<TVvivre>("vivre", "TVvivre", "survivre"),
    Finit<TVindre>("indre", "TVindre", "peindre"),
    Finit<TVcoudre>("coudre", "TVcoudre", "coudre"),
    Finit<TVmoudre>("moudre", "TVmoudre", "moudre"),
    Finit<TVdre>("dre", "TVdre", "rendre"),
    Finit<TVvetir>("vêtir", "TVvetir", "revêtir"),
    Finit<TVtir>("tir", "TVtir", "sortir"),
    Finit<TVir>("ir", "TVir", "finir"),
}};

// True when `test` holds for one of the blank-separated words of `mots`.
template <class Test>
bool UnDesMots(std::string_view mots, Test test) {
  while (!mots.empty()) {
    const std::size_t blanc = mots.find(' ');
    if (test(mots.substr(0, blanc))) return true;
    if (blanc == std::string_view::npos) break;
    mots.remove_prefix(blanc + 1);
  }
  return false;
}

bool Decide(const RegleClasse& regle, std::string_view infinitif) {
  return UnDesMots(regle.est, [&](std::string_view mot) { return infinitif == mot; }) ||
         UnDesMots(regle.finit, [&](std::string_view fin) { return FinitPar(fin, infinitif); }) ||
         (regle.liste && VerbesGrave().Contient(infinitif));
}

}  // namespace

std::span<const RegleClasse> Classement() { return Regles; }

const RegleClasse* Classer(std::string_view infinitif) {
  for (const RegleClasse& regle : Regles) {
    if (Decide(regle, infinitif)) return &regle;
  }
  return nullptr;
}

}  // namespace morvello
