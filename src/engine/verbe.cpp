// SPDX-License-Identifier: MIT
#include "engine/verbe.h"

#include "engine/auxiliaires.h"
#include "engine/flexf.h"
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
constexpr TablePersonnes TableSubj{"e", "es", "e", "ions", "iez", "ent"};
// Maps person to the endings of the present of the first group.
constexpr TablePersonnes TablePresent{"e", "es", "e", "ons", "ez", "ent"};

constexpr std::u32string_view VoyellesDures = U"oauâû";
constexpr std::u32string_view VoyellesElision = U"aâeéêiîoôuûy";

bool Parmi(char32_t c, std::u32string_view lettres) {
  return c != 0 && lettres.find(c) != std::u32string_view::npos;
}

// The auxiliary inflected through the whole entry, without subject pronoun.
// "avoir" and "être" always classify to their own classes by their whole
// name, so their objects are made here at once.
std::string FlechirAuxiliaire(std::string_view auxiliaire, int p, int temps, int mode, int voix) {
  if (auxiliaire == "avoir") return TVavoir("avoir").Forme(p, temps, mode, voix, false);
  if (auxiliaire == "être") return TVetre("être").Forme(p, temps, mode, voix, false);
  return Flechir(auxiliaire, p, temps, mode, voix, false);
}

}  // namespace

std::string TVerbe::RadicalSubjImparfait() const {
  const std::string s = Tronque(PasseSimple(2), 1);
  if (s.empty()) return {};
  char32_t c = DerniereLettre(s);
  if (c == U'a') {
    c = U'â';
  } else if (c == U'i' || c == U'î') {
    c = U'î';
  } else if (c == U'u' || c == U'û') {
    c = U'û';
  } else {
    return s;  // no circumflexed form: the letter stays
  }
  std::string r = Tronque(s, 1);
  AjouteLettre(r, c);
  return r;
}

std::string TVerbe::RadicalPresent(int /*p*/) const { return Tronque(Infinitif, 2); }

std::string TVerbe::RadicalFutur() const {
  return FinitPar("r", Infinitif) ? Infinitif : Tronque(Infinitif, 1);
}

std::string TVerbe::RadicalPasseSimple() const { return Tronque(Infinitif, 2); }

std::string TVerbe::Joindre(std::string radical, std::string_view terminaison) const {
  if (Parmi(PremiereLettre(terminaison), VoyellesDures)) {
    if (radical.empty()) return {};
    if (radical.back() == 'c') {
      radical.pop_back();
      radical.append("ç");
    } else if (radical.back() == 'g') {
      radical.push_back('e');
    }
  }
  radical.append(terminaison);
  return radical;
}

std::string TVerbe::Present(int p) const {
  return Joindre(RadicalPresent(p), ParPersonne(TablePresent, p));
}

std::string TVerbe::Futur(int p) const { return Joindre(RadicalFutur(), TermFutur(p)); }

std::string TVerbe::Imparfait(int p) const {
  return Joindre(RadicalPresent(4), TermImparfait(p));
}

std::string TVerbe::PasseSimple(int p) const {
  return Joindre(RadicalPasseSimple(), TermPasseA(p));
}

std::string TVerbe::SubjPresent(int p) const {
  return RadicalPresent(p == 4 || p == 5 ? 4 : 6).append(TermSubj(p));
}

std::string TVerbe::Imperatif(int p) const {
  if (p == 2) {
    std::string r = Present(2);
    return FinitPar("er", Infinitif) ? Tronque(r, 1) : r;
  }
  if (p == 4 || p == 5) return Present(p);
  return "erreur";
}

std::string TVerbe::ParticipePresent() const { return RadicalPresent(4).append("ant"); }

std::string TVerbe::ParticipePasse() const { return RadicalPresent(1).append("é"); }

std::string_view TVerbe::TermFutur(int p) { return ParPersonne(TableFutur, p); }
std::string_view TVerbe::TermImparfait(int p) { return ParPersonne(TableImparfait, p); }
std::string_view TVerbe::TermPasseA(int p) { return ParPersonne(TablePasseA, p); }
std::string_view TVerbe::TermPasseI(int p) { return ParPersonne(TablePasseI, p); }
std::string_view TVerbe::TermPasseU(int p) { return ParPersonne(TablePasseU, p); }
std::string_view TVerbe::TermSubj(int p) { return ParPersonne(TableSubj, p); }

std::string TVerbe::Forme(int p, int temps, int mode, int voix, bool pronom) {
  Pronominal = CommencePar("s'", Infinitif) || CommencePar("se ", Infinitif);
  // Only compound forms and the passive need the auxiliary: look it up then.
  const auto auxiliaire = [this] { return Pronominal ? std::string_view("être") : Auxiliaire(); };
  const bool participeReflechi = mode == 6 && Pronominal;
  if (mode == 4 || mode == 5 || mode == 6) pronom = false;

  std::string r = "?";
  if (voix == 1) {
    switch (mode) {
      case 1:
        if (temps == 1) {
          r = Present(p);
        } else if (temps == 2) {
          r = Futur(p);
        } else if (temps == 3) {
          r = Imparfait(p);
        } else if (temps == 4) {
          r = PasseSimple(p);
        } else if (temps >= 5 && temps <= 8) {
          r = FormeComposee(auxiliaire(), p, temps - 4, 1, 1);
        }
        break;
      case 2:
        if (temps == 1) {
          r = SubjPresent(p);
        } else if (temps == 3) {
          r = SubjImparfait(p);
        } else if (temps == 5) {
          r = FormeComposee(auxiliaire(), p, 1, 2, 1);
        } else if (temps == 7) {
          r = FormeComposee(auxiliaire(), p, 3, 2, 1);
        } else {
          r = "erreur";
        }
        break;
      case 3:
        if (temps == 1) {
          r = Joindre(RadicalFutur(), TermImparfait(p));
        } else if (temps == 5) {
          r = FormeComposee(auxiliaire(), p, 1, 3, 1);
        } else {
          r = "erreur";
        }
        break;
      case 4:
        if (p == 1 || p == 3 || p == 6) {
          r = "erreur";
        } else if (temps == 1) {
          r = Imperatif(p);
        } else if (temps == 5) {
          r = FormeComposee(auxiliaire(), p, 1, 4, 1);
        }
        break;
      case 5:
        if (temps == 1) {
          r = Infinitif;
        } else if (temps == 5) {
          r = FormeComposee(auxiliaire(), p, 1, 5, 1);
        }
        break;
      case 6:
        if (temps == 1) {
          r = ParticipePresent();
        } else if (temps == 5) {
          r = FormeComposee(auxiliaire(), p, 1, 6, 1);
        }
        break;
      default:
        break;
    }
  } else if (voix == 2) {
    // Only verbs conjugated with "avoir" that have a past participle have a
    // passive: "être" is then inflected in the very tense and mood asked.
    if (auxiliaire() == "avoir" && !ParticipePasse().empty()) {
      r = FormeComposee("être", p, temps, mode, 1);
    }
  }

  // "s'" needs an apostrophe, which few forms have: look for that first.
  if (r.find('\'') != std::string::npos) r = SupprimeTout("s'", r);
  if (CommencePar("se ", r)) r = SupprimePartie(r, 1, 3);
  if (pronom) return AvecPronoms(p, r, Pronominal);
  if (participeReflechi) return Elider("se", r);
  return r;
}

std::string TVerbe::SubjImparfait(int p) const {
  if (RadicalPasseSimple().empty()) return {};
  // The imperfect subjunctive is built on the passé simple: a verb that has
  // a stem but no passé simple ("gésir", "traire", "clore") has none either,
  // not a bare "se" or "sent".
  std::string passe = PasseSimple(2);
  if (passe.empty()) return passe;
  if (p == 3) {
    std::string r = RadicalSubjImparfait();
    return r.empty() ? r : r.append("t");
  }
  return passe.append("s").append(TermSubj(p));
}

std::string TVerbe::FormeComposee(std::string_view auxiliaire, int p, int temps, int mode,
                                  int voix) const {
  std::string participe = ParticipePasse();
  if (participe.empty()) return {};
  // A verb typed with "se " keeps the prefix in every stem; the reflexive
  // pronoun is put in front later, so the participle drops it here
  // ("je me suis lavé", not "je me suis se lavé").
  if (CommencePar("se ", participe)) participe = SupprimePartie(participe, 1, 3);
  std::string r = FlechirAuxiliaire(auxiliaire, p, temps, mode, voix);
  r.reserve(r.size() + participe.size() + 2);
  r.push_back(' ');
  r.append(participe);
  if (p > 3 && auxiliaire == "être" && DerniereLettre(r) != U's') r.push_back('s');
  return r;
}

std::string_view TVerbe::Auxiliaire() const {
  return VerbesEtre().Contient(Infinitif) ? "être" : "avoir";
}

std::string TVerbe::Elider(std::string_view mot, std::string_view forme) {
  std::string r;
  r.reserve(mot.size() + 1 + forme.size());
  if (DerniereLettre(mot) == U'e' && Parmi(PremiereLettre(forme), VoyellesElision)) {
    r.append(Tronque(mot, 1));
    r.push_back('\'');
  } else {
    r.append(mot);
    r.push_back(' ');
  }
  r.append(forme);
  return r;
}

std::string TVerbe::AvecPronoms(int p, std::string_view forme, bool pronominal) {
  const std::string_view sujet = p >= 0 && p <= 6 ? Personnes[static_cast<std::size_t>(p)] : "";
  // PronomsReflechis holds persons 1..6: person 0 gets the blank label alone.
  if (!pronominal || p < 1 || p > 6) return Elider(sujet, forme);
  std::string pronoms(sujet);
  pronoms.push_back(' ');
  pronoms.append(ParPersonne(PronomsReflechis, p));
  return Elider(pronoms, forme);
}

}  // namespace morvello
