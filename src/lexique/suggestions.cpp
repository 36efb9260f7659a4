// SPDX-License-Identifier: MIT
// What the dictionary says of an infinitive as typed, the verbs close to a
// misspelled one, and the spellings to offer for one being typed.
#include <algorithm>
#include <tuple>

#include "engine/flechir.h"
#include "lexique/interne.h"
#include "text/chaines.h"
#include "text/pli.h"

namespace morvello {

using namespace lexique;

Connaissance Lexique::Connait(std::string_view infinitif) const {
  const Impl& d = *impl_;
  Connaissance r;
  if (!Acceptable(infinitif)) return r;
  const std::string n = Normalise(infinitif);
  std::string_view base = n;
  const bool reflechi = RetireReflechi(base);
  r.verbe = d.Trouve(base);
  if (r.verbe == nullptr) return r;
  if (VerbeClasse(infinitif).Connu()) {
    r.etat = Connaissance::Conjugue;
    return r;
  }
  r.etat = Connaissance::NonConjugue;
  // The same verb spelled as the rules expect, then its other spellings
  // (the 1990 reform's "connaitre" beside "connaître").
  std::vector<const VerbeLexique*> variantes{r.verbe};
  const std::u32string pli = PliSansAccents(r.verbe->infinitif);
  for (std::size_t i = 0; i < d.verbes.size(); ++i) {
    if (d.plis[i] == pli && &d.verbes[i] != r.verbe) variantes.push_back(&d.verbes[i]);
  }
  for (const VerbeLexique* v : variantes) {
    std::vector<std::string> graphies;
    if (reflechi) {
      graphies = {v->Pronominale(), "se " + v->infinitif};
    } else {
      graphies = {v->infinitif};
    }
    for (const std::string& g : graphies) {
      if (g != infinitif && VerbeClasse(g).Connu()) {
        r.autreGraphie = g;
        return r;
      }
    }
  }
  return r;
}

std::vector<std::string> Lexique::Suggestions(std::string_view infinitif, std::size_t max) const {
  const Impl& d = *impl_;
  if (max == 0 || !Acceptable(infinitif) || Connait(infinitif).etat != Connaissance::Inconnu) {
    return {};
  }
  const std::string n = Normalise(infinitif);
  std::string_view base = n;
  const bool reflechi = RetireReflechi(base);
  const std::u32string q = PliSansAccents(base);
  if (q.empty() || q.size() > 38) return {};
  std::u32string exact;
  ChaqueCaractere(base, [&](char32_t c, std::string_view) { exact += c; });

  struct Candidat {
    int distance, regles, exacte, precision;
    std::uint32_t verbe;
  };
  std::vector<Candidat> candidats;
  for (std::uint32_t i = 0; i < d.verbes.size(); ++i) {
    const int dist = DistanceEdition(q, d.plis[i], 2);
    if (dist > 2) continue;
    std::u32string e;
    ChaqueCaractere(d.verbes[i].infinitif, [&](char32_t c, std::string_view) { e += c; });
    // Verbs whose auxiliaries the dictionary states are its checked,
    // common ones: they go first among equals.
    const int precision = d.verbes[i].avoir || d.verbes[i].etre ? 0 : 1;
    // Then the spellings that the rules conjugate ("connaître" before the
    // reformed "connaitre").
    const int regles = d.verbes[i].modele.empty() ? 1 : 0;
    candidats.push_back({dist, regles, DistanceEdition(exact, e, 4), precision, i});
  }
  std::sort(candidats.begin(), candidats.end(), [&](const Candidat& a, const Candidat& b) {
    return std::tie(a.distance, a.regles, a.exacte, a.precision, d.plis[a.verbe],
                    d.verbes[a.verbe].infinitif) < std::tie(b.distance, b.regles, b.exacte,
                                                            b.precision, d.plis[b.verbe],
                                                            d.verbes[b.verbe].infinitif);
  });
  std::vector<std::string> r;
  for (const Candidat& c : candidats) {
    const VerbeLexique& v = d.verbes[c.verbe];
    std::string s = reflechi ? v.Pronominale() : v.Affichage();
    if (std::find(r.begin(), r.end(), s) == r.end()) r.push_back(std::move(s));
    if (r.size() == max) break;
  }
  return r;
}

std::vector<std::string> Lexique::Completions(std::string_view prefixe, std::size_t max) const {
  const Impl& d = *impl_;
  std::vector<std::string> r;
  if (max == 0 || !Acceptable(prefixe)) return r;
  std::string n = Normalise(prefixe);
  if (!prefixe.empty() && EstBlanc(static_cast<unsigned char>(prefixe.back())) && n == "se") {
    n = "se ";
  }
  std::string_view base = n;
  const bool reflechi = RetireReflechi(base);
  const std::u32string q = PliSansAccents(base);
  auto it =
      std::lower_bound(d.ordrePlis.begin(), d.ordrePlis.end(), q,
                       [&](std::uint32_t i, const std::u32string& x) { return d.plis[i] < x; });
  for (; it != d.ordrePlis.end() && r.size() < max; ++it) {
    if (!std::u32string_view(d.plis[*it]).starts_with(q)) break;
    const VerbeLexique& v = d.verbes[*it];
    if (reflechi) {
      if (v.pronominal != Pronominal::Jamais) r.push_back(v.Pronominale());
      continue;
    }
    r.push_back(v.Affichage());
    if (v.pronominal == Pronominal::Possible && r.size() < max) r.push_back(v.Pronominale());
  }
  return r;
}

}  // namespace morvello
