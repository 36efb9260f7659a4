// SPDX-License-Identifier: MIT
#include "engine/classement.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>

#include "engine/vocabulaire.h"
#include "text/chaines.h"

namespace morvello {
namespace {

constexpr RegleClasse Est(const ClasseVerbe& classe, std::string_view mots,
                          std::string_view exemple, std::string_view modele) {
  return {mots, {}, false, &classe, exemple, modele};
}

constexpr RegleClasse Finit(const ClasseVerbe& classe, std::string_view fins,
                            std::string_view exemple, std::string_view modele) {
  return {{}, fins, false, &classe, exemple, modele};
}

// Ends with one of `fins` or is a word of VerbesGrave.
constexpr RegleClasse FinitOuGrave(const ClasseVerbe& classe, std::string_view fins,
                                   std::string_view exemple, std::string_view modele) {
  return {{}, fins, true, &classe, exemple, modele};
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
    Est(classes::TVetre, "être", "être", "être"),
    Est(classes::TVavoir, "avoir", "avoir", "avoir"),
    Est(classes::TVpouvoir, "pouvoir", "pouvoir", "pouvoir"),
    Est(classes::TVvouloir, "vouloir", "vouloir", "vouloir"),
    Est(classes::TValler, "aller", "aller", "aller"),
    Est(classes::TVir, "asservir", "asservir", "finir"),
    Est(classes::TVfaillir, "faillir", "faillir", "faillir"),
    Est(classes::TVconfire, "frire circoncire", "circoncire", "confire"),
    Est(classes::TVgesir, "gésir", "gésir", "gésir"),
    Est(classes::TVmourir, "mourir", "mourir", "mourir"),
    Est(classes::TVouvrir, "offrir", "offrir", "ouvrir"),
    Est(classes::TVouir, "ouïr", "ouïr", "ouïr"),
    Est(classes::TVrire, "rire sourire", "sourire", "rire"),
    Est(classes::TVvoir, "voir prévoir revoir", "prévoir", "voir"),
    Est(classes::TVsurseoir, "surseoir", "surseoir", "surseoir"),
    Est(classes::TVtaire, "taire", "taire", "taire"),
    FinitOuGrave(classes::TVeter, "ecer emer ener eper erer eser ever evrer", "lever", "lever"),
    Finit(classes::TVebrer,
          "ébrer écer écher écrer éder égler égner égrer éguer éler émer éner éper "
          "équer érer éser éter étrer évrer éyer",
          "céder", "céder"),
    Finit(classes::TVettell, "eler eter", "appeler", "appeler"),
    Finit(classes::TVyer, "yer", "nettoyer", "nettoyer"),
    Finit(classes::TVerbe, "er", "aimer", "aimer"),
    Finit(classes::TVnaitre, "naître", "connaître", "naître"),
    Finit(classes::TVpaitre, "paître", "repaître", "paître"),
    Finit(classes::TVaitre, "aître", "paraître", "paraître"),
    Finit(classes::TVasseoir, "asseoir", "s'asseoir", "asseoir"),
    Finit(classes::TVbattre, "battre", "abattre", "battre"),
    Finit(classes::TVboire, "boire", "boire", "boire"),
    Finit(classes::TVbouillir, "bouillir", "bouillir", "bouillir"),
    Finit(classes::TVcevoir, "cevoir", "recevoir", "recevoir"),
    Finit(classes::TVchoir, "choir", "échoir", "choir"),
    Finit(classes::TVclore, "clore", "éclore", "clore"),
    Finit(classes::TVclure, "clure", "conclure", "conclure"),
    Finit(classes::TVconfire, "confire", "confire", "confire"),
    Finit(classes::TVcourir, "courir", "secourir", "courir"),
    Finit(classes::TVcroire, "croire", "croire", "croire"),
    Finit(classes::TVcroitre, "croître", "accroître", "croître"),
    Finit(classes::TVerbe, "cueillir", "accueillir", "cueillir"),
    Finit(classes::TVdevoir, "devoir", "devoir", "devoir"),
    Finit(classes::TVdire, "dire", "maudire", "dire"),
    Finit(classes::TVdormir, "dormir", "endormir", "dormir"),
    Finit(classes::TVfaire, "faire", "satisfaire", "faire"),
    Finit(classes::TVecrire, "écrire scrire", "inscrire", "écrire"),
    Finit(classes::TVfuir, "fuir", "fuir", "fuir"),
    Finit(classes::TVlire, "lire", "élire", "lire"),
    Finit(classes::TVmouvoir, "mouvoir", "émouvoir", "mouvoir"),
    Finit(classes::TVouvrir, "ouvrir", "couvrir", "ouvrir"),
    Finit(classes::TVmettre, "mettre", "permettre", "mettre"),
    Finit(classes::TVplaire, "plaire", "plaire", "plaire"),
    Finit(classes::TVpleuvoir, "pleuvoir", "pleuvoir", "pleuvoir"),
    Finit(classes::TVpourvoir, "pourvoir", "pourvoir", "pourvoir"),
    Finit(classes::TVprendre, "prendre", "apprendre", "prendre"),
    Finit(classes::TVquerir, "quérir", "acquérir", "acquérir"),
    Finit(classes::TVerbe, "saillir", "assaillir", "cueillir"),
    Finit(classes::TVsavoir, "savoir", "savoir", "savoir"),
    Finit(classes::TVservir, "servir", "desservir", "servir"),
    Finit(classes::TVsoudre, "soudre", "résoudre", "résoudre"),
    Finit(classes::TVsuivre, "suivre", "suivre", "suivre"),
    Finit(classes::TVtraire, "traire", "distraire", "traire"),
    Finit(classes::TVvaincre, "vaincre", "convaincre", "vaincre"),
    Finit(classes::TVvenir, "venir tenir", "obtenir", "venir"),
    Finit(classes::TVuire, "uire", "conduire", "conduire"),
    Finit(classes::TVvaloir, "valoir", "prévaloir", "valoir"),
    Finit(classes::TVvivre, "vivre", "survivre", "vivre"),
    Finit(classes::TVindre, "indre", "peindre", "peindre"),
    Finit(classes::TVcoudre, "coudre", "coudre", "coudre"),
    Finit(classes::TVmoudre, "moudre", "moudre", "moudre"),
    Finit(classes::TVdre, "dre", "rendre", "rendre"),
    Finit(classes::TVvetir, "vêtir", "revêtir", "vêtir"),
    Finit(classes::TVtir, "tir", "sortir", "sortir"),
    Finit(classes::TVir, "ir", "finir", "finir"),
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
