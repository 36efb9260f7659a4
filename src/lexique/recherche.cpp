// SPDX-License-Identifier: MIT
// The search by form: a text read as pronouns and words, the candidates
// that the index and Hunspell's analyses give for the words, and the rules'
// check of each candidate.
#include <algorithm>
#include <map>
#include <optional>
#include <span>
#include <sstream>
#include <tuple>

#include "engine/flechir.h"
#include "lexique/interne.h"
#include "text/pli.h"

namespace morvello {

using namespace lexique;

namespace {

// The compound tense and mood built on an auxiliary in tense `t` and mood
// `m`: the present gives the passé composé, the imperfect the
// plus-que-parfait, the subjunctive's imperfect its plus-que-parfait.
std::optional<std::pair<int, int>> Compose(int t, int m) {
  if (m == Requete::Indicatif && t >= 1 && t <= 4) return std::pair{t + 4, m};
  if (m == Requete::Subjonctif && (t == 1 || t == 3)) return std::pair{t + 4, m};
  if (m >= Requete::Conditionnel && m <= Requete::Participe && t == 1) {
    return std::pair{static_cast<int>(Requete::PasseCompose), m};
  }
  return std::nullopt;
}

constexpr std::array<std::string_view, 6> EtiquettesPersonne{"1sg", "2sg", "3sg",
                                                             "1pl", "2pl", "3pl"};

// One reading of a word by Hunspell: the verb and its (person, tense, mood).
struct Lecture {
  std::string verbe;
  std::vector<std::tuple<int, int, int>> requetes;  // person, tense, mood
};

// Adds the tense and mood, or the person, that the code of a "po:" field
// names ("ipre", "3sg") to `temps` or `personnes`.
void LitCode(std::string_view code, std::vector<std::pair<int, int>>& temps,
             std::vector<int>& personnes) {
  // "3pl!": the third person plural that takes "-t-" when inverted.
  if (code.ends_with('!')) code.remove_suffix(1);
  for (const EtiquetteTemps& e : EtiquettesTemps) {
    if (e.code == code) temps.emplace_back(e.temps, e.mode);
  }
  for (std::size_t p = 0; p < EtiquettesPersonne.size(); ++p) {
    if (EtiquettesPersonne[p] == code) personnes.push_back(static_cast<int>(p + 1));
  }
}

// One line of Hunspell's analysis as a verb and its requests; no requests
// when the line is not a verb form.
Lecture LitAnalyse(const std::string& ligne) {
  std::istringstream mots(ligne);
  std::string mot;
  Lecture l;
  bool verbe = false;
  std::vector<std::pair<int, int>> temps;
  std::vector<int> personnes;
  while (mots >> mot) {
    if (mot.starts_with("st:")) {
      l.verbe = mot.substr(3);
    } else if (mot.starts_with("po:v")) {
      verbe = true;
    } else if (mot.starts_with("po:")) {
      LitCode(std::string_view(mot).substr(3), temps, personnes);
    }
  }
  if (!verbe || l.verbe.empty()) return l;
  for (auto [t, m] : temps) {
    if (m >= Requete::Infinitif) {
      l.requetes.emplace_back(1, t, m);
    } else {
      for (int p : personnes) l.requetes.emplace_back(p, t, m);
    }
  }
  return l;
}

std::vector<Lecture> Lectures(const std::vector<std::string>& analyses) {
  std::vector<Lecture> r;
  for (const std::string& ligne : analyses) {
    Lecture l = LitAnalyse(ligne);
    if (!l.requetes.empty()) r.push_back(std::move(l));
  }
  return r;
}

// A text read as pronouns and the words of the form: "nous nous levons" is
// subject 4, reflexive 4, {"levons"}.
struct Lecture3 {
  int sujet = 0;     // the subject's person, 0 without one
  int reflechi = 0;  // the reflexive pronoun's person (3 for "se"), 0 without
  std::vector<std::string> mots;
};

struct Pronom {
  std::string_view mot;
  int personne;
};
constexpr std::array<Pronom, 10> Sujets{{{"je", 1},
                                         {"j'", 1},
                                         {"tu", 2},
                                         {"il", 3},
                                         {"elle", 3},
                                         {"on", 3},
                                         {"nous", 4},
                                         {"vous", 5},
                                         {"ils", 6},
                                         {"elles", 6}}};
constexpr std::array<Pronom, 8> Reflechis{
    {{"me", 1}, {"m'", 1}, {"te", 2}, {"t'", 2}, {"se", 3}, {"s'", 3}, {"nous", 4}, {"vous", 5}}};

int Personne(std::span<const Pronom> table, std::string_view mot) {
  for (const Pronom& p : table) {
    if (p.mot == mot) return p.personne;
  }
  return 0;
}

// The words of a normalised text; an elided pronoun is a word of its own
// ("j'ai" gives "j'", "ai").
std::vector<std::string> Mots(std::string_view texte) {
  std::vector<std::string> r;
  std::size_t i = 0;
  while (i < texte.size()) {
    std::size_t fin = texte.find(' ', i);
    if (fin == std::string_view::npos) fin = texte.size();
    std::string_view mot = texte.substr(i, fin - i);
    while (mot.size() > 2 && mot[1] == '\'' && std::string_view("jmts").find(mot[0]) != mot.npos) {
      r.emplace_back(mot.substr(0, 2));
      mot.remove_prefix(2);
    }
    r.emplace_back(mot);
    i = fin + 1;
  }
  return r;
}

// Every way to read the pronouns in front: a subject or not, then a
// reflexive pronoun of the same person or not. "nous" and "vous" first in a
// text are subjects.
std::vector<Lecture3> LecturesPronoms(const std::vector<std::string>& mots) {
  std::vector<Lecture3> r;
  const auto ajoute = [&](int sujet, std::size_t debut) {
    r.push_back({sujet, 0, {mots.begin() + static_cast<long>(debut), mots.end()}});
    if (debut + 1 >= mots.size()) return;
    const int refl = Personne(Reflechis, mots[debut]);
    if (refl == 0) return;
    const int attendu = sujet == 6 ? 3 : sujet;
    if (sujet == 0 ? refl > 3 : refl != attendu) return;
    r.push_back({sujet, refl, {mots.begin() + static_cast<long>(debut) + 1, mots.end()}});
  };
  ajoute(0, 0);
  if (mots.size() > 1) {
    if (const int s = Personne(Sujets, mots[0]); s != 0) ajoute(s, 1);
  }
  return r;
}

bool PersonneCompatible(const Lecture3& l, int personne, int mode) {
  if (mode == Requete::Imperatif) return l.sujet == 0 && l.reflechi == 0;
  if (mode >= Requete::Infinitif) return l.sujet == 0 && (l.reflechi == 0 || l.reflechi == 3);
  if (l.sujet != 0) return l.sujet == personne;
  if (l.reflechi == 0) return true;
  return l.reflechi == 3 ? personne == 3 || personne == 6 : l.reflechi == personne;
}

// The answers of a search, one per verb spelling, voice, mood, tense,
// person and pronoun.
using Reponses = std::map<std::tuple<std::string, int, int, int, int, bool>, ResultatRecherche>;

// The spellings of `v` to check against the rules: with the reflexive
// pronoun, elided and not, for a reflexive reading or a verb used only so.
std::vector<std::string> Graphies(const VerbeLexique& v, bool reflechi) {
  if (!reflechi && v.pronominal != Pronominal::Seulement) return {v.infinitif};
  std::vector<std::string> r{v.Pronominale()};
  if (!r[0].starts_with("se ")) r.push_back("se " + v.infinitif);
  return r;
}

// Whether the rules' form, pronouns put in front, reads the way the text
// was: the same words, and the text's pronouns, or fewer. The reflexive
// pronoun of the infinitive, which the rules leave out ("se lever" gives
// "lever"), may be typed; a participle typed alone is read without its
// auxiliary.
bool MemeForme(const std::string& regles, const Lecture3& texte, int mode, bool participeSeul) {
  for (const Lecture3& f : LecturesPronoms(Mots(Normalise(regles)))) {
    std::vector<std::string> coeur = f.mots;
    if (participeSeul) {
      if (coeur.size() != 2 || (coeur[0] != "ayant" && coeur[0] != "étant")) continue;
      coeur.erase(coeur.begin());
    }
    if (coeur != texte.mots) continue;
    if (texte.sujet != 0 && f.sujet != texte.sujet) continue;
    if (texte.reflechi != 0 && f.reflechi != texte.reflechi &&
        !(mode == Requete::Infinitif && f.reflechi == 0)) {
      continue;
    }
    return true;
  }
  return false;
}

// Request `r` of the infinitive or the participle without the subject
// pronoun, and in the first person when that gives the same form in `vc`.
Requete SansPersonne(const VerbeClasse& vc, Requete r) {
  r.pronom = false;
  if (r.personne != 1) {
    Requete un = r;
    un.personne = 1;
    if (vc.Flechir(un) == vc.Flechir(r)) r.personne = 1;
  }
  return r;
}

// Adds the answer `graphie`, `r` to `reponses`, or merges it into the one
// there: the infinitive and the participle give one answer whatever the
// person, the one whose form the rules confirm.
void Retient(Reponses& reponses, const std::string& graphie, const Requete& r,
             const VerbeClasse& vc, bool conforme, bool dictionnaire) {
  const int personne = r.mode >= Requete::Infinitif ? 0 : r.personne;
  auto [it, nouveau] =
      reponses.try_emplace(std::tuple{graphie, r.voix, r.mode, r.temps, personne, r.pronom});
  ResultatRecherche& res = it->second;
  if (nouveau || (conforme && !res.conforme)) {
    res.infinitif = graphie;
    res.requete = r;
    res.regles = vc.Flechir(r);
  }
  res.dictionnaire |= dictionnaire;
  res.conforme |= conforme;
}

// The answers sorted by infinitive, then voice, mood, tense and person.
std::vector<ResultatRecherche> Tries(Reponses& reponses) {
  std::vector<ResultatRecherche> r;
  r.reserve(reponses.size());
  for (auto& [cle, res] : reponses) r.push_back(std::move(res));
  std::sort(r.begin(), r.end(), [](const ResultatRecherche& a, const ResultatRecherche& b) {
    const auto cle = [](const ResultatRecherche& x) {
      return std::tuple{
          PliSansAccents(x.infinitif), x.infinitif, x.requete.voix, x.requete.mode, x.requete.temps,
          x.requete.personne};
    };
    return cle(a) < cle(b);
  });
  return r;
}

// One search: the readings of the text's pronouns, the candidates that the
// index and Hunspell give for the words after them, then the rules' check
// of each candidate.
class Recherche {
 public:
  // A candidate: a verb, a request, whether the dictionary reads the text
  // so, and the reading of the pronouns it comes from; the rules' check
  // comes after.
  struct Candidat {
    std::uint32_t verbe;
    Requete requete;
    bool dictionnaire;
    std::size_t lecture;
    bool reflechi;
  };
  // An auxiliary that a compound form may begin with.
  struct Auxiliaire {
    int personne, temps, mode;
    bool etre, dictionnaire;
  };

  Recherche(Lexique::Impl& d, std::vector<Lecture3> lectures)
      : donnees(d), lecturesPronoms(std::move(lectures)) {}

  void TrouveCandidats();
  std::vector<ResultatRecherche> Resultats();

 private:
  const std::vector<Lecture>& Lis(const std::string& mot);
  std::optional<std::uint32_t> Rang(const std::string& verbe) const;
  void Ajoute(std::size_t l, std::uint32_t v, int p, int t, int mo, int vo, bool dico);
  void CandidatsMot(std::size_t l);
  void CandidatsComposes(std::size_t l);
  std::vector<Auxiliaire> Auxiliaires(const std::string& mot, bool passifCompose);
  std::vector<std::pair<std::uint32_t, bool>> Participes(const std::string& mot);
  void AjouteCompose(std::size_t l, const Auxiliaire& a, std::uint32_t v, int p, bool dico,
                     bool passifCompose);
  const VerbeClasse& Classe(const std::string& verbe);
  std::optional<std::size_t> GraphieConforme(const std::vector<std::string>& graphies,
                                             const Candidat& c);
  void Verifie(const Candidat& c, Reponses& reponses);

  Lexique::Impl& donnees;
  const std::vector<Lecture3> lecturesPronoms;
  // Hunspell's readings of each word, asked once.
  std::map<std::string, std::vector<Lecture>, std::less<>> lectures;
  // The rules' class of each spelling checked, built once.
  std::map<std::string, VerbeClasse, std::less<>> classes;
  std::vector<Candidat> candidats;
};

// Hunspell's readings of `mot`, from the cache.
const std::vector<Lecture>& Recherche::Lis(const std::string& mot) {
  auto it = lectures.find(mot);
  if (it == lectures.end()) it = lectures.emplace(mot, Lectures(donnees.Analyse(mot))).first;
  return it->second;
}

// The rank of a dictionary verb; nullopt for another word.
std::optional<std::uint32_t> Recherche::Rang(const std::string& verbe) const {
  const VerbeLexique* v = donnees.Trouve(verbe);
  if (v == nullptr) return std::nullopt;
  return static_cast<std::uint32_t>(v - donnees.verbes.data());
}

// Adds the candidate verb `v`, request (p, t, mo, vo), for the reading of
// the pronouns `l`, when that reading allows it.
void Recherche::Ajoute(std::size_t l, std::uint32_t v, int p, int t, int mo, int vo, bool dico) {
  const Lecture3& lp = lecturesPronoms[l];
  const bool refl = lp.reflechi != 0;
  const VerbeLexique& verbe = donnees.verbes[v];
  if (refl && (verbe.pronominal == Pronominal::Jamais || vo == Requete::Passif)) return;
  if (!PersonneCompatible(lp, p, mo)) return;
  Requete r{p, t, mo, vo, lp.sujet != 0};
  candidats.push_back({v, r, dico, l, refl});
  // The rules give the imperative and the infinitive of a reflexive
  // verb without any pronoun ("lève", "sois levé", "lever"): such a
  // text may be the reflexive verb too, which the rules' check decides.
  if (!refl && lp.sujet == 0 && (mo == Requete::Imperatif || mo == Requete::Infinitif) &&
      verbe.pronominal == Pronominal::Possible) {
    candidats.push_back({v, r, false, l, true});
  }
}

// The candidates of each reading of the pronouns: one word, or a compound
// form.
void Recherche::TrouveCandidats() {
  for (std::size_t l = 0; l < lecturesPronoms.size(); ++l) {
    const std::vector<std::string>& m = lecturesPronoms[l].mots;
    if (m.size() == 1) {
      CandidatsMot(l);
    } else if (m.size() == 2 || (m.size() == 3 && m[1] == "été")) {
      CandidatsComposes(l);
    }
  }
}

// The candidates of a single word: its forms in the index, then its
// readings by Hunspell.
void Recherche::CandidatsMot(std::size_t l) {
  const std::string& mot = lecturesPronoms[l].mots[0];
  for (const Code& c : donnees.Formes(mot)) {
    Ajoute(l, c.verbe, c.personne, c.temps, c.mode, Requete::Actif, false);
  }
  for (const Lecture& lec : Lis(mot)) {
    const auto v = Rang(lec.verbe);
    if (!v) continue;
    for (auto [p, t, mo] : lec.requetes) Ajoute(l, *v, p, t, mo, Requete::Actif, true);
  }
}

// Compound tenses and the passive: an auxiliary, then a past participle;
// "été" between them for the passive of a compound tense.
void Recherche::CandidatsComposes(std::size_t l) {
  const std::vector<std::string>& m = lecturesPronoms[l].mots;
  const bool passifCompose = m.size() == 3;
  const std::vector<Auxiliaire> aux = Auxiliaires(m[0], passifCompose);
  const std::vector<std::pair<std::uint32_t, bool>> verbes = Participes(m.back());
  for (const Auxiliaire& a : aux) {
    for (auto [v, dicoPart] : verbes) {
      // The infinitive and the participle: the singular and the plural.
      for (int p : {a.personne, a.mode >= Requete::Infinitif ? 4 : 0}) {
        if (p != 0) AjouteCompose(l, a, v, p, a.dictionnaire && dicoPart, passifCompose);
      }
    }
  }
}

// The readings of `mot` as avoir or être, from the index then from
// Hunspell; only avoir before "été".
std::vector<Recherche::Auxiliaire> Recherche::Auxiliaires(const std::string& mot,
                                                          bool passifCompose) {
  std::vector<Auxiliaire> aux;
  for (const Code& c : donnees.Formes(mot)) {
    if (c.participe || (c.verbe != donnees.avoir && c.verbe != donnees.etre)) continue;
    if (passifCompose && c.verbe != donnees.avoir) continue;
    aux.push_back({c.personne, c.temps, c.mode, c.verbe == donnees.etre, false});
  }
  for (const Lecture& lec : Lis(mot)) {
    if (lec.verbe != "avoir" && lec.verbe != "être") continue;
    if (passifCompose && lec.verbe != "avoir") continue;
    for (auto [p, t, mo] : lec.requetes) {
      if (t != Requete::PasseCompose) aux.push_back({p, t, mo, lec.verbe == "être", true});
    }
  }
  return aux;
}

// The verbs whose past participle `mot` is, from the index then from
// Hunspell, each with whether the dictionary reads it so.
std::vector<std::pair<std::uint32_t, bool>> Recherche::Participes(const std::string& mot) {
  std::vector<std::pair<std::uint32_t, bool>> verbes;
  for (const Code& c : donnees.Formes(mot)) {
    if (c.participe) verbes.emplace_back(c.verbe, false);
  }
  for (const Lecture& lec : Lis(mot)) {
    const auto v = Rang(lec.verbe);
    if (!v) continue;
    for (auto [p, t, mo] : lec.requetes) {
      if (mo == Requete::Participe && t == Requete::PasseCompose) verbes.emplace_back(*v, true);
    }
  }
  return verbes;
}

// Adds the candidates of auxiliary `a` and the participle of verb `v` in
// person `p`: the compound tense, and the passive after être.
void Recherche::AjouteCompose(std::size_t l, const Auxiliaire& a, std::uint32_t v, int p, bool dico,
                              bool passifCompose) {
  const VerbeLexique& vl = donnees.verbes[v];
  const auto compose = Compose(a.temps, a.mode);
  if (passifCompose) {
    if (compose) {
      Ajoute(l, v, p, compose->first, compose->second, Requete::Passif, dico && vl.transitifDirect);
    }
    return;
  }
  if (compose) {
    const bool refl = lecturesPronoms[l].reflechi != 0;
    const bool bonAux = a.etre ? vl.etre || refl : !refl && (vl.avoir || !vl.etre);
    Ajoute(l, v, p, compose->first, compose->second, Requete::Actif, dico && bonAux);
  }
  if (a.etre) Ajoute(l, v, p, a.temps, a.mode, Requete::Passif, dico && vl.transitifDirect);
}

// The rules' class of a spelling, from the cache.
const VerbeClasse& Recherche::Classe(const std::string& verbe) {
  auto it = classes.find(verbe);
  if (it == classes.end()) it = classes.emplace(verbe, VerbeClasse(verbe)).first;
  return it->second;
}

// The first of the spellings whose form the rules give for the candidate
// as the text reads; nullopt when none does.
std::optional<std::size_t> Recherche::GraphieConforme(const std::vector<std::string>& graphies,
                                                      const Candidat& c) {
  const Lecture3& lp = lecturesPronoms[c.lecture];
  const Requete& r = c.requete;
  const bool participeSeul =
      lp.mots.size() == 1 && r.mode == Requete::Participe && r.temps == Requete::PasseCompose;
  Requete avec = r;
  avec.pronom = r.mode < Requete::Imperatif;
  for (std::size_t g = 0; g < graphies.size(); ++g) {
    if (MemeForme(Classe(graphies[g]).Flechir(avec), lp, r.mode, participeSeul)) return g;
  }
  return std::nullopt;
}

// The rules' check of a candidate, and its answer when the rules or the
// dictionary give it.
void Recherche::Verifie(const Candidat& c, Reponses& reponses) {
  const std::vector<std::string> graphies = Graphies(donnees.verbes[c.verbe], c.reflechi);
  const std::optional<std::size_t> conforme = GraphieConforme(graphies, c);
  if (!conforme && !c.dictionnaire) return;
  const std::string& graphie = graphies[conforme.value_or(0)];
  const VerbeClasse& vc = Classe(graphie);
  const Requete r = c.requete.mode >= Requete::Infinitif ? SansPersonne(vc, c.requete) : c.requete;
  Retient(reponses, graphie, r, vc, conforme.has_value(), c.dictionnaire);
}

// The rules' check, one answer per verb and request, sorted.
std::vector<ResultatRecherche> Recherche::Resultats() {
  Reponses reponses;
  for (const Candidat& c : candidats) Verifie(c, reponses);
  return Tries(reponses);
}
}  // namespace

std::vector<ResultatRecherche> Lexique::Cherche(std::string_view texte) const {
  if (!Acceptable(texte)) return {};
  const std::string normal = Normalise(texte);
  const std::vector<std::string> mots = Mots(normal);
  if (mots.empty() || mots.size() > 6) return {};
  Recherche recherche(*impl_, LecturesPronoms(mots));
  recherche.TrouveCandidats();
  return recherche.Resultats();
}

}  // namespace morvello
