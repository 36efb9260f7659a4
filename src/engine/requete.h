// SPDX-License-Identifier: MIT
// The request vocabulary: what a form is asked for, and the labels of its
// values (Personnes, Temps, Modes, Voix); 0 is the blank first entry of each
// list, which may be asked like any other.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace morvello {

// One request for a form, without the verb. Each field takes any integer:
// the engine answers every value (out-of-range values get the markers,
// never undefined behaviour). The named values are read qualified:
// Requete{Requete::Nous, Requete::PasseCompose} is "nous avons aimé".
struct Requete {
  enum Personne : int { AucunePersonne = 0, Je, Tu, Il, Nous, Vous, Ils };
  // Tenses 1..4 are simple; 5..8 are their compound counterparts (the
  // auxiliary in tense - 4 and the past participle). PasseCompose is the
  // passé composé in the indicative and the plain past in the other moods.
  enum Temps : int {
    AucunTemps = 0,
    Present,
    Futur,
    Imparfait,
    PasseSimple,
    PasseCompose,
    FuturAnterieur,
    PlusQueParfait,
    PasseAnterieur,
  };
  enum Mode : int {
    AucunMode = 0,
    Indicatif,
    Subjonctif,
    Conditionnel,
    Imperatif,
    Infinitif,
    Participe,
    Gerondif,
  };
  enum Voix : int { AucuneVoix = 0, Actif, Passif };

  int personne = Je;
  int temps = Present;
  int mode = Indicatif;
  int voix = Actif;
  bool pronom = true;  // with the subject pronoun

  friend bool operator==(const Requete&, const Requete&) = default;
};

// Request labels. The index of a label is the value passed to Flechir; entry
// 0 of each table is a single blank, the blank first entry of a list.
// "passé [composé]" is tense 5 in every mood: passé composé in the
// indicative, the plain past elsewhere. Tenses 5..8 are the compound
// counterparts of 1..4 (the auxiliary in tense - 4 and the past participle).
inline constexpr std::array<std::string_view, 7> Personnes{" ",    "je",   "tu", "il",
                                                           "nous", "vous", "ils"};
inline constexpr std::array<std::string_view, 9> Temps{" ",
                                                       "présent",
                                                       "futur",
                                                       "imparfait",
                                                       "passé simple",
                                                       "passé [composé]",
                                                       "futur antérieur",
                                                       "plus-que-parfait",
                                                       "passé antérieur"};
inline constexpr std::array<std::string_view, 8> Modes{
    " ",         "indicatif", "subjonctif", "conditionnel",
    "impératif", "infinitif", "participe",  "gérondif"};
inline constexpr std::array<std::string_view, 3> Voix{" ", "actif", "passif"};

// What a request comes to. Flechir's answer is one string; the engine
// keeps the kind of answer beside it, so that a caller never reads it back
// from the text.
enum class Issue : unsigned char {
  Forme,      // a form: "j'aime"
  SansRegle,  // no rule answers the request: "?", "je ?"
  SansForme,  // the combination has no form: "erreur", "j'erreur" (imperative of je)
  Absente,    // the verb lacks the form: "", "je " (gésir has no passé simple)
};

// The answer to one request: its kind and Flechir's text for it, pronouns
// and markers included ({Issue::SansForme, "j'erreur"}).
struct Resultat {
  Issue issue = Issue::SansRegle;
  std::string texte;
};

}  // namespace morvello
