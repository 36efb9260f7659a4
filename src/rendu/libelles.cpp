// SPDX-License-Identifier: MIT
#include "rendu/libelles.h"

#include <array>
#include <charconv>
#include <span>
#include <vector>

#include "rendu/echappe.h"
#include "text/chaines.h"
#include "text/pli.h"

namespace morvello {
namespace {

// Several labels may share one index, as "futur" and "futur simple" both give 2. An entry with
// `liste` false is still accepted as input but left out of the error message.
struct Libelle {
  std::string_view nom;  // as printed in messages
  int indice;
  bool liste = true;  // named in the messages
};

constexpr std::array<Libelle, 6> LibellesPersonne{
    {{"je", 1}, {"tu", 2}, {"il", 3}, {"nous", 4}, {"vous", 5}, {"ils", 6}}};
// The order matters to PremierLibelle, which stops at the first match: "passé" typed there finds
// "passé simple", 4, while LitChamp wants the whole label and gives 5. The bracketed form needs an
// entry of its own because Plie keeps brackets.
constexpr std::array<Libelle, 11> LibellesTemps{{{"présent", 1},
                                                 {"futur", 2},
                                                 {"futur simple", 2},
                                                 {"imparfait", 3},
                                                 {"passé simple", 4},
                                                 {"passé composé", 5},
                                                 {"passé", 5},
                                                 {"passé [composé]", 5, false},
                                                 {"futur antérieur", 6},
                                                 {"plus-que-parfait", 7},
                                                 {"passé antérieur", 8}}};
constexpr std::array<Libelle, 7> LibellesMode{{{"indicatif", 1},
                                               {"subjonctif", 2},
                                               {"conditionnel", 3},
                                               {"impératif", 4},
                                               {"infinitif", 5},
                                               {"participe", 6},
                                               {"gérondif", 7}}};
// "active" and "passive" as "voix active" says them, unlisted beside the
// labels the window shows.
constexpr std::array<Libelle, 6> LibellesVoix{{{"actif", 1},
                                               {"passif", 2},
                                               {"voix active", 1},
                                               {"voix passive", 2},
                                               {"active", 1, false},
                                               {"passive", 2, false}}};

// What LitChamp and its messages need to know of one field. `libelles` only views one of the
// constant arrays above.
struct Description {
  std::string_view nom;      // "temps"
  std::string_view inconnu;  // "temps inconnu"
  int maximum;               // the last index
  std::span<const Libelle> libelles;
};

// In the order of the Champ enumerators, since DescriptionDe and LibellesPlies index by the
// enumerator's value. Each maximum must equal the highest index among the field's labels; 0 is
// accepted as an index though no label names it.
constexpr std::array<Description, 4> Descriptions{{
    {"personne", "personne inconnue", 6, LibellesPersonne},
    {"temps", "temps inconnu", 8, LibellesTemps},
    {"mode", "mode inconnu", 7, LibellesMode},
    {"voix", "voix inconnue", 2, LibellesVoix},
}};

// False for an empty text, which LitChamp then treats as an unknown label rather than as a number.
bool EstChiffres(std::string_view texte) {
  return !texte.empty() && texte.find_first_not_of("0123456789") == std::string_view::npos;
}

std::string Bornes(const Description& d) { return "de 0 à " + std::to_string(d.maximum); }

// "présent, futur, futur simple…": the labels as users type them.
std::string Liste(const Description& d) {
  std::string r;
  for (const Libelle& l : d.libelles) {
    if (!l.liste) continue;
    if (!r.empty()) r += ", ";
    r += l.nom;
  }
  return r;
}

std::string HorsLimites(const Description& d, std::string_view texte) {
  return "indice de " + std::string(d.nom) + " hors limites : « " + Cite(texte) + " » (" +
         Bornes(d) + ")";
}

// Expects digits only, as EstChiffres has checked, so n cannot be negative and only the upper
// bound is tested. "007" gives 7. A number too large for int makes from_chars report an error, and
// it gets the same out-of-range message as "9" for a person.
std::optional<int> Indice(const Description& d, std::string_view texte, std::string& erreur) {
  int n = 0;
  const char* fin = texte.data() + texte.size();
  const auto [ptr, ec] = std::from_chars(texte.data(), fin, n);
  if (ec == std::errc{} && ptr == fin && n <= d.maximum) return n;
  erreur = HorsLimites(d, texte);
  return std::nullopt;
}

const Description& DescriptionDe(Champ champ) {
  return Descriptions[static_cast<std::size_t>(champ)];
}

// The labels of each field folded once, in the order of its list.
const std::vector<std::string>& LibellesPlies(Champ champ) {
  // Entry k of each vector is the folded form of libelles[k]. LitChamp and PremierLibelle depend
  // on that match to get from a folded label back to its index, so unlisted labels are folded too.
  static const std::array<std::vector<std::string>, Descriptions.size()> Plies = [] {
    std::array<std::vector<std::string>, Descriptions.size()> r;
    for (std::size_t k = 0; k < Descriptions.size(); ++k) {
      for (const Libelle& l : Descriptions[k].libelles) r[k].push_back(Plie(l.nom));
    }
    return r;
  }();
  return Plies[static_cast<std::size_t>(champ)];
}

}  // namespace

int DernierIndice(Champ champ) { return DescriptionDe(champ).maximum; }

std::string Plie(std::string_view texte) {
  std::string r;
  // A separator is only remembered here and written when a letter follows. That joins a run into
  // one blank and drops those at the end; the test on r drops those at the start. For "
  // Passé-Simple " the hyphen sets the flag, and the blank is written just before the "s".
  bool blanc = false;
  for (const char32_t c : PliSansAccents(texte)) {
    if (c == ' ' || c == '\t' || c == '-' || c == '_') {
      blanc = true;
      continue;
    }
    if (blanc && !r.empty()) r += ' ';
    blanc = false;
    AjouteLettre(r, c);
  }
  return r;
}

std::optional<int> LitChamp(Champ champ, std::string_view texte, std::string& erreur) {
  const Description& d = DescriptionDe(champ);
  // Digits are settled first: a number out of range ends here with its own message and is never
  // tried as a label.
  if (EstChiffres(texte)) return Indice(d, texte, erreur);
  // Catches a sign followed by digits alone, such as "-0" or "+1". A lone "-" or "-a" goes on to
  // the labels and ends in the message for an unknown one.
  if (texte.size() > 1 && (texte[0] == '-' || texte[0] == '+') && EstChiffres(texte.substr(1))) {
    erreur = "indice de " + std::string(d.nom) + " : « " + Cite(texte) + " » : le signe « " +
             texte[0] + " » n'est pas admis ; un indice s'écrit en chiffres seuls (" + Bornes(d) +
             ")";
    return std::nullopt;
  }
  // A label typed exactly as listed is found without folding anything.
  for (const Libelle& l : d.libelles) {
    if (l.nom == texte) return l.indice;
  }
  // The folded text must equal a whole folded label: "PASSE_SIMPLE" becomes "passe simple" and
  // gives 4, but "passe s" is refused. An empty or blank text folds to nothing and matches no
  // label.
  const std::string plie = Plie(texte);
  const auto& plies = LibellesPlies(champ);
  for (std::size_t k = 0; k < plies.size(); ++k) {
    if (plies[k] == plie) return d.libelles[k].indice;
  }
  erreur = std::string(d.inconnu) + " : « " + Cite(texte) + " » ; attendu un indice " + Bornes(d) +
           " ou l'un de : " + Liste(d);
  return std::nullopt;
}

std::optional<int> IndiceDansLimites(Champ champ, long long n, std::string& erreur) {
  const Description& d = DescriptionDe(champ);
  // The bounds are tested on the long long, before the cast, so a huge value cannot wrap round
  // into the valid range.
  if (n >= 0 && n <= d.maximum) return static_cast<int>(n);
  erreur = HorsLimites(d, std::to_string(n));
  return std::nullopt;
}

std::optional<int> PremierLibelle(Champ champ, std::string_view debut) {
  const std::string plie = Plie(debut);
  // Every string starts with the empty one, so without this test a blank text would select the
  // first label.
  if (plie.empty()) return std::nullopt;
  const auto& plies = LibellesPlies(champ);
  for (std::size_t k = 0; k < plies.size(); ++k) {
    if (plies[k].starts_with(plie)) return DescriptionDe(champ).libelles[k].indice;
  }
  return std::nullopt;
}

// Only the exact texts "1" and "0" pass: "01", " 1" and an empty field are refused. `erreur` is
// left untouched on success.
std::optional<bool> LitPronom(std::string_view texte, std::string& erreur) {
  if (texte == "1") return true;
  if (texte == "0") return false;
  erreur = "champ pronom : « " + Cite(texte) + " » au lieu de 0 ou 1";
  // The hint about the sign is added for any signed number, so "+1" and "-12" both get it.
  if (texte.size() > 1 && (texte[0] == '-' || texte[0] == '+') && EstChiffres(texte.substr(1))) {
    erreur += std::string(" (sans le signe « ") + texte[0] + " »)";
  }
  return std::nullopt;
}

}  // namespace morvello
