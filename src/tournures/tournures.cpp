// SPDX-License-Identifier: MIT
#include "tournures/tournures.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <initializer_list>

#include "text/chaines.h"
#include "text/francais.h"

namespace morvello {
namespace {

using Q = Requete;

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
  std::string_view tete;
  std::string_view suite;
  // In the feminine, the agreed participle that ends the form in place of
  // the end of `suite` it replaces ("levées" for " levés"); empty otherwise.
  std::string_view accord;
};

// What every form of one verb shares, worked out once (a table asks for
// many): whether its h is mute, its participle as the forms show it, and
// whether its compound tenses take "être".
struct VerbeTourne {
  bool hMuet = false;
  bool etre = false;
  bool pronominal = false;
  std::string participe;
  // Its feminine singular and plural: "levée", "levées".
  std::string feminin, feminins;
  // The stem of a verb in -er ("aim" for aimer, "appel" for appeler),
  // empty for another verb.
  std::string radicalEr;

  explicit VerbeTourne(const VerbeClasse& v) {
    const std::string nu = InfinitifNu(v.Verbe());
    hMuet = nu.starts_with('h') && !HAspire(nu);
    etre = v.Auxiliaire() == "être";
    pronominal = v.Pronominal();
    if (nu.ends_with("er")) radicalEr = nu.substr(0, nu.size() - 2);
    if (v.Connu()) {
      participe = v.Participe();
      // The engine takes "s'" out of every form of a verb typed with it.
      if (v.Verbe().find('\'') != std::string::npos) participe = SupprimeTout("s'", participe);
      feminin = ParticipeFeminin(participe, false);
      feminins = ParticipeFeminin(participe, true);
    }
  }
};

// The auxiliary alone, as the engine inflects it without pronoun, for every
// person, tense and mood in range: made once, since they never change.
const std::string& FormeAuxiliaire(bool etre, int p, int temps, int mode) {
  constexpr int NP = Q::Ils + 1, NT = Q::PasseAnterieur + 1, NM = Q::Gerondif + 1;
  using Formes = std::array<std::string, 2 * NP * NT * NM>;
  static const Formes formes = [] {
    const VerbeClasse avoir("avoir"), etre("être");
    Formes f;
    std::size_t i = 0;
    for (const VerbeClasse* aux : {&avoir, &etre}) {
      for (int a = 0; a < NP; ++a) {
        for (int t = 0; t < NT; ++t) {
          for (int m = 0; m < NM; ++m) f[i++] = aux->Flechir(Requete{a, t, m, Q::Actif, false});
        }
      }
    }
    return f;
  }();
  static const std::string vide;
  if (p < 0 || p >= NP || temps < 0 || temps >= NT || mode < 0 || mode >= NM) return vide;
  return formes[static_cast<std::size_t>(((etre ? NP : 0) + p) * NT * NM + temps * NM + mode)];
}

// A form with an auxiliary: the compound tenses and the whole passive.
bool AvecAuxiliaire(const Requete& q) {
  return q.voix == Q::Passif || (q.temps >= Q::PasseCompose && q.temps <= Q::PasseAnterieur);
}

// The conjugated word of a compound or passive form: the auxiliary alone,
// for the same person and mood. "être" of the passive is itself compound in
// tenses 5..8 (ai été aimé).
const std::string& TeteComposee(const VerbeTourne& v, const Requete& q) {
  bool etre = v.etre || q.voix == Q::Passif;
  int temps = q.temps;
  if (temps >= Q::PasseCompose && temps <= Q::PasseAnterieur) {
    temps -= Q::PasseCompose - Q::Present;
    if (q.voix == Q::Passif) etre = false;
  }
  return FormeAuxiliaire(etre, q.personne, temps, q.mode);
}

// `nue`, the form without pronouns, split; false when its conjugated word is
// a marker (the passive of the imperative of je is "erreur aimé").
bool Decoupe(const VerbeTourne& v, const Requete& q, std::string_view nue, Pieces& pieces) {
  // The participle of a reflexive verb comes with "se" in front.
  if (q.mode == Q::Participe && v.pronominal) {
    if (nue.starts_with("se ")) {
      nue.remove_prefix(3);
    } else if (nue.starts_with("s'")) {
      nue.remove_prefix(2);
    }
  }
  pieces.tete = nue;
  pieces.suite = {};
  if (!AvecAuxiliaire(q)) return true;
  const std::string_view tete = TeteComposee(v, q);
  if (tete == "erreur" || tete == "?" || tete.empty()) return false;
  if (nue.size() > tete.size() && nue.starts_with(tete) && nue[tete.size()] == ' ') {
    pieces.tete = tete;
    pieces.suite = nue.substr(tete.size());
  }
  return true;
}

// The participle's agreement in the feminine: after "être", in the compound
// tenses of the verbs that take it (reflexive ones included) and in the
// passive. The participle ends the suite, "s" added in the plural as the
// engine adds it.
void Accorde(const VerbeTourne& v, const Requete& q, Pieces& pc) {
  if (!(v.etre || q.voix == Q::Passif) || pc.suite.empty() || v.participe.empty()) return;
  // "Été" never agrees: être's own passive is "elle a été été".
  if (v.participe == "été") return;
  const std::string_view participe = v.participe;
  const std::string_view suite = pc.suite;
  for (const bool s : {true, false}) {
    const std::size_t n = participe.size() + (s ? 1 : 0);
    if (suite.size() <= n || suite[suite.size() - n - 1] != ' ') continue;
    const std::string_view fin = suite.substr(suite.size() - n);
    if (!fin.starts_with(participe) || (s && fin.back() != 's')) continue;
    pc.suite = suite.substr(0, suite.size() - n);
    pc.accord = q.personne > Q::Il ? v.feminins : v.feminin;
    return;
  }
}

// A phrase put together word by word: "je", "me", "te", "se", "ne" and
// "que" lose their "e" before a vowel, and before an h when the verb's h is
// mute.
class Phrase {
 public:
  // "je", "me", "te", "se", "ne" or "que".
  static bool Elidable(std::string_view mot) {
    if (mot.size() == 2) {
      return mot[1] == 'e' && std::string_view("jmtsn").find(mot[0]) != std::string_view::npos;
    }
    return mot == "que";
  }
  // Writes into `texte`, which it empties first and makes room in for the
  // form and the words a tournure adds, so that it grows once at most.
  Phrase(std::string& texte, bool hMuet, std::size_t taille) : texte_(texte), hMuet_(hMuet) {
    texte_.clear();
    texte_.reserve(taille + Ajouts);
  }
  // The next word; it must live until the next call. `liaison` and `sujet`
  // follow it as they are: "aime" "-t-" "il".
  void Mot(std::string_view mot, std::string_view liaison = {}, std::string_view sujet = {}) {
    if (mot.empty()) return;
    if (!attente_.empty()) {
      const bool elide = Elidable(attente_) &&
                         (PremiereLettreParmi(mot, Voyelles) || (hMuet_ && mot.starts_with('h')));
      texte_.append(elide ? attente_.substr(0, attente_.size() - 1) : attente_);
      if (!liaison_.empty()) {
        texte_.append(liaison_);
        texte_.append(sujet_);
      }
      texte_.push_back(elide ? '\'' : ' ');
    }
    attente_ = mot;
    liaison_ = liaison;
    sujet_ = sujet;
  }
  // The last word, then the pieces of `fin` as they are.
  void Fin(std::initializer_list<std::string_view> fin) {
    texte_.append(attente_);
    if (!liaison_.empty()) {
      texte_.append(liaison_);
      texte_.append(sujet_);
    }
    attente_ = liaison_ = sujet_ = {};
    for (std::string_view f : fin) {
      if (!f.empty()) texte_.append(f);
    }
  }

 private:
  // "elles ne se " and " pas", "-t-", the no-break space and "?", "est-ce que ".
  static constexpr std::size_t Ajouts = 40;
  std::string& texte_;
  bool hMuet_;
  std::string_view attente_, liaison_, sujet_;
};

std::string_view Sujet(int p, const Tournure& t) {
  if (p == Q::Il) return t.on ? "on" : t.feminin ? "elle" : "il";
  if (p == Q::Ils) return t.feminin ? "elles" : "ils";
  return Personnes[static_cast<std::size_t>(p)];
}

bool Personnel(int mode) {
  return mode == Q::Indicatif || mode == Q::Subjonctif || mode == Q::Conditionnel;
}

// The conjugated word of a question with "je", as a stem and what follows
// it ("aim" and "é" for aimé-je), or an empty stem where grammars put
// "est-ce que" instead: ai-je, puis-je, aimé-je, but est-ce que je prends ?
struct TeteJe {
  std::string_view base, ajout;
};

TeteJe InversionJe(const VerbeTourne& v, const Requete& q, std::string_view tete) {
  if (tete == "peux") return {"puis", {}};
  if (std::find(JeInversables.begin(), JeInversables.end(), tete) != JeInversables.end()) {
    return {tete, {}};
  }
  const bool present = q.mode == Q::Indicatif && q.temps == Q::Present && q.voix == Q::Actif;
  // aime gives aimé-je; a stem with è (lève) would give an é-è clash that
  // grammars avoid, and so does a stem that changes before the mute e
  // (paie, envoie, appelle, jette: not the infinitive's).
  const bool radicalStable =
      v.radicalEr.empty() ||
      (tete.ends_with('e') && tete.substr(0, tete.size() - 1) == v.radicalEr);
  if (tete.ends_with('e') && tete.find("è") == std::string_view::npos && radicalStable) {
    return {tete.substr(0, tete.size() - 1), "é-"};
  }
  if (present || tete.ends_with('e')) return {};
  return {tete, {}};
}

// The words of the declarative order: je ne me suis pas levé; ne pas se
// lever (the suite and the agreed participle follow).
void MotsDeclaratifs(Phrase& phrase, const Requete& q, const Tournure& t, const Pieces& pc,
                     bool sujet) {
  if (sujet) phrase.Mot(Sujet(q.personne, t));
  if (t.negation && q.mode == Q::Infinitif) {
    phrase.Mot("ne");
    phrase.Mot("pas");
    phrase.Mot(pc.reflechi);
    phrase.Mot(pc.tete);
    return;
  }
  if (t.negation) phrase.Mot("ne");
  phrase.Mot(pc.reflechi);
  phrase.Mot(pc.tete);
  if (t.negation) phrase.Mot("pas");
}

void Declaratif(const Requete& q, const Tournure& t, const Pieces& pc, bool hMuet, bool sujet,
                std::string& texte) {
  Phrase phrase(texte, hMuet, pc.tete.size() + pc.suite.size() + pc.accord.size());
  MotsDeclaratifs(phrase, q, t, pc, sujet);
  phrase.Fin({pc.suite, pc.accord});
}

// The inverted order: ne s'est-il pas levé ? A question with "je" that does
// not invert is "est-ce que" and the declarative order.
void Interrogatif(const VerbeTourne& v, const Requete& q, const Tournure& t, const Pieces& pc,
                  std::string& texte) {
  Phrase phrase(texte, v.hMuet, pc.tete.size() + pc.suite.size() + pc.accord.size());
  TeteJe tete{pc.tete, {}};
  if (q.personne == Q::Je) tete = InversionJe(v, q, pc.tete);
  if (tete.base.empty()) {
    phrase.Mot("est-ce");
    phrase.Mot("que");
    MotsDeclaratifs(phrase, q, t, pc, true);
  } else {
    // The verb, its hyphen (with -t- after a vowel before il, elle, on) and
    // the subject: aime-t-il, aimé-je, aimons-nous.
    const bool liaison = q.personne == Q::Il && VoyellesFinales.Contient(DerniereLettre(tete.base));
    std::string_view trait = tete.ajout.empty() ? (liaison ? "-t-" : "-") : tete.ajout;
    if (t.negation) phrase.Mot("ne");
    phrase.Mot(pc.reflechi);
    phrase.Mot(tete.base, trait, Sujet(q.personne, t));
    if (t.negation) phrase.Mot("pas");
  }
  phrase.Fin({pc.suite, pc.accord, EspaceInsecable, "?"});
}

// The reflexive pronoun the tournure writes: the person's in the personal
// moods, "se" before the participle, and before the imperative and the
// infinitive in the negative, where French puts it back (ne te lève pas).
std::string_view Reflechi(const VerbeTourne& v, const Requete& q, const Tournure& t) {
  if (!v.pronominal) return {};
  if (Personnel(q.mode) || (q.mode == Q::Imperatif && t.negation)) {
    return ParPersonne(PronomsReflechis, q.personne);
  }
  if (q.mode == Q::Participe || (q.mode == Q::Infinitif && t.negation)) return "se";
  return {};
}

// What Compose made of a form.
enum class Fait : unsigned char {
  Forme,    // the form in the tournure, in `texte`
  Absente,  // a cell the tournure does not have (a question in the subjunctive)
  Moteur,   // the engine's answer stands: its conjugated word is a marker
};

// The form of `q` in the tournure, from `nue`, the engine's form without
// pronouns, into `texte`.
Fait Compose(const VerbeTourne& v, const Requete& q, const Tournure& t, std::string_view nue,
             std::string& texte) {
  const bool personnel = Personnel(q.mode);
  const bool question = q.mode == Q::Indicatif || q.mode == Q::Conditionnel;
  const bool personne = q.personne >= Q::Je && q.personne <= Q::Ils;
  if ((t.interrogation && !question) || (personnel && !personne)) return Fait::Absente;
  Pieces pc;
  if (!Decoupe(v, q, nue, pc)) return Fait::Moteur;
  // The participle and the infinitive keep their "se" whatever the person,
  // none asked included (ne se levant pas).
  if (personne || !personnel) pc.reflechi = Reflechi(v, q, t);
  if (t.feminin && !(t.on && q.personne == Q::Il)) Accorde(v, q, pc);
  if (t.interrogation) {
    Interrogatif(v, q, t, pc, texte);
  } else {
    Declaratif(q, t, pc, v.hMuet, personnel && q.pronom, texte);
  }
  return Fait::Forme;
}

}  // namespace

std::string TournureJson(const Tournure& tournure) {
  const auto oui = [](bool b) { return b ? std::string_view("true") : std::string_view("false"); };
  std::string r = "{\"negation\":";
  r += oui(tournure.negation);
  r += ",\"interrogation\":";
  r += oui(tournure.interrogation);
  r += ",\"feminin\":";
  r += oui(tournure.feminin);
  r += '}';
  return r;
}

void NommeTournureTexte(std::string& texte, const Tournure& tournure) {
  if (tournure.Aucune()) return;
  const std::size_t premiere = texte.find('\n');
  if (premiere == std::string::npos) return;
  const std::size_t seconde = texte.find('\n', premiere + 1);
  if (seconde == std::string::npos) return;
  texte.insert(seconde + 1, "Forme " + NomTournure(tournure) + ".\n");
}

std::string NomTournure(const Tournure& tournure) {
  std::string nom = tournure.negation && tournure.interrogation ? "interro-négative"
                    : tournure.negation                         ? "négative"
                    : tournure.interrogation                    ? "interrogative"
                                                                : "affirmative";
  if (tournure.feminin) nom += ", féminin";
  return nom;
}

Resultat Tourne(const VerbeClasse& verbe, const Requete& requete, const Tournure& tournure) {
  Resultat r = verbe.Fleche(requete);
  if (tournure.Aucune() || r.issue != Issue::Forme) return r;
  const std::string nue =
      verbe.Flechir(Requete{requete.personne, requete.temps, requete.mode, requete.voix, false});
  std::string texte;
  switch (Compose(VerbeTourne(verbe), requete, tournure, nue, texte)) {
    case Fait::Absente:
      return {Issue::Absente, {}};
    case Fait::Forme:
      r.texte = std::move(texte);
      break;
    case Fait::Moteur:
      break;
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

namespace {

// Passes a table on to `suivant` with every cell put in the tournure; each
// tense is rewritten in strings that are reused from tense to tense. With
// `cible`, the tenses are moved into that table instead of handed on.
class Relais : public TLecteurTableau {
 public:
  Relais(const VerbeClasse& verbe, bool pronom, const Tournure& tournure, TLecteurTableau& suivant,
         Tableau* cible = nullptr)
      : verbe_(verbe), pronom_(pronom), tournure_(tournure), suivant_(suivant), cible_(cible) {}
  void Debut(const Tableau& entete) override {
    if (!entete.pronom && pronom_) {
      Tableau e = entete;
      e.pronom = pronom_;
      suivant_.Debut(e);
    } else {
      suivant_.Debut(entete);
    }
  }
  void DebutVoix(const VoixTableau& voix) override {
    voix_ = voix.voix;
    suivant_.DebutVoix(voix);
  }
  void DebutMode(const ModeTableau& mode) override {
    mode_ = mode.mode;
    suivant_.DebutMode(mode);
  }
  void Temps(const TempsTableau& temps) override {
    temps_.temps = temps.temps;
    temps_.titre = temps.titre;
    temps_.cases.resize(temps.cases.size());
    for (std::size_t i = 0; i < temps.cases.size(); ++i) {
      const CaseTableau& nue = temps.cases[i];
      CaseTableau& cellule = temps_.cases[i];
      cellule.personne = nue.personne;
      const Requete q{nue.personne, temps.temps, mode_, voix_, pronom_};
      const Fait fait =
          nue.existe ? Compose(verbe_, q, tournure_, nue.forme, cellule.forme) : Fait::Absente;
      cellule.existe = fait != Fait::Absente;
      if (fait == Fait::Moteur) cellule.forme = nue.forme;
      if (fait == Fait::Absente) cellule.forme.clear();
    }
    if (cible_ != nullptr) {
      cible_->voix.back().modes.back().temps.push_back(std::move(temps_));
      temps_ = {};
    } else {
      suivant_.Temps(temps_);
    }
  }
  void FinMode() override { suivant_.FinMode(); }
  void FinVoix() override { suivant_.FinVoix(); }
  void Fin() override { suivant_.Fin(); }

 private:
  VerbeTourne verbe_;
  bool pronom_;
  Tournure tournure_;
  TLecteurTableau& suivant_;
  Tableau* cible_;
  int voix_ = 0, mode_ = 0;
  TempsTableau temps_;
};

// Builds a Tableau from the pieces it is handed.
class Constructeur : public TLecteurTableau {
 public:
  explicit Constructeur(Tableau& tableau) : t_(tableau) {}
  void Debut(const Tableau& entete) override { t_ = entete; }
  void DebutVoix(const VoixTableau& voix) override { t_.voix.push_back(voix); }
  void DebutMode(const ModeTableau& mode) override { t_.voix.back().modes.push_back(mode); }
  void Temps(const TempsTableau& temps) override {
    t_.voix.back().modes.back().temps.push_back(temps);
  }

 private:
  Tableau& t_;
};

}  // namespace

void ParcourtTourne(const VerbeClasse& verbe, bool pronom, const Tournure& tournure,
                    TLecteurTableau& lecteur) {
  if (tournure.Aucune()) return Parcourt(verbe, pronom, lecteur);
  // Every cell of a table is a form or a missing one (it asks no marker):
  // the table without pronouns gives each cell's form without pronouns.
  Relais relais(verbe, pronom, tournure, lecteur);
  Parcourt(verbe, false, relais);
}

Tableau ConjugueTourne(const VerbeClasse& verbe, bool pronom, const Tournure& tournure) {
  if (tournure.Aucune()) return Conjugue(verbe, pronom);
  Tableau tableau;
  Constructeur constructeur(tableau);
  Relais relais(verbe, pronom, tournure, constructeur, &tableau);
  Parcourt(verbe, false, relais);
  return tableau;
}

}  // namespace morvello
