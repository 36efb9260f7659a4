// SPDX-License-Identifier: MIT
// The composition of every requested form: the table of operations by mood
// and tense, compound tenses and the passive, the reflexive prefix and the
// pronouns.
#include <array>
#include <cstddef>

#include "engine/classement.h"
#include "engine/flechir.h"
#include "engine/verbe.h"
#include "engine/vocabulaire.h"
#include "text/chaines.h"

namespace morvello {

enum class OperationForme : unsigned char {
  SansRegle,  // "?"
  SansForme,  // "erreur"
  Present,
  Futur,
  Imparfait,
  PasseSimple,
  SubjPresent,
  SubjImparfait,
  Conditionnel,
  Imperatif,
  Infinitif,
  ParticipePresent,
  Composee,  // the auxiliary in `tempsAuxiliaire` and the past participle
};

namespace {

using Op = OperationForme;
using Q = Requete;

struct Etape {
  Op operation = Op::SansRegle;
  int tempsAuxiliaire = 0;
};

constexpr Etape Compose(int tempsAuxiliaire) { return {Op::Composee, tempsAuxiliaire}; }

// One mood of the active voice: what each tense 0..8 asks, and what any
// other tense answers.
struct ModeActif {
  std::array<Etape, 9> parTemps;
  Etape autreTemps;
};

constexpr Etape R{Op::SansRegle};
constexpr Etape E{Op::SansForme};

// By mood 0..7 (Modes), then by tense 0..8 (Temps); a compound tense names
// the tense of its auxiliary (the passé composé has the auxiliary in the
// present: "ai aimé"). The indicative has its eight tenses; the subjunctive
// and the conditional have no form for the tenses they lack ("erreur"); the
// other moods have a present and a past.
// clang-format off
constexpr std::array<ModeActif, 8> TableActive{{
    // (blank)
    {{R, R, R, R, R, R, R, R, R}, R},
    // indicatif
    {{R, {Op::Present}, {Op::Futur}, {Op::Imparfait}, {Op::PasseSimple},
      Compose(Q::Present), Compose(Q::Futur), Compose(Q::Imparfait), Compose(Q::PasseSimple)}, R},
    // subjonctif
    {{E, {Op::SubjPresent}, E, {Op::SubjImparfait}, E,
      Compose(Q::Present), E, Compose(Q::Imparfait), E}, E},
    // conditionnel
    {{E, {Op::Conditionnel}, E, E, E, Compose(Q::Present), E, E, E}, E},
    // impératif (tu, nous, vous; see EtapeActive)
    {{R, {Op::Imperatif}, R, R, R, Compose(Q::Present), R, R, R}, R},
    // infinitif
    {{R, {Op::Infinitif}, R, R, R, Compose(Q::Present), R, R, R}, R},
    // participe
    {{R, {Op::ParticipePresent}, R, R, R, Compose(Q::Present), R, R, R}, R},
    // gérondif
    {{R, R, R, R, R, R, R, R, R}, R},
}};
// clang-format on

Etape EtapeActive(const Requete& q) {
  // The imperative has only tu, nous and vous, whatever the tense.
  if (q.mode == Q::Imperatif &&
      (q.personne == Q::Je || q.personne == Q::Il || q.personne == Q::Ils)) {
    return E;
  }
  if (q.mode < 0 || q.mode >= static_cast<int>(TableActive.size())) return R;
  const ModeActif& mode = TableActive[static_cast<std::size_t>(q.mode)];
  if (q.temps < 0 || q.temps >= static_cast<int>(mode.parTemps.size())) return mode.autreTemps;
  return mode.parTemps[static_cast<std::size_t>(q.temps)];
}

constexpr std::string_view MarqueSansRegle = "?";
constexpr std::string_view MarqueSansForme = "erreur";

// An operation answers a form, "" when the verb lacks it, or "erreur" for a
// person the mood does not have (the imperative of je); a marker leaves no
// text.
Issue IssueDe(std::string& forme) {
  if (forme.empty()) return Issue::Absente;
  if (std::string_view(forme) == MarqueSansForme) {
    forme.clear();
    return Issue::SansForme;
  }
  return Issue::Forme;
}

std::string_view Marque(Issue issue) {
  switch (issue) {
    case Issue::SansRegle:
      return MarqueSansRegle;
    case Issue::SansForme:
      return MarqueSansForme;
    default:
      return {};
  }
}

// The reflexive prefix as a stem keeps it: "s'" anywhere, "se " in front.
// `apostrophe` is false when the form cannot hold one: its characters are
// the infinitive's, the endings' and the auxiliaries', and only the first
// may have an apostrophe.
void OtePrefixe(std::string& r, bool apostrophe) {
  // "s'" needs an apostrophe, which few forms have: look for that first.
  if (apostrophe && r.find('\'') != std::string::npos) r = SupprimeTout("s'", r);
  if (CommencePar("se ", r)) r = SupprimePartie(r, 1, 3);
}

constexpr JeuDeLettres VoyellesElision{U"aâeéêiîoôuûy"};

// Whether `forme` begins with a letter of VoyellesElision.
bool DevantVoyelle(std::string_view forme) { return PremiereLettreParmi(forme, VoyellesElision); }

// The subject pronoun, a blank and the reflexive pronoun, for persons 1..6.
constexpr TablePersonnes SujetsEtReflechis{"je me",     "tu te",     "il se",
                                           "nous nous", "vous vous", "ils se"};

constexpr bool SujetEtReflechi(int p) {
  const std::string_view paire = ParPersonne(SujetsEtReflechis, p);
  const std::string_view sujet = Personnes[static_cast<std::size_t>(p)];
  return paire.size() > sujet.size() && paire.starts_with(sujet) && paire[sujet.size()] == ' ' &&
         paire.substr(sujet.size() + 1) == ParPersonne(PronomsReflechis, p);
}
static_assert(SujetEtReflechi(1) && SujetEtReflechi(2) && SujetEtReflechi(3) &&
              SujetEtReflechi(4) && SujetEtReflechi(5) && SujetEtReflechi(6));

// The auxiliary inflected through the whole entry, without subject pronoun.
// "avoir" and "être" always classify to their own classes by their whole
// name; their objects, which hold nothing but the infinitive, are made once
// and never destroyed, like every table made at first use in the engine: a
// background thread (the window's dictionary) may still inflect while the
// program exits.
std::string FlechirAuxiliaire(std::string_view auxiliaire, const Requete& q) {
  static const TVerbe* const Avoir = classes::TVavoir.fabrique("avoir").release();
  static const TVerbe* const Etre = classes::TVetre.fabrique("être").release();
  if (auxiliaire == "avoir") return Avoir->Fleche(q).texte;
  if (auxiliaire == "être") return Etre->Fleche(q).texte;
  return Flechir(auxiliaire, q);
}

// The auxiliaries' forms without pronoun in the active voice, for every
// person, tense and mood in range, inflected once: they never change. Null
// outside the ranges.
const std::string* AuxiliaireFige(bool etre, int p, int temps, int mode) {
  constexpr int NP = Requete::Ils + 1, NT = Requete::PasseAnterieur + 1, NM = Requete::Gerondif + 1;
  if (p < 0 || p >= NP || temps < 0 || temps >= NT || mode < 0 || mode >= NM) return nullptr;
  using Formes = std::array<std::string, 2 * NP * NT * NM>;
  static const Formes& formes = *[] {
    auto* f = new Formes;
    std::size_t i = 0;
    for (std::string_view aux : {std::string_view("avoir"), std::string_view("être")}) {
      for (int a = 0; a < NP; ++a) {
        for (int t = 0; t < NT; ++t) {
          for (int m = 0; m < NM; ++m) {
            (*f)[i++] = FlechirAuxiliaire(aux, Requete{a, t, m, Requete::Actif, false});
          }
        }
      }
    }
    return f;
  }();
  return &formes[static_cast<std::size_t>(((etre ? NP : 0) + p) * NT * NM + temps * NM + mode)];
}

}  // namespace

Resultat TVerbe::Fleche(const Requete& requete) const {
  Resultat r;
  r.issue = Compose(requete, nullptr, r.texte);
  return r;
}

Resultat TVerbe::Fleche(const Requete& requete, const ContexteFlexion& contexte) const {
  Resultat r;
  r.issue = Compose(requete, &contexte, r.texte);
  return r;
}

Issue TVerbe::Fleche(const Requete& requete, const ContexteFlexion& contexte,
                     std::string& texte) const {
  return Compose(requete, &contexte, texte);
}

ContexteFlexion TVerbe::Contexte() const {
  ContexteFlexion c;
  ParticipePasse(c.participe);
  c.aParticipe = !c.participe.empty();
  if (CommencePar("se ", c.participe)) c.participe = SupprimePartie(c.participe, 1, 3);
  c.auxiliaire = AuxiliaireDesTempsComposes();
  c.passif = c.auxiliaire == "avoir" && c.aParticipe;
  c.apostrophe = Infinitif.find('\'') != std::string::npos;
  c.pronominal = Pronominal();
  return c;
}

Issue TVerbe::Compose(const Requete& requete, const ContexteFlexion* contexte,
                      std::string& texte) const {
  const bool pronominal = contexte != nullptr ? contexte->pronominal : Pronominal();
  const bool participeReflechi = requete.mode == Requete::Participe && pronominal;
  const bool pronom = requete.pronom && requete.mode != Requete::Imperatif &&
                      requete.mode != Requete::Infinitif && requete.mode != Requete::Participe;
  Issue issue = FormeNue(requete, texte, contexte);
  if (issue == Issue::Forme) {
    OtePrefixe(texte, contexte == nullptr || contexte->apostrophe);
    if (texte.empty()) issue = Issue::Absente;
  } else {
    texte.assign(Marque(issue));
  }
  if (pronom) {
    MetPronoms(requete.personne, texte, pronominal);
  } else if (participeReflechi) {
    EliderDevant("se", texte);
  }
  return issue;
}

// FormeNue and FormeActive are steps of Compose alone, which every form goes
// through: inline, they cost no calls of their own.
inline Issue TVerbe::FormeNue(const Requete& requete, std::string& texte,
                              const ContexteFlexion* contexte) const {
  if (requete.voix == Requete::Actif) return FormeActive(requete, texte, contexte);
  // The passive inflects "être" in the very tense and mood asked.
  if (requete.voix == Requete::Passif && (contexte != nullptr ? contexte->passif : APassif())) {
    if (contexte != nullptr) {
      FormeComposee(*contexte, true, requete.personne, requete.temps, requete.mode, texte);
    } else {
      texte = FormeComposee("être", requete.personne, requete.temps, requete.mode, Requete::Actif);
    }
    return IssueDe(texte);
  }
  return Issue::SansRegle;
}

inline Issue TVerbe::FormeActive(const Requete& requete, std::string& texte,
                                 const ContexteFlexion* contexte) const {
  const Etape etape = EtapeActive(requete);
  switch (etape.operation) {
    case Op::SansRegle:
      return Issue::SansRegle;
    case Op::SansForme:
      return Issue::SansForme;
    case Op::Composee:
      if (contexte != nullptr) {
        FormeComposee(*contexte, false, requete.personne, etape.tempsAuxiliaire, requete.mode,
                      texte);
      } else {
        texte = FormeComposee(AuxiliaireDesTempsComposes(), requete.personne, etape.tempsAuxiliaire,
                              requete.mode, Requete::Actif);
      }
      break;
    default:
      FormeSimple(etape.operation, requete.personne, texte);
      break;
  }
  return IssueDe(texte);
}

void TVerbe::FormeSimple(OperationForme operation, int p, std::string& r) const {
  switch (operation) {
    case Op::Present:
      return Present(p, r);
    case Op::Futur:
      return Futur(p, r);
    case Op::Imparfait:
      return Imparfait(p, r);
    case Op::PasseSimple:
      return PasseSimple(p, r);
    case Op::SubjPresent:
      return SubjPresent(p, r);
    case Op::SubjImparfait:
      return SubjImparfait(p, r);
    case Op::Conditionnel:
      RadicalFutur(r);
      return Joindre(r, TermImparfait(p));
    case Op::Imperatif:
      return Imperatif(p, r);
    case Op::Infinitif:
      r.assign(Infinitif);
      return;
    case Op::ParticipePresent:
      return ParticipePresent(r);
    default:
      r.clear();
      return;
  }
}

bool TVerbe::APassif() const {
  if (AuxiliaireDesTempsComposes() != "avoir") return false;
  std::string participe;
  ParticipePasse(participe);
  return !participe.empty();
}

std::string TVerbe::FormeComposee(std::string_view auxiliaire, int p, int temps, int mode,
                                  int voix) const {
  std::string participe;
  ParticipePasse(participe);
  if (participe.empty()) return {};
  // A verb typed with "se " keeps the prefix in every stem; the reflexive
  // pronoun is put in front later, so the participle drops it here
  // ("je me suis lavé", not "je me suis se lavé").
  if (CommencePar("se ", participe)) participe = SupprimePartie(participe, 1, 3);
  std::string r = FlechirAuxiliaire(auxiliaire, Requete{p, temps, mode, voix, false});
  r.reserve(r.size() + participe.size() + 2);
  r.push_back(' ');
  r.append(participe);
  if (p > Requete::Il && auxiliaire == "être" && DerniereLettre(r) != U's') r.push_back('s');
  return r;
}

void TVerbe::FormeComposee(const ContexteFlexion& contexte, bool passif, int p, int temps, int mode,
                           std::string& r) const {
  r.clear();
  if (!contexte.aParticipe) return;
  const bool etre = passif || contexte.auxiliaire == "être";
  // Room for the pronouns that may come in front ("nous nous "), so that
  // they take no second allocation.
  constexpr std::size_t Pronoms = 12;
  if (const std::string* fige = AuxiliaireFige(etre, p, temps, mode)) {
    r.reserve(fige->size() + contexte.participe.size() + 2 + Pronoms);
    r.append(*fige);
  } else {
    r = FlechirAuxiliaire(etre ? "être" : contexte.auxiliaire,
                          Requete{p, temps, mode, Requete::Actif, false});
    r.reserve(r.size() + contexte.participe.size() + 2 + Pronoms);
  }
  r.push_back(' ');
  r.append(contexte.participe);
  if (p > Requete::Il && etre && DerniereLettre(r) != U's') r.push_back('s');
}

std::string_view TVerbe::AuxiliaireDesTempsComposes() const { return AuxiliaireCompose(Infinitif); }

std::string TVerbe::Elider(std::string_view mot, std::string_view forme) {
  std::string r;
  r.reserve(mot.size() + 1 + forme.size());
  Devant(r, mot, forme);
  r.append(forme);
  return r;
}

std::string TVerbe::AvecPronoms(int p, std::string_view forme, bool pronominal) {
  std::string r(forme);
  MetPronoms(p, r, pronominal);
  return r;
}

void TVerbe::Devant(std::string& r, std::string_view mot, std::string_view forme) {
  // The pronouns are ASCII: their last letter is their last byte.
  const bool ascii = !mot.empty() && static_cast<unsigned char>(mot.back()) < 0x80;
  const bool finitParE = ascii ? mot.back() == 'e' : DerniereLettre(mot) == U'e';
  if (finitParE && DevantVoyelle(forme)) {
    if (ascii) {
      r.append(mot.substr(0, mot.size() - 1));
    } else {
      r.append(Tronque(mot, 1));
    }
    r.push_back('\'');
  } else {
    r.append(mot);
    r.push_back(' ');
  }
}

void TVerbe::EliderDevant(std::string_view mot, std::string& forme) {
  // The pronouns are short: what goes in front takes no allocation.
  std::string devant;
  Devant(devant, mot, forme);
  forme.insert(0, devant);
}

void TVerbe::MetPronoms(int p, std::string& forme, bool pronominal) {
  const std::string_view sujet = p >= Requete::AucunePersonne && p <= Requete::Ils
                                     ? Personnes[static_cast<std::size_t>(p)]
                                     : "";
  // PronomsReflechis holds persons 1..6: person 0 gets the blank label alone.
  if (!pronominal || p < Requete::Je || p > Requete::Ils) {
    EliderDevant(sujet, forme);
  } else {
    EliderDevant(ParPersonne(SujetsEtReflechis, p), forme);
  }
}

}  // namespace morvello
