// SPDX-License-Identifier: MIT
#include "cli/options.h"

#include <charconv>
#include <span>

#include "engine/flexf.h"
#include "text/chaines.h"

namespace morvello::cli {
namespace {

struct Indice {
  std::string_view nom;       // "personne"
  std::span<const std::string_view> libelles;
};

// Reads a decimal index within the table's range; nothing else.
std::optional<int> Nombre(std::string_view texte, std::size_t taille) {
  if (texte.size() == 1) {  // the usual case: one digit
    const auto chiffre = static_cast<unsigned>(static_cast<unsigned char>(texte[0]) - '0');
    if (chiffre < taille && chiffre <= 9) return static_cast<int>(chiffre);
    return std::nullopt;
  }
  int n = 0;
  const char* fin = texte.data() + texte.size();
  const auto [ptr, ec] = std::from_chars(texte.data(), fin, n);
  if (texte.empty() || ec != std::errc{} || ptr != fin || n < 0 ||
      static_cast<std::size_t>(n) >= taille) {
    return std::nullopt;
  }
  return n;
}

// User text quoted in a message: at most 40 characters, and no bytes that
// are not UTF-8 passed on to the terminal.
std::string Cite(std::string_view texte) {
  if (!EstUtf8(texte)) return "(texte qui n'est pas de l'UTF-8)";
  constexpr std::size_t Max = 40;
  if (Longueur(texte) <= Max) return std::string(texte);
  return std::string(texte.substr(0, OctetDe(texte, Max + 1))) + "…";
}

// The line as the verb (its first `tab` bytes, without a tab) and then
// exactly five fields of one digit each, all in range; nullopt otherwise.
std::optional<LigneLot> ChiffresApres(std::string_view ligne, std::size_t tab) {
  if (ligne.size() - tab != 10) return std::nullopt;
  const auto* c = reinterpret_cast<const unsigned char*>(ligne.data() + tab);
  const unsigned p = c[1] - '0', t = c[3] - '0', m = c[5] - '0', v = c[7] - '0', n = c[9] - '0';
  // One test for the whole line: the tabs, and each digit within its range
  // (a byte that is no digit wraps to a large unsigned value).
  const bool tabs =
      ((c[0] ^ '\t') | (c[2] ^ '\t') | (c[4] ^ '\t') | (c[6] ^ '\t') | (c[8] ^ '\t')) == 0;
  const bool bonne = tabs & (p < Personnes.size()) & (t < Temps.size()) & (m < Modes.size()) &
                     (v < Voix.size()) & (n <= 1);
  if (!bonne) return std::nullopt;
  return LigneLot{std::string_view(ligne.data(), tab), static_cast<int>(p), static_cast<int>(t),
                  static_cast<int>(m), static_cast<int>(v), n == 1};
}

bool EstNombre(std::string_view texte) {
  return !texte.empty() && texte.find_first_not_of("+-0123456789") == std::string_view::npos;
}

std::string ListeLibelles(std::span<const std::string_view> libelles) {
  std::string r;
  for (std::size_t i = 1; i < libelles.size(); ++i) {
    if (!r.empty()) r += ", ";
    r += '"';
    r += libelles[i];
    r += '"';
  }
  return r;
}

// An index or a label of the table; "passé composé" and "passé" also name
// tense 5, "passé [composé]".
std::optional<int> LitIndice(const Indice& indice, std::string_view texte, std::string& erreur) {
  if (EstNombre(texte)) {
    if (auto n = Nombre(texte, indice.libelles.size())) return n;
    erreur = "indice de " + std::string(indice.nom) + " hors limites : « " + Cite(texte) +
             " » (de 0 à " + std::to_string(indice.libelles.size() - 1) + ")";
    return std::nullopt;
  }
  for (std::size_t i = 1; i < indice.libelles.size(); ++i) {
    if (indice.libelles[i] == texte) return static_cast<int>(i);
  }
  if (indice.libelles.data() == Temps.data() && (texte == "passé composé" || texte == "passé")) {
    return 5;
  }
  erreur = std::string(indice.nom) + " inconnu(e) : « " + Cite(texte) +
           " » ; attendu un indice ou l'un de " + ListeLibelles(indice.libelles);
  return std::nullopt;
}

const Indice IndicePersonne{"personne", Personnes};
const Indice IndiceTemps{"temps", Temps};
const Indice IndiceMode{"mode", Modes};
const Indice IndiceVoix{"voix", Voix};

// The index option that `nom` names ("-p", "--personne"), or nullptr.
std::pair<const Indice*, int Requete::*> OptionIndice(std::string_view nom) {
  if (nom == "-p" || nom == "--personne") return {&IndicePersonne, &Requete::personne};
  if (nom == "-t" || nom == "--temps") return {&IndiceTemps, &Requete::temps};
  if (nom == "-m" || nom == "--mode") return {&IndiceMode, &Requete::mode};
  if (nom == "-v" || nom == "--voix") return {&IndiceVoix, &Requete::voix};
  return {nullptr, nullptr};
}

std::optional<Format> LitFormat(std::string_view texte) {
  if (texte == "texte") return Format::Texte;
  if (texte == "tsv") return Format::Tsv;
  if (texte == "json") return Format::Json;
  if (texte == "html") return Format::Html;
  return std::nullopt;
}

}  // namespace

Analyse AnalyseArguments(const std::vector<std::string_view>& arguments) {
  Analyse a;
  Commande c;
  std::vector<std::string_view> verbes;
  bool finOptions = false;
  bool lot = false;
  bool tableau = false;
  bool format = false;
  std::string_view optionIndice;  // the last index option, for the message
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    std::string_view arg = arguments[i];
    if (finOptions || arg.empty() || arg[0] != '-' || arg == "-") {
      verbes.push_back(arg);
      continue;
    }
    if (arg == "--") {
      finOptions = true;
      continue;
    }
    if (arg == "-h" || arg == "--help" || arg == "--aide") {
      c.action = Action::Aide;
      a.commande = c;
      return a;
    }
    if (arg == "--version") {
      c.action = Action::Version;
      a.commande = c;
      return a;
    }
    if (arg == "--sans-pronom") {
      c.requete.pronom = false;
      continue;
    }
    if (arg == "--lot") {
      lot = true;
      continue;
    }
    if (arg == "--tableau") {
      tableau = true;
      continue;
    }
    if (arg == "--format" || arg.starts_with("--format=")) {
      std::string_view valeur;
      if (arg == "--format") {
        if (i + 1 >= arguments.size()) {
          a.erreur = "l'option « --format » attend une valeur";
          return a;
        }
        valeur = arguments[++i];
      } else {
        valeur = arg.substr(arg.find('=') + 1);
      }
      const auto lu = LitFormat(valeur);
      if (!lu) {
        a.erreur = "format inconnu : « " + std::string(EstUtf8(valeur) ? valeur : "?") +
                   " » ; attendu texte, tsv, json ou html";
        return a;
      }
      c.format = *lu;
      format = true;
      continue;
    }
    // "--temps=futur", "--temps futur", "-t futur" and "-tfutur".
    std::string_view nom = arg;
    std::optional<std::string_view> valeur;
    if (arg.starts_with("--")) {
      if (const std::size_t egal = arg.find('='); egal != std::string_view::npos) {
        nom = arg.substr(0, egal);
        valeur = arg.substr(egal + 1);
      }
    } else if (arg.size() > 2) {
      nom = arg.substr(0, 2);
      valeur = arg.substr(2);
    }
    const auto [indice, champ] = OptionIndice(nom);
    if (indice == nullptr) {
      a.erreur = "option inconnue : « " + Cite(arg) + " »";
      return a;
    }
    if (!valeur) {
      if (i + 1 >= arguments.size()) {
        a.erreur = "l'option « " + Cite(nom) + " » attend une valeur";
        return a;
      }
      valeur = arguments[++i];
    }
    if (!EstUtf8(*valeur)) {
      a.erreur = "valeur de « " + std::string(nom) + " » : UTF-8 invalide";
      return a;
    }
    const auto n = LitIndice(*indice, *valeur, a.erreur);
    if (!n) return a;
    c.requete.*champ = *n;
    optionIndice = nom;
  }
  if (lot && tableau) {
    a.erreur = "--lot et --tableau ne vont pas ensemble";
    return a;
  }
  if (format && !tableau) {
    a.erreur = "--format ne s'emploie qu'avec --tableau";
    return a;
  }
  if (lot) c.action = Action::Lot;
  if (tableau) {
    if (!optionIndice.empty()) {
      a.erreur = "« " + std::string(optionIndice) +
                 " » ne s'emploie pas avec --tableau, qui montre toutes les formes";
      return a;
    }
    if (verbes.empty()) {
      a.erreur = "aucun verbe donné (« - » lit les verbes sur l'entrée standard)";
      return a;
    }
    for (std::string_view verbe : verbes) {
      if (!EstUtf8(verbe)) {
        a.erreur = "un verbe n'est pas du texte UTF-8 valide";
        return a;
      }
      c.verbes.emplace_back(verbe);
    }
    c.action = Action::Tableau;
  } else if (c.action == Action::Lot) {
    if (!verbes.empty()) {
      a.erreur = "--lot lit les requêtes sur l'entrée standard et ne prend pas de verbe";
      return a;
    }
  } else if (verbes.size() != 1) {
    a.erreur = verbes.empty() ? "aucun verbe donné"
                              : "un seul verbe attendu (mettez entre guillemets « se laver »)";
    return a;
  } else if (!EstUtf8(verbes[0])) {
    a.erreur = "le verbe n'est pas du texte UTF-8 valide";
    return a;
  } else {
    c.requete.verbe = std::string(verbes[0]);
  }
  a.commande = c;
  return a;
}

std::optional<LigneLot> AnalyseLigneMemeVerbe(std::string_view ligne, std::string_view verbe) {
  if (!ligne.starts_with(verbe)) return std::nullopt;
  return ChiffresApres(ligne, verbe.size());
}

std::optional<LigneLot> AnalyseLigne(std::string_view ligne, std::string& erreur) {
  if (!EstUtf8(ligne)) {
    erreur = "UTF-8 invalide";
    return std::nullopt;
  }
  // The usual line: the verb, then five one-digit fields.
  if (const std::size_t tab = ligne.find('\t'); tab != std::string_view::npos) {
    if (auto l = ChiffresApres(ligne, tab)) return l;
  }
  std::array<std::string_view, 6> champs;
  std::size_t n = 0;
  while (true) {
    const std::size_t tab = ligne.find('\t');
    if (n == champs.size()) {
      erreur = "plus de 6 champs séparés par des tabulations";
      return std::nullopt;
    }
    champs[n++] = ligne.substr(0, tab);
    if (tab == std::string_view::npos) break;
    ligne.remove_prefix(tab + 1);
  }
  if (n != champs.size()) {
    erreur = std::to_string(n) +
             " champ(s) au lieu de 6 (verbe, personne, temps, mode, voix, pronom séparés par "
             "des tabulations)";
    return std::nullopt;
  }
  LigneLot l;
  l.verbe = champs[0];
  const std::array<std::pair<const Indice*, int*>, 4> indices{{{&IndicePersonne, &l.personne},
                                                               {&IndiceTemps, &l.temps},
                                                               {&IndiceMode, &l.mode},
                                                               {&IndiceVoix, &l.voix}}};
  for (std::size_t k = 0; k < indices.size(); ++k) {
    const Indice& indice = *indices[k].first;
    const auto v = Nombre(champs[k + 1], indice.libelles.size());
    if (!v) {
      erreur = "champ " + std::string(indice.nom) + " : « " + Cite(champs[k + 1]) +
               " » n'est pas un indice de 0 à " + std::to_string(indice.libelles.size() - 1);
      return std::nullopt;
    }
    *indices[k].second = *v;
  }
  if (champs[5] != "0" && champs[5] != "1") {
    erreur = "champ pronom : « " + Cite(champs[5]) + " » au lieu de 0 ou 1";
    return std::nullopt;
  }
  l.pronom = champs[5] == "1";
  return l;
}

std::string_view Aide() {
  return R"(Usage : flechir [OPTIONS] VERBE
        flechir --lot < requetes.tsv
        flechir --tableau [--format F] [--sans-pronom] VERBE... | -

Fléchit un verbe français et affiche la forme demandée, ou toute sa
conjugaison avec --tableau.

Options :
  -p, --personne P   personne : 0 à 6 ou je, tu, il, nous, vous, ils (défaut : je)
  -t, --temps T      temps : 0 à 8 ou « présent », « futur », « imparfait »,
                     « passé simple », « passé composé » (ou « passé »),
                     « futur antérieur », « plus-que-parfait », « passé antérieur »
                     (défaut : présent)
  -m, --mode M       mode : 0 à 7 ou indicatif, subjonctif, conditionnel,
                     impératif, infinitif, participe, gérondif (défaut : indicatif)
  -v, --voix V       voix : 0 à 2 ou actif, passif (défaut : actif)
      --sans-pronom  sans pronom sujet
      --lot          lit sur l'entrée standard une requête par ligne :
                     verbe<TAB>personne<TAB>temps<TAB>mode<TAB>voix<TAB>pronom
                     (indices décimaux, pronom 0 ou 1) et écrit une forme par ligne
      --tableau      affiche toute la conjugaison de chaque VERBE, voix active puis
                     passive ; « - » lit les verbes sur l'entrée standard, un par
                     ligne (les lignes vides sont sautées)
      --format F     format des tableaux : texte (défaut, colonnes alignées),
                     tsv (une ligne par forme, après une ligne d'en-tête ; \t, \n,
                     \r et \\ dans un champ), json (un objet par verbe et par
                     ligne) ou html (une page)
  -h, --help         affiche cette aide
      --version      affiche la version

La réponse est la forme, « ? » si le verbe n'est pas reconnu ou la demande sans
règle, « erreur » pour une combinaison sans forme, ou une ligne vide si le verbe
n'a pas cette forme. Dans un tableau, « — » marque une forme que le verbe n'a
pas, et une phrase remplace la voix passive d'un verbe qui n'en a pas.

Exemples :
  flechir aimer                                   j'aime
  flechir -p nous -t "passé composé" s'asseoir    nous nous sommes assis
  flechir -p il -t imparfait -m subjonctif -v passif aimer    il fût aimé
  printf 'aimer\t1\t5\t1\t1\t1\n' | flechir --lot            j'ai aimé
  flechir --tableau prendre "se lever"
  flechir --tableau --format html - < verbes.txt > conjugaisons.html

Codes de sortie : 0 réussite, 2 entrée invalide, 1 erreur d'écriture.
)";
}

}  // namespace morvello::cli
