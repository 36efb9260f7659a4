// SPDX-License-Identifier: MIT
// The reading of a verb group: its words parsed into what stands around the
// verb (structure.cpp), the verb's core searched, the answers kept that agree
// with what was stripped, then named with their tournure and pronouns.
#include <algorithm>
#include <bit>
#include <cstdint>
#include <map>
#include <tuple>

#include "engine/flechir.h"
#include "lecture/idiomes.h"
#include "lecture/jetons.h"
#include "lecture/lecture.h"
#include "lecture/structure.h"
#include "text/chaines.h"
#include "text/pli.h"

namespace morvello {
namespace {

using namespace lecture;
using Q = Requete;

bool Reflexif(std::string_view infinitif) {
  return infinitif.starts_with("se ") || infinitif.starts_with("s'");
}

// Cherche's answers to each core, asked once for all the structures.
using Cache = std::map<std::string, std::vector<ResultatRecherche>, std::less<>>;

const std::vector<ResultatRecherche>& Demande(const Lexique& lexique, Cache& cache,
                                              const std::string& texte) {
  auto it = cache.find(texte);
  if (it == cache.end()) it = cache.emplace(texte, lexique.Cherche(texte)).first;
  return it->second;
}

// Whether a reflexive answer is of a verb used only so (s'évanouir).
bool SeulementReflexif(const Lexique& lexique, const ResultatRecherche& r) {
  const Connaissance c = lexique.Connait(r.infinitif);
  return c.verbe != nullptr && c.verbe->pronominal == Pronominal::Seulement;
}

// Whether an answer agrees with a subject: no imperative has one ("le coeur
// ne se gonfle pas" is no order), and a noun subject is of the third person
// ("le chat mange" is not "je mange").
bool AvecSujet(const Structure& s, const Requete& q) {
  if (q.mode == Q::Imperatif) return false;
  const bool personnel = q.mode <= Q::Conditionnel;
  return !(s.nom && s.personne == 0 && personnel && q.personne != Q::Il && q.personne != Q::Ils);
}

// Whether an answer agrees with the words around the verb: the mood that a
// subject, the pronouns of an imperative, "ne", a preposition or "en" call
// for, and the reflexive pronoun read or not.
bool Convient(const Lexique& lexique, const Structure& s, const Noyau& n,
              const ResultatRecherche& r) {
  const Requete& q = r.requete;
  // Without its pronoun, a reflexive verb is read only where the rules
  // leave it out (sois entre-nuit) and it has no other use.
  if (n.reflechi != Reflexif(r.infinitif) && (n.reflechi || !SeulementReflexif(lexique, r))) {
    return false;
  }
  if (s.gerondif) return q.mode == Q::Participe;
  if (s.preposition) return q.mode == Q::Infinitif;
  // A question is never asked in the subjunctive ("aimé-je ?" is aimer's
  // indicative).
  if ((s.inversion || s.estCeQue) && q.mode == Q::Subjonctif) return false;
  if (!s.SansSujet()) return AvecSujet(s, q);
  const bool personneImperatif = !n.reflechi || q.personne == n.personneImperatif;
  if (s.imperatif) return q.mode == Q::Imperatif && personneImperatif;
  if (q.mode == Q::Imperatif) {
    return (s.negation ? !s.negationDevant : s.avant == 0) && personneImperatif;
  }
  // A personal mood without its subject: a bare form, as Cherche reads it.
  if (q.mode < Q::Imperatif) return !s.negation && s.avant == 0;
  // No pronoun nor "ne" stands before a past participle alone ("les
  // invités" is no verb group).
  const bool participeSeul = q.mode == Q::Participe && q.temps == Q::PasseCompose && n.mots == 1;
  return !(participeSeul && (s.negation || s.avant > 0));
}

// With "que", the subjunctive answers when there are some.
void PrefereSubjonctif(const Structure& s, std::vector<Lecture>& r) {
  const auto subjonctif = [](const Lecture& l) { return l.resultat.requete.mode == Q::Subjonctif; };
  // "Qu'en penses-tu ?": before an inverted verb, "que" asks what.
  if (s.que && !s.inversion && std::any_of(r.begin(), r.end(), subjonctif)) {
    std::erase_if(r, [&](const Lecture& l) { return !subjonctif(l); });
  }
}

// Whether the written participle agrees in the feminine with the subject:
// after "être" (the passive, the verbs that take it, the reflexive ones),
// the participle that ends the group ends in -e or -es.
bool AccordFeminin(const Structure& s, const Noyau& n, const Requete& q) {
  if (n.mots < 2) return false;
  return Feminin(s.Mot(n.mots - 1)) && (q.voix == Q::Passif || FormeDEtre(s.verbe));
}

// The reading of answer `r` to core `n`, with what the structure read.
Lecture Nomme(const Structure& s, const Noyau& n, ResultatRecherche r) {
  Lecture l;
  l.tournure.negation = s.negation;
  l.tournure.interrogation = s.inversion || s.estCeQue || s.question;
  l.tournure.on = s.sujet == "on";
  l.tournure.feminin = s.sujet == "elle" || s.sujet == "elles" || AccordFeminin(s, n, r.requete);
  l.pronoms = s.Pronoms(n);
  l.gerondif = s.gerondif;
  l.resultat = std::move(r);
  return l;
}

// A reading of the plain verb where a pronoun could be its reflexive one
// becomes the reflexive verb's when the dictionary gives the verb that use:
// "taisez-vous" is se taire, which the rules do not conjugate, as taire.
void RendReflexif(const Lexique& lexique, const Structure& s, const Noyau& n, Lecture& l) {
  ResultatRecherche& r = l.resultat;
  if (n.candidatReflechi < 0 || Reflexif(r.infinitif)) return;
  if (r.requete.mode == Q::Imperatif && r.requete.personne != n.personneImperatif) return;
  const Connaissance c = lexique.Connait(r.infinitif);
  if (c.verbe == nullptr || c.verbe->pronominal == Pronominal::Jamais) return;
  r.infinitif = c.verbe->Pronominale();
  r.regles = Flechir(r.infinitif, r.requete);
  r.conforme = false;
  Noyau reflechi = n;
  reflechi.pronomReflechi = n.candidatReflechi;
  l.pronoms = s.Pronoms(reflechi);
}

// How likely a reading is where it stands: the sum of the weights of the
// cues it shows (docs/classement.md explains each), and two points per
// doubling of the verb's everyday uses (Lexique::Emplois), so that "il
// faut" reads falloir before faillir, and "cherra" choir before cherrer.
enum class Indice : std::uint8_t {
  Ordre,       // no subject, nothing before the verb, no "?": an imperative
  SansSujet,   // a personal mood without a subject
  Present,     // the indicative present, the tense most used
  TempsEcrit,  // the passé simple and antérieur, the subjunctive imparfait
  Infinitif,   // an infinitive that stands bare, at the start of a group
  Nom,         // the verb is a capitalised word before another verb: a name
};
struct Poids {
  Indice indice;
  int poids;
};
constexpr Poids PoidsIndices[] = {
    {Indice::Ordre, 6},       {Indice::SansSujet, -2}, {Indice::Present, 3},
    {Indice::TempsEcrit, -4}, {Indice::Infinitif, 4},  {Indice::Nom, -10},
};
constexpr int ParDoublement = 2;

constexpr int PoidsDe(Indice i) {
  for (const Poids& p : PoidsIndices) {
    if (p.indice == i) return p.poids;
  }
  return 0;
}

// The cues a reading shows, and the uses of its verb.
int Vraisemblance(const Structure* s, const Lecture& l) {
  const Requete& q = l.resultat.requete;
  const bool personnel = q.mode >= Q::Indicatif && q.mode <= Q::Conditionnel;
  const bool sansSujet = s == nullptr || (s->SansSujet() && !s->preposition);
  const bool devant = s != nullptr && (s->que || s->estCeQue || s->gerondif);
  const bool question = s != nullptr && s->question;
  int v = 0;
  if (q.mode == Q::Imperatif && sansSujet && !devant && !question) v += PoidsDe(Indice::Ordre);
  if (personnel && sansSujet && !(s != nullptr && s->que)) v += PoidsDe(Indice::SansSujet);
  if (q.mode == Q::Indicatif && q.temps == Q::Present) v += PoidsDe(Indice::Present);
  const bool passeSimple = q.temps == Q::PasseSimple || q.temps == Q::PasseAnterieur;
  if ((q.mode == Q::Indicatif && passeSimple) ||
      (q.mode == Q::Subjonctif && (q.temps == Q::Imparfait || q.temps == Q::PlusQueParfait))) {
    v += PoidsDe(Indice::TempsEcrit);
  }
  if (q.mode == Q::Infinitif && sansSujet && !devant) v += PoidsDe(Indice::Infinitif);
  std::string_view infinitif = l.resultat.infinitif;
  if (Reflexif(infinitif)) infinitif.remove_prefix(infinitif[1] == '\'' ? 2 : 3);
  return v + ParDoublement * static_cast<int>(std::bit_width(Lexique::Emplois(infinitif)));
}

// The readings of one structure: the answers of the first rank of its
// cores that gives some.
std::vector<Lecture> LitStructure(const Lexique& lexique, const Structure& s, Cache& cache) {
  std::vector<Lecture> r;
  for (const std::vector<Noyau>& rang : Rangs(s)) {
    for (const Noyau& n : rang) {
      for (const ResultatRecherche& res : Demande(lexique, cache, n.texte)) {
        if (!Convient(lexique, s, n, res)) continue;
        r.push_back(Nomme(s, n, res));
        RendReflexif(lexique, s, n, r.back());
        r.back().vraisemblance = Vraisemblance(&s, r.back());
      }
    }
    if (!r.empty()) break;
  }
  PrefereSubjonctif(s, r);
  return r;
}

auto Cle(const Lecture& l) {
  const Requete& q = l.resultat.requete;
  return std::tuple{PliSansAccents(l.resultat.infinitif),
                    l.resultat.infinitif,
                    q.voix,
                    q.mode,
                    q.temps,
                    q.personne,
                    q.pronom,
                    l.tournure.negation,
                    l.tournure.interrogation,
                    l.tournure.feminin,
                    l.tournure.on,
                    l.gerondif,
                    l.pronoms};
}

// The readings once each (the likeliest of equal ones), the likeliest
// first, then in Cherche's order.
void Trie(std::vector<Lecture>& lectures) {
  std::stable_sort(lectures.begin(), lectures.end(), [](const Lecture& a, const Lecture& b) {
    const auto ca = Cle(a), cb = Cle(b);
    return ca < cb || (ca == cb && a.vraisemblance > b.vraisemblance);
  });
  lectures.erase(std::unique(lectures.begin(), lectures.end(),
                             [](const Lecture& a, const Lecture& b) { return Cle(a) == Cle(b); }),
                 lectures.end());
  std::stable_sort(lectures.begin(), lectures.end(), [](const Lecture& a, const Lecture& b) {
    return a.vraisemblance > b.vraisemblance;
  });
}

// Whether one of the words may be a reflexive pronoun.
bool AUnPronomReflechi(const Decoupage& d) {
  return std::any_of(d.jetons.begin(), d.jetons.end(), [](const Jeton& j) {
    for (int p = Q::Je; p <= Q::Ils; ++p) {
      if (EstReflechiDe(j.mot, p)) return true;
    }
    return false;
  });
}

// The answers of Cherche for the whole text, named: a form with nothing
// around it, typed as Cherche takes it ("elle est partie", "nous nous
// levons"); a feminine participle is read with its masculine too.
std::vector<Lecture> Directes(const Lexique& lexique, std::vector<ResultatRecherche> res,
                              const Decoupage& d) {
  std::vector<Lecture> r;
  const std::vector<Structure> ss = Structures(d, 0);
  Noyau n;
  if (!ss.empty()) n.mots = std::min<std::size_t>(1 + ss.front().suite.size(), 3);
  // Such a text has no pronoun but the subject and the reflexive one; a
  // reflexive verb is read only with its pronoun ("sauver" is not se
  // sauver), unless it has no other use.
  const bool pronomReflechi = AUnPronomReflechi(d);
  const auto lit = [&](ResultatRecherche x) {
    if (Reflexif(x.infinitif) && !pronomReflechi && !SeulementReflexif(lexique, x)) return;
    Lecture l = ss.empty() ? Lecture{std::move(x), {}, {}} : Nomme(ss.front(), n, std::move(x));
    l.pronoms.clear();
    l.vraisemblance = Vraisemblance(ss.empty() ? nullptr : &ss.front(), l);
    r.push_back(std::move(l));
  };
  for (ResultatRecherche& x : res) lit(std::move(x));
  if (!ss.empty() && n.mots >= 2 && Feminin(d.jetons.back().mot)) {
    for (const std::vector<Noyau>& rang : Rangs(ss.front())) {
      for (const Noyau& masculin : rang) {
        if (masculin.mots != n.mots) continue;
        for (ResultatRecherche& x : lexique.Cherche(masculin.texte)) lit(std::move(x));
      }
      break;
    }
  }
  Trie(r);
  return r;
}

// The readings of the structures with `saut` words passed over; `nu`
// stays true when every structure that reads is bare (Structure::Nu).
std::vector<Lecture> LitSaut(const Lexique& lexique, const Decoupage& d, std::size_t saut,
                             Cache& cache, bool& nu) {
  std::vector<Lecture> r;
  for (const Structure& s : Structures(d, saut)) {
    std::vector<Lecture> l = LitStructure(lexique, s, cache);
    if (!l.empty() && !s.Nu()) nu = false;
    r.insert(r.end(), std::make_move_iterator(l.begin()), std::make_move_iterator(l.end()));
  }
  return r;
}

// Whether the dictionary knows the word as a noun, a proper noun (with
// its capital) or an adjective.
bool PeutEtreNom(const Lexique& lexique, const std::string& mot) {
  std::string capitale = mot;
  if (!capitale.empty() && capitale[0] >= 'a' && capitale[0] <= 'z') capitale[0] -= 'a' - 'A';
  for (const std::string& m : {mot, capitale}) {
    for (const std::string& a : lexique.Analyse(m)) {
      if (a.find("po:nom") != std::string::npos || a.find("po:prn") != std::string::npos ||
          a.find("po:adj") != std::string::npos) {
        return true;
      }
    }
  }
  return false;
}

// Whether the group begins with `premier` (its first word in small
// letters) written with a capital.
bool Capitale(std::string_view groupe, std::string_view premier) {
  const std::size_t debut = groupe.find_first_not_of(" \t");
  return debut != std::string_view::npos && !groupe.substr(debut).starts_with(premier);
}

// The readings after the word `saut`, read as a noun subject, added to
// those of the bare verb `r`; "Marie mange", "Pierre chante": with its
// capital, the first word is a name, the bare verb less likely.
void ApresLeNom(const Lexique& lexique, std::string_view groupe, const Decoupage& d,
                std::size_t saut, Cache& cache, std::vector<Lecture>& r) {
  bool nu = true;
  std::vector<Lecture> apres = LitSaut(lexique, d, saut + 1, cache, nu);
  if (!apres.empty() && saut == 0 && Capitale(groupe, d.jetons[0].mot)) {
    for (Lecture& l : r) l.vraisemblance += PoidsDe(Indice::Nom);
  }
  r.insert(r.end(), std::make_move_iterator(apres.begin()), std::make_move_iterator(apres.end()));
}

}  // namespace

std::vector<Lecture> LitGroupe(const Lexique& lexique, std::string_view groupe) {
  const Decoupage d = Decoupe(groupe);
  if (d.jetons.empty()) return {};
  // A group without pronouns joined by hyphens, which the dictionary
  // knows as single words (va-t'en, allons-y), goes to Cherche as typed.
  const bool tirets =
      std::any_of(d.jetons.begin(), d.jetons.end(), [](const Jeton& j) { return j.lie; });
  if (!tirets) {
    std::vector<ResultatRecherche> directes = lexique.Cherche(groupe);
    if (!directes.empty()) return Directes(lexique, std::move(directes), d);
  }
  // The words as Cherche read them, when they are the text as typed, have
  // no answer.
  Cache cache;
  if (!tirets) {
    std::string tel;
    for (const Jeton& j : d.jetons) tel += (tel.empty() ? "" : " ") + j.mot;
    if (tel == Minuscules(groupe)) cache.emplace(tel, std::vector<ResultatRecherche>{});
  }
  // Words passed over where the subject stands (a noun, "pourquoi"),
  // fewest first.
  for (std::size_t saut = 0; saut < d.jetons.size(); ++saut) {
    bool nu = true;
    std::vector<Lecture> r = LitSaut(lexique, d, saut, cache, nu);
    if (r.empty()) continue;
    // "Marie mange": the bare marier, and manger after the noun.
    if (nu && saut + 1 < d.jetons.size() && PeutEtreNom(lexique, d.jetons[saut].mot)) {
      ApresLeNom(lexique, groupe, d, saut, cache, r);
    }
    Idiomes(lexique, r);
    Trie(r);
    return r;
  }
  return {};
}

}  // namespace morvello
