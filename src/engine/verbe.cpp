// SPDX-License-Identifier: MIT
#include "engine/verbe.h"

#include "engine/classement.h"
#include "engine/vocabulaire.h"
#include "text/chaines.h"

namespace morvello {
namespace {

// Maps person to the regular endings of the future, the imperfect, the three
// passé simple series and the subjunctive.
constexpr TablePersonnes TableFutur{"ai", "as", "a", "ons", "ez", "ont"};
constexpr TablePersonnes TableImparfait{"ais", "ais", "ait", "ions", "iez", "aient"};
constexpr TablePersonnes TablePasseA{"ai", "as", "a", "âmes", "âtes", "èrent"};
constexpr TablePersonnes TablePasseI{"is", "is", "it", "îmes", "îtes", "irent"};
constexpr TablePersonnes TablePasseU{"us", "us", "ut", "ûmes", "ûtes", "urent"};
// Serves both subjunctives: SubjPresent puts these after the present stem, SubjImparfait after an
// added s.
constexpr TablePersonnes TableSubj{"e", "es", "e", "ions", "iez", "ent"};
// Maps person to the endings of the present of the first group.
constexpr TablePersonnes TablePresent{"e", "es", "e", "ons", "ez", "ent"};

// Before these vowels a final c or g would sound hard, so Joindre respells it; e and i are absent
// because they keep it soft.
constexpr JeuDeLettres VoyellesDures{U"oauâû"};

}  // namespace

// The tu form of the passé simple loses its s, then its last vowel takes the circumflex: "aimas"
// gives "aima", then "aimâ". A form ending in another letter gets no accent ("vins" would stop at
// "vin"), which is why TVvenir overrides this.
void TVerbe::RadicalSubjImparfait(std::string& r) const {
  PasseSimple(Requete::Tu, r);
  Raccourcit(r, 1);
  if (r.empty()) return;
  char32_t c = DerniereLettre(r);
  if (c == U'a') {
    c = U'â';
  } else if (c == U'i' || c == U'î') {
    c = U'î';
  } else if (c == U'u' || c == U'û') {
    c = U'û';
  } else {
    return;  // no circumflexed form: the letter stays
  }
  Raccourcit(r, 1);
  AjouteLettre(r, c);
}

TVerbe::TVerbe(std::string_view infinitif)
    : Infinitif(infinitif), radical_(Tronque(infinitif, 2)) {}

void TVerbe::RadicalPresent(int /*p*/, std::string& r) const { r.assign(radical_); }

// An infinitive in r serves whole ("finir"); otherwise its last letter goes, so "vendre" gives
// "vendr".
void TVerbe::RadicalFutur(std::string& r) const {
  r.assign(FinitPar("r", Infinitif) ? std::string_view(Infinitif) : Coupe(Infinitif, 1));
}

void TVerbe::RadicalPasseSimple(std::string& r) const { r.assign(radical_); }

// Keeps the soft sound of the stem: "plac" + "ons" gives "plaçons", "mang" + "ons" gives
// "mangeons", while "mang" + "ez" is simply joined.
void TVerbe::Joindre(std::string& mot, std::string_view terminaison) const {
  if (PremiereLettreParmi(terminaison, VoyellesDures)) {
    if (mot.empty()) return;
    // Testing the last byte is enough: in UTF-8 the bytes of c and g never occur inside a longer
    // letter.
    if (mot.back() == 'c') {
      mot.pop_back();
      mot.append("ç");
    } else if (mot.back() == 'g') {
      mot.push_back('e');
    }
  }
  mot.append(terminaison);
}

void TVerbe::Present(int p, std::string& r) const {
  RadicalPresent(p, r);
  Joindre(r, ParPersonne(TablePresent, p));
}

void TVerbe::Futur(int p, std::string& r) const {
  RadicalFutur(r);
  Joindre(r, TermFutur(p));
}

void TVerbe::Imparfait(int p, std::string& r) const {
  RadicalPresent(Requete::Nous, r);
  Joindre(r, TermImparfait(p));
}

void TVerbe::PasseSimple(int p, std::string& r) const { JointAuRadicalPasse(TermPasseA(p), r); }

// Two stems are needed because some verbs change theirs: venir takes "ven" for "venions" but the
// ils stem "vienn" for "vienne", singular included.
void TVerbe::SubjPresent(int p, std::string& r) const {
  const bool nousVous = p == Requete::Nous || p == Requete::Vous;
  RadicalPresent(nousVous ? Requete::Nous : Requete::Ils, r);
  r.append(TermSubj(p));
}

void TVerbe::Imperatif(int p, std::string& r) const {
  if (p == Requete::Tu) {
    Present(Requete::Tu, r);
    // Verbs in -er drop the s of the tu form ("aimes" gives "aime"); the others keep it.
    if (FinitPar("er", Infinitif)) Raccourcit(r, 1);
  } else if (p == Requete::Nous || p == Requete::Vous) {
    Present(p, r);
  } else {
    r.assign("erreur");
  }
}

void TVerbe::ParticipePresent(std::string& r) const {
  RadicalPresent(Requete::Nous, r);
  r.append("ant");
}

// Built on the je stem, so a class whose je stem differs, such as TVvenir with "vien", has to
// override this.
void TVerbe::ParticipePasse(std::string& r) const {
  RadicalPresent(Requete::Je, r);
  r.append("é");
}

std::string_view TVerbe::TermFutur(int p) { return ParPersonne(TableFutur, p); }
std::string_view TVerbe::TermImparfait(int p) { return ParPersonne(TableImparfait, p); }
std::string_view TVerbe::TermPasseA(int p) { return ParPersonne(TablePasseA, p); }
std::string_view TVerbe::TermPasseI(int p) { return ParPersonne(TablePasseI, p); }
std::string_view TVerbe::TermPasseU(int p) { return ParPersonne(TablePasseU, p); }
std::string_view TVerbe::TermSubj(int p) { return ParPersonne(TableSubj, p); }

void TVerbe::SubjImparfait(int p, std::string& r) const {
  // The imperfect subjunctive is built on the passé simple: a verb that has
  // a stem but no passé simple ("gésir", "traire", "clore") has none either,
  // not a bare "se" or "sent".
  RadicalPasseSimple(r);
  if (r.empty()) return;
  // The tu form keeps its s and gains another: "aimas" + "s" + "e" gives "aimasse". The il form is
  // built apart, from the circumflexed stem: "aimâ" + "t".
  PasseSimple(Requete::Tu, r);
  if (r.empty()) return;
  if (p == Requete::Il) {
    RadicalSubjImparfait(r);
    if (!r.empty()) r.push_back('t');
    return;
  }
  r.push_back('s');
  r.append(TermSubj(p));
}

std::string_view AuxiliaireCompose(std::string_view infinitif) {
  // Reflexive verbs are settled first, so their auxiliary doesn't depend on the list of verbs that
  // take "être".
  if (EstPronominal(infinitif)) return "être";
  return VerbesEtre().Contient(infinitif) ? "être" : "avoir";
}

const ClasseVerbe classes::TVerbe = Decrit<morvello::TVerbe>("TVerbe");

}  // namespace morvello
