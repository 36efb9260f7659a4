// SPDX-License-Identifier: MIT
#include "analyse/analyse.h"

#include <algorithm>
#include <array>
#include <unordered_map>
#include <utility>

#include "analyse/decoupe.h"
#include "analyse/mots.h"
#include "lecture/jetons.h"
#include "text/chaines.h"

namespace morvello {
namespace {

// A sentence of more tokens is read in pieces of that many.
constexpr std::size_t PhraseMax = 400;
// The words and the groups whose answers are kept; past that many, the
// memory is emptied and answers are asked again.
constexpr std::size_t MotsRetenus = std::size_t{1} << 16;
constexpr std::size_t GroupesRetenus = std::size_t{1} << 14;
// Hunspell refuses longer words.
constexpr std::size_t MotMax = 100;
// A line of more bytes is cut into words a piece at a time.
constexpr std::size_t MorceauMax = std::size_t{1} << 16;

// What a token was found to be in its sentence.
enum class Role : std::uint8_t {
  Ponctuation,
  Autre,
  Determinant,
  Preposition,
  Conjonction,
  Sujet,           // je, tu, il, on, ce, c'…
  Ne,              // ne, n'
  Clitique,        // me, le, lui, y, en… before the verb
  SecondNegation,  // pas, plus, jamais… after a "ne"
  Adverbe,
  Que,
  EstCeQue,  // (qu')est-ce que
  Lie,       // tied to the word before by a hyphen: -il, -t, -moi
  Nom,
  Adjectif,
  Nomme,  // a capitalised word inside a sentence
  Verbe
};

bool Parmi(Role r, std::initializer_list<Role> roles) {
  return std::find(roles.begin(), roles.end(), r) != roles.end();
}

bool EstLeLaLes(std::string_view m) {
  return m == "le" || m == "la" || m == "les" || m == "l'" || m == "leur";
}

// The role of a word that is no verb, after its parts of speech: the small
// words first ("de" is a preposition before it is a determiner).
Role RoleNonVerbe(const NatureMot& n) {
  if (n.preposition) return Role::Preposition;
  if (n.determinant) return Role::Determinant;
  if (n.conjonction) return Role::Conjonction;
  if (n.pronom) return Role::Autre;
  if (n.adverbe) return Role::Adverbe;
  if (n.adjectif) return Role::Adjectif;
  if (n.nom) return Role::Nom;
  return n.propre ? Role::Nomme : Role::Autre;
}

}  // namespace

struct TAnalyseur::Etat {
  explicit Etat(const Lexique& l) : lexique(l) {}

  // What the dictionary knows of `mot` (small letters), asked once.
  const NatureMot& Nature(const std::string& mot);
  // The readings of a group, asked once: its text after the subject it
  // leaves out (`sujet`), else its text alone, else its verbs alone.
  const std::vector<Lecture>& Lectures(std::string_view sujet, const std::string& texte,
                                       const std::string& coeur);
  void Ajoute(Jeton&& jeton, std::vector<GroupeVerbal>& groupes);
  void Traite(std::vector<GroupeVerbal>& groupes);

  const Lexique& lexique;
  long numero = 0;
  std::vector<Jeton> phrase, ligne;
  std::unordered_map<std::string, NatureMot> natures;
  std::unordered_map<std::string, std::vector<Lecture>> lectures;
};

namespace {

// One sentence: the role of each token, then the verb groups.
class TPhrase {
 public:
  TPhrase(TAnalyseur::Etat& etat, const std::vector<Jeton>& jetons)
      : e_(etat), j_(jetons), natures_(jetons.size()), roles_(jetons.size(), Role::Autre) {}

  void Classe();
  // The groups, as the first and last token of each.
  std::vector<std::pair<std::size_t, std::size_t>> Groupes() const;
  Role RoleDe(std::size_t k) const { return roles_[k]; }
  // The subject that the group [d, f] leaves out, as the reader takes it:
  // "Paul " after a noun or an adjective ("le chauffage ne marche pas":
  // Paul ne marche pas),
  // "qui " for "qui"; empty when the group has its subject or none stands
  // before it.
  std::string_view SujetLaisse(std::size_t d, std::size_t f) const;

 private:
  bool EstMot(std::size_t k) const { return k < j_.size() && j_[k].genre == Jeton::Genre::Mot; }
  const std::string& M(std::size_t k) const { return j_[k].mot; }
  // What the dictionary knows of token `k`, asked the first time only:
  // names and numbers are never asked.
  const NatureMot& N(std::size_t k) const;
  // The role of the token before `k`, Ponctuation at the start.
  Role Avant(std::size_t k) const { return k > 0 ? roles_[k - 1] : Role::Ponctuation; }
  bool EstCeQue(std::size_t k) const;
  std::size_t FinNomCompose(std::size_t k) const;
  bool NomComposeApres(std::size_t k) const;
  std::size_t NomCompose(std::size_t k);
  Role RoleMot(std::size_t k) const;
  Role RoleGrammatical(std::size_t k) const;
  Role RoleLe(std::size_t k) const;
  Role RoleEn(std::size_t k) const;
  Role RoleCe(std::size_t k) const;
  Role Decide(std::size_t k) const;
  bool NomApresAdjectif(std::size_t k) const;
  bool NeAvant(std::size_t k) const;
  bool DebutDePhrase(std::size_t k) const;
  bool AuxiliaireAvant(std::size_t k) const;
  bool SuiviCommeUnVerbe(std::size_t k) const;
  bool ParticipeApres(std::size_t k) const;
  bool Remplissage(std::size_t k) const;
  std::string_view SujetPartage(std::size_t d) const;
  bool ApresUnVerbe(std::size_t k) const;
  bool VerbeParCeQuiPrecede(std::size_t k) const;
  std::size_t Gauche(std::size_t k) const;
  std::size_t Droite(std::size_t k, std::size_t debut) const;
  std::size_t Participe(std::size_t f) const;

  TAnalyseur::Etat& e_;
  const std::vector<Jeton>& j_;
  mutable std::vector<const NatureMot*> natures_;
  std::vector<Role> roles_;
};

const NatureMot& TPhrase::N(std::size_t k) const {
  static const NatureMot Aucune;
  if (natures_[k] == nullptr) {
    const Jeton& j = j_[k];
    const bool analyser = j.genre == Jeton::Genre::Mot && j.mot.size() <= MotMax &&
                          (j.mot[0] < '0' || j.mot[0] > '9');
    natures_[k] = analyser ? &e_.Nature(j.mot) : &Aucune;
  }
  return *natures_[k];
}

std::string_view TPhrase::SujetLaisse(std::size_t d, std::size_t f) const {
  if (d == 0 ||
      std::any_of(roles_.begin() + static_cast<long>(d), roles_.begin() + static_cast<long>(f) + 1,
                  [](Role r) { return r == Role::Sujet || r == Role::EstCeQue; })) {
    return {};
  }
  if (Parmi(roles_[d - 1], {Role::Nom, Role::Nomme, Role::Adjectif})) return "Paul ";
  if (EstMot(d - 1) && M(d - 1) == "qui") return "qui ";
  return SujetPartage(d);
}

// A verb joined by "et", "ou", "mais" or "ni" to the verb before it shares
// its subject pronoun: "il chante et ne danse pas" (il ne danse pas).
std::string_view TPhrase::SujetPartage(std::size_t d) const {
  static constexpr std::array<std::string_view, 7> Sujets{"",      "je ",   "tu ", "il ",
                                                          "nous ", "vous ", "ils "};
  if (d < 2 || !EstMot(d - 1) || !lecture::EstCoordination(M(d - 1)) || !ApresUnVerbe(d - 1)) {
    return "";
  }
  for (std::size_t i = d - 1; i > 0 && roles_[i - 1] != Role::Ponctuation; --i) {
    if (roles_[i - 1] != Role::Sujet) continue;
    const int p = lecture::PersonneSujet(M(i - 1));
    return p > 0 && p <= 6 ? Sujets[static_cast<std::size_t>(p)] : "";
  }
  return "";
}

// Whether the words before `k` make it a verb: a subject, "ne" or an
// object pronoun ("je porte", "il ne marche pas"), or "et", "ou", "mais",
// "ni" after a verb before a finite form ("il chante et danse").
bool TPhrase::VerbeParCeQuiPrecede(std::size_t k) const {
  if (Parmi(Avant(k), {Role::Sujet, Role::Ne, Role::Clitique})) return true;
  return N(k).fini && k > 0 && lecture::EstCoordination(M(k - 1)) && ApresUnVerbe(k - 1);
}

// Whether the word before `k` ends a verb group: the verb, the second word
// of its negation, a pronoun tied to it.
bool TPhrase::ApresUnVerbe(std::size_t k) const {
  return k > 0 && Parmi(roles_[k - 1], {Role::Verbe, Role::SecondNegation, Role::Lie});
}

// "est-ce que" and "est-ce qu'" from `k`, which a question puts before its
// verb.
bool TPhrase::EstCeQue(std::size_t k) const {
  return EstMot(k + 2) && M(k) == "est" && j_[k + 1].trait && M(k + 1) == "ce" &&
         !j_[k + 2].trait && (M(k + 2) == "que" || M(k + 2) == "qu'");
}

// The end of the hyphenated noun that begins at `k` and that the hyphen
// split like a verb and its pronoun ("rendez-vous"); `k` when there is none.
std::size_t TPhrase::FinNomCompose(std::size_t k) const {
  if (!EstMot(k + 1) || !j_[k + 1].trait) return k;
  std::string compose = M(k);
  std::size_t f = k + 1;
  for (; f < j_.size() && j_[f].trait; ++f) compose += '-' + M(f);
  const NatureMot& n = e_.Nature(compose);
  return n.nom && !n.Verbe() ? f : k;
}

// Whether a hyphenated noun follows the determiner at `k`.
bool TPhrase::NomComposeApres(std::size_t k) const {
  return EstMot(k + 1) && FinNomCompose(k + 1) != k + 1;
}

// A hyphenated noun after a determiner ("le rendez-vous"): its tokens
// become one noun. The token after it; `k` when there is none.
std::size_t TPhrase::NomCompose(std::size_t k) {
  if (Avant(k) != Role::Determinant) return k;
  const std::size_t f = FinNomCompose(k);
  std::fill(roles_.begin() + static_cast<long>(k), roles_.begin() + static_cast<long>(f),
            Role::Nom);
  return f;
}

void TPhrase::Classe() {
  for (std::size_t k = 0; k < j_.size();) {
    if (EstCeQue(k)) {
      // "Qu'" before it is the object, no part of the verb's group.
      roles_[k] = roles_[k + 1] = roles_[k + 2] = Role::EstCeQue;
      k += 3;
    } else if (const std::size_t f = NomCompose(k); f != k) {
      k = f;
    } else {
      roles_[k] = RoleMot(k);
      ++k;
    }
  }
}

// Whether `k` begins the sentence, or what a quote or a dash opens in it.
bool TPhrase::DebutDePhrase(std::size_t k) const {
  if (k == 0) return true;
  const std::string& avant = M(k - 1);
  return j_[k - 1].genre == Jeton::Genre::Fin || avant == "«" || avant == "—" || avant == "–" ||
         avant == "\"" || avant == "(" || avant == ":";
}

// Whether a "ne" stands a few words before `k`.
bool TPhrase::NeAvant(std::size_t k) const {
  for (std::size_t i = k; i > 0 && k - i < 6; --i) {
    if (roles_[i - 1] == Role::Ne) return true;
    if (roles_[i - 1] == Role::Ponctuation) return false;
  }
  return false;
}

Role TPhrase::RoleMot(std::size_t k) const {
  if (!EstMot(k)) return Role::Ponctuation;
  if (j_[k].trait) return Role::Lie;
  if (const Role r = RoleGrammatical(k); r != Role::Autre) return r;
  // A name inside a sentence, whatever else it spells ("Pierre", "Marc").
  if (j_[k].majuscule && k > 0 && EstMot(k - 1)) return Role::Nomme;
  const NatureMot& n = N(k);
  // A capitalised word the dictionary does not know: a name ("Éole").
  if (j_[k].majuscule && !n.Connu()) return Role::Nomme;
  if (!n.Verbe()) return Est(M(k), Mot::Adverbe) ? Role::Adverbe : RoleNonVerbe(n);
  const bool autre = n.nom || n.MotGrammatical() || (n.adjectif && (n.fini || n.infinitif));
  return autre ? Decide(k) : Role::Verbe;
}

// The role of the small words around a verb; Autre for another word.
Role TPhrase::RoleGrammatical(std::size_t k) const {
  const std::string& m = M(k);
  if (m == "que" || m == "qu'") return Role::Que;
  // "s'il", "s'ils": si.
  if (m == "s'" && EstMot(k + 1) && (M(k + 1) == "il" || M(k + 1) == "ils")) {
    return Role::Conjonction;
  }
  if (Est(m, Mot::Negation)) return Role::Ne;
  if (Est(m, Mot::SecondNegation) && NeAvant(k)) return Role::SecondNegation;
  if (EstLeLaLes(m)) return RoleLe(k);
  if (m == "en") return RoleEn(k);
  if (m == "ce") return RoleCe(k);
  if (Est(m, Mot::Sujet)) {
    // "nous nous levons", "on nous a dit": the second is the object.
    const bool objet = Est(m, Mot::Clitique) && Parmi(Avant(k), {Role::Sujet, Role::Ne});
    return objet ? Role::Clitique : Role::Sujet;
  }
  return Est(m, Mot::Clitique) ? Role::Clitique : Role::Autre;
}

// "le", "la", "les", "l'", "leur": an object pronoun before a verb ("je le
// vois", "l'emporta", "pour le faire"), a determiner before anything else
// ("la porte", "leur montant").
Role TPhrase::RoleLe(std::size_t k) const {
  if (Parmi(Avant(k), {Role::Sujet, Role::Ne, Role::Clitique})) return Role::Clitique;
  if (!EstMot(k + 1) || j_[k + 1].trait) return Role::Autre;
  const std::string& suivant = M(k + 1);
  if (Est(suivant, Mot::Clitique) && !EstLeLaLes(suivant)) return Role::Clitique;
  if (NomComposeApres(k)) return Role::Determinant;
  const NatureMot& s = N(k + 1);
  if (s.Verbe() && !s.nom && !s.adjectif && !s.MotGrammatical()) return Role::Clitique;
  // "pour le faire", "ne pas le dire".
  if (s.infinitif && Parmi(Avant(k), {Role::Preposition, Role::SecondNegation})) {
    return Role::Clitique;
  }
  return Role::Determinant;
}

// "en": a pronoun before a verb ("j'en veux", "la lame en ressort"), the
// mark of the gérondif ("en arrivant"), a preposition elsewhere ("en
// gare").
Role TPhrase::RoleEn(std::size_t k) const {
  if (Parmi(Avant(k), {Role::Sujet, Role::Ne, Role::Clitique})) return Role::Clitique;
  if (!EstMot(k + 1) || j_[k + 1].trait) return Role::Autre;
  const NatureMot& s = N(k + 1);
  // The gérondif, even of a word that is also a noun ("en arrivant").
  if (s.participePresent) return Role::Clitique;
  if (s.Verbe() && !s.nom && !s.adjectif && !s.MotGrammatical()) return Role::Clitique;
  if (s.fini && Parmi(Avant(k), {Role::Nom, Role::Nomme})) return Role::Clitique;
  return Role::Preposition;
}

// "ce": the subject before "ne", a pronoun or être ("ce n'est", "ce
// sera"), a determiner elsewhere ("ce matin").
Role TPhrase::RoleCe(std::size_t k) const {
  if (!EstMot(k + 1) || j_[k + 1].trait) return Role::Autre;
  const std::string& suivant = M(k + 1);
  const NatureMot& s = N(k + 1);
  if (Est(suivant, Mot::Negation) || Est(suivant, Mot::Clitique) || (s.auxiliaire && s.fini)) {
    return Role::Sujet;
  }
  return Role::Determinant;
}

// A small word, an adverb or a tied pronoun between an auxiliary and its
// participle ("a déjà", "n'a pas encore", "a-t-il", "a d'abord").
bool TPhrase::Remplissage(std::size_t k) const {
  if (!EstMot(k)) return false;
  const Role r = roles_[k];
  if (r == Role::Adverbe || r == Role::Lie || (r == Role::SecondNegation && M(k) != "que")) {
    return true;
  }
  return M(k) == "d'" || (M(k) == "abord" && k > 0 && M(k - 1) == "d'");
}

// Whether a form of avoir or être stands before `k`, past adverbs and the
// negation.
bool TPhrase::AuxiliaireAvant(std::size_t k) const {
  std::size_t i = k;
  while (i > 0 && k - i < 6 && Remplissage(i - 1)) --i;
  return i > 0 && roles_[i - 1] == Role::Verbe && N(i - 1).auxiliaire;
}

// Whether a past participle follows `k`, past adverbs and the negation.
bool TPhrase::ParticipeApres(std::size_t k) const {
  // The words after `k` have no role yet: what they may be is enough.
  std::size_t j = k + 1;
  while (EstMot(j) && j - k < 6 &&
         (j_[j].trait || (N(j).adverbe && !N(j).Verbe()) || Est(M(j), Mot::Adverbe) ||
          Est(M(j), Mot::SecondNegation))) {
    ++j;
  }
  return EstMot(j) && N(j).participePasse;
}

// Whether what follows `k` is what follows a verb: a tied pronoun, a
// determiner or an object pronoun ("Porte ce sac", "ferme la fenêtre").
bool TPhrase::SuiviCommeUnVerbe(std::size_t k) const {
  if (!EstMot(k + 1)) return false;
  if (j_[k + 1].trait) return true;
  const NatureMot& s = N(k + 1);
  return (s.determinant && !s.preposition && !s.Verbe()) || Est(M(k + 1), Mot::Clitique);
}

// A word that is a verb form and something else: the words before it
// decide, then those after it.
Role TPhrase::Decide(std::size_t k) const {
  const NatureMot& n = N(k);
  const Role avant = Avant(k);
  if (VerbeParCeQuiPrecede(k)) return Role::Verbe;
  if (n.participePasse && AuxiliaireAvant(k)) return Role::Verbe;
  if (n.MotGrammatical()) return RoleNonVerbe(n);
  // avoir or être before a participle, whatever stands before them: "Le
  // maire, qui l'a reçu, a promis".
  if (n.auxiliaire && n.fini && ParticipeApres(k)) return Role::Verbe;
  if (avant == Role::Determinant || NomApresAdjectif(k)) return Role::Nom;
  if (avant == Role::Preposition) return n.infinitif ? Role::Verbe : Role::Nom;
  // A participle: "le beurre fondu"; but a noun first in a sentence ("Été
  // comme hiver").
  if (!n.fini && !n.infinitif) return DebutDePhrase(k) && n.nom ? Role::Nom : Role::Verbe;
  // After a noun or "qui", the third person: "la porte ferme", but "des
  // heures précises" (tu précises).
  if (Parmi(avant, {Role::Nom, Role::Nomme}) || (k > 0 && M(k - 1) == "qui")) {
    return n.troisieme ? Role::Verbe : RoleNonVerbe(n);
  }
  if (avant == Role::Verbe) return n.infinitif ? Role::Verbe : RoleNonVerbe(n);
  return SuiviCommeUnVerbe(k) ? Role::Verbe : RoleNonVerbe(n);
}

// A noun after a determiner and an adjective: "la petite porte"; but "mon
// voisin passe ses journées", "le personnel concerné".
bool TPhrase::NomApresAdjectif(std::size_t k) const {
  const NatureMot& n = N(k);
  return Avant(k) == Role::Adjectif && k > 1 && roles_[k - 2] == Role::Determinant &&
         (n.fini || !n.participePasse) && !(n.troisieme && SuiviCommeUnVerbe(k));
}

// The first token of the group of the verb at `k`: its object pronouns,
// "ne" (or "ne pas" before an infinitive), the subject, "est-ce que".
std::size_t TPhrase::Gauche(std::size_t k) const {
  std::size_t d = k;
  while (d > 0 && roles_[d - 1] == Role::Clitique) --d;
  if (d > 1 && roles_[d - 1] == Role::SecondNegation && roles_[d - 2] == Role::Ne) {
    d -= 2;
  } else if (d > 0 && roles_[d - 1] == Role::Ne) {
    --d;
  }
  if (d > 0 && roles_[d - 1] == Role::Sujet) --d;
  // "que" stays with the subjunctive it calls for: "il faut que tu
  // manges", "Qu'il vienne !"; not after "je pense", "parce".
  if (d > 0 && d < k && roles_[d] == Role::Sujet && roles_[d - 1] == Role::Que &&
      (DebutDePhrase(d - 1) || (EstMot(d - 2) && lecture::AppelleSubjonctif(M(d - 2))))) {
    --d;
  }
  while (d > 0 && roles_[d - 1] == Role::EstCeQue) --d;
  return d;
}

// The participle after the auxiliary whose group ends at `f` ("été" and
// then another for the passive of a compound tense), or `f` when none.
std::size_t TPhrase::Participe(std::size_t f) const {
  std::size_t fin = f;
  for (int etapes = 0; etapes < 2; ++etapes) {
    std::size_t j = fin + 1;
    while (j < j_.size() && j - fin < 6 && Remplissage(j)) ++j;
    if (!EstMot(j) || roles_[j] != Role::Verbe || !N(j).participePasse) break;
    fin = j;
    if (M(j) != "été") break;
  }
  return fin;
}

// The last token of the group of the verb at `k`, which begins at `debut`.
std::size_t TPhrase::Droite(std::size_t k, std::size_t debut) const {
  std::size_t f = k;
  while (EstMot(f + 1) && roles_[f + 1] == Role::Lie) ++f;
  if (N(k).auxiliaire) f = Participe(f);
  const bool ne =
      std::any_of(roles_.begin() + static_cast<long>(debut), roles_.begin() + static_cast<long>(k),
                  [](Role r) { return r == Role::Ne; });
  while (ne && EstMot(f + 1) && roles_[f + 1] == Role::SecondNegation && M(f + 1) != "que") ++f;
  return f;
}

std::vector<std::pair<std::size_t, std::size_t>> TPhrase::Groupes() const {
  std::vector<std::pair<std::size_t, std::size_t>> r;
  std::size_t pris = 0;  // tokens before this one belong to a group
  for (std::size_t k = 0; k < j_.size(); ++k) {
    if (roles_[k] != Role::Verbe || k < pris) continue;
    const std::size_t d = std::max(Gauche(k), pris);
    const std::size_t f = Droite(k, d);
    r.emplace_back(d, f);
    pris = f + 1;
  }
  return r;
}

}  // namespace

const NatureMot& TAnalyseur::Etat::Nature(const std::string& mot) {
  auto it = natures.find(mot);
  if (it == natures.end()) it = natures.emplace(mot, LitNature(lexique.Analyse(mot))).first;
  return it->second;
}

const std::vector<Lecture>& TAnalyseur::Etat::Lectures(std::string_view sujet,
                                                       const std::string& texte,
                                                       const std::string& coeur) {
  std::string cle = std::string(sujet) + texte;
  auto it = lectures.find(cle);
  if (it != lectures.end()) return it->second;
  std::vector<Lecture> r;
  if (!sujet.empty()) r = LitGroupe(lexique, cle);
  if (r.empty()) r = LitGroupe(lexique, texte);
  if (r.empty() && coeur != texte) r = LitGroupe(lexique, coeur);
  return lectures.emplace(std::move(cle), std::move(r)).first->second;
}

void TAnalyseur::Etat::Traite(std::vector<GroupeVerbal>& groupes) {
  // The answers kept are dropped between two sentences only, while no
  // sentence holds them.
  if (natures.size() > MotsRetenus) natures.clear();
  if (lectures.size() > GroupesRetenus) lectures.clear();
  TPhrase p(*this, phrase);
  p.Classe();
  for (const auto& [d, f] : p.Groupes()) {
    GroupeVerbal g;
    g.ligne = phrase[d].ligne;
    g.colonne = phrase[d].colonne;
    // What the reader reads: the words with one space where the text has
    // blanks or control characters.
    std::string lu, coeur;
    for (std::size_t i = d; i <= f; ++i) {
      const Jeton& j = phrase[i];
      if (i > d) g.texte += j.avant;
      g.texte += j.ecrit;
      if (i > d && !j.avant.empty()) lu += ' ';
      lu += j.ecrit;
      if (p.RoleDe(i) != Role::Verbe) continue;
      if (!coeur.empty()) coeur += ' ';
      coeur += j.ecrit;
    }
    g.lectures = Lectures(p.SujetLaisse(d, f), lu, coeur);
    if (!g.lectures.empty()) groupes.push_back(std::move(g));
  }
  phrase.clear();
}

void TAnalyseur::Etat::Ajoute(Jeton&& jeton, std::vector<GroupeVerbal>& groupes) {
  const bool fin = jeton.genre == Jeton::Genre::Fin;
  phrase.push_back(std::move(jeton));
  if (fin || phrase.size() >= PhraseMax) Traite(groupes);
}

TAnalyseur::TAnalyseur(const Lexique& lexique) : etat_(std::make_unique<Etat>(lexique)) {}
TAnalyseur::TAnalyseur(TAnalyseur&&) noexcept = default;
TAnalyseur& TAnalyseur::operator=(TAnalyseur&&) noexcept = default;
TAnalyseur::~TAnalyseur() = default;

void TAnalyseur::Lit(std::string_view ligne, std::vector<GroupeVerbal>& groupes) {
  Etat& e = *etat_;
  ++e.numero;
  bool vide = true;
  // A long line is cut at blanks, so that the work of cutting it into
  // words stays bounded.
  long colonne = 0;
  while (!ligne.empty()) {
    std::size_t n = ligne.size();
    if (n > MorceauMax) {
      n = ligne.rfind(' ', MorceauMax);
      if (n == std::string_view::npos || n == 0) n = OctetDe(ligne, MorceauMax / 4 + 1);
    }
    e.ligne.clear();
    Decoupe(ligne.substr(0, n), e.numero, e.ligne, colonne);
    vide = vide && e.ligne.empty();
    for (Jeton& j : e.ligne) e.Ajoute(std::move(j), groupes);
    colonne += static_cast<long>(Longueur(ligne.substr(0, n)));
    ligne.remove_prefix(n);
  }
  // A blank line ends a paragraph, and the sentence with it.
  if (vide && !e.phrase.empty()) e.Traite(groupes);
}

void TAnalyseur::Finit(std::vector<GroupeVerbal>& groupes) {
  if (!etat_->phrase.empty()) etat_->Traite(groupes);
}

std::vector<GroupeVerbal> AnalyseTexte(const Lexique& lexique, std::string_view texte,
                                       const std::atomic<bool>* arret) {
  TAnalyseur a(lexique);
  std::vector<GroupeVerbal> r;
  while (!texte.empty()) {
    if (arret != nullptr && arret->load(std::memory_order_relaxed)) return r;
    const std::size_t nl = texte.find('\n');
    std::string_view ligne = texte.substr(0, nl);
    if (ligne.ends_with('\r')) ligne.remove_suffix(1);
    a.Lit(ligne, r);
    if (nl == std::string_view::npos) break;
    texte.remove_prefix(nl + 1);
  }
  a.Finit(r);
  return r;
}

}  // namespace morvello
