// SPDX-License-Identifier: MIT
// What the lexicon's sources share and its public face hides: the data of a
// loaded dictionary (Lexique::Impl), the index of forms, and the text
// helpers every query applies first. Not installed.
#pragma once

#include <sys/stat.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "lexique/affixes.h"
#include "lexique/lexique.h"
#include "text/francais.h"

class Hunspell;

namespace morvello {

class VerbeClasse;

namespace lexique {

// Hunspell refuses longer words; no French form comes near either bound.
constexpr std::size_t MotMax = 100;
constexpr std::size_t TexteMax = 256;

using Horloge = std::chrono::steady_clock;
double Secondes(Horloge::time_point debut);

// Small letters, one blank between words, none at the ends, and the
// typographic apostrophe as "'": "  J’AI  Aimé " gives "j'ai aimé".
std::string Normalise(std::string_view texte);
// False for a text no form holds: over TexteMax bytes, bytes that are not
// UTF-8, control characters other than blanks.
bool Acceptable(std::string_view texte);
// Removes a leading "se " or "s'" from `texte`; true when there was one.
bool RetireReflechi(std::string_view& texte);

// An indexed form: a verb and a request, packed, and who gives it.
struct Code {
  std::uint32_t verbe;
  std::uint8_t personne, temps, mode;
  // Regle: a simple form of the rules; Participe: the rules' past
  // participle, bare; Dictionnaire: the dictionary's form, a word alone.
  std::uint8_t genre;
  static constexpr std::uint8_t Regle = 1, Participe = 2, Dictionnaire = 4;
};

// Reads what is left of the file open in `fd` into `texte`: false on a
// read error or past `max` bytes.
bool LitEntier(int fd, std::size_t max, std::string& texte);

// A dictionary file, opened then read whole into memory (chargement.cpp):
// nothing done to the file afterwards reaches the program.
class TexteFichier {
 public:
  TexteFichier() = default;
  TexteFichier(const TexteFichier&) = delete;
  TexteFichier& operator=(const TexteFichier&) = delete;
  ~TexteFichier();

  // Opens `fichier`; the error when it is missing, no regular file (opened
  // without waiting, so that a FIFO cannot block), or over the size cap.
  std::optional<ErreurLexique> Ouvre(const std::string& fichier);
  // Reads the opened file; the error of a read that fails or passes the cap.
  std::optional<ErreurLexique> Lit();
  std::string Prend() { return std::move(texte_); }
  const struct stat& Etat() const { return etat_; }

 private:
  std::string fichier_;
  int fd_ = -1;
  std::string texte_;
  struct stat etat_ {};
};

// The folder of the index files: $XDG_CACHE_HOME/morvello, else
// $HOME/.cache/morvello; empty when neither is an absolute path.
std::string DossierCache();
// What an index file is made for: the code that makes the index (a hash of
// its sources, fixed when the build is configured) and the contents of the
// dictionary's two files. No path and nothing of the machine.
std::string CleCache(std::string_view aff, std::string_view dic);
// What stands for the dictionary's two files between runs, so that their
// contents need not be read to know their key: the code's hash, then each
// file's device, inode, size, and modification and change times to the
// nanosecond (the change time moves on any write and cannot be set back).
// Empty for a file changed in this very second.
std::string IdentiteFichiers(const struct stat& aff, const struct stat& dic);

}  // namespace lexique

struct Lexique::Impl {
  Impl() = default;
  Impl(const Impl&) = delete;
  Impl& operator=(const Impl&) = delete;
  ~Impl() = default;

  // The steps of the loading (chargement.cpp): the verbs of the .dic, être
  // and avoir among them, the verbs in accent-blind order.
  void LitVerbes(std::string_view texteDic);
  bool TrouveAuxiliaires();
  void ClassePlis();

  // Builds the index once, whichever thread asks first (index.cpp): from
  // the rules and the dictionary's files as Charge read them, unless a
  // whole index was read. A failure leaves no index, writes no file, and
  // sets erreurIndex.
  void IndexePret();
  std::optional<ErreurLexique> Indexe();
  // The index file (cache.cpp): its path for `cle`, empty without a cache
  // folder; LitCache reads it into `contenu` and takes its verbs and index
  // when it is whole and made for `cle`; Verifie checks an index image
  // whole (the key's code alone when `toutLaCle` is false) and takes it;
  // Image lays the index out as the file holds it (empty before
  // ClassePlis), and EcritCache writes that, silently giving up when it
  // cannot.
  std::string FichierCache() const;
  bool LitCache();
  bool Reserve(std::size_t taille);
  bool Verifie(std::string_view octets, bool toutLaCle);
  std::size_t FautesIndex() const;
  std::string Image() const;
  void EcritCache() const;
  // The key known for files of this identity (a cle-* file beside the
  // index files, holding the identity then the key): FichierIdentite is its
  // path, LitCleConnue takes its key into `cle` when it is whole and of
  // this code, EcritIdentite writes it for `cle`.
  std::string FichierIdentite() const;
  bool LitCleConnue();
  void EcritIdentite() const;

  // The codes of `forme` in the index (a normalised word), none when the
  // index does not hold it; Plage gives their range in vueCodes.
  std::span<const lexique::Code> Formes(std::string_view forme);
  std::pair<std::size_t, std::size_t> Plage(std::string_view forme);
  // The dictionary's readings of `mot` (a normalised word), as Hunspell
  // analyses it: its own forms, and those with a prefix in front
  // ("l'aime"), after the .aff's input conversion.
  std::vector<lexique::Code> Lectures(std::string_view mot);

  // The dictionary's verb `minuscules` (small letters, no "se"), or null.
  const VerbeLexique* Trouve(std::string_view minuscules) const;

  // Hunspell, opened at the first call that needs it, whichever thread
  // makes it (hunspell.cpp); never by the search.
  void HunspellPret();
  void OuvreHunspell();

  std::string chemin;
  std::vector<VerbeLexique> verbes;
  std::unordered_map<std::string, std::uint32_t> rangs;  // infinitive -> index in verbes
  std::vector<std::u32string> plis;                      // each verb, lower case without accents
  std::vector<std::uint32_t> ordrePlis;                  // verbs sorted by pli, for completion
  // The index: the distinct forms, sorted, in one string; the codes of
  // form k are codes[debutsCodes[k] .. debutsCodes[k + 1]), and code i
  // may follow the prefixes of masques[prefixesCodes[i]].
  // Built by Indexe, or read from the index file or an image; the views
  // are what the search reads, over either.
  std::string formes;
  std::vector<std::uint32_t> debutsFormes, debutsCodes;
  std::vector<lexique::Code> codes;
  std::vector<std::uint8_t> prefixesCodes;
  std::string_view vueFormes;
  std::span<const std::uint32_t> vueDebutsFormes, vueDebutsCodes;
  std::span<const lexique::Code> vueCodes;
  std::span<const std::uint8_t> vuePrefixesCodes;
  // How to read a word as the dictionary does: the input conversion, the
  // prefixes, and the prefix bits of each mask (masques[0] is none).
  lexique::Lecteur lecteur;
  std::vector<std::uint32_t> masques;
  // The dictionary files' identity (IdentiteFichiers), empty when unknown.
  std::string identite;
  // The index file's key (CleCache), and the bytes of the index file read
  // or of the image given.
  std::string cle;
  // Memory of its own for the index file's bytes (cache.cpp), freed whole.
  struct Rend {
    std::size_t taille;
    void operator()(char* debut) const;
  };
  std::unique_ptr<char[], Rend> contenu{nullptr, Rend{0}};
  std::string image;
  // The dictionary's two files, as Charge read them, until the index is
  // made from them.
  std::string aff, dic;
  // Why the index could not be made.
  std::optional<ErreurLexique> erreurIndex;
  std::once_flag indexe, ouvre;
  // Deleted through a function of hunspell.cpp, so that the rest never
  // needs Hunspell's library.
  std::unique_ptr<Hunspell, void (*)(Hunspell*)> hunspell{nullptr, nullptr};
  std::mutex verrou;
  // Hunspell's analyses of the last words asked (Analyse), at most
  // AnalysesRetenues of them: running text asks the same words again and
  // again, and each analysis costs about a tenth of a millisecond.
  static constexpr std::size_t AnalysesRetenues = std::size_t{1} << 16;
  std::unordered_map<std::string, std::vector<std::string>> analyses;
  Mesures mesures;
  std::uint32_t etre = 0, avoir = 0;
  // Memory ran out while Hunspell or the index was made.
  bool memoire = false;
};

}  // namespace morvello
