// SPDX-License-Identifier: MIT
// The tournures of a form: the negative (je n'aime pas), the interrogative
// (aime-t-il ?), the two together (n'aime-t-il pas ?) and the feminine
// (elles se sont levées), made from the engine's answers. The engine knows
// nothing of them: with no tournure asked, every answer here is Flechir's,
// byte for byte. The grammar they follow is written out in
// docs/tournures.md.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/flechir.h"
#include "engine/tableau.h"

namespace morvello {

// What is asked beside the request. `on` names person 3 "on" (masculine
// singular: on aime, aime-t-on ?); it plays no part for other persons.
struct Tournure {
  bool negation = false;
  bool interrogation = false;
  bool feminin = false;
  bool on = false;

  bool Aucune() const { return !negation && !interrogation && !feminin && !on; }
  friend bool operator==(const Tournure&, const Tournure&) = default;
};

// The tournure as a JSON object, keys in this order:
// {"negation":true,"interrogation":false,"feminin":true}.
std::string TournureJson(const Tournure& tournure);

// Names `tournure` in a conjugation table as text (TableauTexte of a known
// verb: the verb's line, then its auxiliary's): the line "Forme négative,
// féminin." goes under those two. Nothing for no tournure.
void NommeTournureTexte(std::string& texte, const Tournure& tournure);

// The French name of a tournure, as the tables' headers write it:
// "affirmative", "négative", "interrogative" or "interro-négative", then
// ", féminin" when asked: "interro-négative, féminin".
std::string NomTournure(const Tournure& tournure);

// The form of `requete` in `tournure`: {Issue::Forme, "ne s'est-il pas
// levé ?"}. What the engine answers with "?", "erreur" or nothing comes back
// unchanged; a question in a mood that has none (subjunctive, imperative,
// infinitive, participle) is {Issue::Absente, ""}, as is a personal mood
// asked for a person outside 1..6. An interrogative form always has its
// subject pronoun, whatever `requete.pronom`: the question is made by it.
Resultat Tourne(const VerbeClasse& verbe, const Requete& requete, const Tournure& tournure);
// The same for an infinitive as typed: Tourner("aimer", {Requete::Il},
// {.interrogation = true}) is "aime-t-il ?" (a no-break space before "?").
std::string Tourner(std::string_view verbe, const Requete& requete, const Tournure& tournure);

// The feminine of a masculine singular past participle, singular or plural:
// aimé → aimée, assis → assise (plural assises), mort → morte, dû → due,
// absous → absoute. The plural adds "s", none after "s" or "x".
std::string ParticipeFeminin(std::string_view participe, bool pluriel);

// Conjugue(verbe, pronom) in `tournure`: every cell is what Tourne answers
// for it; cells the tournure does not have are missing ones (shown "—").
Tableau ConjugueTourne(const VerbeClasse& verbe, bool pronom, const Tournure& tournure);
// Parcourt(verbe, pronom, lecteur) in `tournure`: the same pieces in the same
// order, each tense handed over with its cells in the tournure.
void ParcourtTourne(const VerbeClasse& verbe, bool pronom, const Tournure& tournure,
                    TLecteurTableau& lecteur);

}  // namespace morvello
