// SPDX-License-Identifier: MIT
// The annotated corpus of tests/analyse/corpus.txt (its format is written
// at its top), and the figures of an analysis against it: how many of its
// verb groups are found with the right infinitive (recall), and how many of
// the groups found are right (precision).
#pragma once

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "analyse/analyse.h"
#include "text/chaines.h"

namespace morvello::corpus {

// A verb group of the corpus: where it stands in the text without marks,
// its text and its infinitive.
struct Groupe {
  long ligne = 0, colonne = 0;  // from 1, in characters
  std::string texte, infinitif, genre;
};

struct Corpus {
  std::string texte;  // the paragraphs without marks, a blank line between two
  std::vector<Groupe> groupes;
  int paragraphes = 0;
};

// Reads a line of the corpus into `texte`, its marked groups into `groupes`.
inline bool LitLigne(std::string_view ligne, long numero, const std::string& genre,
                     std::string& texte, std::vector<Groupe>& groupes) {
  std::string sortie;
  while (!ligne.empty()) {
    const std::size_t ouvre = ligne.find('[');
    sortie += ligne.substr(0, ouvre);
    if (ouvre == std::string_view::npos) break;
    const std::size_t barre = ligne.find('|', ouvre);
    const std::size_t ferme = ligne.find(']', ouvre);
    if (barre == std::string_view::npos || ferme == std::string_view::npos || barre > ferme) {
      return false;
    }
    Groupe g;
    g.ligne = numero;
    g.colonne = static_cast<long>(Longueur(sortie)) + 1;
    g.texte = ligne.substr(ouvre + 1, barre - ouvre - 1);
    g.infinitif = ligne.substr(barre + 1, ferme - barre - 1);
    g.genre = genre;
    sortie += g.texte;
    groupes.push_back(std::move(g));
    ligne.remove_prefix(ferme + 1);
  }
  texte += sortie;
  texte += '\n';
  return true;
}

// The corpus of `chemin`; an empty text when it cannot be read or a mark
// is broken.
inline Corpus Lit(const std::string& chemin) {
  std::ifstream f(chemin);
  Corpus c;
  std::string ligne, genre;
  long numero = 0;
  bool dedans = false;
  while (std::getline(f, ligne)) {
    if (ligne.starts_with("#")) continue;
    if (ligne.starts_with("§")) {
      if (c.paragraphes > 0) {
        c.texte += '\n';
        ++numero;
      }
      genre = ligne.substr(std::string_view("§ ").size());
      ++c.paragraphes;
      dedans = true;
      continue;
    }
    if (ligne.empty()) {
      dedans = false;
      continue;
    }
    if (!dedans || !LitLigne(ligne, ++numero, genre, c.texte, c.groupes)) return {};
  }
  return c;
}

// The verb of an infinitive, without "se", "s'" nor the "en" or "y" of
// "s'en aller", "en vouloir": the same verb of the dictionary.
inline std::string Verbe(std::string_view infinitif) {
  std::string r = Minuscules(infinitif);
  for (const std::string_view avant : {"se ", "s'", "s’", "en ", "y "}) {
    if (r.starts_with(avant)) r.erase(0, avant.size());
  }
  return r;
}

// The length in characters of each line of a text.
inline std::vector<long> Longueurs(std::string_view texte) {
  std::vector<long> r;
  while (true) {
    const std::size_t nl = texte.find('\n');
    r.push_back(static_cast<long>(Longueur(texte.substr(0, nl))));
    if (nl == std::string_view::npos) return r;
    texte.remove_prefix(nl + 1);
  }
}

// Whether the group found `t` covers part of `g`; a group found that runs
// over a line break goes on at the start of the next line.
inline bool Chevauche(const Groupe& g, const GroupeVerbal& t, const std::vector<long>& longueurs) {
  const long fin = g.colonne + static_cast<long>(Longueur(g.texte));
  long ligne = t.ligne, debut = t.colonne, reste = static_cast<long>(Longueur(t.texte));
  while (reste > 0 && ligne >= 1 && static_cast<std::size_t>(ligne) <= longueurs.size()) {
    const long ici = std::min(reste, longueurs[static_cast<std::size_t>(ligne) - 1] - debut + 1);
    if (ligne == g.ligne && debut < fin && g.colonne < debut + ici) return true;
    reste -= ici + 1;  // the line break, written as a space
    ++ligne;
    debut = 1;
  }
  return false;
}

inline bool Lit(const GroupeVerbal& t, const std::string& verbe) {
  return std::any_of(t.lectures.begin(), t.lectures.end(),
                     [&](const Lecture& l) { return Verbe(l.resultat.infinitif) == verbe; });
}

// The comparison of the groups found with those of the corpus: a group of
// the corpus is found when a group found overlaps it and one of its
// readings has its verb; each group found counts once.
struct Bilan {
  int attendus = 0, trouves = 0, justes = 0;
  // Right and with that verb only in every reading.
  int univoques = 0;
  std::vector<std::string> manques, faux;

  double Rappel() const { return attendus == 0 ? 0 : static_cast<double>(justes) / attendus; }
  double Precision() const { return trouves == 0 ? 0 : static_cast<double>(justes) / trouves; }
};

inline std::string Decrit(const GroupeVerbal& t) {
  std::ostringstream s;
  s << t.ligne << ':' << t.colonne << " « " << t.texte << " » :";
  for (const Lecture& l : t.lectures) s << ' ' << l.resultat.infinitif;
  return s.str();
}

inline Bilan Compare(const std::vector<Groupe>& attendus, const std::vector<GroupeVerbal>& trouves,
                     std::string_view texte) {
  const std::vector<long> longueurs = Longueurs(texte);
  Bilan b;
  b.attendus = static_cast<int>(attendus.size());
  b.trouves = static_cast<int>(trouves.size());
  std::vector<bool> pris(trouves.size());
  for (const Groupe& g : attendus) {
    const std::string verbe = Verbe(g.infinitif);
    bool trouve = false;
    for (std::size_t i = 0; i < trouves.size() && !trouve; ++i) {
      if (pris[i] || !Chevauche(g, trouves[i], longueurs) || !Lit(trouves[i], verbe)) continue;
      pris[i] = trouve = true;
      ++b.justes;
      const auto& ls = trouves[i].lectures;
      if (std::all_of(ls.begin(), ls.end(),
                      [&](const Lecture& l) { return Verbe(l.resultat.infinitif) == verbe; })) {
        ++b.univoques;
      }
    }
    if (!trouve) {
      b.manques.push_back(std::to_string(g.ligne) + ':' + std::to_string(g.colonne) + " « " +
                          g.texte + " » " + g.infinitif + " (" + g.genre + ")");
    }
  }
  for (std::size_t i = 0; i < trouves.size(); ++i) {
    if (!pris[i]) b.faux.push_back(Decrit(trouves[i]));
  }
  return b;
}

}  // namespace morvello::corpus
