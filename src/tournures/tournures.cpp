// SPDX-License-Identifier: MIT
#include "tournures/tournures.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "engine/verbe.h"
#include "engine/vocabulaire.h"
#include "text/chaines.h"

namespace morvello {
namespace {

using Q = Requete;

// Verbs whose h is aspirated: no elision before them (je ne hache pas, il
// se hâte). Every other verb in h has a mute h (je n'habite pas). Sorted
// byte by byte, for the binary search.
constexpr std::array<std::string_view, 46> HAspires{
    "hacher", "hachurer", "halener", "haler", "haleter", "handicaper", "hannetonner", "hanter", "happer", "haranguer", "harasser", "harceler", "harder", "harnacher", "harponner", "hasarder", "haubaner", "hausser", "haver", "havir", "haïr", "hennir", "herser", "heurter", "hisser", "hiérarchiser", "hocher", "hongrer", "hongroyer", "honnir", "hoqueter", "houblonner", "houer", "hourder", "houspiller", "housser", "hucher", "huer", "hululer", "hurler", "hâbler", "hâler", "hâter", "héler", "hérisser", "hérissonner"};
static_assert(std::ranges::is_sorted(HAspires));

// The letters before which "je", "ne"... are elided, as the engine's: small
// vowels and y.
constexpr JeuDeLettres Voyelles{U"aâeéêiîoôuûy"};
// Before "il", "elle" or "on", -t- follows a verb ending in one of these.
constexpr JeuDeLettres VoyellesFinales{U"aâàeéèêëiîïoôuûùy"};

// First persons that invert with "je" whatever their tense (ai-je, suis-je,
// puis-je...); "peux" inverts as "puis".
constexpr std::array<std::string_view, 9> JeInversables{"ai",   "suis", "puis", "dois", "sais",
                                                        "vais", "fais", "dis",  "vois"};

constexpr std::string_view EspaceInsecable = "\xC2\xA0";

// The infinitive without its reflexive prefix, in small letters.
std::string InfinitifNu(std::string_view verbe) {
  if (verbe.starts_with("se ")) verbe.remove_prefix(3);
  if (verbe.starts_with("s'")) verbe.remove_prefix(2);
  return Minuscules(verbe);
}

// A verb's form split where the negation and the question go: the
// reflexive pronoun, the conjugated word (the verb or its auxiliary) and
// what follows it (" aimé", " été aimées").
struct Pieces {
  std::string_view reflechi;
  std::string tete;
  std::string suite;
};

const VerbeClasse& Auxiliaire(std::string_view nom) {
  static const VerbeClasse avoir("avoir");
  static const VerbeClasse etre("être");
  return nom == "avoir" ? avoir : etre;
}

// The conjugated word of a compound or passive form: the auxiliary alone,
// as the engine inflects it for the same person, tense and mood. "être" of
// the passive is itself compound in tenses 5..8 (ai été aimé).
std::string TeteComposee(const VerbeClasse& verbe, const Requete& q) {
  Requete aux{q.personne, q.temps, q.mode, Q::Actif, false};
  std::string_view nom = verbe.Auxiliaire();
  if (q.voix == Q::Passif) nom = "être";
  if (q.temps >= Q::PasseCompose && q.temps <= Q::PasseAnterieur) {
    aux.temps -= Q::PasseCompose - Q::Present;
    if (q.voix == Q::Passif) nom = "avoir";
  }
  return Auxiliaire(nom).Flechir(aux);
}

bool Compose(const Requete& q) {
  return q.voix == Q::Passif || (q.temps >= Q::PasseCompose && q.temps <= Q::PasseAnterieur);
}

// The form without pronouns, split; false when its conjugated word is a
// marker (the passive of the imperative of je is "erreur aimé").
bool Decoupe(const VerbeClasse& verbe, const Requete& q, Pieces& pieces) {
  std::string nue = verbe.Flechir(Requete{q.personne, q.temps, q.mode, q.voix, false});
  std::string_view reste = nue;
  // The participle of a reflexive verb comes with "se" in front.
  if (q.mode == Q::Participe && verbe.Pronominal()) {
    if (reste.starts_with("se ")) reste.remove_prefix(3);
    else if (reste.starts_with("s'")) reste.remove_prefix(2);
  }
  pieces.tete.assign(reste);
  pieces.suite.clear();
  if (!Compose(q)) return true;
  const std::string tete = TeteComposee(verbe, q);
  if (tete == "erreur" || tete == "?" || tete.empty()) return false;
  if (reste.size() > tete.size() && reste.starts_with(tete) && reste[tete.size()] == ' ') {
    pieces.tete = tete;
    pieces.suite.assign(reste.substr(tete.size()));
  }
  return true;
}

// The participle's agreement in the feminine: after "être", in the compound
// tenses of the verbs that take it (reflexive ones included) and in the
// passive. The participle is the last word of the suite, "s" added in the
// plural as the engine adds it.
void Accorde(const VerbeClasse& verbe, const Requete& q, std::string& suite) {
  const bool etre = q.voix == Q::Passif || verbe.Auxiliaire() == "être";
  const ContexteFlexion* contexte = verbe.Contexte();
  if (!etre || suite.empty() || contexte == nullptr) return;
  std::string participe = contexte->participe;
  if (verbe.Verbe().find('\'') != std::string::npos) participe = SupprimeTout("s'", participe);
  const bool pluriel = q.personne > Q::Il;
  for (const std::string& fin : {participe + "s", participe}) {
    if (fin.empty() || !FinitPar(fin, suite) || suite.size() == fin.size()) continue;
    if (suite[suite.size() - fin.size() - 1] != ' ') continue;
    suite.resize(suite.size() - fin.size());
    suite += ParticipeFeminin(participe, pluriel);
    return;
  }
}

// A phrase put together word by word: "je", "me", "te", "se", "ne" and
// "que" lose their "e" before a vowel, and before an h when the verb's h is
// mute.
class Phrase {
 public:
  explicit Phrase(bool hMuet) : hMuet_(hMuet) {}
  void Mot(std::string_view mot) {
    if (mot.empty()) return;
    if (!attente_.empty()) {
      const bool elide = (attente_ == "je" || attente_ == "me" || attente_ == "te" ||
                          attente_ == "se" || attente_ == "ne" || attente_ == "que") &&
                         (PremiereLettreParmi(mot, Voyelles) || (hMuet_ && mot.starts_with('h')));
      if (elide) {
        texte_.append(attente_.substr(0, attente_.size() - 1));
        texte_.push_back('\'');
      } else {
        texte_.append(attente_);
        texte_.push_back(' ');
      }
    }
    attente_.assign(mot);
  }
  // The text so far, `fin` appended as it is.
  std::string Fin(std::string_view fin) {
    texte_.append(attente_);
    texte_.append(fin);
    return std::move(texte_);
  }

 private:
  bool hMuet_;
  std::string texte_;
  std::string attente_;
};

std::string_view Sujet(int p, const Tournure& t) {
  if (p == Q::Il) return t.on ? "on" : t.feminin ? "elle" : "il";
  if (p == Q::Ils) return t.feminin ? "elles" : "ils";
  return Personnes[static_cast<std::size_t>(p)];
}

bool Personnel(int mode) {
  return mode == Q::Indicatif || mode == Q::Subjonctif || mode == Q::Conditionnel;
}

// The conjugated word of a question with "je", or empty where grammars put
// "est-ce que" instead: ai-je, puis-je, aimé-je, but est-ce que je prends ?
std::string TeteJe(const Requete& q, std::string_view tete) {
  if (tete == "peux") return "puis";
  if (std::find(JeInversables.begin(), JeInversables.end(), tete) != JeInversables.end()) {
    return std::string(tete);
  }
  const bool present = q.mode == Q::Indicatif && q.temps == Q::Present && q.voix == Q::Actif;
  // aime gives aimé-je; a stem with è (lève) would give an é-è clash that
  // grammars avoid.
  if (tete.ends_with('e') && tete.find("è") == std::string_view::npos) {
    return std::string(Coupe(tete, 1)) + "é";
  }
  if (present || tete.ends_with('e')) return {};
  return std::string(tete);
}

// The declarative order: je ne me suis pas levé; ne pas se lever.
std::string Declaratif(const Requete& q, const Tournure& t, const Pieces& pc, bool hMuet,
                       bool sujet) {
  Phrase phrase(hMuet);
  if (sujet) phrase.Mot(Sujet(q.personne, t));
  if (t.negation && q.mode == Q::Infinitif) {
    phrase.Mot("ne");
    phrase.Mot("pas");
    phrase.Mot(pc.reflechi);
    phrase.Mot(pc.tete);
    return phrase.Fin(pc.suite);
  }
  if (t.negation) phrase.Mot("ne");
  phrase.Mot(pc.reflechi);
  phrase.Mot(pc.tete);
  if (t.negation) phrase.Mot("pas");
  return phrase.Fin(pc.suite);
}

// The inverted order: ne s'est-il pas levé ? A question with "je" that does
// not invert is "est-ce que" and the declarative order.
std::string Interrogatif(const Requete& q, const Tournure& t, const Pieces& pc, bool hMuet) {
  std::string tete = pc.tete;
  if (q.personne == Q::Je) {
    tete = TeteJe(q, pc.tete);
    if (tete.empty()) {
      Phrase phrase(hMuet);
      phrase.Mot("est-ce");
      phrase.Mot("que");
      phrase.Mot(Declaratif(q, t, pc, hMuet, true));
      std::string fin(EspaceInsecable);
      return phrase.Fin(fin + "?");
    }
  }
  const bool liaison =
      q.personne == Q::Il && !tete.empty() && VoyellesFinales.Contient(DerniereLettre(tete));
  tete += liaison ? "-t-" : "-";
  tete += Sujet(q.personne, t);
  Phrase phrase(hMuet);
  if (t.negation) phrase.Mot("ne");
  phrase.Mot(pc.reflechi);
  phrase.Mot(tete);
  if (t.negation) phrase.Mot("pas");
  std::string fin = pc.suite;
  fin += EspaceInsecable;
  fin += '?';
  return phrase.Fin(fin);
}

// The reflexive pronoun the tournure writes: the person's in the personal
// moods, "se" before the participle, and before the imperative and the
// infinitive in the negative, where French puts it back (ne te lève pas).
std::string_view Reflechi(const VerbeClasse& verbe, const Requete& q, const Tournure& t) {
  if (!verbe.Pronominal()) return {};
  if (Personnel(q.mode) || (q.mode == Q::Imperatif && t.negation)) {
    return ParPersonne(PronomsReflechis, q.personne);
  }
  if (q.mode == Q::Participe || (q.mode == Q::Infinitif && t.negation)) return "se";
  return {};
}

}  // namespace

std::string NomTournure(const Tournure& tournure) {
  std::string nom = tournure.negation && tournure.interrogation ? "interro-négative"
                    : tournure.negation                          ? "négative"
                    : tournure.interrogation                     ? "interrogative"
                                                                 : "affirmative";
  if (tournure.feminin) nom += ", féminin";
  return nom;
}

Resultat Tourne(const VerbeClasse& verbe, const Requete& requete, const Tournure& tournure) {
  Resultat r = verbe.Fleche(requete);
  if (tournure.Aucune() || r.issue != Issue::Forme) return r;
  const bool personnel = Personnel(requete.mode);
  const bool question = requete.mode == Q::Indicatif || requete.mode == Q::Conditionnel;
  const bool personne = requete.personne >= Q::Je && requete.personne <= Q::Ils;
  if ((tournure.interrogation && !question) || (personnel && !personne)) {
    return {Issue::Absente, {}};
  }
  Pieces pc;
  if (!Decoupe(verbe, requete, pc)) return r;
  if (personne) pc.reflechi = Reflechi(verbe, requete, tournure);
  if (tournure.feminin && !(tournure.on && requete.personne == Q::Il)) {
    Accorde(verbe, requete, pc.suite);
  }
  const std::string nu = InfinitifNu(verbe.Verbe());
  const bool hMuet = nu.starts_with('h') && !HAspire(nu);
  if (tournure.interrogation) {
    r.texte = Interrogatif(requete, tournure, pc, hMuet);
  } else {
    r.texte = Declaratif(requete, tournure, pc, hMuet, personnel && requete.pronom);
  }
  return r;
}

std::string Tourner(std::string_view verbe, const Requete& requete, const Tournure& tournure) {
  return Tourne(VerbeClasse(verbe), requete, tournure).texte;
}

std::string ParticipeFeminin(std::string_view participe, bool pluriel) {
  std::string f;
  if (participe.ends_with("û")) {
    f.assign(participe.substr(0, participe.size() - std::string_view("û").size()));
    f += "ue";
  } else if (participe.ends_with("ous")) {
    f.assign(participe.substr(0, participe.size() - 1));
    f += "te";
  } else if (participe.empty() || participe.ends_with('e')) {
    f.assign(participe);
  } else {
    f.assign(participe);
    f += 'e';
  }
  if (pluriel && !f.empty() && !f.ends_with('s') && !f.ends_with('x')) f += 's';
  return f;
}

bool HAspire(std::string_view infinitif) {
  return std::binary_search(HAspires.begin(), HAspires.end(), infinitif);
}

std::span<const std::string_view> VerbesHAspire() { return HAspires; }

void Tourne(const VerbeClasse& verbe, const Tournure& tournure, Tableau& tableau) {
  if (tournure.Aucune() || !tableau.connu) return;
  for (VoixTableau& voix : tableau.voix) {
    for (ModeTableau& mode : voix.modes) {
      for (TempsTableau& temps : mode.temps) {
        for (CaseTableau& cellule : temps.cases) {
          const Requete q{cellule.personne, temps.temps, mode.mode, voix.voix, tableau.pronom};
          Resultat r = Tourne(verbe, q, tournure);
          cellule.existe = r.issue != Issue::Absente;
          cellule.forme = std::move(r.texte);
        }
      }
    }
  }
}

Tableau ConjugueTourne(const VerbeClasse& verbe, bool pronom, const Tournure& tournure) {
  Tableau tableau = Conjugue(verbe, pronom);
  Tourne(verbe, tournure, tableau);
  return tableau;
}

}  // namespace morvello
