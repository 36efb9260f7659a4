// SPDX-License-Identifier: MIT
// Why an answer is no form: the one French sentence behind a "?", an
// "erreur" or an empty answer, bare or with its pronouns ("je ?", "nous
// erreur", "nous nous ?"), for the main window's form label, the table
// window and the web page alike.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/requete.h"
#include "lexique/lexique.h"

namespace morvello {

// What the dictionary says of a text the rules give no class: its
// Connaissance (Lexique::Connait) and, for a text it does not know, the
// verbs to offer (Lexique::Suggestions). The caller asks the dictionary;
// the sentences only read the answer.
struct AvisDictionnaire {
  Connaissance connaissance;
  std::vector<std::string> suggestions;
};

// What `lexique` says of `verbe`, a text the rules do not know: the
// suggestions asked only for a text it does not know. Inline, so that the
// renderings need no lexicon to link.
inline AvisDictionnaire AvisDe(const Lexique& lexique, std::string_view verbe) {
  AvisDictionnaire avis{lexique.Connait(verbe), {}};
  if (avis.connaissance.etat == Connaissance::Inconnu)
    avis.suggestions = lexique.Suggestions(verbe);
  return avis;
}

// Writes a verb that a sentence offers instead of the typed one: « aimer »
// in plain text, a link in the table window.
using CiteVerbe = std::function<std::string(const std::string& verbe)>;

// « verbe »: a verb quoted in plain text, no-break spaces left to the one
// who shows the sentence.
std::string EntreGuillemets(std::string_view verbe);

// Why `verbe`, as typed, has no verb class, in one French sentence. With
// the dictionary's answer (`avis` may be null): « « rompre » est un verbe
// du dictionnaire, mais les règles de Morvello ne le conjuguent pas. », the
// spelling the rules conjugate when there is one (« aimer » for "aimer "),
// or « « aimerr » n'est pas un infinitif reconnu ni un verbe du
// dictionnaire ; vouliez-vous dire « aimer » ? ». Without it, the reason a
// blank around the verb gives, or only that it is not recognised. In
// `html`, the typed verb is escaped and its blanks kept; `cite` writes the
// offered verbs.
std::string PourquoiInconnu(std::string_view verbe, const AvisDictionnaire* avis, bool html,
                            const CiteVerbe& cite);

// What stands above the table of `verbe`, a text the rules conjugate but
// the dictionary does not know: « « xyzer » n'est pas dans le dictionnaire.
// Vouliez-vous dire : aimer, aider ? », the question only when there are
// `suggestions`, each written by `cite`. In `html`, the typed verb is
// escaped.
std::string PasDansLeDictionnaire(std::string_view verbe,
                                  const std::vector<std::string>& suggestions, bool html,
                                  const CiteVerbe& cite);

// Why Flechir answers no form for `verbe` and `requete`, in one plain French
// sentence, whether the answer is a bare marker or holds pronouns: the verb
// has no class (PourquoiInconnu, the offered verbs in « »), a list is on
// its blank entry, the voice or the mood has no such form in these rules
// (« L'impératif n'a que tu, nous et vous. », « Les règles de Morvello ne
// donnent pas de gérondif. »), or the verb lacks the form. Empty when the
// answer is a form.
std::string PourquoiPasDeForme(std::string_view verbe, const Requete& requete,
                               const AvisDictionnaire* avis);

}  // namespace morvello
