// SPDX-License-Identifier: MIT
// The texts asked of the lexicon for a structure, and the forms of the two
// auxiliaries that tell a compound form.
#include <algorithm>
#include <optional>

#include "engine/flechir.h"
#include "lecture/structure.h"
#include "tournures/tournures.h"

namespace morvello::lecture {
namespace {

using Q = Requete;

// The forms of être, and of avoir and être, without pronoun, sorted.
struct Auxiliaires {
  std::vector<std::string> etre, tous;
};

const Auxiliaires& FormesAuxiliaires() {
  static const Auxiliaires formes = [] {
    Auxiliaires a;
    for (const std::string_view verbe : {"être", "avoir"}) {
      const VerbeClasse v(verbe);
      std::vector<std::string>& liste = verbe == "être" ? a.etre : a.tous;
      for (int p = Q::Je; p <= Q::Ils; ++p) {
        for (int t = Q::Present; t <= Q::PasseSimple; ++t) {
          for (int m = Q::Indicatif; m <= Q::Participe; ++m) {
            const Resultat r = v.Fleche(Requete{p, t, m, Q::Actif, false});
            if (r.issue == Issue::Forme) liste.push_back(r.texte);
          }
        }
      }
    }
    a.etre.emplace_back("été");
    a.tous.emplace_back("eu");
    a.tous.insert(a.tous.end(), a.etre.begin(), a.etre.end());
    for (std::vector<std::string>* l : {&a.etre, &a.tous}) {
      std::sort(l->begin(), l->end());
      l->erase(std::unique(l->begin(), l->end()), l->end());
    }
    return a;
  }();
  return formes;
}

// The pronoun read as the verb's reflexive one, when one may be.
struct Choix {
  int index;
  int personneImperatif;
  bool imperatifSeul;  // after the verb: no pronoun in the core
};

// The person of an imperative whose reflexive pronoun this is: te 2,
// nous 4, vous 5; 0 for another.
int PersonneImperatif(std::string_view pronom) {
  if (pronom == "toi" || pronom == "te" || pronom == "t'") return Q::Tu;
  if (pronom == "nous") return Q::Nous;
  if (pronom == "vous") return Q::Vous;
  return 0;
}

std::optional<Choix> ChoixReflechi(const Structure& s) {
  const int n = static_cast<int>(s.pronoms.size());
  const int avant = static_cast<int>(s.avant);
  if (s.personne != 0 || s.nom) {
    const int p = s.personne != 0 ? s.personne : Q::Il;
    for (int k = 0; k < avant; ++k) {
      if (EstReflechiDe(s.pronoms[static_cast<std::size_t>(k)], p)) return Choix{k, 0, false};
    }
    return std::nullopt;
  }
  for (int k = s.imperatif ? avant : 0; k < (s.imperatif ? n : avant); ++k) {
    const std::string& m = s.pronoms[static_cast<std::size_t>(k)];
    const int pi = PersonneImperatif(m);
    if (s.imperatif && pi != 0) return Choix{k, pi, true};
    if (!s.imperatif && (pi != 0 || m == "se" || m == "s'" || m == "me" || m == "m'")) {
      return Choix{k, pi, false};
    }
  }
  return std::nullopt;
}

// The subject pronouns a core may have: the one read ("ce", "ça" as
// "il"), "il" and "ils" for a noun, none without a subject.
std::vector<std::string> SujetsNoyau(const Structure& s) {
  if (s.nom) return {"il", "ils"};
  if (s.personne == 0) return {""};
  if (s.sujet == "j'") return {"je"};
  // "ce sont", "c'étaient": "ce" is plural too.
  if (s.sujet == "ce" || s.sujet == "c'") return {"il", "ils"};
  if (s.sujet == "ça" || s.sujet == "cela" || s.sujet == "ceci") return {"il"};
  return {s.sujet};
}

// How many of the verb's words a core may hold: the auxiliary and the
// participle, "été" between them in the passive of a compound tense.
std::size_t MotsMax(const Structure& s) {
  if (s.suite.empty() || !FormeAuxiliaire(s.verbe)) return 1;
  if (s.suite[0] == "été" && s.suite.size() >= 2) return 3;
  return 2;
}

// The masculine singular and plural a written participle may stand for
// when its agreement is taken off: levées gives levé and levés, vus vu,
// due dû, absoute absous.
std::vector<std::string> SansAccord(const std::string& mot) {
  std::vector<std::string> bases;
  const auto essaie = [&](std::size_t coupe, std::string_view ajout) {
    if (mot.size() <= coupe) return;
    std::string base = mot.substr(0, mot.size() - coupe);
    base += ajout;
    for (bool pluriel : {false, true}) {
      if (ParticipeFeminin(base, pluriel) == mot || base + "s" == mot) {
        bases.push_back(base);
        return;
      }
    }
  };
  essaie(1, "");
  essaie(2, "");
  essaie(2, "û");
  essaie(3, "û");
  essaie(2, "s");
  essaie(3, "s");
  std::vector<std::string> r;
  for (const std::string& b : bases) {
    r.push_back(b);
    if (!b.ends_with('s') && !b.ends_with('x') && b + "s" != mot) r.push_back(b + "s");
  }
  return r;
}

std::string Joint(std::initializer_list<std::string_view> parties,
                  const std::vector<std::string>& mots) {
  std::string t;
  const auto ajoute = [&](std::string_view m) {
    if (m.empty()) return;
    if (!t.empty()) t += ' ';
    t += m;
  };
  for (std::string_view p : parties) ajoute(p);
  for (const std::string& m : mots) ajoute(m);
  return t;
}

// The verb's words of a core of `n` words, as written and, for "aimé-je",
// with the "e" the question takes off.
std::vector<std::vector<std::string>> Mots(const Structure& s, std::size_t n) {
  std::vector<std::string> mots;
  for (std::size_t k = 0; k < n; ++k) mots.push_back(s.Mot(k));
  std::vector<std::vector<std::string>> r{mots};
  if (s.inversion && s.personne == Q::Je && s.verbe.ends_with("é")) {
    mots[0] = s.verbe.substr(0, s.verbe.size() - std::string_view("é").size()) + "e";
    r.push_back(mots);
  }
  // "vas-y", "manges-en": the imperative takes an "s" before "y" and "en".
  const bool yEn = s.imperatif && s.avant < s.pronoms.size() &&
                   (s.pronoms[s.avant] == "y" || s.pronoms[s.avant] == "en");
  if (yEn && s.verbe.ends_with('s')) {
    mots[0] = s.verbe.substr(0, s.verbe.size() - 1);
    r.push_back(mots);
  }
  return r;
}

// The cores of one rank: every subject, with or without the reflexive
// pronoun, over the verb's words `variantes`.
std::vector<Noyau> Rang(const Structure& s, const std::optional<Choix>& choix, bool reflechi,
                        const std::vector<std::vector<std::string>>& variantes, std::size_t n) {
  std::vector<Noyau> r;
  for (const std::string& sujet : SujetsNoyau(s)) {
    for (const std::vector<std::string>& mots : variantes) {
      Noyau base;
      base.mots = n;
      if (!choix || !reflechi) {
        base.texte = Joint({sujet}, mots);
        if (choix) {
          base.candidatReflechi = choix->index;
          base.personneImperatif = choix->personneImperatif;
        }
        r.push_back(std::move(base));
        continue;
      }
      base.reflechi = true;
      base.pronomReflechi = choix->index;
      base.personneImperatif = choix->personneImperatif;
      const std::string& pronom = s.pronoms[static_cast<std::size_t>(choix->index)];
      if (choix->imperatifSeul || (s.personne == 0 && !s.nom && choix->personneImperatif != 0)) {
        // The imperative: the rules give it without its pronoun (lève).
        base.texte = Joint({}, mots);
        r.push_back(base);
        if (choix->imperatifSeul) continue;
      }
      const std::string refl = s.personne != 0 ? PronomPlein(pronom) : "se";
      base.texte = Joint({sujet, refl}, mots);
      r.push_back(std::move(base));
    }
  }
  return r;
}

}  // namespace

bool Feminin(std::string_view participe) {
  return participe.ends_with('e') || participe.ends_with("es");
}

bool FormeDEtre(std::string_view mot) {
  const auto& e = FormesAuxiliaires().etre;
  return std::binary_search(e.begin(), e.end(), mot);
}

bool FormeAuxiliaire(std::string_view mot) {
  const auto& t = FormesAuxiliaires().tous;
  return std::binary_search(t.begin(), t.end(), mot);
}

std::vector<std::vector<Noyau>> Rangs(const Structure& s) {
  std::vector<std::vector<Noyau>> rangs;
  const std::optional<Choix> choix = ChoixReflechi(s);
  for (const bool reflechi : {true, false}) {
    if (reflechi && !choix) continue;
    for (std::size_t n = MotsMax(s); n >= 1; --n) {
      std::vector<std::vector<std::string>> mots = Mots(s, n);
      std::vector<std::vector<std::string>> accords;
      if (n >= 2) {
        for (const std::string& m : SansAccord(s.Mot(n - 1))) {
          accords.push_back(mots.front());
          accords.back().back() = m;
        }
      }
      // A feminine participle reads with its masculine too (je serai
      // apparue is the passive as well as the active); a plural one only
      // when as written it reads as nothing (il nous a vus).
      if (Feminin(s.Mot(n - 1))) {
        mots.insert(mots.end(), accords.begin(), accords.end());
        accords.clear();
      }
      rangs.push_back(Rang(s, choix, reflechi, mots, n));
      if (!accords.empty()) rangs.push_back(Rang(s, choix, reflechi, accords, n));
    }
  }
  return rangs;
}

}  // namespace morvello::lecture
