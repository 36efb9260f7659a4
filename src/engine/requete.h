// SPDX-License-Identifier: MIT
// The request vocabulary: what a form is asked for. The values are the
// indices of the label tables (Personnes, Temps, Modes, Voix); 0 is the blank
// first entry of each list, which may be asked like any other.
#pragma once

#include <string>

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
