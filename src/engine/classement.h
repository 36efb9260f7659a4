// SPDX-License-Identifier: MIT
// The choice of a verb class from the infinitive as typed.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "engine/requete.h"

namespace morvello {

class TVerbe;

// A verb class as the classification makes it. The class itself is declared
// and defined in the file of its family, followed by the line that defines
// its ClasseVerbe: this is all it shows of itself.
struct ClasseVerbe {
  std::string_view nom;  // "TVprendre"
  // Makes an object of the class for `verbe` on its own frame, asks it for
  // the form and destroys it before returning.
  Resultat (*fleche)(std::string_view verbe, const Requete& requete);
  // Makes an object of the class for `verbe`, to keep: a classified verb
  // answers many requests with it.
  std::unique_ptr<TVerbe> (*fabrique)(std::string_view verbe);
};

// The ClasseVerbe of class T, for the file that defines T.
template <class T>
constexpr ClasseVerbe Decrit(std::string_view nom) {
  return {
      nom,
      [](std::string_view verbe, const Requete& requete) {
        const T objet{verbe};
        return objet.Fleche(requete);
      },
      [](std::string_view verbe) -> std::unique_ptr<TVerbe> { return std::make_unique<T>(verbe); }};
}

// The classes the classification makes, by the file that defines them, each
// with the verb it is named after and a few forms that tell it apart.
namespace classes {
// verbe.cpp
extern const ClasseVerbe TVerbe;  // aimer: the first group, j'aime, nous mangeons
// auxiliaires.cpp
extern const ClasseVerbe TVetre;   // être: je suis, je fus; été
extern const ClasseVerbe TVavoir;  // avoir: j'ai, j'eus, j'aurai; eu
extern const ClasseVerbe TValler;  // aller: je vais, j'irai, que j'aille
// variantes_er.cpp
extern const ClasseVerbe TVeter;    // lever: je lève, nous levons
extern const ClasseVerbe TVebrer;   // céder: je cède, nous cédons
extern const ClasseVerbe TVettell;  // appeler: j'appelle, je jette
extern const ClasseVerbe TVyer;     // nettoyer: je nettoie, nous nettoyons
// verbes_ir.cpp
extern const ClasseVerbe TVir;        // finir: je finis, nous finissons; fini
extern const ClasseVerbe TVtir;       // sortir: je sors, il sort
extern const ClasseVerbe TVbattre;    // battre: je bats, il bat; battu
extern const ClasseVerbe TVvetir;     // vêtir: je vêts, il vêt; vêtu
extern const ClasseVerbe TVbouillir;  // bouillir: je bous, nous bouillons
extern const ClasseVerbe TVdormir;    // dormir: je dors, nous dormons
extern const ClasseVerbe TVservir;    // servir: je sers, nous servons
extern const ClasseVerbe TVfuir;      // fuir: je fuis, nous fuyons
extern const ClasseVerbe TVouvrir;    // ouvrir: tu ouvres, j'ouvris; ouvert
// ir_irreguliers.cpp
extern const ClasseVerbe TVmourir;   // mourir: je meurs, je mourrai; mort
extern const ClasseVerbe TVcourir;   // courir: je cours, je courrai; couru
extern const ClasseVerbe TVvenir;    // venir: je viens, je vins, il vînt
extern const ClasseVerbe TVquerir;   // acquérir: j'acquiers, ils acquièrent; acquis
extern const ClasseVerbe TVouir;     // ouïr: j'ois, nous oyons; ouï
extern const ClasseVerbe TVgesir;    // gésir: je gis, il gît
extern const ClasseVerbe TVfaillir;  // faillir: je faux, il faut; failli
// verbes_voir.cpp
extern const ClasseVerbe TVcevoir;    // recevoir: je reçois, ils reçoivent; reçu
extern const ClasseVerbe TVvoir;      // voir: nous voyons, je verrai; vu
extern const ClasseVerbe TVdevoir;    // devoir: je dois, je dus; dû
extern const ClasseVerbe TVpourvoir;  // pourvoir: nous pourvoyons, je pourvus
extern const ClasseVerbe TVsavoir;    // savoir: je sais, je saurai, sachant
extern const ClasseVerbe TVmouvoir;   // mouvoir: je meus, ils meuvent; mû
extern const ClasseVerbe TVpleuvoir;  // pleuvoir: il pleut, il plut
extern const ClasseVerbe TVchoir;     // choir: je chois, il chut; chu
// verbes_valoir.cpp
extern const ClasseVerbe TVpouvoir;   // pouvoir: je peux, je pus; pu
extern const ClasseVerbe TVvaloir;    // valoir: je vaux, je vaudrai; valu
extern const ClasseVerbe TVvouloir;   // vouloir: je veux, que je veuille; voulu
extern const ClasseVerbe TVasseoir;   // asseoir: j'assieds, nous asseyons; assis
extern const ClasseVerbe TVsurseoir;  // surseoir: je sursois, je sursis; sursis
// verbes_dre.cpp
extern const ClasseVerbe TVdre;      // rendre: il rend, je rendis; rendu
extern const ClasseVerbe TVprendre;  // prendre: ils prenent, que je prenne; pris
extern const ClasseVerbe TVcoudre;   // coudre: nous cousons, je cousis; cousu
extern const ClasseVerbe TVmoudre;   // moudre: nous moulons, je moulus; moulu
extern const ClasseVerbe TVindre;    // peindre: je peins, nous peignons; peint
extern const ClasseVerbe TVmettre;   // mettre: je mets, il met, je mis; mis
extern const ClasseVerbe TVsoudre;   // résoudre: je résous, nous résolvons; résolu
extern const ClasseVerbe TVsuivre;   // suivre: je suis, je suivis; suivi
extern const ClasseVerbe TVvivre;    // vivre: je vis, je vécus; vécu
extern const ClasseVerbe TVvaincre;  // vaincre: il vainc, nous vainquons; vainu
// verbes_ire.cpp
extern const ClasseVerbe TVlire;     // lire: je lis, nous lisons, je lus; lu
extern const ClasseVerbe TVtaire;    // taire: je tais, je tus; tu
extern const ClasseVerbe TVdire;     // dire: vous dites, but vous interdisez; dit
extern const ClasseVerbe TVecrire;   // écrire: nous écrivons, j'écrivis; écrit
extern const ClasseVerbe TVfaire;    // faire: vous faites, ils font, je ferai
extern const ClasseVerbe TVplaire;   // plaire: il plaît, je plus; plu
extern const ClasseVerbe TVtraire;   // traire: nous trayons, no passé simple; trait
extern const ClasseVerbe TVuire;     // conduire: nous conduisons; conduit, but nui
extern const ClasseVerbe TVconfire;  // confire: nous confisons, je confis; confit
extern const ClasseVerbe TVrire;     // rire: nous rions, je ris; ri
// verbes_aitre.cpp
extern const ClasseVerbe TVaitre;    // paraître: il paraît, je parus; paru
extern const ClasseVerbe TVnaitre;   // naître: je naquis; né
extern const ClasseVerbe TVpaitre;   // paître: il paît; repu
extern const ClasseVerbe TVboire;    // boire: nous buvons, ils boivent; bu
extern const ClasseVerbe TVclore;    // clore: il clôt, ils closent; clos
extern const ClasseVerbe TVclure;    // conclure: nous concluons, je conclus; conclu
extern const ClasseVerbe TVcroire;   // croire: nous croyons, je crus; cru
extern const ClasseVerbe TVcroitre;  // croître: je croîs, je crûs; crû
}  // namespace classes

// One test of the classification. It matches when the infinitive is one of
// the blank-separated words of `est`, ends with one of those of `finit`, or,
// when `liste` is set, is a word of VerbesGrave.
struct RegleClasse {
  std::string_view est;
  std::string_view finit;
  bool liste;
  const ClasseVerbe* classe;
  std::string_view exemple;  // an infinitive that this row decides
  // The infinitive that the class is named after in a conjugation table
  // ("se conjugue comme prendre"); the same for every row of one class but
  // the rows of the verbs in "cueillir" and "saillir", whose model is
  // "cueillir" while the other verbs in "er" are conjugated like "aimer".
  std::string_view modele;
};

// The tests in their order; the first that matches decides.
std::span<const RegleClasse> Classement();

// The row that decides `infinitif`, or nullptr when none matches (the
// infinitive has no verb class). Every comparison is exact, character for
// character, but for the case-blind lookup in VerbesGrave.
const RegleClasse* Classer(std::string_view infinitif);

}  // namespace morvello
