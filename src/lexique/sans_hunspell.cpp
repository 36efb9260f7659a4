// SPDX-License-Identifier: MIT
// Hunspell's analysis and suggestions in a build without Hunspell's
// library (the web page's): none. It stands for hunspell.cpp.
#include "lexique/interne.h"

namespace morvello {

std::vector<std::string> Lexique::Analyse(std::string_view) const { return {}; }

std::vector<std::string> Lexique::SuggestionsHunspell(std::string_view) const { return {}; }

}  // namespace morvello
