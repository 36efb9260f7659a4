// SPDX-License-Identifier: MIT
#include "cli/options.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

#include "cli/libelles.h"
#include "engine/requete.h"
#include "text/chaines.h"

namespace morvello::cli {
namespace {

// The ten bytes "\tP\tT\tM\tV\tN" after the verb of a line: each byte,
// xored with what it should be (a tab, or the digit '0'), must be below its
// bound: 1 for a tab, for an index the size of its table, 2 for the pronoun.
constexpr std::array<unsigned char, 10> Attendus{'\t', '0',  '\t', '0',  '\t',
                                                 '0',  '\t', '0',  '\t', '0'};
constexpr std::array<std::size_t, 10> Bornes{
    1, Personnes.size(), 1, Temps.size(), 1, Modes.size(), 1, Voix.size(), 1, 2};
// A byte xored with '0' is below a bound of at most 16 only when it is a
// digit below that bound.
static_assert(std::ranges::all_of(Bornes, [](std::size_t b) { return b >= 1 && b <= 10; }));

// Eight of those bytes, from `debut`, as words that test all of them at once:
// a byte x (the byte read xored with `attendus`) is below its bound b when
// neither x nor x + 0x80 - b has its high bit set; without a high bit in x,
// the sums carry into no other byte.
struct Motif {
  std::uint64_t attendus;
  std::uint64_t ajouts;
};
constexpr Motif MotifDepuis(std::size_t debut) {
  std::array<unsigned char, 8> attendus{};
  std::array<unsigned char, 8> ajouts{};
  for (std::size_t i = 0; i < attendus.size(); ++i) {
    attendus[i] = Attendus[debut + i];
    ajouts[i] = static_cast<unsigned char>(0x80 - Bornes[debut + i]);
  }
  return {std::bit_cast<std::uint64_t>(attendus), std::bit_cast<std::uint64_t>(ajouts)};
}

bool Conforme(const char* octets, Motif motif) {
  constexpr std::uint64_t Hauts = 0x8080808080808080;
  std::uint64_t mot = 0;
  std::memcpy(&mot, octets, sizeof mot);
  const std::uint64_t x = mot ^ motif.attendus;
  return ((x | (x + motif.ajouts)) & Hauts) == 0;
}

// The request of the ten bytes at `c`, when they are five one-digit fields
// in range after their tabs, into `r`; false otherwise. One test for all
// ten, in two overlapping words. The fields are stored one by one, and read
// so: a request put together on the stack and copied whole would be read
// back wider than it was written, which stalls the processor.
bool Chiffres(const char* c, Requete& r) {
  static constexpr Motif Debut = MotifDepuis(0);
  static constexpr Motif Fin = MotifDepuis(Attendus.size() - 8);
  if (!Conforme(c, Debut) || !Conforme(c + Attendus.size() - 8, Fin)) return false;
  r.personne = c[1] - '0';
  r.temps = c[3] - '0';
  r.mode = c[5] - '0';
  r.voix = c[7] - '0';
  r.pronom = c[9] == '1';
  return true;
}

// The line as the verb (its first `tab` bytes, without a tab) and then
// exactly five fields of one digit each, all in range; nullopt otherwise.
std::optional<LigneLot> ChiffresApres(std::string_view ligne, std::size_t tab) {
  if (ligne.size() - tab != Attendus.size()) return std::nullopt;
  LigneLot l{std::string_view(ligne.data(), tab), {}};
  if (!Chiffres(ligne.data() + tab, l.requete)) return std::nullopt;
  return l;
}

// True when `texte` begins with `debut`, compared a word of eight bytes at a
// time (the last word overlapping the one before): a verb is a few words.
bool MemeDebut(std::string_view texte, std::string_view debut) {
  const std::size_t n = debut.size();
  if (texte.size() < n) return false;
  if (n < 8) return texte.starts_with(debut);
  const auto mot = [](const char* p) {
    std::uint64_t m = 0;
    std::memcpy(&m, p, sizeof m);
    return m;
  };
  for (std::size_t i = 0; i + 8 < n; i += 8) {
    if (mot(texte.data() + i) != mot(debut.data() + i)) return false;
  }
  return mot(texte.data() + n - 8) == mot(debut.data() + n - 8);
}

// What the options have said so far.
struct Etat {
  Commande commande;
  std::vector<std::string_view> verbes;
  bool lot = false;
  bool tableau = false;
  bool chercher = false;
  bool verbesDictionnaire = false;  // --verbes
  bool format = false;
  bool sansPronom = false;
  bool dictionnaire = false;
  bool fini = false;              // --help or --version: the rest is not read
  std::string_view optionIndice;  // the last index option, for the message
};

// An option's effect; false with `erreur` set when its value is wrong.
using Traitement = bool (*)(Etat&, std::string_view nom, std::string_view valeur,
                            std::string& erreur);

bool Aide(Etat& e, std::string_view, std::string_view, std::string&) {
  e.commande.action = Action::Aide;
  e.fini = true;
  return true;
}

bool Version(Etat& e, std::string_view, std::string_view, std::string&) {
  e.commande.action = Action::Version;
  e.fini = true;
  return true;
}

bool SansPronom(Etat& e, std::string_view, std::string_view, std::string&) {
  e.commande.requete.pronom = false;
  e.sansPronom = true;
  return true;
}

bool Lot(Etat& e, std::string_view, std::string_view, std::string&) {
  e.lot = true;
  return true;
}

bool Tableau(Etat& e, std::string_view, std::string_view, std::string&) {
  e.tableau = true;
  return true;
}

bool Chercher(Etat& e, std::string_view, std::string_view, std::string&) {
  e.chercher = true;
  return true;
}

bool VerbesDictionnaire(Etat& e, std::string_view, std::string_view, std::string&) {
  e.verbesDictionnaire = true;
  return true;
}

bool Dictionnaire(Etat& e, std::string_view nom, std::string_view valeur, std::string& erreur) {
  if (valeur.empty()) {
    erreur = "l'option « " + Cite(nom) + " » attend un chemin (sans extension)";
    return false;
  }
  e.commande.dictionnaire = std::string(valeur);
  e.dictionnaire = true;
  return true;
}

bool FormatTableau(Etat& e, std::string_view, std::string_view valeur, std::string& erreur) {
  static constexpr std::array<std::pair<std::string_view, Format>, 4> Formats{
      {{"texte", Format::Texte},
       {"tsv", Format::Tsv},
       {"json", Format::Json},
       {"html", Format::Html}}};
  for (const auto& [nom, format] : Formats) {
    if (nom == valeur) {
      e.commande.format = format;
      e.format = true;
      return true;
    }
  }
  erreur = "format inconnu : « " + Cite(valeur) + " » ; attendu texte, tsv, json ou html";
  return false;
}

template <Champ champ, int Requete::*membre>
bool Indice(Etat& e, std::string_view nom, std::string_view valeur, std::string& erreur) {
  const auto n = LitChamp(champ, valeur, erreur);
  if (!n) return false;
  e.commande.requete.*membre = *n;
  e.optionIndice = nom;
  return true;
}

struct Option {
  std::string_view court;   // "-p", or empty
  std::string_view longue;  // "--personne"
  bool valeur;              // takes a value
  Traitement traite;
};

constexpr std::array<Option, 14> Options{{
    {"-h", "--help", false, Aide},
    {"", "--aide", false, Aide},
    {"", "--version", false, Version},
    {"", "--sans-pronom", false, SansPronom},
    {"", "--lot", false, Lot},
    {"", "--tableau", false, Tableau},
    {"", "--format", true, FormatTableau},
    {"", "--chercher", false, Chercher},
    {"", "--verbes", false, VerbesDictionnaire},
    {"", "--dictionnaire", true, Dictionnaire},
    {"-p", "--personne", true, Indice<Champ::Personne, &Requete::personne>},
    {"-t", "--temps", true, Indice<Champ::Temps, &Requete::temps>},
    {"-m", "--mode", true, Indice<Champ::Mode, &Requete::mode>},
    {"-v", "--voix", true, Indice<Champ::Voix, &Requete::voix>},
}};

const Option* Trouve(std::string_view nom) {
  for (const Option& o : Options) {
    if (nom == o.longue || (!o.court.empty() && nom == o.court)) return &o;
  }
  return nullptr;
}

// Reads the option `arguments[i]`, and its value: "--temps=futur", "--temps
// futur", "-t futur" or "-tfutur"; `i` moves past what it read.
bool LitOption(Etat& e, const std::vector<std::string_view>& arguments, std::size_t& i,
               std::string& erreur) {
  const std::string_view arg = arguments[i];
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
  const Option* option = Trouve(nom);
  if (option == nullptr || (!option->valeur && valeur)) {
    erreur = "option inconnue : « " + Cite(arg) + " »";
    return false;
  }
  if (option->valeur && !valeur) {
    if (i + 1 >= arguments.size()) {
      erreur = "l'option « " + Cite(nom) + " » attend une valeur";
      return false;
    }
    valeur = arguments[++i];
  }
  return option->traite(e, nom, valeur.value_or(""), erreur);
}

// The name of the one action option given (--lot, --tableau, --chercher or
// --verbes), empty when none is; "deux" when more than one is.
std::string_view ActionDonnee(const Etat& e) {
  const std::array<std::pair<bool, std::string_view>, 4> actions{
      {{e.lot, "--lot"},
       {e.tableau, "--tableau"},
       {e.chercher, "--chercher"},
       {e.verbesDictionnaire, "--verbes"}}};
  std::string_view r;
  for (const auto& [donnee, nom] : actions) {
    if (!donnee) continue;
    if (!r.empty()) return "deux";
    r = nom;
  }
  return r;
}

// What is wrong with the format of --chercher or --verbes; empty when
// nothing is.
std::string FormatInterdit(const Etat& e) {
  if (!e.format) return {};
  const Format f = e.commande.format;
  if (e.chercher && f == Format::Html) return "--chercher écrit en texte, tsv ou json";
  if (e.verbesDictionnaire && (f == Format::Texte || f == Format::Html)) {
    return "--verbes écrit en tsv ou json";
  }
  return {};
}

// Whether the options read the dictionary: --tableau, --chercher or --verbes.
bool LitDictionnaire(const Etat& e) { return e.tableau || e.chercher || e.verbesDictionnaire; }

// An index option given with an action that shows every form or none.
std::string IndiceInterdit(const Etat& e) {
  return "« " + std::string(e.optionIndice) + " » ne s'emploie pas avec " +
         std::string(ActionDonnee(e)) + (e.tableau ? ", qui montre toutes les formes" : "");
}

// --sans-pronom given with --chercher or --verbes.
std::string SansPronomInterdit(const Etat& e) {
  return "--sans-pronom ne s'emploie pas avec " + std::string(ActionDonnee(e));
}

// Whether a verb or a form given is not UTF-8.
bool TexteInvalide(const Etat& e) {
  return std::any_of(e.verbes.begin(), e.verbes.end(),
                     [](std::string_view verbe) { return !EstUtf8(verbe); });
}

// A verb or a form given that is not UTF-8, named as the action reads it.
std::string Utf8Invalide(const Etat& e) {
  if (e.chercher) return "une forme n'est pas du texte UTF-8 valide";
  return e.tableau ? "un verbe n'est pas du texte UTF-8 valide"
                   : "le verbe n'est pas du texte UTF-8 valide";
}

// A rule of the options taken together: when `enfreinte` holds, `message`
// says what is wrong, or `explique` when the message depends on the options.
struct Regle {
  bool (*enfreinte)(const Etat&);
  std::string_view message;
  std::string (*explique)(const Etat&) = nullptr;
};

// The rules in the order they are checked: the first broken one is told.
constexpr std::array<Regle, 13> Regles{{
    {[](const Etat& e) { return ActionDonnee(e) == "deux"; },
     "--lot, --tableau, --chercher et --verbes ne vont pas ensemble"},
    {[](const Etat& e) { return e.format && !LitDictionnaire(e); },
     "--format ne s'emploie qu'avec --tableau, --chercher ou --verbes"},
    {[](const Etat& e) { return e.dictionnaire && !LitDictionnaire(e); },
     "--dictionnaire ne s'emploie qu'avec --tableau, --chercher ou --verbes"},
    {[](const Etat& e) { return !FormatInterdit(e).empty(); }, {}, FormatInterdit},
    {[](const Etat& e) { return LitDictionnaire(e) && !e.optionIndice.empty(); },
     {},
     IndiceInterdit},
    {[](const Etat& e) { return (e.chercher || e.verbesDictionnaire) && e.sansPronom; },
     {},
     SansPronomInterdit},
    {[](const Etat& e) { return e.tableau && e.verbes.empty(); },
     "aucun verbe donné (« - » lit les verbes sur l'entrée standard)"},
    {[](const Etat& e) { return e.chercher && e.verbes.empty(); },
     "aucune forme donnée (« - » lit les formes sur l'entrée standard, une par ligne)"},
    {[](const Etat& e) { return e.lot && !e.verbes.empty(); },
     "--lot lit les requêtes sur l'entrée standard et ne prend pas de verbe"},
    {[](const Etat& e) { return e.verbesDictionnaire && !e.verbes.empty(); },
     "--verbes liste les verbes du dictionnaire et ne prend pas d'argument"},
    {[](const Etat& e) { return ActionDonnee(e).empty() && e.verbes.empty(); },
     "aucun verbe donné"},
    {[](const Etat& e) { return ActionDonnee(e).empty() && e.verbes.size() > 1; },
     "un seul verbe attendu (mettez entre guillemets « se laver »)"},
    {TexteInvalide, {}, Utf8Invalide},
}};

// What is wrong with the options taken together; empty when nothing is.
std::string Incompatibilite(const Etat& e) {
  for (const Regle& r : Regles) {
    if (!r.enfreinte(e)) continue;
    return r.explique != nullptr ? r.explique(e) : std::string(r.message);
  }
  return {};
}

// The command the options make, once they are known to go together.
Commande Termine(Etat& e) {
  Commande c = std::move(e.commande);
  if (e.lot) {
    c.action = Action::Lot;
  } else if (e.tableau || e.chercher) {
    c.action = e.tableau ? Action::Tableau : Action::Chercher;
    c.verbes.assign(e.verbes.begin(), e.verbes.end());
  } else if (e.verbesDictionnaire) {
    c.action = Action::Verbes;
    if (!e.format) c.format = Format::Tsv;
  } else {
    c.verbe = std::string(e.verbes[0]);
  }
  return c;
}

}  // namespace

Analyse AnalyseArguments(const std::vector<std::string_view>& arguments) {
  Analyse a;
  Etat e;
  bool finOptions = false;
  for (std::size_t i = 0; i < arguments.size() && !e.fini; ++i) {
    const std::string_view arg = arguments[i];
    if (finOptions || arg.empty() || arg[0] != '-' || arg == "-") {
      e.verbes.push_back(arg);
    } else if (arg == "--") {
      finOptions = true;
    } else if (!LitOption(e, arguments, i, a.erreur)) {
      return a;
    }
  }
  if (e.fini) {
    a.commande = std::move(e.commande);
  } else if (a.erreur = Incompatibilite(e); a.erreur.empty()) {
    a.commande = Termine(e);
  }
  return a;
}

bool AnalyseLigneMemeVerbe(std::string_view ligne, std::string_view verbe, Requete& requete) {
  if (ligne.size() != verbe.size() + Attendus.size() || !MemeDebut(ligne, verbe)) return false;
  return Chiffres(ligne.data() + verbe.size(), requete);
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
  LigneLot l{champs[0], {}};
  static constexpr std::array<std::pair<Champ, int Requete::*>, 4> Indices{
      {{Champ::Personne, &Requete::personne},
       {Champ::Temps, &Requete::temps},
       {Champ::Mode, &Requete::mode},
       {Champ::Voix, &Requete::voix}}};
  for (std::size_t k = 0; k < Indices.size(); ++k) {
    const auto v = LitChamp(Indices[k].first, champs[k + 1], erreur);
    if (!v) return std::nullopt;
    l.requete.*Indices[k].second = *v;
  }
  const auto pronom = LitPronom(champs[5], erreur);
  if (!pronom) return std::nullopt;
  l.requete.pronom = *pronom;
  return l;
}

namespace {

// The help text.
constexpr std::string_view TexteAide = R"(Usage : flechir [OPTIONS] VERBE
        flechir --lot < requetes.tsv
        flechir --tableau [--format F] [--sans-pronom] VERBE... | -
        flechir --chercher [--format texte|tsv|json] FORME... | -
        flechir --verbes [--format tsv|json]

Fléchit un verbe français et affiche la forme demandée, ou toute sa
conjugaison avec --tableau ; retrouve le verbe et le temps d'une forme
conjuguée avec --chercher.

Options :
  -p, --personne P   personne : 0 à 6 ou je, tu, il, nous, vous, ils (défaut : je)
  -t, --temps T      temps : 0 à 8 ou présent, futur (futur simple), imparfait,
                     passé simple, passé composé (passé), futur antérieur,
                     plus-que-parfait, passé antérieur (défaut : présent)
  -m, --mode M       mode : 0 à 7 ou indicatif, subjonctif, conditionnel,
                     impératif, infinitif, participe, gérondif (défaut : indicatif)
  -v, --voix V       voix : 0 à 2 ou actif, passif (défaut : actif)
      --sans-pronom  sans pronom sujet
      --lot          lit sur l'entrée standard une requête par ligne :
                     verbe<TAB>personne<TAB>temps<TAB>mode<TAB>voix<TAB>pronom
                     (indices ou noms comme pour les options, pronom 0 ou 1) et
                     écrit une forme par ligne
      --tableau      affiche toute la conjugaison de chaque VERBE, voix active puis
                     passive ; « - » lit les verbes sur l'entrée standard, un par
                     ligne (les lignes vides sont sautées)
      --format F     format des tableaux : texte (défaut, colonnes alignées),
                     tsv (une ligne par forme, après une ligne d'en-tête),
                     json (un objet par verbe et par ligne) ou html (une page)
      --chercher     pour chaque FORME (« suis », « nous nous levons », « j'ai
                     aimé »), les verbes, voix, modes, temps et personnes qui la
                     donnent, selon les règles et selon le dictionnaire ; « - »
                     lit une forme par ligne. En texte (défaut), « Vouliez-vous
                     dire : … ? » propose des verbes pour un infinitif inconnu ;
                     en tsv, une ligne par réponse après l'en-tête ; en json, un
                     objet par forme et par ligne
      --verbes       liste les verbes du dictionnaire : infinitif, groupe,
                     auxiliaires, emploi pronominal, modèle de conjugaison
                     (tsv avec en-tête, défaut, ou json)
      --dictionnaire CHEMIN
                     dictionnaire Hunspell à lire (CHEMIN sans extension : les
                     fichiers CHEMIN.aff et CHEMIN.dic) ; sinon la variable
                     MORVELLO_DICTIONNAIRE, sinon /usr/share/hunspell/fr_FR
                     (paquet hunspell-fr-comprehensive). Seuls --chercher,
                     --verbes et --tableau le lisent ; avec --tableau, il dit
                     d'un verbe que les règles ne conjuguent pas s'il existe
  -h, --help         affiche cette aide
      --version      affiche la version

Les noms s'écrivent avec ou sans majuscules ni accents (« present », « Passé
simple », « PASSE-COMPOSE ») ; un indice s'écrit en chiffres seuls, sans signe.

La réponse est la forme, « ? » si le verbe n'est pas reconnu ou la demande sans
règle, « erreur » pour une combinaison sans forme, ou une ligne vide si le verbe
n'a pas cette forme. Dans un tableau, « — » marque une forme que le verbe n'a
pas, et une phrase remplace la voix passive d'un verbe qui n'en a pas.

Dans un champ TSV, \t, \n, \r et \\ notent une tabulation, un saut de ligne,
un retour chariot et une barre oblique inverse ; \xHH un autre caractère de
contrôle ASCII (\x1b pour Échap) et \uHHHH un caractère de contrôle de U+0080
à U+009F (\u0085), en chiffres hexadécimaux minuscules.

Exemples :
  flechir aimer                                     j'aime
  flechir -p nous -t 'passé composé' "s'asseoir"    nous nous sommes assis
  flechir -p il -t imparfait -m subjonctif -v passif aimer    il fût aimé
  printf 'aimer\t1\t5\t1\t1\t1\n' | flechir --lot              j'ai aimé
  printf 'aimer\tnous\tfutur\tindicatif\tactif\t1\n' | flechir --lot    nous aimerons
  flechir --tableau prendre "se lever"
  flechir --tableau --format html - < verbes.txt > conjugaisons.html
  flechir --chercher --format tsv suis 'nous nous levons'

Codes de sortie : 0 réussite, 2 entrée invalide (ou dictionnaire illisible
pour --chercher et --verbes), 1 erreur de lecture ou d'écriture, ou, pour
--chercher, une forme sans réponse.
)";

}  // namespace

std::string_view Aide() { return TexteAide; }

}  // namespace morvello::cli
