// SPDX-License-Identifier: MIT
// The request vocabulary: what a form is asked for. The values are the
// indices of the label tables (Personnes, Temps, Modes, Voix); 0 is the blank
// first entry of each list, which may be asked like any other.
#pragma once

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

}  // namespace morvello
