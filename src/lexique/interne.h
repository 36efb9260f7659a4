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
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "lexique/lexique.h"

class Hunspell;

namespace morvello {

class VerbeClasse;

namespace lexique {

// Hunspell refuses longer words; no French form comes near either bound.
constexpr std::size_t MotMax = 100;
constexpr std::size_t TexteMax = 256;

using Horloge = std::chrono::steady_clock;
double Secondes(Horloge::time_point debut);

bool EstBlanc(char32_t c);
// Small letters, one blank between words, none at the ends, and the
// typographic apostrophe as "'": "  J’AI  Aimé " gives "j'ai aimé".
std::string Normalise(std::string_view texte);
// False for a text no form holds: over TexteMax bytes, bytes that are not
// UTF-8, control characters other than blanks.
bool Acceptable(std::string_view texte);
// Removes a leading "se " or "s'" from `texte`; true when there was one.
bool RetireReflechi(std::string_view& texte);

// Hunspell's tense tags, as a tense and a mood.
struct EtiquetteTemps {
  std::string_view code;
  int temps, mode;
};
extern const std::array<EtiquetteTemps, 11> EtiquettesTemps;

// An indexed form: a verb and a request, packed.
struct Code {
  std::uint32_t verbe;
  std::uint8_t personne, temps, mode, participe;  // participe: a bare past participle
};

// The folder of the index files: $XDG_CACHE_HOME/morvello, else
// $HOME/.cache/morvello; empty when neither is an absolute path.
std::string DossierCache();
// What an index file is made for: the program's version, the dictionary's
// path, and the identity of its two files (device, inode, size, mtime).
std::string CleCache(const std::string& chemin, const struct stat& aff, const struct stat& dic);

}  // namespace lexique

struct Lexique::Impl {
  Impl() = default;
  Impl(const Impl&) = delete;
  Impl& operator=(const Impl&) = delete;
  ~Impl();

  // The steps of the loading (chargement.cpp): the verbs of the .dic, être
  // and avoir among them, Hunspell, the verbs in accent-blind order.
  void LitVerbes(std::string_view texteDic);
  bool TrouveAuxiliaires();
  bool OuvreHunspell();
  // Opens Hunspell once, whichever thread asks first.
  void HunspellPret();
  void ClassePlis();

  // Builds the index once, whichever thread asks first (index.cpp).
  void IndexePret();
  void Indexe();
  // The index file (cache.cpp): its path for `cle`, empty without a cache
  // folder; LitCache maps it and takes its verbs and index when it is
  // whole and made for `cle`, VerifieCache checks it; EcritCache writes
  // it, silently giving up when it cannot.
  std::string FichierCache() const;
  bool LitCache();
  bool VerifieCache();
  bool VerifieIndex() const;
  void EcritCache() const;

  // The codes of `forme` in the index (a normalised word), none when the
  // index does not hold it.
  std::vector<lexique::Code> Formes(std::string_view forme);

  // The dictionary's verb `minuscules` (small letters, no "se"), or null.
  const VerbeLexique* Trouve(std::string_view minuscules) const;
  std::vector<std::string> Analyse(std::string_view mot);

  std::string chemin;
  std::vector<VerbeLexique> verbes;
  std::unordered_map<std::string, std::uint32_t> rangs;  // infinitive -> index in verbes
  std::vector<std::u32string> plis;                      // each verb, lower case without accents
  std::vector<std::uint32_t> ordrePlis;                  // verbs sorted by pli, for completion
  // The index: the distinct forms, sorted, in one string; the codes of
  // form k are codes[debutsCodes[k] .. debutsCodes[k + 1]).
  // Built by Indexe, or mapped from the index file; the views are what the
  // search reads, over either.
  std::string formes;
  std::vector<std::uint32_t> debutsFormes, debutsCodes;
  std::vector<lexique::Code> codes;
  std::string_view vueFormes;
  std::span<const std::uint32_t> vueDebutsFormes, vueDebutsCodes;
  std::span<const lexique::Code> vueCodes;
  // The index file's key (CleCache) and mapping.
  std::string cle;
  // The index's blocks in the mapping and their sum, for VerifieIndex.
  std::string_view blocIndex;
  std::uint64_t sommeIndex = 0;
  void* carte = nullptr;
  std::size_t tailleCarte = 0;
  std::once_flag indexe, ouvre;
  std::unique_ptr<Hunspell> hunspell;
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
