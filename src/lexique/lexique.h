// SPDX-License-Identifier: MIT
// The verb dictionary: which French verbs exist, how a typed infinitive is
// spelled right, and which requests give a conjugated form. It reads a
// Hunspell dictionary (the .aff and .dic pair of the French lexicon,
// "/usr/share/hunspell/fr_FR") once, then answers `const` questions, and
// puts each answer beside what the rules of the engine give for it.
//
// The dictionary's .dic marks every verb infinitive with a tag such as
// "aimer/a0p+() po:v1_it_q__a". The nine characters after "po:v" are
// positions; "_" means "no":
//
//   0  group: 0 (être, avoir), 1, 2 or 3
//   1  "e" state verb taking an attribute (être, devenir, sembler),
//      "a" avoir, the auxiliary
//   2  "i" intransitive use (il dort)
//   3  "t" direct transitive use (aimer quelqu'un)
//   4  "n" indirect transitive use (parler à quelqu'un)
//   5  pronominal use: "q" possible (se lever), "p" only (s'évanouir),
//      "r" only, reciprocal (s'entraider), "e" with "en" (s'en aller,
//      en vouloir)
//   6  "m" impersonal use (il pleut, il faut)
//   7  "e" compound tenses with être (il est venu)
//   8  "a" compound tenses with avoir (il a aimé)
//
// An "x" in positions 2 to 6 marks a use the dictionary restricts to some
// constructions (il se peut, il reste); it counts as the use. "zz" in
// positions 7 and 8 means that the dictionary does not state the
// auxiliaries (about three verbs in four).
//
// The dictionary's verbs and every form the search knows (the rules' forms
// and the dictionary's own, as Hunspell would analyse them) are kept in an
// index, made once from the two files and kept in the user's cache folder
// (docs/index-dictionnaire.md); only Analyse and SuggestionsHunspell open
// Hunspell. An index image made beforehand loads with no file at all
// (DepuisImage), for a program built without Hunspell.
//
// A Lexique is built in one call and never changes afterwards, so it may be
// built on a background thread and then queried from any thread; the
// Hunspell calls inside, which are not safe to run concurrently, are
// serialised by a mutex.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/requete.h"

namespace morvello {

// Pronominal use, as position 5 of the tag gives it.
enum class Pronominal : std::uint8_t {
  Jamais,    // "_": no pronominal use (pleuvoir)
  Possible,  // "q", "e", "x": with or without "se" (lever, se lever)
  Seulement  // "p", "r": only with "se" (s'évanouir, s'entraider)
};

// One verb infinitive of the dictionary.
struct VerbeLexique {
  std::string infinitif;  // as the dictionary spells it, without "se": "évanouir"
  std::string etiquette;  // the nine positions after "po:v": "1_it_q__a"
  int groupe = 0;         // 0 (être, avoir), 1, 2 or 3
  bool intransitif = false, transitifDirect = false, transitifIndirect = false;
  bool impersonnel = false;
  Pronominal pronominal = Pronominal::Jamais;
  // The auxiliaries the tag states; both false when it states none ("zz").
  bool avoir = false, etre = false;
  // The infinitive the rules conjugate it like ("prendre" for "apprendre");
  // empty when the rules give it no class (rompre, haïr).
  std::string modele;

  // The infinitive with its reflexive pronoun, elided before a vowel or a
  // mute h: "se lever", "s'évanouir", "s'habiller", "se hâter".
  std::string Pronominale() const;
  // The spelling to offer: Pronominale() for a verb used only so,
  // `infinitif` otherwise.
  std::string Affichage() const;
};

// What the dictionary and the rules say of an infinitive as typed.
struct Connaissance {
  enum Etat : std::uint8_t {
    Inconnu,     // not a dictionary verb
    Conjugue,    // a dictionary verb that the rules conjugate as typed
    NonConjugue  // a dictionary verb for which the rules answer "?" as typed
  };
  Etat etat = Inconnu;
  // The dictionary's entry; null when Inconnu.
  const VerbeLexique* verbe = nullptr;
  // For NonConjugue: a spelling of the same verb that the rules conjugate,
  // when there is one ("connaitre" gives "connaître", "aimer " "aimer",
  // "ÊTRE" "être"); empty otherwise.
  std::string autreGraphie;
};

// One way to read a conjugated form: a verb and a request.
struct ResultatRecherche {
  // The infinitive: the dictionary's spelling, with its reflexive pronoun
  // when the text has one ("se lever", "s'amuser").
  std::string infinitif;
  // Person, tense, mood and voice; `pronom` is set when the text has the
  // subject pronoun. The infinitive and the participle carry the first
  // person that gives the form (Je, or Nous for "être allés"). A past
  // participle typed alone ("aimé", "vainu") is the participe passé,
  // Requete{Je, PasseCompose, Participe}, read without its auxiliary.
  Requete requete;
  // True when the dictionary knows the text as this request (each word
  // read as Hunspell analyses it: "appellerai" is appeler, futur, je).
  bool dictionnaire = false;
  // True when the rules give the text for this request, up to the pronouns
  // the text leaves out ("pouvoais" is pouvoir, imparfait, je and tu).
  bool conforme = false;
  // The rules' form for this request, as Flechir gives it ("appelerai"
  // where the dictionary has "appellerai"); with the subject pronoun when
  // the text has one.
  std::string regles;
};

// Why a dictionary could not be loaded.
struct ErreurLexique {
  enum Genre : std::uint8_t {
    Introuvable,  // a file that cannot be opened
    Illisible,    // not a regular file, over the size cap, or a read error
    Corrompu,     // a file that is no French UTF-8 dictionary
    Memoire       // memory ran out during the loading
  };
  Genre genre = Introuvable;
  // What is wrong, in French: "Dictionnaire illisible"; "mémoire
  // insuffisante" for Memoire.
  std::string quoi;
  // The file at fault as it was given, any bytes; empty for Memoire and
  // for an index image.
  std::string fichier;
  // Why, when `quoi` does not say it: "pas un fichier ordinaire".
  std::string raison;

  // The message: `quoi`, the file as `cite` gives it (quoted for a
  // terminal by the caller, escaped and cut), the reason and the package
  // to install: « Dictionnaire illisible : /x/fr_FR.aff (pas un fichier
  // ordinaire ; installez le paquet hunspell-fr-comprehensive, ou indiquez
  // …) ». `quoi` alone for Memoire and for an index image (no file).
  std::string Message(std::string_view cite) const;
};

class Lexique {
 public:
  // The dictionary used when no path is given: the value of the environment
  // variable MORVELLO_DICTIONNAIRE when it is set and not empty, otherwise
  // the system's "/usr/share/hunspell/fr_FR". A path has no extension: the
  // files are chemin + ".aff" and chemin + ".dic".
  static std::string CheminParDefaut();
  // The Debian package that holds the French dictionary.
  static constexpr std::string_view Paquet = "hunspell-fr-comprehensive";
  // The size cap of each dictionary file: 64 MB (the French .dic is 2.7 MB,
  // its .aff 0.3 MB).
  static constexpr std::size_t FichierMax = std::size_t{64} << 20;

  // What Charge makes ready at once. Tout: everything. Verbes: the verbs
  // alone, what Verbes, Connait, Suggestions and Completions read, for a
  // run that may only ask whether a word is a dictionary verb; the index of
  // forms is then made, or checked, at the first Cherche, whichever thread
  // makes it, and Hunspell at the first Analyse or SuggestionsHunspell.
  enum class Preparation { Tout, Verbes };

  // Loads `chemin` (CheminParDefaut() when empty) with its index: mapped
  // from the index file in a few milliseconds, or made from the two files
  // (about half a second) and written there for the next time. A missing,
  // unreadable or corrupt dictionary gives an ErreurLexique, and so does
  // memory running out. Only regular files are read (a FIFO, a device or a
  // directory is Illisible), each of at most FichierMax bytes, and the word
  // count that heads the .dic may not exceed its lines much (Hunspell sizes
  // its table by it). Never throws.
  static std::variant<Lexique, ErreurLexique> Charge(std::string_view chemin = {},
                                                     Preparation preparation = Preparation::Tout);

  // Loads the index image `octets`, as Image gives it or as the index file
  // holds it (docs/index-dictionnaire.md), without any file: for a program
  // that ships the image of its dictionary (the web page, which has no
  // file and no Hunspell). The image must come from this version of the
  // program and be whole (its sums are checked); which files it was made
  // from is not checked. A damaged or foreign image gives Corrompu, memory
  // running out Memoire. Chemin() is then empty, and Analyse and
  // SuggestionsHunspell answer nothing. Never throws.
  static std::variant<Lexique, ErreurLexique> DepuisImage(std::string octets);
  // The index image of this dictionary, for DepuisImage: its verbs, every
  // form the search knows, and how it reads a word (a dozen megabytes for
  // the French dictionary); empty when memory runs out. The bytes follow
  // the machine's byte order.
  std::string Image() const;

  Lexique(Lexique&&) noexcept;
  Lexique& operator=(Lexique&&) noexcept;
  ~Lexique();

  const std::string& Chemin() const;

  // Every verb infinitive of the dictionary, once each, in the order of
  // the .dic (alphabetical).
  const std::vector<VerbeLexique>& Verbes() const;

  // Whether `infinitif`, as typed, is a dictionary verb: capitals are
  // ignored ("Aimer"), a "se " or "s'" prefix is allowed ("se lever"), but
  // the answer says whether the rules conjugate the text as typed, with the
  // blanks and capitals the engine sees ("aimer " is NonConjugue, with
  // autreGraphie "aimer").
  Connaissance Connait(std::string_view infinitif) const;

  // Up to `max` dictionary verbs close to `infinitif`, any text that is not
  // a dictionary verb (empty when it is one), best first: the same letters
  // but for accents and capitals ("etre" gives "être"), then a letter
  // doubled or not or a final "e" left out ("apeler" gives "appeler",
  // "croir" "croire"), one other letter missing, added, changed, or two
  // swapped ("conaitre" gives "connaître"), the start of a verb whose
  // ending is not typed ("recev" gives "recevoir"), two letters
  // ("recevwar"); a changed first letter or a rare verb counts as a little
  // farther, and among equals the verbs most used come first ("envoier"
  // gives "envoyer" before "s'envoiler"). A "se " or "s'" prefix is kept:
  // "se promner" gives "se promener".
  std::vector<std::string> Suggestions(std::string_view infinitif, std::size_t max = 5) const;

  // Every verb and request whose form is `texte`, typed with or without
  // the subject pronoun, with the reflexive pronoun, elided or not, with
  // capitals or not: "suis" gives être (indicatif présent, je) and suivre
  // (indicatif présent, je and tu; impératif présent, tu); "nous nous
  // levons" se lever; "j'ai aimé" aimer, passé composé, je; "avaient été
  // aimés" aimer, passif, plus-que-parfait, ils; "pouvoais" pouvoir,
  // imparfait. The imperative and the infinitive of a reflexive verb, which
  // the rules give without pronoun, answer for it too ("suis" is also the
  // imperative of se suivre). Answers come from the rules (checked forward
  // with Flechir) and from the dictionary; sorted by infinitive, then
  // voice, mood, tense and person. Any bytes give an answer, possibly
  // empty (a text of over 256 bytes always does).
  std::vector<ResultatRecherche> Cherche(std::string_view texte) const;

  // Up to `max` spellings to offer for an infinitive being typed: the verbs
  // whose infinitive begins with `prefixe`, blind to accents and capitals,
  // pronominal ones also with their "se "/"s'" form ("lev" gives "lever",
  // "se lever", "léviger"…; "se l" only pronominal ones); the text itself
  // first when it is a verb, then the verbs most used ("ro" gives "rompre"
  // before "rober"), then alphabetical.
  std::vector<std::string> Completions(std::string_view prefixe, std::size_t max = 10) const;

  // How often each verb is used in everyday French, from a file of its
  // own (docs/dictionnaire.md says which): a text file of lines
  // "infinitive<TAB>uses", "#" starting a comment. CheminFrequences finds
  // it: the file named by the environment variable MORVELLO_FREQUENCES
  // when it is set and not empty; otherwise FichierFrequences in the
  // installed data folder (/usr/share/morvello), next to the program (the
  // build tree), then in ../share/morvello from the program's folder. Empty
  // when none is a regular file: every verb then counts 0, and the verbs
  // come in alphabetical order. The file is read once, at the first
  // question; ChargeFrequences puts the table `tsv` in its place (for a
  // program without files, the web page). Emplois gives the uses of an
  // infinitive as the file spells it ("souvenir", without "se"), 0 when
  // it is not there. Thread-safe; never throws but for memory.
  static constexpr std::string_view FichierFrequences = "frequences-verbes.tsv";
  static std::string CheminFrequences();
  static void ChargeFrequences(std::string_view tsv);
  static std::uint32_t Emplois(std::string_view infinitif);

  // Figures of the loaded lexicon: the seconds spent reading the files and
  // building the index, and the number of forms indexed (zero for an index
  // not built yet).
  struct Mesures {
    double chargement = 0, index = 0;
    std::size_t formes = 0, entrees = 0;
  };
  const Mesures& Statistiques() const;

  // Hunspell's own analysis and suggestions, serialised; for comparisons.
  // The first call opens Hunspell (half a second); nothing else does.
  std::vector<std::string> Analyse(std::string_view mot) const;
  std::vector<std::string> SuggestionsHunspell(std::string_view mot) const;

  // The dictionary's data, its index and Hunspell, defined in the
  // lexicon's own sources.
  struct Impl;

 private:
  Lexique();

  std::unique_ptr<Impl> impl_;
};

}  // namespace morvello
