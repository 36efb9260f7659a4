// SPDX-License-Identifier: MIT
#include "rendu/dictionnaire.h"

#include <array>
#include <utility>

#include "rendu/echappe.h"
#include "text/chaines.h"

namespace morvello {
namespace {

// The dictionary's answers keep the bytes of the dictionary as they are.
constexpr Echappement Ainsi = Echappement::Dictionnaire;

// Fixes the dictionary's contract for JSON strings. AjouteListe takes this function as its element
// writer and calls it with two arguments, and a default argument is lost when a function is passed
// as a value.
void AjouteJsonD(std::string& r, std::string_view s) { AjouteJson(r, s, Ainsi); }

// Writes the key and its colon, never a comma: the caller puts the separator before each key but
// the first of an object.
void Cle(std::string& r, std::string_view cle) {
  AjouteJsonD(r, cle);
  r += ':';
}

// The labels of a request as the tables write them: "futur simple",
// "passé composé" in the indicative, "passé" in the other moods.
std::string_view TitreTemps(const Requete& q) {
  // These two tenses are settled before the Temps table is looked at. The second depends on the
  // mode too: PasseCompose gives "passé composé" with Indicatif and "passé" with Participe.
  if (q.temps == Requete::Futur) return "futur simple";
  if (q.temps == Requete::PasseCompose) {
    return q.mode == Requete::Indicatif ? "passé composé" : "passé";
  }
  // Index 0 is a real tense here, unlike in Libelle; a negative index or one past the table gives
  // an empty label.
  return q.temps >= 0 && static_cast<std::size_t>(q.temps) < Temps.size()
             ? Temps[static_cast<std::size_t>(q.temps)]
             : std::string_view{};
}

// Treats index 0 as "no label", so the valid range is 1 to N-1. Anything outside it gives an empty
// view, which Personne's callers take as "no person".
template <std::size_t N>
std::string_view Libelle(const std::array<std::string_view, N>& table, int i) {
  return i > 0 && static_cast<std::size_t>(i) < N ? table[static_cast<std::size_t>(i)]
                                                  : std::string_view{};
}

// The person, empty for the moods that have none (infinitif, participe,
// gérondif).
std::string_view Personne(const Requete& q) {
  // Relies on the order of the modes: Infinitif and whatever is numbered after it have no person.
  // A mode with persons must therefore be numbered before Infinitif.
  return q.mode >= Requete::Infinitif ? std::string_view{} : Libelle(Personnes, q.personne);
}

void AjouteTexte(std::string& s, std::string_view forme, const ReponseRecherche& reponse) {
  // Cite writes a typed newline as \x0a and cuts long text after 40 characters, so the heading
  // stays on one line.
  s += Cite(forme);
  s += '\n';
  for (const Lecture& l : reponse.resultats) {
    const ResultatRecherche& r = l.resultat;
    s += "  ";
    // With false for `tsv`, a backslash stays single: this text is for reading, not for parsing
    // back.
    AjouteVisible(s, r.infinitif, false, Ainsi);
    s += " — ";
    s += LibelleRequete(r.requete);
    if (const std::string notes = NotesLecture(l); !notes.empty()) {
      s += " ; ";
      AjouteVisible(s, notes, false, Ainsi);
    }
    // This remark and the next are tested separately, so a reading can carry both.
    if (!r.conforme) {
      s += " ; les règles donnent « ";
      AjouteVisible(s, r.regles, false, Ainsi);
      s += " »";
    }
    if (!r.dictionnaire) s += " ; forme des règles, absente du dictionnaire";
    s += '\n';
  }
  // Suggestions can follow readings, since Recherche also asks for them when the text looks like
  // an infinitive. The "no known form" line needs both lists to be empty.
  if (!reponse.suggestions.empty()) {
    s += "  ";
    s += PhraseSuggestions;
    for (std::size_t i = 0; i < reponse.suggestions.size(); ++i) {
      if (i > 0) s += ", ";
      s += reponse.suggestions[i];
    }
    s += " ?\n";
  } else if (reponse.resultats.empty()) {
    s += "  Aucune forme connue.\n";
  }
}

// The suggestions as one TSV field: "craindre,plaindre".
void AjouteSuggestionsTsv(std::string& s, const std::vector<std::string>& suggestions) {
  // An empty list adds nothing, which leaves the last TSV field empty but present, as the caller
  // has already written its tab.
  for (std::size_t i = 0; i < suggestions.size(); ++i) {
    if (i > 0) s += ',';
    AjouteVisible(s, suggestions[i], true, Ainsi);
  }
}

// The pronouns of a reading, comma-separated: "le,lui".
std::string ListePronoms(const Lecture& l) {
  std::string r;
  for (const std::string& p : l.pronoms) {
    if (!r.empty()) r += ',';
    r += p;
  }
  return r;
}

// What a reading read beside its request, as TSV fields after "regles".
void AjouteLuTsv(std::string& s, const Lecture& l) {
  // The order must match the columns negation, interrogation, feminin, gerondif of
  // EnteteRechercheTsv. Each value brings its own leading tab, because RendLectureTsv leaves
  // "regles" without one after it.
  for (const bool b :
       {l.tournure.negation, l.tournure.interrogation, l.tournure.feminin, l.gerondif}) {
    s += b ? "\toui" : "\tnon";
  }
  s += '\t';
  AjouteVisible(s, ListePronoms(l), true, Ainsi);
}

void AjouteTsv(std::string& s, std::string_view forme, const ReponseRecherche& reponse) {
  if (reponse.resultats.empty()) {
    AjouteVisible(s, forme, true, Ainsi);
    // Thirteen tabs step over the twelve fields from "infinitif" to "pronoms", so that the
    // suggestions land in the fourteenth column. A new column in the header needs one more tab
    // here.
    s += "\t\t\t\t\t\t\t\t\t\t\t\t\t";
    AjouteSuggestionsTsv(s, reponse.suggestions);
    s += '\n';
    return;
  }
  for (const Lecture& l : reponse.resultats) {
    RendLectureTsv(s, forme, l);
    // RendLectureTsv stops after "pronoms", so the tab and the suggestions are added here. They
    // are repeated on each reading's line, which keeps every line complete by itself.
    s += '\t';
    AjouteSuggestionsTsv(s, reponse.suggestions);
    s += '\n';
  }
}

// Appends `[a,b,…]`, each element written by `ajoute`.
template <class T, class F>
void AjouteListe(std::string& s, const std::vector<T>& elements, F ajoute) {
  // `ajoute` is called as ajoute(s, element) and must append the element alone, since the commas
  // are written here. An empty vector gives "[]".
  s += '[';
  for (std::size_t i = 0; i < elements.size(); ++i) {
    if (i > 0) s += ',';
    ajoute(s, elements[i]);
  }
  s += ']';
}

}  // namespace

void RendLectureTsv(std::string& s, std::string_view forme, const Lecture& l) {
  const ResultatRecherche& r = l.resultat;
  const Requete& q = r.requete;
  // The infinitive is converted by hand because a braced list in a range-for needs elements of one
  // type. The views point into `l` and `forme`, which outlive the loop. The order is that of the
  // header's first six columns.
  for (const std::string_view champ : {forme, std::string_view(r.infinitif), Libelle(Voix, q.voix),
                                       Libelle(Modes, q.mode), TitreTemps(q), Personne(q)}) {
    AjouteVisible(s, champ, true, Ainsi);
    s += '\t';
  }
  s += r.dictionnaire ? "oui\t" : "non\t";
  AjouteVisible(s, r.regles, true, Ainsi);
  // Starts with its own tab, which is why none follows "regles" above.
  AjouteLuTsv(s, l);
}

void RendLectureJson(std::string& s, const Lecture& l) {
  const ResultatRecherche& r = l.resultat;
  const Requete& q = r.requete;
  s += '{';
  Cle(s, "infinitif");
  AjouteJsonD(s, r.infinitif);
  // The first pair spells out its type so that the list's type can be deduced; the other braces
  // then convert to it.
  for (const auto& [cle, valeur] :
       {std::pair<std::string_view, std::string_view>{"voix", Libelle(Voix, q.voix)},
        {"mode", Libelle(Modes, q.mode)},
        {"temps", TitreTemps(q)}}) {
    s += ',';
    Cle(s, cle);
    AjouteJsonD(s, valeur);
  }
  s += ',';
  Cle(s, "personne");
  // A mood without persons gives null here, where the TSV leaves the field empty.
  if (const std::string_view p = Personne(q); p.empty()) {
    s += "null";
  } else {
    AjouteJsonD(s, p);
  }
  s += ',';
  Cle(s, "dictionnaire");
  s += r.dictionnaire ? "true" : "false";
  s += ',';
  Cle(s, "regles");
  AjouteJsonD(s, r.regles);
  for (const auto& [cle, valeur] :
       {std::pair<std::string_view, bool>{"negation", l.tournure.negation},
        {"interrogation", l.tournure.interrogation},
        {"feminin", l.tournure.feminin},
        {"gerondif", l.gerondif}}) {
    s += ',';
    Cle(s, cle);
    s += valeur ? "true" : "false";
  }
  s += ',';
  Cle(s, "pronoms");
  // The pronouns stay separate strings, ["le","lui"], where the TSV joins them as "le,lui".
  AjouteListe(s, l.pronoms, AjouteJsonD);
  s += '}';
}

namespace {

// Writes one object on one line: newlines inside strings are escaped, and the final one ends the
// record. RendLectureJson adds none because its objects are nested in this one.
void AjouteJsonReponse(std::string& s, std::string_view forme, const ReponseRecherche& reponse) {
  s += '{';
  Cle(s, "forme");
  AjouteJsonD(s, forme);
  s += ',';
  Cle(s, "resultats");
  AjouteListe(s, reponse.resultats, RendLectureJson);
  s += ',';
  Cle(s, "suggestions");
  AjouteListe(s, reponse.suggestions, AjouteJsonD);
  s += "}\n";
}

// The pronominal use of a verb as --verbes writes it.
std::string_view LibellePronominal(const VerbeLexique& v) {
  // The value of `pronominal` is the index, so the order of these words must follow its values,
  // and a fourth value would need a fourth word.
  static constexpr std::array<std::string_view, 3> Pronominaux{"non", "oui", "seulement"};
  return Pronominaux[static_cast<std::size_t>(v.pronominal)];
}

void AjouteVerbeJson(std::string& s, const VerbeLexique& v) {
  s += '{';
  Cle(s, "infinitif");
  AjouteJsonD(s, v.infinitif);
  s += ",\"groupe\":" + std::to_string(v.groupe) + ",\"auxiliaires\":[";
  if (v.avoir) s += "\"avoir\"";
  // The comma depends on whether "avoir" came first: both give ["avoir","être"], "être" alone
  // gives ["être"], neither gives [].
  if (v.etre) s += v.avoir ? ",\"être\"" : "\"être\"";
  s += "],";
  Cle(s, "pronominal");
  AjouteJsonD(s, LibellePronominal(v));
  s += ',';
  Cle(s, "modele");
  if (v.modele.empty()) {
    s += "null";
  } else {
    AjouteJsonD(s, v.modele);
  }
  s += "}\n";
}

void AjouteVerbeTsv(std::string& s, const VerbeLexique& v) {
  AjouteVisible(s, v.infinitif, true, Ainsi);
  s += '\t' + std::to_string(v.groupe) + '\t';
  if (v.avoir) s += "avoir";
  // Same comma rule as in the JSON, without quotes: "avoir,être", "être", or an empty field.
  if (v.etre) s += v.avoir ? ",être" : "être";
  s += '\t';
  s += LibellePronominal(v);
  s += '\t';
  s += v.modele;
  s += '\n';
}

}  // namespace

std::string LibelleRequete(const Requete& q) {
  std::string r(Libelle(Modes, q.mode));
  r += ' ';
  r += TitreTemps(q);
  // The comma belongs to the person, so a mood without one reads "participe passé" with nothing
  // trailing.
  if (const std::string_view p = Personne(q); !p.empty()) {
    r += ", ";
    r += p;
  }
  if (q.voix == Requete::Passif) r += ", voix passive";
  return r;
}

std::string AvisNonConjugue(std::string_view cite, const Connaissance& c) {
  std::string r = "« " + std::string(cite) + " »" + std::string(PhraseNonConjugue);
  // The final period is part of both branches, after the phrase or after the closing quote of the
  // other spelling.
  r += c.autreGraphie.empty() ? "."
                              : std::string(PhraseAutreGraphie) + "« " + c.autreGraphie + " ».";
  return r;
}

namespace {

// « cite » and what follows, then the first suggestion offered.
std::string Avis(std::string_view cite, std::string_view quoi,
                 const std::vector<std::string>& suggestions) {
  std::string r = "« " + std::string(cite) + " »" + std::string(quoi);
  // `cite` goes in as given, so callers pass text already quoted by Cite. Without a suggestion the
  // sentence is a statement ending in a period; otherwise it becomes a question.
  if (suggestions.empty()) return r + ".";
  r += " ; vouliez-vous dire « ";
  AjouteVisible(r, suggestions.front(), false, Ainsi);
  return r + " » ?";
}

}  // namespace

std::string AvisHorsDictionnaire(std::string_view cite,
                                 const std::vector<std::string>& suggestions) {
  return Avis(cite, " n'est pas dans le dictionnaire", suggestions);
}

std::string AvisSansReponse(std::string_view cite, const std::vector<std::string>& suggestions) {
  return Avis(cite, " n'est pas une forme connue", suggestions);
}

std::string RendNonConjugue(std::string_view verbe, const Connaissance& c, FormatTableau format) {
  // The verb goes in raw, not through Cite, because each branch below escapes the whole message
  // for its own format. Escaping it earlier would escape it twice.
  const std::string message = AvisNonConjugue(verbe, c);
  std::string r;
  switch (format) {
    case FormatTableau::Texte:
      AjouteVisible(r, message, false, Ainsi);
      r += '\n';
      break;
    case FormatTableau::Html:
      r = "<section class=\"tableau\">\n<h1>" + EchappeHtml(verbe) +
          "</h1>\n<p class=\"inconnu\">" + EchappeHtml(message) + "</p>\n</section>\n";
      break;
    // These formats return an empty string, which the caller can append without harm.
    case FormatTableau::Tsv:
    case FormatTableau::Json:
      break;
  }
  return r;
}

std::string NotesLecture(const Lecture& lecture) {
  std::string r;
  const Tournure& t = lecture.tournure;
  for (const auto& [lu, nom] : {std::pair<bool, std::string_view>{t.negation, "négation"},
                                {t.interrogation, "interrogation"},
                                {t.feminin, "féminin"},
                                {lecture.gerondif, "gérondif"}}) {
    if (!lu) continue;
    // Commas join the remarks among themselves, while " ; " sets the pronouns apart and is written
    // only after a remark: "négation ; pronom : le", but "pronom : le" alone.
    if (!r.empty()) r += ", ";
    r += nom;
  }
  if (!lecture.pronoms.empty()) {
    if (!r.empty()) r += " ; ";
    r += lecture.pronoms.size() > 1 ? "pronoms : " : "pronom : ";
    for (std::size_t i = 0; i < lecture.pronoms.size(); ++i) {
      if (i > 0) r += ", ";
      r += lecture.pronoms[i];
    }
  }
  return r;
}

std::string_view EnteteRechercheTsv() {
  // Fourteen names, in the order in which RendLectureTsv, AjouteLuTsv and then AjouteTsv write the
  // fields; change them together.
  return "forme\tinfinitif\tvoix\tmode\ttemps\tpersonne\tdictionnaire\tregles\tnegation\t"
         "interrogation\tfeminin\tgerondif\tpronoms\tsuggestions\n";
}

std::string LigneReponse(const Lecture& l) {
  const ResultatRecherche& r = l.resultat;
  std::string ligne = r.infinitif + " — " + LibelleRequete(r.requete);
  if (const std::string notes = NotesLecture(l); !notes.empty()) ligne += " ; " + notes;
  if (!r.conforme) ligne += " (les règles donnent « " + r.regles + " »)";
  if (!r.dictionnaire) ligne += " (forme des règles, absente du dictionnaire)";
  return ligne;
}

bool CommeUnInfinitif(std::string_view texte) {
  while (!texte.empty() && (texte.back() == ' ' || texte.back() == '\t')) texte.remove_suffix(1);
  // Lowercased first, so that "AIMER" counts too. Only the ending is tested: "hier" passes as
  // well, and the cost is a search for suggestions.
  const std::string m = Minuscules(texte);
  for (std::string_view fin : {"er", "ir", "re", "ïr"}) {
    if (m.ends_with(fin)) return true;
  }
  return false;
}

void RendRecherche(std::string& s, std::string_view forme, const ReponseRecherche& reponse,
                   FormatTableau format) {
  switch (format) {
    case FormatTableau::Tsv:
      AjouteTsv(s, forme, reponse);
      break;
    case FormatTableau::Json:
      AjouteJsonReponse(s, forme, reponse);
      break;
    // Html has no layout of its own for searches and gets the plain text, without HTML escapes.
    case FormatTableau::Texte:
    case FormatTableau::Html:
      AjouteTexte(s, forme, reponse);
      break;
  }
}

std::string_view EnteteVerbesTsv() {
  // Five names, in the order of the fields of AjouteVerbeTsv.
  return "infinitif\tgroupe\tauxiliaires\tpronominal\tmodele\n";
}

void RendVerbe(std::string& s, const VerbeLexique& v, FormatTableau format) {
  // Any format other than Json gives the TSV line, Texte and Html included.
  if (format == FormatTableau::Json) {
    AjouteVerbeJson(s, v);
  } else {
    AjouteVerbeTsv(s, v);
  }
}

}  // namespace morvello
