// SPDX-License-Identifier: MIT
#include "engine/classement.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>

#include "engine/auxiliaires.h"
#include "engine/ir_irreguliers.h"
#include "engine/variantes_er.h"
#include "engine/verbes_aitre.h"
#include "engine/verbes_dre.h"
#include "engine/verbes_ir.h"
#include "engine/verbes_ire.h"
#include "engine/verbes_valoir.h"
#include "engine/verbes_voir.h"
#include "engine/vocabulaire.h"
#include "text/chaines.h"

namespace morvello {
namespace {

// The verb object lives on this frame: made, asked once, destroyed.
template <class T>
Resultat FlecheAvec(std::string_view verbe, const Requete& requete) {
  const T objet{verbe};
  return objet.Fleche(requete);
}

template <class T>
std::unique_ptr<TVerbe> Fabrique(std::string_view verbe) {
  return std::make_unique<T>(verbe);
}

template <class T>
constexpr RegleClasse Est(std::string_view mots, std::string_view classe, std::string_view exemple,
                          std::string_view modele) {
  return {mots, {}, false, classe, exemple, modele, &FlecheAvec<T>, &Fabrique<T>};
}

template <class T>
constexpr RegleClasse Finit(std::string_view fins, std::string_view classe,
                            std::string_view exemple, std::string_view modele) {
  return {{}, fins, false, classe, exemple, modele, &FlecheAvec<T>, &Fabrique<T>};
}

// Ends with one of `fins` or is a word of VerbesGrave.
template <class T>
constexpr RegleClasse FinitOuGrave(std::string_view fins, std::string_view classe,
                                   std::string_view exemple, std::string_view modele) {
  return {{}, fins, true, classe, exemple, modele, &FlecheAvec<T>, &Fabrique<T>};
}

// Scanned top to bottom; the first row that matches decides. The whole
// words come first, so "asservir" is not taken for a verb in "servir"; the
// verbs in "er" go to the spelling variants before the plain first group;
// and a longer ending stands before the shorter endings it contains
// ("naître" before "aître", "prendre" before "dre", "vêtir" before "tir"
// before "ir"). The last column is the model verb of the row's class; the
// verbs in "cueillir" and "saillir" keep the first-group rules but are shown
// as conjugated like "cueillir", which those rules give them.
constexpr auto Regles = std::to_array<RegleClasse>({
    Est<TVetre>("être", "TVetre", "être", "être"),
    Est<TVavoir>("avoir", "TVavoir", "avoir", "avoir"),
    Est<TVpouvoir>("pouvoir", "TVpouvoir", "pouvoir", "pouvoir"),
    Est<TVvouloir>("vouloir", "TVvouloir", "vouloir", "vouloir"),
    Est<TValler>("aller", "TValler", "aller", "aller"),
    Est<TVir>("asservir", "TVir", "asservir", "finir"),
    Est<TVfaillir>("faillir", "TVfaillir", "faillir", "faillir"),
    Est<TVconfire>("frire circoncire", "TVconfire", "circoncire", "confire"),
    Est<TVgesir>("gésir", "TVgesir", "gésir", "gésir"),
    Est<TVmourir>("mourir", "TVmourir", "mourir", "mourir"),
    Est<TVouvrir>("offrir", "TVouvrir", "offrir", "ouvrir"),
    Est<TVouir>("ouïr", "TVouir", "ouïr", "ouïr"),
    Est<TVrire>("rire sourire", "TVrire", "sourire", "rire"),
    Est<TVvoir>("voir prévoir revoir", "TVvoir", "prévoir", "voir"),
    Est<TVsurseoir>("surseoir", "TVsurseoir", "surseoir", "surseoir"),
    Est<TVtaire>("taire", "TVtaire", "taire", "taire"),
    FinitOuGrave<TVeter>("ecer emer ener eper erer eser ever evrer", "TVeter", "lever", "lever"),
    Finit<TVebrer>("ébrer écer écher écrer éder égler égner égrer éguer éler émer éner éper "
                   "équer érer éser éter étrer évrer éyer",
                   "TVebrer", "céder", "céder"),
    Finit<TVettell>("eler eter", "TVettell", "appeler", "appeler"),
    Finit<TVyer>("yer", "TVyer", "nettoyer", "nettoyer"),
    Finit<TVerbe>("er", "TVerbe", "aimer", "aimer"),
    Finit<TVnaitre>("naître", "TVnaitre", "connaître", "naître"),
    Finit<TVpaitre>("paître", "TVpaitre", "repaître", "paître"),
    Finit<TVaitre>("aître", "TVaitre", "paraître", "paraître"),
    Finit<TVasseoir>("asseoir", "TVasseoir", "s'asseoir", "asseoir"),
    Finit<TVbattre>("battre", "TVbattre", "abattre", "battre"),
    Finit<TVboire>("boire", "TVboire", "boire", "boire"),
    Finit<TVbouillir>("bouillir", "TVbouillir", "bouillir", "bouillir"),
    Finit<TVcevoir>("cevoir", "TVcevoir", "recevoir", "recevoir"),
    Finit<TVchoir>("choir", "TVchoir", "échoir", "choir"),
    Finit<TVclore>("clore", "TVclore", "éclore", "clore"),
    Finit<TVclure>("clure", "TVclure", "conclure", "conclure"),
    Finit<TVconfire>("confire", "TVconfire", "confire", "confire"),
    Finit<TVcourir>("courir", "TVcourir", "secourir", "courir"),
    Finit<TVcroire>("croire", "TVcroire", "croire", "croire"),
    Finit<TVcroitre>("croître", "TVcroitre", "accroître", "croître"),
    Finit<TVerbe>("cueillir", "TVerbe", "accueillir", "cueillir"),
    Finit<TVdevoir>("devoir", "TVdevoir", "devoir", "devoir"),
    Finit<TVdire>("dire", "TVdire", "maudire", "dire"),
    Finit<TVdormir>("dormir", "TVdormir", "endormir", "dormir"),
    Finit<TVfaire>("faire", "TVfaire", "satisfaire", "faire"),
    Finit<TVecrire>("écrire scrire", "TVecrire", "inscrire", "écrire"),
    Finit<TVfuir>("fuir", "TVfuir", "fuir", "fuir"),
    Finit<TVlire>("lire", "TVlire", "élire", "lire"),
    Finit<TVmouvoir>("mouvoir", "TVmouvoir", "émouvoir", "mouvoir"),
    Finit<TVouvrir>("ouvrir", "TVouvrir", "couvrir", "ouvrir"),
    Finit<TVmettre>("mettre", "TVmettre", "permettre", "mettre"),
    Finit<TVplaire>("plaire", "TVplaire", "plaire", "plaire"),
    Finit<TVpleuvoir>("pleuvoir", "TVpleuvoir", "pleuvoir", "pleuvoir"),
    Finit<TVpourvoir>("pourvoir", "TVpourvoir", "pourvoir", "pourvoir"),
    Finit<TVprendre>("prendre", "TVprendre", "apprendre", "prendre"),
    Finit<TVquerir>("quérir", "TVquerir", "acquérir", "acquérir"),
    Finit<TVerbe>("saillir", "TVerbe", "assaillir", "cueillir"),
    Finit<TVsavoir>("savoir", "TVsavoir", "savoir", "savoir"),
    Finit<TVservir>("servir", "TVservir", "desservir", "servir"),
    Finit<TVsoudre>("soudre", "TVsoudre", "résoudre", "résoudre"),
    Finit<TVsuivre>("suivre", "TVsuivre", "suivre", "suivre"),
    Finit<TVtraire>("traire", "TVtraire", "distraire", "traire"),
    Finit<TVvaincre>("vaincre", "TVvaincre", "convaincre", "vaincre"),
    Finit<TVvenir>("venir tenir", "TVvenir", "obtenir", "venir"),
    Finit<TVuire>("uire", "TVuire", "conduire", "conduire"),
    Finit<TVvaloir>("valoir", "TVvaloir", "prévaloir", "valoir"),
    Finit<TVvivre>("vivre", "TVvivre", "survivre", "vivre"),
    Finit<TVindre>("indre", "TVindre", "peindre", "peindre"),
    Finit<TVcoudre>("coudre", "TVcoudre", "coudre", "coudre"),
    Finit<TVmoudre>("moudre", "TVmoudre", "moudre", "moudre"),
    Finit<TVdre>("dre", "TVdre", "rendre", "rendre"),
    Finit<TVvetir>("vêtir", "TVvetir", "revêtir", "vêtir"),
    Finit<TVtir>("tir", "TVtir", "sortir", "sortir"),
    Finit<TVir>("ir", "TVir", "finir", "finir"),
});

// Calls `f` with each blank-separated word of `mots`.
template <class F>
constexpr void ChaqueMot(std::string_view mots, F f) {
  while (!mots.empty()) {
    const std::size_t blanc = mots.find(' ');
    f(mots.substr(0, blanc));
    if (blanc == std::string_view::npos) break;
    mots.remove_prefix(blanc + 1);
  }
}

constexpr std::int16_t Aucune = std::numeric_limits<std::int16_t>::max();

// A trie over the literals of the rows, read from their last byte to their
// first, so that one walk from the end of an infinitive meets every ending
// it has. Each node keeps the first row whose ending ("finit") or whole word
// ("est") ends there; the first row that matches is then the smallest row
// met on the walk. Bytes are compared as they are: a UTF-8 suffix of a
// well-formed word starts on a character, so this is the character test.
struct Noeud {
  char octet = 0;
  std::int16_t enfant = -1;  // first child
  std::int16_t frere = -1;   // next sibling
  std::int16_t fin = Aucune;
  std::int16_t est = Aucune;
};

template <std::size_t N>
struct Arbre {
  std::array<Noeud, N> noeuds{};
  std::size_t taille = 1;  // the root

  constexpr std::int16_t Enfant(std::size_t n, char octet) const {
    std::int16_t e = noeuds[n].enfant;
    while (e != -1 && noeuds[static_cast<std::size_t>(e)].octet != octet) {
      e = noeuds[static_cast<std::size_t>(e)].frere;
    }
    return e;
  }

  constexpr Noeud& Insere(std::string_view mot) {
    std::size_t n = 0;
    for (auto it = mot.rbegin(); it != mot.rend(); ++it) {
      std::int16_t e = Enfant(n, *it);
      if (e == -1) {
        e = static_cast<std::int16_t>(taille++);
        noeuds[static_cast<std::size_t>(e)].octet = *it;
        noeuds[static_cast<std::size_t>(e)].frere = noeuds[n].enfant;
        noeuds[n].enfant = e;
      }
      n = static_cast<std::size_t>(e);
    }
    return noeuds[n];
  }
};

template <std::size_t N>
constexpr Arbre<N> Construit() {
  Arbre<N> arbre;
  for (std::size_t i = 0; i < Regles.size(); ++i) {
    const auto rang = static_cast<std::int16_t>(i);
    ChaqueMot(Regles[i].est, [&](std::string_view mot) {
      Noeud& n = arbre.Insere(mot);
      n.est = std::min(n.est, rang);
    });
    ChaqueMot(Regles[i].finit, [&](std::string_view fin) {
      Noeud& n = arbre.Insere(fin);
      n.fin = std::min(n.fin, rang);
    });
  }
  return arbre;
}

constexpr std::size_t TailleArbre = Construit<1024>().taille;
constexpr auto Suffixes = Construit<TailleArbre>();

// The row whose test is a lookup in VerbesGrave.
constexpr std::int16_t RangListe = [] {
  for (std::size_t i = 0; i < Regles.size(); ++i) {
    if (Regles[i].liste) return static_cast<std::int16_t>(i);
  }
  return Aucune;
}();

}  // namespace

std::span<const RegleClasse> Classement() { return Regles; }

const RegleClasse* Classer(std::string_view infinitif) {
  std::int16_t rang = Aucune;
  std::size_t n = 0;
  for (std::size_t i = infinitif.size();; --i) {
    const Noeud& noeud = Suffixes.noeuds[n];
    rang = std::min(rang, noeud.fin);
    if (i == 0) {
      rang = std::min(rang, noeud.est);
      break;
    }
    const std::int16_t e = Suffixes.Enfant(n, infinitif[i - 1]);
    if (e == -1) break;
    n = static_cast<std::size_t>(e);
  }
  if (rang > RangListe && VerbesGrave().Contient(infinitif)) rang = RangListe;
  return rang == Aucune ? nullptr : &Regles[static_cast<std::size_t>(rang)];
}

}  // namespace morvello
