// SPDX-License-Identifier: MIT
#include "cli/options.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "engine/requete.h"
#include "rendu/echappe.h"
#include "rendu/libelles.h"
#include "text/chaines.h"

namespace morvello::cli {
namespace {

// What the options have said so far.
struct Etat {
  // Filled in directly by the options that carry a value; the action and the verbs are added by
  // Termine once the rules have passed.
  Commande commande;
  // The arguments that are not options, "-" included, as views into the caller's strings; Termine
  // copies them into the command.
  std::vector<std::string_view> verbes;
  // The action options are separate flags, not one value, so that ActionDonnee can see that two
  // were given together.
  bool lot = false;
  bool tableau = false;
  bool chercher = false;
  bool verbesDictionnaire = false;  // --verbes
  bool analyser = false;
  bool completer = false;
  // Tells a format that was asked for from the one Commande starts with: FormatInterdit and the
  // tsv default of --verbes both depend on it.
  bool format = false;
  bool sansPronom = false;
  bool dictionnaire = false;
  bool tournure = false;          // --negation, --interrogation or --feminin
  bool personneOn = false;        // -p on
  bool fini = false;              // --help or --version: the rest is not read
  std::string_view optionIndice;  // the last index option, for the message
};

// An option's effect; false with `erreur` set when its value is wrong.
using Traitement = bool (*)(Etat&, std::string_view nom, std::string_view valeur,
                            std::string& erreur);

// Setting `fini` ends the argument loop and skips the rules, so "--lot aimer --help" shows the
// help although --lot takes no verb. An option in error before --help is still told first.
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

// The flag is kept beside the request because `pronom` alone would not tell the rules that the
// option was typed.
bool SansPronom(Etat& e, std::string_view, std::string_view, std::string&) {
  e.commande.requete.pronom = false;
  e.sansPronom = true;
  return true;
}

// --lot, --tableau, --chercher, --verbes or --analyser: the option is noted.
template <bool Etat::*donnee>
bool Note(Etat& e, std::string_view, std::string_view, std::string&) {
  // Giving the same option twice changes nothing: "--lot --lot" is still one action for
  // ActionDonnee.
  e.*donnee = true;
  return true;
}

bool Dictionnaire(Etat& e, std::string_view nom, std::string_view valeur, std::string& erreur) {
  // An empty path stands for the default dictionary further on, so "--dictionnaire=" is refused
  // here instead of quietly meaning that.
  if (valeur.empty()) {
    erreur = "l'option « " + Cite(nom) + " » attend un chemin (sans extension)";
    return false;
  }
  e.commande.dictionnaire = std::string(valeur);
  e.dictionnaire = true;
  return true;
}

bool LitFormat(Etat& e, std::string_view, std::string_view valeur, std::string& erreur) {
  static constexpr std::array<std::pair<std::string_view, FormatTableau>, 4> Formats{
      {{"texte", FormatTableau::Texte},
       {"tsv", FormatTableau::Tsv},
       {"json", FormatTableau::Json},
       {"html", FormatTableau::Html}}};
  // Names are compared byte for byte, so "TSV" is not "tsv". When --format is repeated, the last
  // value stays.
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

// One instance per index field: the template arguments pair the list of labels LitChamp searches
// with the member of Requete that receives the index, so the two must name the same field.
template <Champ champ, int Requete::*membre>
bool Indice(Etat& e, std::string_view nom, std::string_view valeur, std::string& erreur) {
  const auto n = LitChamp(champ, valeur, erreur);
  if (!n) return false;
  e.commande.requete.*membre = *n;
  // `nom` is the spelling typed, "-t" or "--temps", and IndiceInterdit quotes it. Being non-empty
  // is also how the rules know that an index option was given.
  e.optionIndice = nom;
  return true;
}

// --negation, --interrogation or --feminin.
template <bool Tournure::*membre>
bool Tourne(Etat& e, std::string_view, std::string_view, std::string&) {
  // The member says which tournure is wanted; the flag says that one of these three options was
  // typed. "-p elle" sets `feminin` without the flag, so the rule on tournures does not answer for
  // it.
  e.commande.tournure.*membre = true;
  e.tournure = true;
  return true;
}

// -p: an index or a label, and also "elle" and "elles" (persons 3 and 6 in
// the feminine) and "on" (person 3, masculine singular).
bool Personne(Etat& e, std::string_view nom, std::string_view valeur, std::string& erreur) {
  // These three are looked up before the labels of LitChamp because they set more than a person:
  // "elle" also sets the feminine, and "on" sets its own mark in the tournure.
  static constexpr std::array<std::pair<std::string_view, int>, 3> Sujets{
      {{"elle", Requete::Il}, {"elles", Requete::Ils}, {"on", Requete::Il}}};
  const std::string plie = Plie(valeur);
  for (const auto& [sujet, personne] : Sujets) {
    if (plie != sujet) continue;
    e.commande.requete.personne = personne;
    // The old value is kept in the "or": with "--feminin -p on" the feminine survives, and the
    // rule on `personneOn` refuses the pair in this order as in the other.
    e.commande.tournure.feminin = e.commande.tournure.feminin || sujet != "on";
    e.commande.tournure.on = sujet == "on";
    e.personneOn = sujet == "on";
    e.optionIndice = nom;
    return true;
  }
  // Another person undoes an earlier "on", so "-p on -p tu" asks for "tu" and no longer meets the
  // rule against the feminine. This is done before the value is checked, as a bad one ends the
  // reading anyway.
  e.commande.tournure.on = false;
  e.personneOn = false;
  return Indice<Champ::Personne, &Requete::personne>(e, nom, valeur, erreur);
}

// A row of the option table. `valeur` governs LitOption: when true, a value that is not joined to
// the name is taken from the next argument; when false, a joined one is refused.
struct Option {
  std::string_view court;   // "-p", or empty
  std::string_view longue;  // "--personne"
  bool valeur;              // takes a value
  Traitement traite;
};

// The whole set of names Trouve accepts and Proche suggests. The number of rows is part of the
// type, so a row added without raising it does not compile. A handler used without a value is
// still called with an empty one.
constexpr std::array<Option, 19> Options{{
    {"-h", "--help", false, Aide},
    {"", "--aide", false, Aide},
    {"", "--version", false, Version},
    {"", "--sans-pronom", false, SansPronom},
    {"", "--lot", false, Note<&Etat::lot>},
    {"", "--tableau", false, Note<&Etat::tableau>},
    {"", "--format", true, LitFormat},
    {"", "--chercher", false, Note<&Etat::chercher>},
    {"", "--verbes", false, Note<&Etat::verbesDictionnaire>},
    {"", "--analyser", false, Note<&Etat::analyser>},
    {"", "--completer", false, Note<&Etat::completer>},
    {"", "--dictionnaire", true, Dictionnaire},
    {"", "--negation", false, Tourne<&Tournure::negation>},
    {"", "--interrogation", false, Tourne<&Tournure::interrogation>},
    {"", "--feminin", false, Tourne<&Tournure::feminin>},
    {"-p", "--personne", true, Personne},
    {"-t", "--temps", true, Indice<Champ::Temps, &Requete::temps>},
    {"-m", "--mode", true, Indice<Champ::Mode, &Requete::mode>},
    {"-v", "--voix", true, Indice<Champ::Voix, &Requete::voix>},
}};

// The edit distance of `a` and `b` (insertions, deletions, substitutions),
// for names of a few characters.
std::size_t Distance(std::string_view a, std::string_view b) {
  // One row of the usual table is enough: after step i, ligne[j] is the distance between the first
  // i bytes of `a` and the first j of `b`. It starts as the row of an empty `a`, where j
  // insertions are needed.
  std::vector<std::size_t> ligne(b.size() + 1);
  for (std::size_t j = 0; j <= b.size(); ++j) ligne[j] = j;
  for (std::size_t i = 1; i <= a.size(); ++i) {
    // The previous row's value at j - 1, which the row in place is about to lose; ligne[0] then
    // becomes i, the deletion of i bytes.
    std::size_t diagonale = ligne[0];
    ligne[0] = i;
    for (std::size_t j = 1; j <= b.size(); ++j) {
      const std::size_t haut = ligne[j];
      // ligne[j] is still the row above (a byte of `a` dropped), ligne[j - 1] is already this row
      // (a byte of `b` added), and `diagonale` pairs the two bytes, free when they are equal.
      // "--tableu" and "--tableau" come out at 1.
      ligne[j] =
          std::min({ligne[j] + 1, ligne[j - 1] + 1, diagonale + (a[i - 1] == b[j - 1] ? 0 : 1)});
      // `haut` was saved before the write, as it is the diagonal of the next column.
      diagonale = haut;
    }
  }
  return ligne[b.size()];
}

// " ; vouliez-vous dire « --tableau » ?" for the long option nearest to
// `nom` ("--tableu"): one letter away, or two for a name of six letters or
// more ("--bof" is no "--lot"); empty otherwise.
std::string Proche(std::string_view nom) {
  // Short options get no suggestion, and the length limit bounds the work, which grows with the
  // product of the two lengths for each row of the table.
  if (!nom.starts_with("--") || nom.size() > 40) return {};
  std::string_view proche;
  // The limit is strict: 2 lets one edit through and 3 lets two. The size counts the two dashes,
  // so 8 is six letters. "--bof" has 5 bytes and lies 2 away from "--lot", which is not below 2.
  std::size_t meilleure = nom.size() >= 8 ? 3 : 2;
  for (const Option& o : Options) {
    // On a tie the option listed first is kept, since a later one must be strictly nearer.
    if (const std::size_t d = Distance(nom, o.longue); d < meilleure) {
      meilleure = d;
      proche = o.longue;
    }
  }
  return proche.empty() ? std::string() : " ; vouliez-vous dire « " + std::string(proche) + " » ?";
}

// Looks for the whole name, without abbreviations: "--tab" finds nothing. The pointer is into the
// constant table, or null when the name is unknown.
const Option* Trouve(std::string_view nom) {
  for (const Option& o : Options) {
    // Rows without a short form hold an empty `court`; the extra test keeps an empty name from
    // matching them.
    if (nom == o.longue || (!o.court.empty() && nom == o.court)) return &o;
  }
  return nullptr;
}

// Reads the option `arguments[i]`, and its value: "--temps=futur", "--temps
// futur", "-t futur" or "-tfutur"; `i` moves past what it read.
bool LitOption(Etat& e, const std::vector<std::string_view>& arguments, std::size_t& i,
               std::string& erreur) {
  const std::string_view arg = arguments[i];
  // Until a value is split off, the name is the whole argument. `valeur` without a value means
  // none was joined, which differs from an empty one: "--temps=" has a value and does not take the
  // next argument.
  std::string_view nom = arg;
  std::optional<std::string_view> valeur;
  if (arg.starts_with("--")) {
    // The first "=" separates, so "--dictionnaire=a=b" gives the path "a=b".
    if (const std::size_t egal = arg.find('='); egal != std::string_view::npos) {
      nom = arg.substr(0, egal);
      valeur = arg.substr(egal + 1);
    }
  } else if (arg.size() > 2) {
    // After one dash, two bytes are the name and the rest is the value, an "=" included:
    // "-t=futur" gives "=futur". Flags cannot be grouped either, as "-hx" is -h with a value it
    // does not take.
    nom = arg.substr(0, 2);
    valeur = arg.substr(2);
  }
  const Option* option = Trouve(nom);
  // A flag with a joined value, such as "--lot=x", is reported as unknown in full; no name is
  // suggested then, because the option itself exists.
  if (option == nullptr || (!option->valeur && valeur)) {
    erreur = "option inconnue : « " + Cite(arg) + " »" + (option == nullptr ? Proche(nom) : "");
    return false;
  }
  if (option->valeur && !valeur) {
    if (i + 1 >= arguments.size()) {
      erreur = "l'option « " + Cite(nom) + " » attend une valeur";
      return false;
    }
    // The next argument is taken whatever it looks like, so "-p -t" reads "-t" as the person.
    // Advancing `i` keeps the caller's loop from reading it again.
    valeur = arguments[++i];
  }
  return option->traite(e, nom, valeur.value_or(""), erreur);
}

// The name of the one action option given (--lot, --tableau, --chercher,
// --verbes, --analyser or --completer), empty when none is; "deux" when
// more than one is.
std::string_view ActionDonnee(const Etat& e) {
  // "deux" cannot be mistaken for an option, as the names here begin with dashes. The views
  // returned point to literals and outlive `e`.
  const std::array<std::pair<bool, std::string_view>, 6> actions{
      {{e.lot, "--lot"},
       {e.tableau, "--tableau"},
       {e.chercher, "--chercher"},
       {e.verbesDictionnaire, "--verbes"},
       {e.analyser, "--analyser"},
       {e.completer, "--completer"}}};
  std::string_view r;
  for (const auto& [donnee, nom] : actions) {
    if (!donnee) continue;
    if (!r.empty()) return "deux";
    r = nom;
  }
  return r;
}

// What is wrong with the format of --chercher, --verbes or --analyser;
// empty when nothing is.
std::string FormatInterdit(const Etat& e) {
  // Without --format there is nothing to refuse, even for --verbes, whose default is set later in
  // Termine. --tableau takes the four formats and so has no test here.
  if (!e.format) return {};
  const FormatTableau f = e.commande.format;
  if (e.chercher && f == FormatTableau::Html) return "--chercher écrit en texte, tsv ou json";
  if (e.analyser && f == FormatTableau::Html) return "--analyser écrit en texte, tsv ou json";
  if (e.verbesDictionnaire && (f == FormatTableau::Texte || f == FormatTableau::Html)) {
    return "--verbes écrit en tsv ou json";
  }
  // Reached whatever the format, "texte" included: the option itself is refused with --completer.
  if (e.completer) return "--completer écrit un infinitif par ligne et ne prend pas --format";
  return {};
}

// Whether the options read the dictionary: --tableau, --chercher, --verbes,
// --analyser or --completer.
bool LitDictionnaire(const Etat& e) {
  // What it leaves out is --lot and the single form. The rules also use it to refuse index
  // options, so an action added here loses -p, -t, -m and -v as well.
  return e.tableau || e.chercher || e.verbesDictionnaire || e.analyser || e.completer;
}

// Whether the action answers without a request: --chercher, --verbes,
// --analyser, --completer.
bool SansRequete(const Etat& e) {
  // The actions of LitDictionnaire less --tableau, which still uses the pronoun setting and the
  // tournures.
  return e.chercher || e.verbesDictionnaire || e.analyser || e.completer;
}

// An index option given with an action that shows every form or none.
std::string IndiceInterdit(const Etat& e) {
  // Called from its rule, after the one that refuses two actions, so ActionDonnee gives a real
  // name here: "-t futur --tableau" is answered with "« -t » ne s'emploie pas avec --tableau, qui
  // montre toutes les formes".
  return "« " + std::string(e.optionIndice) + " » ne s'emploie pas avec " +
         std::string(ActionDonnee(e)) + (e.tableau ? ", qui montre toutes les formes" : "");
}

// --sans-pronom given with --chercher or --verbes.
std::string SansPronomInterdit(const Etat& e) {
  // SansRequete selects this message, so it serves --analyser and --completer too.
  return "--sans-pronom ne s'emploie pas avec " + std::string(ActionDonnee(e));
}

// Whether a verb or a form given is not UTF-8 (the file of --analyser is a
// path, any bytes).
bool TexteInvalide(const Etat& e) {
  return !e.analyser && std::any_of(e.verbes.begin(), e.verbes.end(),
                                    [](std::string_view verbe) { return !EstUtf8(verbe); });
}

// A verb or a form given that is not UTF-8, named as the action reads it.
std::string Utf8Invalide(const Etat& e) {
  // The last case is the single form: by the time this rule is checked, --lot and --verbes have
  // been refused if they came with arguments, and TexteInvalide has set --analyser aside.
  if (e.chercher) return "une forme n'est pas du texte UTF-8 valide";
  if (e.completer) return "le préfixe n'est pas du texte UTF-8 valide";
  return e.tableau ? "un verbe n'est pas du texte UTF-8 valide"
                   : "le verbe n'est pas du texte UTF-8 valide";
}

// A rule of the options taken together: when `enfreinte` holds, `message`
// says what is wrong, or `explique` when the message depends on the options.
struct Regle {
  // Plain function pointers, which lambdas without captures convert to, let the table of rules be
  // a constant.
  bool (*enfreinte)(const Etat&);
  std::string_view message;
  // Null for a fixed message. A rule whose `explique` is set leaves `message` empty, as it is not
  // read.
  std::string (*explique)(const Etat&) = nullptr;
};

// The rules in the order they are checked: the first broken one is told.
constexpr std::array<Regle, 17> Regles{{
    {[](const Etat& e) { return ActionDonnee(e) == "deux"; },
     "--lot, --tableau, --chercher, --verbes, --analyser et --completer ne vont pas ensemble"},
    {[](const Etat& e) { return e.format && !LitDictionnaire(e); },
     "--format ne s'emploie qu'avec --tableau, --chercher, --verbes ou --analyser"},
    {[](const Etat& e) { return e.dictionnaire && !LitDictionnaire(e); },
     "--dictionnaire ne s'emploie qu'avec --tableau, --chercher, --verbes, --analyser ou "
     "--completer"},
    {[](const Etat& e) { return !FormatInterdit(e).empty(); }, {}, FormatInterdit},
    {[](const Etat& e) { return LitDictionnaire(e) && !e.optionIndice.empty(); },
     {},
     IndiceInterdit},
    {[](const Etat& e) { return SansRequete(e) && e.sansPronom; }, {}, SansPronomInterdit},
    {[](const Etat& e) { return SansRequete(e) && e.tournure; },
     "--negation, --interrogation et --feminin ne s'emploient qu'avec une forme, --tableau ou "
     "--lot"},
    {[](const Etat& e) { return e.personneOn && e.commande.tournure.feminin; },
     "« on » se conjugue au masculin singulier : --feminin ne s'emploie pas avec « -p on »"},
    {[](const Etat& e) { return e.tableau && e.verbes.empty(); },
     "aucun verbe donné (« - » lit les verbes sur l'entrée standard)"},
    {[](const Etat& e) { return e.chercher && e.verbes.empty(); },
     "aucune forme donnée (« - » lit les formes sur l'entrée standard, une par ligne)"},
    {[](const Etat& e) { return e.lot && !e.verbes.empty(); },
     "--lot lit les requêtes sur l'entrée standard et ne prend pas de verbe"},
    {[](const Etat& e) { return e.verbesDictionnaire && !e.verbes.empty(); },
     "--verbes liste les verbes du dictionnaire et ne prend pas d'argument"},
    {[](const Etat& e) { return e.completer && e.verbes.size() != 1; },
     "--completer prend un seul PREFIXE (mettez entre guillemets « se sou »)"},
    {[](const Etat& e) { return e.analyser && e.verbes.size() > 1; },
     "--analyser lit un seul texte : un FICHIER, ou « - » pour l'entrée standard"},
    {[](const Etat& e) { return ActionDonnee(e).empty() && e.verbes.empty(); },
     "aucun verbe donné"},
    {[](const Etat& e) { return ActionDonnee(e).empty() && e.verbes.size() > 1; },
     "un seul verbe attendu (mettez entre guillemets « se laver »)"},
    {TexteInvalide, {}, Utf8Invalide},
}};

// What is wrong with the options taken together; empty when nothing is.
std::string Incompatibilite(const Etat& e) {
  // The order matters beyond the choice of message: the rule on two actions comes first, so those
  // after it can count on one action at most. For "--lot --tableau aimer" it is the only one told,
  // though --lot takes no verb either.
  for (const Regle& r : Regles) {
    if (!r.enfreinte(e)) continue;
    return r.explique != nullptr ? r.explique(e) : std::string(r.message);
  }
  return {};
}

// The command the options make, once they are known to go together.
Commande Termine(Etat& e) {
  // The command is moved out, so `e.commande` must not be read from here on; the flags and the
  // verbs of `e` are still whole.
  Commande c = std::move(e.commande);
  if (e.lot) {
    c.action = Action::Lot;
  } else if (e.tableau || e.chercher) {
    c.action = e.tableau ? Action::Tableau : Action::Chercher;
    // The views become strings of their own, so the command does not depend on the arguments once
    // it is returned.
    c.verbes.assign(e.verbes.begin(), e.verbes.end());
  } else if (e.verbesDictionnaire) {
    c.action = Action::Verbes;
    // FormatInterdit allows --verbes only tsv and json, so a run without --format is given tsv
    // here; a json that was asked for is left alone.
    if (!e.format) c.format = FormatTableau::Tsv;
  } else if (e.analyser || e.completer) {
    c.action = e.analyser ? Action::Analyser : Action::Completer;
    // --analyser may come with no argument at all, which leaves this list empty; --completer has
    // exactly one by the rules.
    c.verbes.assign(e.verbes.begin(), e.verbes.end());
  } else {
    // The first verb exists because the rules refused both none and several when no action is
    // given. The action stays as Commande starts it.
    c.verbe = std::string(e.verbes[0]);
  }
  return c;
}

}  // namespace

// Sorts the arguments into options, applied to `e` at once from left to right, and verbs; then
// checks the options together and builds the command. The result holds either a command or a
// message, so callers test `commande` first.
Analyse AnalyseArguments(const std::vector<std::string_view>& arguments) {
  Analyse a;
  Etat e;
  bool finOptions = false;
  for (std::size_t i = 0; i < arguments.size() && !e.fini; ++i) {
    const std::string_view arg = arguments[i];
    // The test for an empty argument comes before arg[0] is read. A lone "-" is a verb, standing
    // for standard input, and after "--" so is anything: "-- -p" gives the verb "-p".
    if (finOptions || arg.empty() || arg[0] != '-' || arg == "-") {
      e.verbes.push_back(arg);
    } else if (arg == "--") {
      finOptions = true;
    } else if (!LitOption(e, arguments, i, a.erreur)) {
      // The first bad option ends the reading, with its message already in `a.erreur` and no
      // command.
      return a;
    }
  }
  if (e.fini) {
    // Neither Incompatibilite nor Termine runs for --help and --version, whose handlers have
    // already set the action; no verb is needed.
    a.commande = std::move(e.commande);
  } else if (a.erreur = Incompatibilite(e); a.erreur.empty()) {
    // Termine relies on the rules having passed, so it must stay behind the check: it reads the
    // first verb without testing that there is one.
    a.commande = Termine(e);
  }
  return a;
}

namespace {

// The help text.
constexpr std::string_view TexteAide = R"(Usage : flechir [OPTIONS] VERBE
        flechir --lot [TOURNURES] < requetes.tsv
        flechir --tableau [--format F] [--sans-pronom] [TOURNURES] VERBE... | -
        flechir --chercher [--format texte|tsv|json] FORME... | -
        flechir --verbes [--format tsv|json]
        flechir --analyser [--format texte|tsv|json] [FICHIER | -]
        flechir --completer PREFIXE

Fléchit un verbe français et affiche la forme demandée, ou toute sa
conjugaison avec --tableau ; retrouve le verbe et le temps d'une forme
conjuguée avec --chercher ; relève les groupes verbaux d'un texte avec
--analyser.

Options :
  -p, --personne P   personne : 0 à 6 ou je, tu, il, nous, vous, ils (défaut : je) ;
                     elle, elles (3 et 6 au féminin), on (3, masculin singulier)
  -t, --temps T      temps : 0 à 8 ou présent, futur (futur simple), imparfait,
                     passé simple, passé composé (passé), futur antérieur,
                     plus-que-parfait, passé antérieur (défaut : présent)
  -m, --mode M       mode : 0 à 7 ou indicatif, subjonctif, conditionnel,
                     impératif, infinitif, participe, gérondif (défaut : indicatif)
  -v, --voix V       voix : 0 à 2 ou actif, passif (défaut : actif)
      --sans-pronom  sans pronom sujet
      --negation     forme négative : je n'aime pas, ne pas aimer, ne te lève pas
      --interrogation
                     forme interrogative : aime-t-il ?, ai-je aimé ?, est-ce que
                     je prends ? (indicatif et conditionnel seulement : ligne
                     vide, « — » en tableau, pour les autres modes)
      --feminin      féminin : elle, elles, et l'accord avec être, aux verbes
                     pronominaux et au passif : elles se sont levées
      --lot          lit sur l'entrée standard une requête par ligne :
                     verbe<TAB>personne<TAB>temps<TAB>mode<TAB>voix<TAB>pronom
                     (indices ou noms comme pour les options, pronom 0 ou 1) et
                     écrit une forme par ligne
      --tableau      affiche toute la conjugaison de chaque VERBE, voix active puis
                     passive ; « - » lit les verbes sur l'entrée standard, un par
                     ligne (les lignes vides sont sautées). Un verbe sans tableau
                     est dit à sa place en texte et en html, sur la sortie
                     d'erreur en tsv et en json
      --format F     format des tableaux : texte (défaut, colonnes alignées),
                     tsv (une ligne par forme, après une ligne d'en-tête),
                     json (un objet par verbe et par ligne) ou html (une page)
      --chercher     pour chaque FORME (« suis », « nous nous levons », « j'ai
                     aimé »), les verbes, voix, modes, temps et personnes qui la
                     donnent, selon les règles et selon le dictionnaire, même
                     écrite dans une phrase (« Je ne le crois pas », « A-t-il
                     répondu ? ») : chaque réponse dit aussi la négation, la
                     question, le féminin et les pronoms lus ; « - » lit une
                     forme par ligne. En texte (défaut), « Vouliez-vous
                     dire : … ? » propose des verbes pour un infinitif inconnu
                     ou un texte sans réponse ; en tsv, une ligne par réponse
                     après l'en-tête, les verbes proposés au dernier champ ; en
                     json, un objet par forme et par ligne ; en tsv et en json,
                     un texte sans réponse est dit sur la sortie d'erreur
      --verbes       liste les verbes du dictionnaire : infinitif, groupe,
                     auxiliaires, emploi pronominal, modèle de conjugaison
                     (tsv avec en-tête, défaut, ou json)
      --analyser     lit un texte suivi (FICHIER, ou l'entrée standard sans
                     FICHIER ou avec « - ») et en liste les groupes verbaux
                     dans l'ordre : ligne et colonne (en caractères), le
                     groupe tel qu'il est écrit, puis chaque lecture
                     (infinitif, voix, mode, temps, personne, tournure,
                     pronoms). Un mot qui est aussi un nom ou un adjectif
                     (« la porte », « il porte ») est tranché par les mots qui
                     l'entourent ; un groupe qui reste ambigu a toutes ses
                     lectures. En texte (défaut), le groupe puis une lecture
                     par ligne ; en tsv, une ligne par lecture après l'en-tête ;
                     en json, un objet par groupe et par ligne
      --completer    les infinitifs du dictionnaire qui commencent par
                     PREFIXE, sans tenir compte des accents ni des capitales,
                     un par ligne, les plus employés d'abord (« se sou »
                     donne « se souvenir » en tête) ; le PREFIXE lui-même
                     d'abord quand c'est un verbe
      --dictionnaire CHEMIN
                     dictionnaire Hunspell à lire (CHEMIN sans extension : les
                     fichiers CHEMIN.aff et CHEMIN.dic) ; sinon la variable
                     MORVELLO_DICTIONNAIRE, sinon /usr/share/hunspell/fr_FR
                     (paquet hunspell-fr-comprehensive). Seuls --chercher,
                     --verbes, --analyser, --completer et --tableau le
                     lisent ; avec
                     --tableau, il dit d'un verbe que les règles ne
                     conjuguent pas s'il existe, et signale sur la sortie
                     d'erreur un verbe qu'il n'a pas
  -h, --help         affiche cette aide
      --version      affiche la version

Les noms s'écrivent avec ou sans majuscules ni accents (« present », « Passé
simple », « PASSE-COMPOSE ») ; un indice s'écrit en chiffres seuls, sans signe.
L'indice 0 est l'entrée vide de chaque liste de la fenêtre, passée aux règles
comme les autres : un temps, un mode ou une voix 0 donne « ? » ; la personne 0,
une forme sans pronom ni terminaison (« aim »).

La réponse est la forme, « ? » si le verbe n'est pas reconnu ou la demande sans
règle, « erreur » pour une combinaison sans forme, ou une ligne vide si le verbe
n'a pas cette forme. Dans un tableau, « — » marque une forme que le verbe n'a
pas, et une phrase remplace la voix passive d'un verbe qui n'en a pas.

Les tournures (--negation, --interrogation, --feminin) se combinent et valent
pour une forme, pour --tableau (nommées dans l'en-tête, un champ « tournure »
en tsv, une clé "tournure" en json, le titre en html) et pour toutes les lignes
de --lot. Une réponse « ? », « erreur » ou vide reste la même.

Dans un champ TSV, \t, \n, \r et \\ notent une tabulation, un saut de ligne,
un retour chariot et une barre oblique inverse ; \xHH un autre caractère de
contrôle ASCII (\x1b pour Échap) et \uHHHH un caractère de contrôle de U+0080
à U+009F (\u0085), en chiffres hexadécimaux minuscules.

Une ligne lue (--lot, --tableau -, --chercher -) a au plus 4 Mio : au-delà,
un message et le code 2 ; --analyser coupe une ligne plus longue, le dit et
finit par le code 2.

Exemples :
  flechir aimer                                     j'aime
  flechir -p nous -t 'passé composé' "s'asseoir"    nous nous sommes assis
  flechir -p il -t imparfait -m subjonctif -v passif aimer    il fût aimé
  printf 'aimer\t1\t5\t1\t1\t1\n' | flechir --lot              j'ai aimé
  printf 'aimer\tnous\tfutur\tindicatif\tactif\t1\n' | flechir --lot    nous aimerons
  flechir --negation -p nous -t 'passé composé' 'se lever'    nous ne nous sommes pas levés
  flechir --interrogation --negation -p elle aimer            n'aime-t-elle pas ?
  flechir -p elles -t 'passé composé' aller                   elles sont allées
  flechir --tableau prendre "se lever"
  flechir --tableau --format html - < verbes.txt > conjugaisons.html
  flechir --chercher --format tsv suis 'nous nous levons'
  flechir --analyser --format tsv lettre.txt

Codes de sortie : 0 réussite, 2 entrée invalide (ou dictionnaire illisible
pour --chercher, --verbes et --analyser, ou FICHIER impossible à ouvrir),
1 erreur de lecture ou d'écriture, ou, pour --chercher, une forme sans
réponse, pour --tableau, un verbe sans tableau.
)";

}  // namespace

// The overload without parameters returns the text, a view of a literal that stays valid for the
// whole run; the option handler of the same name only notes that the help was asked for.
std::string_view Aide() { return TexteAide; }

}  // namespace morvello::cli
