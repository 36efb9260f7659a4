// SPDX-License-Identifier: MIT
// The index of forms: every simple form and past participle that the rules
// give for each dictionary verb, and every form the dictionary's files give
// them, sorted, each with the verbs and requests that give it and who
// gives them.
#include <algorithm>
#include <array>
#include <new>
#include <tuple>
#include <utility>

#include "engine/flechir.h"
#include "lexique/affixes.h"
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

// A form of the index before the index lays it out: its bytes in the
// text of all forms, its code, and the bits of the prefixes that may come
// before it.
struct Element {
  // The form's first eight bytes as a number that orders as they do (zeros
  // after a shorter form): most comparisons of the sort end there, without
  // reading the text of all forms.
  std::uint64_t tete;
  std::uint32_t debut;
  std::uint8_t taille;
  Code code;
  std::uint32_t prefixes;
};

std::uint64_t Tete(std::string_view forme) {
  std::uint64_t r = 0;
  for (std::size_t i = 0; i < 8; ++i)
    r = r << 8U | (i < forme.size() ? static_cast<unsigned char>(forme[i]) : 0U);
  return r;
}

// The text of all forms, and the elements over it.
struct Elements {
  std::string textes;
  std::vector<Element> liste;

  std::string_view Texte(const Element& e) const {
    return std::string_view(textes).substr(e.debut, e.taille);
  }
  void Ajoute(std::string_view forme, Code code) {
    if (forme.size() > 255) return;
    liste.push_back({Tete(forme), static_cast<std::uint32_t>(textes.size()),
                     static_cast<std::uint8_t>(forme.size()), code, 0});
    textes += forme;
  }
};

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
void IndexeClasse(const VerbeClasse& vc, std::uint32_t verbe, Elements& tout) {
  for (const Simple& s : Simples) {
    const Resultat f = vc.Fleche(Requete{s.personne, s.temps, s.mode, Requete::Actif, false});
    if (f.issue == Issue::Forme) {
      tout.Ajoute(CleIndex(f.texte), Code{verbe, s.personne, s.temps, s.mode, Code::Regle});
    }
  }
  for (int p : {1, 4}) {
    const Resultat f =
        vc.Fleche(Requete{p, Requete::PasseCompose, Requete::Infinitif, Requete::Actif, false});
    const std::size_t blanc = f.texte.find(' ');
    if (f.issue != Issue::Forme || blanc == std::string::npos) continue;
    std::string participe = CleIndex(f.texte.substr(blanc + 1));
    if (p == 4 && !participe.ends_with('s')) participe += 's';
    tout.Ajoute(participe, Code{verbe, static_cast<std::uint8_t>(p), Requete::PasseCompose,
                                Requete::Participe, Code::Participe});
  }
}

// The dictionary's own forms of its verbs, from its files' texts; false,
// and nothing added, when their expansion passes its cap or the forms'
// offsets would pass 32 bits.
bool IndexeDictionnaire(std::string_view aff, std::string_view dic,
                        const std::unordered_map<std::string, std::uint32_t>& rangs, Elements& tout,
                        Lecteur& lecteur) {
  Deplie d = DeplieDictionnaire(aff, dic, rangs);
  if (d.trop || tout.textes.size() + d.textes.size() > UINT32_MAX) return false;
  const auto decale = static_cast<std::uint32_t>(tout.textes.size());
  tout.textes += d.textes;
  tout.liste.reserve(tout.liste.size() + d.formes.size());
  for (const FormeDictionnaire& f : d.formes) {
    tout.liste.push_back(
        {Tete(std::string_view(d.textes).substr(f.debut, f.taille)), f.debut + decale, f.taille,
         Code{f.verbe, f.personne, f.temps, f.mode, f.seule ? Code::Dictionnaire : std::uint8_t{0}},
         f.prefixes});
  }
  lecteur = std::move(d.lecteur);
  return true;
}

// The index of each mask in `masques`, added at its first use; 0 (no
// prefix) past 255 masks.
std::uint8_t IndiceMasque(std::vector<std::uint32_t>& masques, std::uint32_t masque) {
  const auto it = std::find(masques.begin(), masques.end(), masque);
  if (it != masques.end()) return static_cast<std::uint8_t>(it - masques.begin());
  if (masques.size() > 255) return 0;
  masques.push_back(masque);
  return static_cast<std::uint8_t>(masques.size() - 1);
}

}  // namespace

void Lexique::Impl::IndexePret() {
  // No exception may leave a std::call_once (it aborts through the C
  // library's pthread_once): memory running out is noted, the index left
  // empty, and bad_alloc thrown again outside, at every call.
  std::call_once(indexe, [this] {
    if (!vueCodes.empty()) return;
    const auto debut = Horloge::now();
    try {
      erreurIndex = Indexe();
    } catch (const std::bad_alloc&) {
      memoire = true;
    }
    aff = {};
    dic = {};
    if (memoire || erreurIndex) {
      formes = {};
      debutsFormes = {};
      debutsCodes = {};
      codes = {};
      prefixesCodes = {};
      vueFormes = {};
      vueDebutsFormes = {};
      vueDebutsCodes = {};
      vueCodes = {};
      vuePrefixesCodes = {};
      return;
    }
    try {
      EcritCache();
    } catch (const std::bad_alloc&) {
      // No index file this time; the index in memory serves.
    }
    mesures.index = Secondes(debut);
    mesures.formes = vueDebutsFormes.size() - 1;
    mesures.entrees = vueCodes.size();
  });
  if (memoire) throw std::bad_alloc();
}

// The index: every simple form of every verb, and its past participle
// (singular and plural), from the rules; every form of the dictionary's
// own; each form once, with its codes.
std::optional<ErreurLexique> Lexique::Impl::Indexe() {
  const auto corrompu = [&] {
    return ErreurLexique{
        ErreurLexique::Corrompu, "Dictionnaire corrompu (affixes démesurés)", chemin + ".aff", {}};
  };
  // Read by Charge; an index image brings its index whole.
  if (aff.empty() || dic.empty()) {
    return ErreurLexique{ErreurLexique::Illisible, "Dictionnaire illisible", chemin + ".dic",
                         "erreur de lecture"};
  }
  Elements tout;
  tout.liste.reserve(verbes.size() * (Simples.size() + 2));
  for (std::uint32_t i = 0; i < verbes.size(); ++i) {
    const VerbeLexique& v = verbes[i];
    if (const VerbeClasse vc(v.infinitif); vc.Connu()) IndexeClasse(vc, i, tout);
    // A reflexive spelling may fall in another class than the bare verb
    // ("se voir", "s'offrir", "se celer"): its own forms too.
    if (v.pronominal != Pronominal::Jamais) {
      if (const VerbeClasse vc(v.Pronominale()); vc.Connu()) IndexeClasse(vc, i, tout);
    }
  }
  // The codes' ranks are 32 bits wide; the cap keeps them far below.
  if (!IndexeDictionnaire(aff, dic, rangs, tout, lecteur) || tout.liste.size() > UINT32_MAX) {
    return corrompu();
  }
  const auto cle = [&](const Element& e) {
    return std::tuple(tout.Texte(e), e.code.verbe, e.code.mode, e.code.temps, e.code.personne);
  };
  std::sort(tout.liste.begin(), tout.liste.end(), [&](const Element& a, const Element& b) {
    return a.tete != b.tete ? a.tete < b.tete : cle(a) < cle(b);
  });
  // Each distinct form once in formes, each of its codes once in codes,
  // with what every source gives it.
  masques = {0};
  for (std::size_t k = 0; k < tout.liste.size(); ++k) {
    const Element& e = tout.liste[k];
    const bool nouvelle = k == 0 || tout.Texte(e) != tout.Texte(tout.liste[k - 1]);
    if (!nouvelle && cle(e) == cle(tout.liste[k - 1])) {
      codes.back().genre |= e.code.genre;
      const std::uint32_t masque = masques[prefixesCodes.back()] | e.prefixes;
      prefixesCodes.back() = IndiceMasque(masques, masque);
      continue;
    }
    if (nouvelle) {
      debutsFormes.push_back(static_cast<std::uint32_t>(formes.size()));
      debutsCodes.push_back(static_cast<std::uint32_t>(codes.size()));
      formes += tout.Texte(e);
    }
    codes.push_back(e.code);
    prefixesCodes.push_back(IndiceMasque(masques, e.prefixes));
  }
  debutsFormes.push_back(static_cast<std::uint32_t>(formes.size()));
  debutsCodes.push_back(static_cast<std::uint32_t>(codes.size()));
  formes.shrink_to_fit();
  vueFormes = formes;
  vueDebutsFormes = debutsFormes;
  vueDebutsCodes = debutsCodes;
  vueCodes = codes;
  vuePrefixesCodes = prefixesCodes;
  return std::nullopt;
}

std::pair<std::size_t, std::size_t> Lexique::Impl::Plage(std::string_view forme) {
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
  if (bas == n || texte(bas) != forme) return {0, 0};
  return {vueDebutsCodes[bas], vueDebutsCodes[bas + 1]};
}

std::span<const Code> Lexique::Impl::Formes(std::string_view forme) {
  const auto [debut, fin] = Plage(forme);
  return vueCodes.subspan(debut, fin - debut);
}

}  // namespace morvello
