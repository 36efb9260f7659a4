// SPDX-License-Identifier: MIT
#include "rendu/pourquoi.h"

#include "engine/flechir.h"
#include "engine/tableau.h"
#include "rendu/dictionnaire.h"
#include "rendu/echappe.h"

namespace morvello {

namespace {

using Q = Requete;

// « a », « a » ou « b », « a », « b » ou « c ».
std::string Enumere(const std::vector<std::string>& verbes, const CiteVerbe& cite) {
  // The separator is chosen before each verb but the first: " ou " before the last, a comma before
  // the others. A single verb stands alone, and an empty list gives an empty text.
  std::string r;
  for (std::size_t i = 0; i < verbes.size(); ++i) {
    if (i > 0) r += i + 1 == verbes.size() ? " ou " : ", ";
    r += cite(verbes[i]);
  }
  return r;
}

// Cut of blanks and control characters at both ends, as the window's check
// for an empty text cuts them.
std::string_view SansBlancs(std::string_view s) {
  // The cast matters where char is signed: the bytes of an accented letter would be negative, pass
  // the `<= ' '` test and be cut off. Being bytes above 0x7f, a no-break space is not trimmed
  // either.
  const auto blanc = [](char c) { return static_cast<unsigned char>(c) <= ' ' || c == '\x7f'; };
  while (!s.empty() && blanc(s.front())) s.remove_prefix(1);
  while (!s.empty() && blanc(s.back())) s.remove_suffix(1);
  return s;
}

// The blank list entries of a request, named as the lists are.
std::string_view ListeVide(const Requete& q) {
  // When several lists are blank only the first in this order is named, so the voice comes before
  // the mood.
  if (q.voix == Q::AucuneVoix) return "des voix";
  if (q.mode == Q::AucunMode) return "des modes";
  if (q.temps == Q::AucunTemps) return "des temps";
  if (q.personne == Q::AucunePersonne) return "des personnes";
  return {};
}

// What a mood lacks, for the requests the composition table marks.
std::string_view ManqueDuMode(const Requete& q) {
  switch (q.mode) {
    case Q::Imperatif:
      // The person is tested before the tense: a request for "je" in an imperative future is
      // answered about persons. Any other person leaves the tense as the thing to explain.
      if (q.personne == Q::Je || q.personne == Q::Il || q.personne == Q::Ils)
        return "L'impératif n'a que tu, nous et vous.";
      return "L'impératif n'a qu'un présent et un passé.";
    case Q::Subjonctif:
      return "Le subjonctif n'a que le présent, l'imparfait, le passé et le plus-que-parfait.";
    case Q::Conditionnel:
      return "Le conditionnel n'a qu'un présent et un passé.";
    case Q::Infinitif:
      return "L'infinitif n'a qu'un présent et un passé.";
    case Q::Participe:
      return "Le participe n'a qu'un présent et un passé.";
    case Q::Gerondif:
      return "Les règles de Morvello ne donnent pas de gérondif.";
    // Any other mood yields an empty view, which sends PourquoiPasDeForme on to its general
    // sentence.
    default:
      return {};
  }
}

// What the dictionary's answer adds for a text the rules do not know;
// empty when it knows nothing to say.
std::string SelonDictionnaire(const std::string& entre, const AvisDictionnaire& avis,
                              const CiteVerbe& cite) {
  // `entre` comes already quoted, and escaped when the sentence is HTML. Any state other than the
  // two below returns an empty string, the signal for PourquoiInconnu to give its own reason.
  const Connaissance& c = avis.connaissance;
  if (c.etat == Connaissance::NonConjugue) {
    return entre + std::string(PhraseNonConjugue) +
           (c.autreGraphie.empty() ? std::string()
                                   : std::string(PhraseAutreGraphie) + cite(c.autreGraphie)) +
           '.';
  }
  if (c.etat == Connaissance::Inconnu) {
    return entre + " n'est pas un infinitif reconnu ni un verbe du dictionnaire" +
           (avis.suggestions.empty()
                ? std::string(".")
                : " ; vouliez-vous dire " + Enumere(avis.suggestions, cite) + " ?");
  }
  return {};
}

}  // namespace

std::string EntreGuillemets(std::string_view verbe) { return "« " + std::string(verbe) + " »"; }

std::string PourquoiInconnu(std::string_view verbe, const AvisDictionnaire* avis, bool html,
                            const CiteVerbe& cite) {
  // Its blanks show as typed: they may be why it is not recognised.
  const std::string entre =
      html ? EntreGuillemets("<span style=\"white-space: pre\">" + EchappeHtml(verbe) + "</span>")
           : EntreGuillemets(verbe);
  if (avis != nullptr) {
    // The dictionary's sentence wins when it has one; an empty one falls through to the reasons
    // drawn from the rules alone.
    if (std::string phrase = SelonDictionnaire(entre, *avis, cite); !phrase.empty()) return phrase;
  }
  const std::string_view nu = SansBlancs(verbe);
  // Blanks are blamed only if trimming removed something, left something, and what is left has a
  // class. For "aimer " the six bytes become five, and "aimer" is then tried by itself.
  if (nu.size() != verbe.size() && !nu.empty() && VerbeClasse(nu).Connu())
    return entre +
           " n'est pas un infinitif reconnu à cause des blancs qui l'entourent ; les règles "
           "conjuguent " +
           cite(std::string(nu)) + '.';
  return entre +
         " n'est pas un infinitif reconnu : aucune classe de verbe des règles de Morvello ne s'y "
         "applique.";
}

std::string PasDansLeDictionnaire(std::string_view verbe,
                                  const std::vector<std::string>& suggestions, bool html,
                                  const CiteVerbe& cite) {
  // Only the typed verb is escaped here. What `cite` returns goes in as it is, so in HTML it must
  // already be valid markup.
  std::string r = EntreGuillemets(html ? EchappeHtml(verbe) : std::string(verbe)) +
                  " n'est pas dans le dictionnaire.";
  if (suggestions.empty()) return r;
  r += ' ';
  r += PhraseSuggestions;
  for (std::size_t i = 0; i < suggestions.size(); ++i) {
    if (i > 0) r += ", ";
    r += cite(suggestions[i]);
  }
  return r + " ?";
}

std::string PourquoiPasDeForme(std::string_view verbe, const Requete& requete,
                               const AvisDictionnaire* avis) {
  // The tests run from the most basic reason to the most general: no class, a form after all, a
  // blank list, a form the verb lacks, the voice, the mood. The first that applies gives the
  // sentence, so their order decides which one is shown.
  const VerbeClasse classe(verbe);
  if (!classe.Connu()) {
    return PourquoiInconnu(verbe, avis, false,
                           [](const std::string& v) { return EntreGuillemets(v); });
  }
  const Issue issue = classe.Fleche(requete).issue;
  if (issue == Issue::Forme) return {};
  // Must come before the tests on voice and mood, which would otherwise explain a combination the
  // user has not finished choosing.
  if (const std::string_view vide = ListeVide(requete); !vide.empty())
    return "La liste " + std::string(vide) +
           " est sur sa ligne vide, pour laquelle les règles n'ont pas de forme.";
  if (issue == Issue::Absente)
    return "Les règles de Morvello ne donnent pas cette forme de " +
           EntreGuillemets(classe.Verbe()) + " : le verbe en est dépourvu.";
  // The passive's reason lives in the table and not in the issue, so the whole table is computed
  // to read it. The second voice is used only if it exists and gives a reason; otherwise the mood
  // is tried next.
  if (requete.voix == Q::Passif) {
    const Tableau tableau = Conjugue(classe, false);
    if (tableau.voix.size() > 1 && !tableau.voix[1].absence.empty())
      return std::string(tableau.voix[1].absence);
  }
  if (const std::string_view manque = ManqueDuMode(requete); !manque.empty())
    return std::string(manque);
  return "Les règles de Morvello n'ont pas de forme pour cette combinaison de personne, de temps, "
         "de mode et de voix.";
}

}  // namespace morvello
