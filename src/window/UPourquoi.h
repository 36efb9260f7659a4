// SPDX-License-Identifier: MIT
// The reasons of rendu/pourquoi.h for the windows: the dictionary asked
// through the window's lexicon, the sentences as QString.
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
using CiteVerbeQt = std::function<QString(const std::string& verbe)>;

// PourquoiInconnu (rendu/pourquoi.h) with what `lexique` (null when there is
// none) says of `verbe`.
QString PourquoiInconnu(std::string_view verbe, const Lexique* lexique, bool html,
                        const CiteVerbeQt& cite);

// PourquoiPasDeForme (rendu/pourquoi.h), the dictionary asked only for a
// verb the rules do not know.
QString PourquoiPasDeForme(std::string_view verbe, const Requete& requete, const Lexique* lexique);

// PasDansLeDictionnaire (rendu/pourquoi.h) with the suggestions of
// `lexique` for `verbe`, as rich text.
QString PasDansLeDictionnaire(std::string_view verbe, const Lexique& lexique,
                              const CiteVerbeQt& cite);

// For a verb the rules conjugate and `lexique` does not list, the
// sentence that says so with its suggestions, in plain text: « « apeler »
// n'est pas dans le dictionnaire. Vouliez-vous dire : « appeler » ? ».
// Empty otherwise, and without a dictionary.
QString HorsDictionnaire(std::string_view verbe, const Lexique* lexique);

}  // namespace morvello
