// SPDX-License-Identifier: MIT
// The words of a group read around its verb, left to right: "est-ce que",
// "que", the subject, "ne", the pronouns, the verb, what is joined to it by
// hyphens, then the rest.
#include "lecture/structure.h"

#include <algorithm>
#include <optional>

namespace morvello::lecture {
namespace {

// Reads the words of `jetons` from `i`, each step moving `i` past what it
// takes.
class Lecteur {
 public:
  Lecteur(const std::vector<Jeton>& jetons, Structure& s) : j_(jetons), s_(s) {}

  bool Fini() const { return i_ >= j_.size(); }
  const std::string& Courant() const { return j_[i_].mot; }
  bool Libre() const { return !Fini() && !j_[i_].lie; }
  bool Est(std::string_view mot) const { return Libre() && Courant() == mot; }

  void Debut();
  bool Saute(std::size_t n);
  void Sujet(bool nousVousObjets);
  void Negation();
  void Clitiques();
  bool Verbe(std::vector<std::string>& apres);
  bool Suite();
  std::size_t Position() const { return i_; }

 private:
  const std::vector<Jeton>& j_;
  Structure& s_;
  std::size_t i_ = 0;
};

// "est-ce que", then "que": est-ce qu'il vient, qu'il vienne.
void Lecteur::Debut() {
  if (i_ + 2 < j_.size() && Est("est") && j_[i_ + 1].lie && j_[i_ + 1].mot == "ce" &&
      !j_[i_ + 2].lie && (j_[i_ + 2].mot == "que" || j_[i_ + 2].mot == "qu'")) {
    s_.estCeQue = true;
    i_ += 3;
  }
  if (Est("que") || Est("qu'")) {
    s_.que = true;
    ++i_;
  }
}

// Passes over `n` words where the subject stands: a noun ("le chat"), or
// words up to a preposition before an infinitive ("pour"). False when one
// would be a pronoun or "ne", which the reader must read.
bool Lecteur::Saute(std::size_t n) {
  if (n == 0) return true;
  if (i_ + n >= j_.size() || j_[i_ + n].lie) return false;
  const std::string& dernier = j_[i_ + n - 1].mot;
  if (PersonneSujet(dernier) != 0 || EstClitique(dernier) || dernier == "ne" || dernier == "n'" ||
      dernier == "que" || dernier == "qu'") {
    return false;
  }
  s_.preposition = EstPreposition(dernier);
  s_.nom = !s_.preposition;
  i_ += n;
  return true;
}

void Lecteur::Sujet(bool nousVousObjets) {
  if (s_.nom || s_.preposition || !Libre()) return;
  if (nousVousObjets && (Courant() == "nous" || Courant() == "vous")) return;
  const int p = PersonneSujet(Courant());
  // "nous" and "vous" first are subjects; "en" first may be the gérondif's.
  if (p == 0 || i_ + 1 >= j_.size()) {
    if (Est("en") && i_ + 1 < j_.size()) {
      s_.gerondif = true;
      ++i_;
    }
    return;
  }
  s_.personne = p;
  s_.sujet = Courant();
  ++i_;
}

// "ne" or "n'"; before an infinitive the whole negation comes first (ne
// pas aimer, ne jamais rien dire).
void Lecteur::Negation() {
  if (!Est("ne") && !Est("n'")) return;
  s_.negation = true;
  ++i_;
  if (!s_.SansSujet()) return;
  // "ne point-il pas ?": a word joined to the next is the verb.
  while (Libre() && EstSecondeNegation(Courant()) && Courant() != "que" && i_ + 1 < j_.size() &&
         !j_[i_ + 1].lie) {
    s_.negationDevant = true;
    ++i_;
  }
}

void Lecteur::Clitiques() {
  while (Libre() && EstClitique(Courant())) {
    s_.pronoms.push_back(Courant());
    ++i_;
  }
  s_.avant = s_.pronoms.size();
}

// The verb's first word and the words joined to it by hyphens; false when
// there is none.
bool Lecteur::Verbe(std::vector<std::string>& apres) {
  if (!Libre()) return false;
  s_.verbe = Courant();
  ++i_;
  while (!Fini() && j_[i_].lie) apres.push_back(j_[i_++].mot);
  return true;
}

// After the verb: adverbs and the negation's second word stand aside, the
// other words make the suite. False when a word there is joined by a
// hyphen: the verb is further on ("Pierre vient-il").
bool Lecteur::Suite() {
  bool nie = s_.negationDevant;
  while (!Fini()) {
    if (j_[i_].lie) return false;
    if (const std::size_t n = AdverbeCompose(j_, i_); n > 0) {
      i_ += n;
      continue;
    }
    const std::string& m = Courant();
    // "je n'ai pas point": after the negation's word, the participle of
    // poindre.
    const bool point = m == "point" && nie;
    if (EstSecondeNegation(m) && (s_.negation || NieSansNe(m)) && !point) {
      nie = true;
      s_.negation = true;
    } else if (!EstAdverbe(m)) {
      s_.suite.push_back(m);
    }
    ++i_;
  }
  return true;
}

// The gérondif's "en" stands before a present participle; before another
// word it is the pronoun (en manger).
void RegleGerondif(Structure& s) {
  if (!s.gerondif) return;
  if (s.verbe.ends_with("ant")) return;
  s.gerondif = false;
  s.pronoms.insert(s.pronoms.begin(), "en");
  ++s.avant;
}

// The structures the words after the verb allow: the inverted subject
// (aimes-tu, a-t-il), the pronouns of an imperative (donne-le-moi), or
// both for "-nous" and "-vous" (levons-nous).
void Apres(Structure s, const std::vector<std::string>& apres, std::vector<Structure>& r) {
  if (apres.empty()) {
    r.push_back(std::move(s));
    return;
  }
  std::size_t k = apres[0] == "t" ? 1 : 0;
  // "nous" and "vous" first, the same after the verb: the first is the
  // reflexive pronoun (nous levons-nous ?).
  if (k + 1 == apres.size() && (s.sujet == "nous" || s.sujet == "vous") && apres[k] == s.sujet) {
    s.pronoms.insert(s.pronoms.begin(), s.sujet);
    ++s.avant;
    s.personne = 0;
    s.sujet.clear();
  }
  bool inversion = false;
  if (k < apres.size() && k + 1 == apres.size() && s.personne == 0 &&
      PersonneInversion(apres[k]) != 0) {
    inversion = true;
    Structure inv = s;
    inv.inversion = true;
    inv.personne = PersonneInversion(apres[k]);
    inv.sujet = apres[k];
    inv.nom = false;
    r.push_back(std::move(inv));
  }
  const bool pronoms = std::all_of(apres.begin(), apres.end(), [](const std::string& m) {
    return EstClitiqueApres(m) || m == "t'" || m == "m'";
  });
  // A question mark settles "levons-nous ?" as a question.
  const bool question = s.question && inversion;
  if (k == 0 && pronoms && s.SansSujet() && !s.negation && !s.preposition && !question) {
    s.imperatif = true;
    s.pronoms.insert(s.pronoms.end(), apres.begin(), apres.end());
    r.push_back(std::move(s));
  }
}

// One reading of the words, with `sautAvant` words passed over in front
// and `sautApres` after "que"; with `objets`, "nous" or "vous" after them is
// an object ("Le directeur nous a reçus"), and there is no reading without
// one of them there.
void Lis(const Decoupage& d, std::size_t sautAvant, std::size_t sautApres, bool objets,
         std::vector<Structure>& r) {
  Structure s;
  s.question = d.question;
  Lecteur l(d.jetons, s);
  if (!l.Saute(sautAvant)) return;
  // Passed-over words in front do not make a subject when one follows.
  const bool devant = s.nom || s.preposition;
  s.nom = s.preposition = false;
  l.Debut();
  if (sautApres > 0 && (!(s.que || s.estCeQue) || !l.Saute(sautApres))) return;
  if (objets && !l.Est("nous") && !l.Est("vous")) return;
  l.Sujet(objets);
  if (devant && s.personne == 0 && !s.nom && !s.preposition) {
    s.nom = !EstPreposition(d.jetons[sautAvant - 1].mot);
    s.preposition = !s.nom;
  }
  l.Negation();
  l.Clitiques();
  std::vector<std::string> apres;
  if (!l.Verbe(apres) || !l.Suite()) return;
  RegleGerondif(s);
  Apres(std::move(s), apres, r);
}

}  // namespace

std::vector<std::string> Structure::Pronoms(const Noyau& noyau) const {
  std::vector<std::string> r;
  for (std::size_t k = 0; k < pronoms.size(); ++k) {
    if (static_cast<int>(k) != noyau.pronomReflechi) r.push_back(PronomPlein(pronoms[k]));
  }
  return r;
}

std::vector<Structure> Structures(const Decoupage& d, std::size_t saut) {
  std::vector<Structure> r;
  for (const bool objets : {false, true}) {
    if (objets && saut == 0) break;
    Lis(d, saut, 0, objets, r);
    if (saut > 0) Lis(d, 0, saut, objets, r);
  }
  return r;
}

}  // namespace morvello::lecture
