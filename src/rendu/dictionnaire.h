// SPDX-License-Identifier: MIT
// The renderings of the verb dictionary's answers (lexique/lexique.h): the
// forms found for a text (flechir --chercher), the verbs of the dictionary
// (flechir --verbes), and the words the command line and the windows share
// about them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/requete.h"
#include "lecture/lecture.h"
#include "lexique/lexique.h"
#include "rendu/rendu.h"

namespace morvello {

// A request as the tables name it: "indicatif passé composé, nous",
// "participe passé", with ", voix passive" for the passive.
std::string LibelleRequete(const Requete& q);

// What follows « verbe » for a dictionary verb the rules do not conjugate,
// and what names the spelling they conjugate instead; then what offers
// verbs for an unknown one ("Vouliez-vous dire : aimer, aider ?").
inline constexpr std::string_view PhraseNonConjugue =
    " est un verbe du dictionnaire, mais les règles de Morvello ne le conjuguent pas";
inline constexpr std::string_view PhraseAutreGraphie = " ; elles conjuguent ";
inline constexpr std::string_view PhraseSuggestions = "Vouliez-vous dire : ";

// What stands for the table of `verbe`, a dictionary verb the rules do not
// conjugate (`c`), as text or HTML, ending with a newline:
//   « rompre » est un verbe du dictionnaire, mais les règles de Morvello ne le conjuguent pas.
// TSV and JSON hold data only: for them, nothing (the command line says it
// on standard error, with AvisNonConjugue).
std::string RendNonConjugue(std::string_view verbe, const Connaissance& c, FormatTableau format);

// The sentences of the command line's messages, about a text typed by the
// user, given as Cite quotes it (`cite`), with suggestions from
// Lexique::Suggestions, of which the first is offered.
// A dictionary verb the rules do not conjugate (`c`): « rompre » est un
// verbe du dictionnaire, mais les règles de Morvello ne le conjuguent pas.
std::string AvisNonConjugue(std::string_view cite, const Connaissance& c);
// An infinitive the dictionary does not list: « apeler » n'est pas dans le
// dictionnaire ; vouliez-vous dire « appeler » ? (without a suggestion,
// « kwxqzer » n'est pas dans le dictionnaire.)
std::string AvisHorsDictionnaire(std::string_view cite,
                                 const std::vector<std::string>& suggestions);
// A text that is no known form: « craindr » n'est pas une forme connue ;
// vouliez-vous dire « craindre » ? (without a suggestion, « xyz » n'est pas
// une forme connue.)
std::string AvisSansReponse(std::string_view cite, const std::vector<std::string>& suggestions);

// What the dictionary says of a text: the ways to read it as a verb group
// (LitGroupe), and verbs to offer when it reads as an unknown infinitive or
// has no answer.
struct ReponseRecherche {
  std::vector<Lecture> resultats;
  std::vector<std::string> suggestions;
};

// What a reading says beside its request, as the text answer and the
// window's list write it after the request: "négation, interrogation,
// féminin, gérondif" for those read, then "pronoms : le, lui"; the parts
// joined by " ; ", empty when the reading has none.
std::string NotesLecture(const Lecture& lecture);

// One answer of a search as the windows and the page list it: « aimer —
// indicatif présent, je », then what it read beside the request
// (NotesLecture: « ; négation ; pronom : le »), « (les règles donnent
// « appelerai ») » when
// the rules give another form, « (forme des règles, absente du
// dictionnaire) » when the dictionary does not know it.
std::string LigneReponse(const Lecture& lecture);
// What they list when no verb gives the form.
inline constexpr std::string_view PhraseAucuneReponse = "Aucun verbe ne donne cette forme.";

// Whether `texte` reads as an infinitive: it ends in -er, -ir, -re or -ïr
// (blanks after it aside), which may be a misspelt one.
bool CommeUnInfinitif(std::string_view texte);

// What a search for `forme` answers, in flechir --chercher, the page and
// the package alike: its readings as a verb group, and verbs to offer when it has none or
// reads as an infinitive. Inline, so that the renderings need no lexicon to
// link.
inline ReponseRecherche Recherche(const Lexique& lexique, std::string_view forme) {
  ReponseRecherche reponse{LitGroupe(lexique, forme), {}};
  if (reponse.resultats.empty() || CommeUnInfinitif(forme)) {
    reponse.suggestions = lexique.Suggestions(forme);
  }
  return reponse;
}

// The header line of the TSV of RendRecherche.
std::string_view EnteteRechercheTsv();
// Appends the answer for `forme` in `format` (Html writes as Texte). In
// TSV, after EnteteRechercheTsv, one line per answer; "suis" gives lines
// such as this one (tabs between the fields, the last one, the suggestions,
// empty):
//   suis	être	actif	indicatif	présent	je	oui	suis	non	non	non
//   non
// and "Je ne le crois pas":
//   Je ne le crois pas	croire	actif	indicatif	présent	je	oui	je crois	oui
//   non non	non	le
// After "regles" come the negation, the question, the feminine, the
// gérondif, the object pronouns (comma-separated) and the suggestions
// (comma-separated); in JSON, the keys "negation", "interrogation",
// "feminin", "gerondif" and "pronoms" after "regles". A text without an
// answer has one line whose fields between the text and the suggestions
// are empty ("craindr", twelve empty fields, "craindre,…").
void RendRecherche(std::string& s, std::string_view forme, const ReponseRecherche& reponse,
                   FormatTableau format);

// One reading of RendRecherche: its TSV fields up to "pronoms", `forme`
// first, and its JSON object (neither with a newline).
void RendLectureTsv(std::string& s, std::string_view forme, const Lecture& lecture);
void RendLectureJson(std::string& s, const Lecture& lecture);

// The header line of the TSV of RendVerbe.
std::string_view EnteteVerbesTsv();
// Appends one verb as a TSV line (after EnteteVerbesTsv) or, with
// FormatTableau::Json, as one JSON object and its newline:
//   aimer	1	avoir	oui	aimer
//   {"infinitif":"aimer","groupe":1,"auxiliaires":["avoir"],"pronominal":"oui","modele":"aimer"}
void RendVerbe(std::string& s, const VerbeLexique& v, FormatTableau format);

}  // namespace morvello
