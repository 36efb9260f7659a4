// SPDX-License-Identifier: MIT
#include "engine/verbe.h"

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
constexpr TablePersonnes TableSubj{"e", "es", "e", "ions", "iez", "ent"};
// Maps person to the endings of the present of the first group.
constexpr TablePersonnes TablePresent{"e", "es", "e", "ons", "ez", "ent"};

constexpr std::u32string_view VoyellesDures = U"oauâû";

}  // namespace

std::string TVerbe::RadicalSubjImparfait() const {
  const std::string s = Tronque(PasseSimple(Requete::Tu), 1);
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

TVerbe::TVerbe(std::string_view infinitif)
    : Infinitif(infinitif), radical_(Tronque(infinitif, 2)) {}

std::string TVerbe::RadicalPresent(int /*p*/) const { return radical_; }

std::string TVerbe::RadicalFutur() const {
  return FinitPar("r", Infinitif) ? Infinitif : Tronque(Infinitif, 1);
}

std::string TVerbe::RadicalPasseSimple() const { return radical_; }

std::string TVerbe::Joindre(std::string radical, std::string_view terminaison) const {
  if (PremiereLettreParmi(terminaison, VoyellesDures)) {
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
  return Joindre(RadicalPresent(Requete::Nous), TermImparfait(p));
}

std::string TVerbe::PasseSimple(int p) const {
  return Joindre(RadicalPasseSimple(), TermPasseA(p));
}

std::string TVerbe::SubjPresent(int p) const {
  const bool nousVous = p == Requete::Nous || p == Requete::Vous;
  return RadicalPresent(nousVous ? Requete::Nous : Requete::Ils).append(TermSubj(p));
}

std::string TVerbe::Imperatif(int p) const {
  if (p == Requete::Tu) {
    std::string r = Present(Requete::Tu);
    return FinitPar("er", Infinitif) ? Tronque(r, 1) : r;
  }
  if (p == Requete::Nous || p == Requete::Vous) return Present(p);
  return "erreur";
}

std::string TVerbe::ParticipePresent() const { return RadicalPresent(Requete::Nous).append("ant"); }

std::string TVerbe::ParticipePasse() const { return RadicalPresent(Requete::Je).append("é"); }

std::string_view TVerbe::TermFutur(int p) { return ParPersonne(TableFutur, p); }
std::string_view TVerbe::TermImparfait(int p) { return ParPersonne(TableImparfait, p); }
std::string_view TVerbe::TermPasseA(int p) { return ParPersonne(TablePasseA, p); }
std::string_view TVerbe::TermPasseI(int p) { return ParPersonne(TablePasseI, p); }
std::string_view TVerbe::TermPasseU(int p) { return ParPersonne(TablePasseU, p); }
std::string_view TVerbe::TermSubj(int p) { return ParPersonne(TableSubj, p); }

std::string TVerbe::SubjImparfait(int p) const {
  if (RadicalPasseSimple().empty()) return {};
  // The imperfect subjunctive is built on the passé simple: a verb that has
  // a stem but no passé simple ("gésir", "traire", "clore") has none either,
  // not a bare "se" or "sent".
  std::string passe = PasseSimple(Requete::Tu);
  if (passe.empty()) return passe;
  if (p == Requete::Il) {
    std::string r = RadicalSubjImparfait();
    return r.empty() ? r : r.append("t");
  }
  return passe.append("s").append(TermSubj(p));
}

std::string_view AuxiliaireCompose(std::string_view infinitif) {
  if (EstPronominal(infinitif)) return "être";
  return VerbesEtre().Contient(infinitif) ? "être" : "avoir";
}

}  // namespace morvello
