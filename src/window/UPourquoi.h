// SPDX-License-Identifier: MIT
// Why an answer is no form: the sentence behind a "?", an "erreur" or an
// empty answer, for the main window's form label and the table window.
#pragma once

#include <QString>
#include <functional>
#include <string>
#include <string_view>

#include "engine/requete.h"

namespace morvello {

class Lexique;

// Writes a verb that a sentence offers instead of the typed one: « aimer »
// in plain text, a link in the table window.
using CiteVerbe = std::function<QString(const std::string& verbe)>;

// Why `verbe`, as typed, has no verb class, in one French sentence. With the
// dictionary (`lexique` may be null): « « rompre » est un verbe du
// dictionnaire, mais les règles de Morvello ne le conjuguent pas. », the
// spelling the rules conjugate when there is one (« aimer » for "aimer "),
// or « « aimerr » n'est pas un infinitif reconnu ni un verbe du
// dictionnaire ; vouliez-vous dire « aimer » ? ». Without it, the reason a
// blank around the verb gives, or only that it is not recognised. In
// `html`, the typed verb is escaped; `cite` writes the offered verbs.
QString PourquoiInconnu(std::string_view verbe, const Lexique* lexique, bool html,
                        const CiteVerbe& cite);

// Why Flechir answers no form for `verbe` and `requete`, in one plain French
// sentence: the verb has no class (PourquoiInconnu), a list is on its blank
// entry, the voice or the mood has no such form in these rules (« L'impératif
// n'a que tu, nous et vous. »), or the verb lacks the form. Empty when the
// answer is a form.
QString PourquoiPasDeForme(std::string_view verbe, const Requete& requete, const Lexique* lexique);

}  // namespace morvello
