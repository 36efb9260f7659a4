// SPDX-License-Identifier: MIT
// The index of forms: every simple form and past participle that the rules
// give for each dictionary verb, sorted, each with the verbs and requests
// that give it.
#include <algorithm>
#include <array>
#include <new>
#include <tuple>
#include <utility>

#include "engine/flechir.h"
#include "lexique/interne.h"

namespace morvello {

using namespace lexique;

namespace {

// The simple requests indexed for every verb: person, tense, mood.
struct Simple {
  std::uint8_t personne, temps, mode;
};
constexpr std::array<Simple, 51> Simples = [] {
  std::array<Simple, 51> r{};
  std::size_t k = 0;
  for (std::uint8_t t = 1; t <= 4; ++t)
    for (std::uint8_t p = 1; p <= 6; ++p) r[k++] = {p, t, Requete::Indicatif};
  for (std::uint8_t t : {1, 3})
    for (std::uint8_t p = 1; p <= 6; ++p) r[k++] = {p, t, Requete::Subjonctif};
  for (std::uint8_t p = 1; p <= 6; ++p) r[k++] = {p, 1, Requete::Conditionnel};
  for (std::uint8_t p : {2, 4, 5}) r[k++] = {p, 1, Requete::Imperatif};
  r[k++] = {1, 1, Requete::Infinitif};
  r[k++] = {1, 1, Requete::Participe};
  return r;
}();

// A form of the index, before the index lays it out, and its code.
using FormeCode = std::pair<std::string, Code>;

// The key of a form in the index, without the reflexive pronoun that the
// participles keep ("s'amusant" is indexed as "amusant").
std::string CleIndex(const std::string& forme) {
  std::string n = Normalise(forme);
  for (std::string_view prefixe : {"se ", "s'"}) {
    if (n.starts_with(prefixe) && n.size() > prefixe.size()) return n.substr(prefixe.size());
  }
  return n;
}

// Adds to `tout` the simple forms and the past participles that the rules
// give in class `vc`, as forms of the verb of rank `verbe`.
void IndexeClasse(const VerbeClasse& vc, std::uint32_t verbe, std::vector<FormeCode>& tout) {
  for (const Simple& s : Simples) {
    const Resultat f = vc.Fleche(Requete{s.personne, s.temps, s.mode, Requete::Actif, false});
    if (f.issue == Issue::Forme) {
      tout.emplace_back(CleIndex(f.texte), Code{verbe, s.personne, s.temps, s.mode, 0});
    }
  }
  for (int p : {1, 4}) {
    const Resultat f =
        vc.Fleche(Requete{p, Requete::PasseCompose, Requete::Infinitif, Requete::Actif, false});
    const std::size_t blanc = f.texte.find(' ');
    if (f.issue != Issue::Forme || blanc == std::string::npos) continue;
    std::string participe = CleIndex(f.texte.substr(blanc + 1));
    if (p == 4 && !participe.ends_with('s')) participe += 's';
    tout.emplace_back(std::move(participe), Code{verbe, static_cast<std::uint8_t>(p),
                                                 Requete::PasseCompose, Requete::Participe, 1});
  }
}

}  // namespace

void Lexique::Impl::IndexePret() {
  // No exception may leave a std::call_once (it aborts through the C
  // library's pthread_once): memory running out is noted, the index left
  // empty, and bad_alloc thrown again outside, at every call.
  std::call_once(indexe, [this] {
    const auto debut = Horloge::now();
    if (!vueCodes.empty() && !VerifieIndex()) {
      vueFormes = {};
      vueDebutsFormes = {};
      vueDebutsCodes = {};
      vueCodes = {};
    }
    if (vueCodes.empty()) {
      try {
        Indexe();
      } catch (const std::bad_alloc&) {
        formes = {};
        debutsFormes = {};
        debutsCodes = {};
        codes = {};
        memoire = true;
        return;
      }
      try {
        EcritCache();
      } catch (const std::bad_alloc&) {
        // No index file this time; the index in memory serves.
      }
    }
    mesures.index = Secondes(debut);
    mesures.formes = vueDebutsFormes.size() - 1;
    mesures.entrees = vueCodes.size();
  });
  if (memoire) throw std::bad_alloc();
}

// The index: every simple form of every verb, and its past participle
// (singular and plural), from the rules.
void Lexique::Impl::Indexe() {
  std::vector<FormeCode> tout;
  tout.reserve(verbes.size() * (Simples.size() + 2));
  for (std::uint32_t i = 0; i < verbes.size(); ++i) {
    const VerbeLexique& v = verbes[i];
    if (const VerbeClasse vc(v.infinitif); vc.Connu()) IndexeClasse(vc, i, tout);
    // A reflexive spelling may fall in another class than the bare verb
    // ("se voir", "s'offrir", "se celer"): its own forms too.
    if (v.pronominal != Pronominal::Jamais) {
      if (const VerbeClasse vc(v.Pronominale()); vc.Connu()) IndexeClasse(vc, i, tout);
    }
  }
  std::sort(tout.begin(), tout.end(), [](const auto& a, const auto& b) {
    return std::tie(a.first, a.second.verbe, a.second.mode, a.second.temps, a.second.personne,
                    a.second.participe) < std::tie(b.first, b.second.verbe, b.second.mode,
                                                   b.second.temps, b.second.personne,
                                                   b.second.participe);
  });
  const auto memeCode = [](const auto& a, const auto& b) {
    return a.first == b.first && a.second.verbe == b.second.verbe &&
           a.second.personne == b.second.personne && a.second.temps == b.second.temps &&
           a.second.mode == b.second.mode && a.second.participe == b.second.participe;
  };
  tout.erase(std::unique(tout.begin(), tout.end(), memeCode), tout.end());
  // Each distinct form once in formes, its codes in codes.
  for (std::size_t k = 0; k < tout.size(); ++k) {
    if (k == 0 || tout[k].first != tout[k - 1].first) {
      debutsFormes.push_back(static_cast<std::uint32_t>(formes.size()));
      debutsCodes.push_back(static_cast<std::uint32_t>(codes.size()));
      formes += tout[k].first;
    }
    codes.push_back(tout[k].second);
  }
  debutsFormes.push_back(static_cast<std::uint32_t>(formes.size()));
  debutsCodes.push_back(static_cast<std::uint32_t>(codes.size()));
  formes.shrink_to_fit();
  vueFormes = formes;
  vueDebutsFormes = debutsFormes;
  vueDebutsCodes = debutsCodes;
  vueCodes = codes;
}

std::vector<Code> Lexique::Impl::Formes(std::string_view forme) {
  IndexePret();
  const std::size_t n = vueDebutsFormes.empty() ? 0 : vueDebutsFormes.size() - 1;
  const auto texte = [&](std::size_t k) {
    return vueFormes.substr(vueDebutsFormes[k], vueDebutsFormes[k + 1] - vueDebutsFormes[k]);
  };
  std::size_t bas = 0, haut = n;
  while (bas < haut) {
    const std::size_t milieu = (bas + haut) / 2;
    if (texte(milieu) < forme) {
      bas = milieu + 1;
    } else {
      haut = milieu;
    }
  }
  if (bas == n || texte(bas) != forme) return {};
  return {vueCodes.begin() + vueDebutsCodes[bas], vueCodes.begin() + vueDebutsCodes[bas + 1]};
}

}  // namespace morvello
