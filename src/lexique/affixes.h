// SPDX-License-Identifier: MIT
// The dictionary's own forms of its verbs, read from its two files without
// Hunspell: the .aff's affix rules applied to the .dic's verb entries, each
// form with what Hunspell's analysis says of it, as the search reads that
// analysis (the verb, then the tense, mood and persons of its fields). Only
// the index's making reads the files; the search reads what is kept here
// through the index. Not installed.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <vector>

namespace morvello::lexique {

// The dictionary's tense tags ("ipre"), as a tense and a mood.
struct EtiquetteTemps {
  std::string_view code;
  int temps, mode;
};
extern const std::array<EtiquetteTemps, 11> EtiquettesTemps;

// What the search takes from one line of Hunspell's analysis: the stem
// ("st:aimer") and, for a verb form ("po:v…" among the fields), each
// (person, tense, mood) that its "po:" fields name ("po:ipre po:1sg").
struct Lecture {
  std::string verbe;
  std::vector<std::tuple<int, int, int>> requetes;  // person, tense, mood
};
Lecture LitAnalyse(std::string_view ligne);

// Whether the characters at the start (`debut`) or the end of `mot` meet
// an affix rule's condition: "." (none), "[^cg]er", "i[le]". A word
// shorter than the condition never does.
bool RemplitCondition(std::string_view condition, std::string_view mot, bool debut);

// One replacement of the .aff's ICONV table: `de` becomes `vers`.
struct Conversion {
  std::string de, vers;
};
// `mot` with each replacement made, the longest one at each position, the
// way Hunspell converts a word before analysing it.
std::string Convertit(std::string_view mot, const std::vector<Conversion>& table);

// A prefix rule as the search tries it on a word: a word that begins with
// `ajout` and whose rest, `retrait` put back in front, meets `condition`
// reads as that rest with the prefix, for each form whose prefixes hold
// bit `bit` ("l'aime" is "aime" with "l'").
struct Prefixe {
  std::string ajout, retrait, condition;
  std::uint8_t bit = 0;
};

// A form of a dictionary verb and one request it answers.
struct FormeDictionnaire {
  // The form's bytes in Deplie::textes.
  std::uint32_t debut = 0;
  std::uint8_t taille = 0;
  std::uint32_t verbe = 0;  // rank in the verbs
  std::uint8_t personne = 0, temps = 0, mode = 0;
  // Whether the form is a word alone, and the bits of the prefixes that
  // may come in front of it.
  bool seule = false;
  std::uint32_t prefixes = 0;
};

// What reading a word as the dictionary does needs beside its forms.
struct Lecteur {
  std::vector<Conversion> entree;  // the ICONV table
  std::vector<Prefixe> prefixes;
  bool sansReste = false;  // FULLSTRIP: an affix may take the whole word
};

// Every form the dictionary's files give to its verbs (forms of over 255
// bytes left out), and its reader; nothing but `trop` when the expansion
// passed its cap.
struct Deplie {
  std::string textes;
  std::vector<FormeDictionnaire> formes;
  Lecteur lecteur;
  bool trop = false;
};

// The cap of an expansion: affix rules tried and forms made, together. The
// French dictionary needs about a tenth of it; a .aff built to multiply its
// rules would otherwise run for hours.
constexpr std::size_t EssaisMax = std::size_t{1} << 26;

// Applies the affix rules of `aff` to the entries of `dic` whose analysis
// names one of `verbes` (infinitive to rank), as Hunspell reads those
// files: one prefix and one suffix at most, each with its continuation
// classes, NEEDAFFIX, FORBIDDENWORD, CIRCUMFIX and ONLYINCOMPOUND, flags of
// any FLAG kind. Not read: flag and field aliases (AF, AM), two suffixes in
// a row, compounds, and IGNORE; no French dictionary uses them for verbs.
// Stops past `essaisMax` rules tried and forms made. May throw
// std::bad_alloc.
Deplie DeplieDictionnaire(std::string_view aff, std::string_view dic,
                          const std::unordered_map<std::string, std::uint32_t>& verbes,
                          std::size_t essaisMax = EssaisMax);

}  // namespace morvello::lexique
