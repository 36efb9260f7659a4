// SPDX-License-Identifier: MIT
// The search by form: a text read as pronouns and words, the candidates
// that the index gives for the words (the rules' forms and the
// dictionary's), and the rules' check of each candidate.
#include <algorithm>
#include <map>
#include <optional>
#include <span>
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

// A text read as pronouns and the words of the form: "nous nous levons" is
// subject 4, reflexive 4, {"levons"}.
struct Lecture3 {
  int sujet = 0;     // the subject's person, 0 without one
  int reflechi = 0;  // the reflexive pronoun's person (3 for "se"), 0 without
  std::vector<std::string> mots;
};

// An elided subject or reflexive pronoun that begins `mot`: "j'", "m'",
// "t'", "s'".
bool CommenceParPronomElide(std::string_view mot) {
  if (mot.size() <= 2 || mot[1] != '\'') return false;
  const std::string_view pronom = mot.substr(0, 2);
  return PersonneSujet(pronom) != 0 || PersonneReflechi(pronom) != 0;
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
    while (CommenceParPronomElide(mot)) {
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
    const int refl = PersonneReflechi(mots[debut]);
    if (refl == 0) return;
    const int attendu = sujet == 6 ? 3 : sujet;
    if (sujet == 0 ? refl > 3 : refl != attendu) return;
    r.push_back({sujet, refl, {mots.begin() + static_cast<long>(debut) + 1, mots.end()}});
  };
  ajoute(0, 0);
  if (mots.size() > 1) {
    if (const int s = PersonneSujet(mots[0]); s != 0) ajoute(s, 1);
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
// index gives for the words after them, then the rules' check of each
// candidate.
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
  const std::vector<Code>& Lis(const std::string& mot);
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
  // The dictionary's readings of each word, asked once.
  std::map<std::string, std::vector<Code>, std::less<>> lectures;
  // The rules' class of each spelling checked, built once.
  std::map<std::string, VerbeClasse, std::less<>> classes;
  std::vector<Candidat> candidats;
};

// The dictionary's readings of `mot`, from the cache.
const std::vector<Code>& Recherche::Lis(const std::string& mot) {
  auto it = lectures.find(mot);
  if (it == lectures.end()) it = lectures.emplace(mot, donnees.Lectures(mot)).first;
  return it->second;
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

// The candidates of a single word: the rules' forms in the index, then
// the dictionary's readings.
void Recherche::CandidatsMot(std::size_t l) {
  const std::string& mot = lecturesPronoms[l].mots[0];
  for (const Code& c : donnees.Formes(mot)) {
    if ((c.genre & (Code::Regle | Code::Participe)) != 0)
      Ajoute(l, c.verbe, c.personne, c.temps, c.mode, Requete::Actif, false);
  }
  for (const Code& c : Lis(mot))
    Ajoute(l, c.verbe, c.personne, c.temps, c.mode, Requete::Actif, true);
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

// The readings of `mot` as avoir or être, the rules' then the
// dictionary's; only avoir before "été".
std::vector<Recherche::Auxiliaire> Recherche::Auxiliaires(const std::string& mot,
                                                          bool passifCompose) {
  std::vector<Auxiliaire> aux;
  const auto auxiliaire = [&](const Code& c) {
    return c.verbe == donnees.avoir || (!passifCompose && c.verbe == donnees.etre);
  };
  for (const Code& c : donnees.Formes(mot)) {
    if ((c.genre & Code::Regle) == 0 || !auxiliaire(c)) continue;
    aux.push_back({c.personne, c.temps, c.mode, c.verbe == donnees.etre, false});
  }
  for (const Code& c : Lis(mot)) {
    if (auxiliaire(c) && c.temps != Requete::PasseCompose)
      aux.push_back({c.personne, c.temps, c.mode, c.verbe == donnees.etre, true});
  }
  return aux;
}

// The verbs whose past participle `mot` is, the rules' then the
// dictionary's, each with whether the dictionary reads it so.
std::vector<std::pair<std::uint32_t, bool>> Recherche::Participes(const std::string& mot) {
  std::vector<std::pair<std::uint32_t, bool>> verbes;
  for (const Code& c : donnees.Formes(mot)) {
    if ((c.genre & Code::Participe) != 0) verbes.emplace_back(c.verbe, false);
  }
  for (const Code& c : Lis(mot)) {
    if (c.mode == Requete::Participe && c.temps == Requete::PasseCompose)
      verbes.emplace_back(c.verbe, true);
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
