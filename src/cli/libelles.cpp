// SPDX-License-Identifier: MIT
#include "cli/libelles.h"

#include <array>
#include <charconv>
#include <span>
#include <vector>

#include "rendu/echappe.h"
#include "text/chaines.h"

namespace morvello::cli {
namespace {

// Turns the text typed for a field of a request into its number, or into a French message that
// says what was expected. The tables pair labels with indices, and one description per field ties
// its table to its name and highest index. LitChamp picks the description, then tries the text as
// digits, as a signed number to refuse, as an exact label and last as a label folded by Plie.
// LitPronom stands apart and takes just "0" or "1". On success the caller's error string is left
// as it was.
struct Libelle {
  std::string_view nom;  // as printed in messages
  int indice;
  bool liste = true;  // named in the messages
};

constexpr std::array<Libelle, 6> LibellesPersonne{
    {{"je", 1}, {"tu", 2}, {"il", 3}, {"nous", 4}, {"vous", 5}, {"ils", 6}}};
// Several labels may share an index, since the search goes from label to index. The order here is
// the order in the messages; the bracketed label is accepted but not listed there.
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
constexpr std::array<Libelle, 4> LibellesVoix{
    {{"actif", 1}, {"passif", 2}, {"voix active", 1}, {"voix passive", 2}}};

struct Description {
  std::string_view nom;      // "temps"
  std::string_view inconnu;  // "temps inconnu"
  int maximum;               // the last index
  std::span<const Libelle> libelles;
};

// LitChamp indexes this array with the value of Champ, so the entries must keep the order of that
// enum. Each maximum is written by hand and must follow the highest index of its labels.
constexpr std::array<Description, 4> Descriptions{{
    {"personne", "personne inconnue", 6, LibellesPersonne},
    {"temps", "temps inconnu", 8, LibellesTemps},
    {"mode", "mode inconnu", 7, LibellesMode},
    {"voix", "voix inconnue", 2, LibellesVoix},
}};

// Empty text is not a number: in LitChamp it goes on to the labels, matches none and gets the
// "inconnu" message.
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

// Expects digits only, as LitChamp has checked: there is no lower bound here, and "-1" would pass.
// Zero is accepted though no label stands for it. For the tense, "007" gives 7 and "9" is refused,
// the maximum being 8.
std::optional<int> Indice(const Description& d, std::string_view texte, std::string& erreur) {
  int n = 0;
  const char* fin = texte.data() + texte.size();
  const auto [ptr, ec] = std::from_chars(texte.data(), fin, n);
  // A number too large for int leaves n at 0, so without the test of ec it would be taken for
  // index 0.
  if (ec == std::errc{} && ptr == fin && n <= d.maximum) return n;
  erreur = "indice de " + std::string(d.nom) + " hors limites : « " + Cite(texte) + " » (" +
           Bornes(d) + ")";
  return std::nullopt;
}

// The base letter of the accented small and capital letters of French.
char SansAccent(char32_t cp) {
  static constexpr std::array<std::pair<char32_t, char>, 32> Table{{
      {U'à', 'a'}, {U'â', 'a'}, {U'ä', 'a'}, {U'ç', 'c'}, {U'é', 'e'}, {U'è', 'e'}, {U'ê', 'e'},
      {U'ë', 'e'}, {U'î', 'i'}, {U'ï', 'i'}, {U'ô', 'o'}, {U'ö', 'o'}, {U'ù', 'u'}, {U'û', 'u'},
      {U'ü', 'u'}, {U'ÿ', 'y'}, {U'À', 'a'}, {U'Â', 'a'}, {U'Ä', 'a'}, {U'Ç', 'c'}, {U'É', 'e'},
      {U'È', 'e'}, {U'Ê', 'e'}, {U'Ë', 'e'}, {U'Î', 'i'}, {U'Ï', 'i'}, {U'Ô', 'o'}, {U'Ö', 'o'},
      {U'Ù', 'u'}, {U'Û', 'u'}, {U'Ü', 'u'}, {U'Ÿ', 'y'},
  }};
  for (const auto& [accent, base] : Table) {
    if (accent == cp) return base;
  }
  // Zero means that the character is not in the table; Plie then keeps it.
  return 0;
}

}  // namespace

std::string Plie(std::string_view texte) {
  std::string r;
  bool blanc = false;
  const auto ajoute = [&](char c) {
    // A separator is only noted when met and written before the next character kept, which drops
    // those at both ends and joins a run into one.
    if (blanc && !r.empty()) r += ' ';
    blanc = false;
    r += c;
  };
  ChaqueCaractere(texte, [&](char32_t cp, std::string_view caractere) {
    if (cp == ' ' || cp == '\t' || cp == '-' || cp == '_') {
      blanc = true;
    } else if (cp >= 'A' && cp <= 'Z') {
      ajoute(static_cast<char>(cp - 'A' + 'a'));
    } else if (const char base = SansAccent(cp); base != 0) {
      ajoute(base);
    } else {
      // The first byte goes through ajoute so that a pending blank comes before it; the other
      // bytes must follow directly to keep the character whole.
      ajoute(caractere[0]);
      r.append(caractere.substr(1));
    }
  });
  return r;
}

std::optional<int> LitChamp(Champ champ, std::string_view texte, std::string& erreur) {
  const Description& d = Descriptions[static_cast<std::size_t>(champ)];
  if (EstChiffres(texte)) return Indice(d, texte, erreur);
  // Tested before the labels, as Plie would drop a leading hyphen and the message could not name
  // the sign. A lone "-" falls through to the labels.
  if (texte.size() > 1 && (texte[0] == '-' || texte[0] == '+') && EstChiffres(texte.substr(1))) {
    erreur = "indice de " + std::string(d.nom) + " : « " + Cite(texte) + " » : le signe « " +
             texte[0] + " » n'est pas admis ; un indice s'écrit en chiffres seuls (" + Bornes(d) +
             ")";
    return std::nullopt;
  }
  for (const Libelle& l : d.libelles) {
    if (l.nom == texte) return l.indice;
  }
  // The labels folded once, in the order of each field's list.
  static const std::array<std::vector<std::string>, Descriptions.size()> Plies = [] {
    std::array<std::vector<std::string>, Descriptions.size()> r;
    for (std::size_t k = 0; k < Descriptions.size(); ++k) {
      // Position in the folded list equals position in libelles, which the search below relies on
      // to find the index.
      for (const Libelle& l : Descriptions[k].libelles) r[k].push_back(Plie(l.nom));
    }
    return r;
  }();
  const std::string plie = Plie(texte);
  const auto& plies = Plies[static_cast<std::size_t>(champ)];
  for (std::size_t k = 0; k < plies.size(); ++k) {
    // "Plus_que parfait" folds to "plus que parfait", equal to the tense label at position 9,
    // whose index is 7.
    if (plies[k] == plie) return d.libelles[k].indice;
  }
  erreur = std::string(d.inconnu) + " : « " + Cite(texte) + " » ; attendu un indice " + Bornes(d) +
           " ou l'un de : " + Liste(d);
  return std::nullopt;
}

// Compared as text, so "01" is refused here although LitChamp allows leading zeros.
std::optional<bool> LitPronom(std::string_view texte, std::string& erreur) {
  if (texte == "1") return true;
  if (texte == "0") return false;
  erreur = "champ pronom : « " + Cite(texte) + " » au lieu de 0 ou 1";
  if (texte.size() > 1 && (texte[0] == '-' || texte[0] == '+') && EstChiffres(texte.substr(1))) {
    erreur += std::string(" (sans le signe « ") + texte[0] + " »)";
  }
  return std::nullopt;
}

}  // namespace morvello::cli
