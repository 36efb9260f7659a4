// SPDX-License-Identifier: MIT
// The system's French dictionary, loaded once for a whole test program.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <utility>
#include <variant>

#include "lexique/lexique.h"

namespace morvello::essai {

// The dictionary of Lexique::CheminParDefaut(); a test program that cannot
// load it stops at once, with the loader's message.
inline const Lexique& Lex() {
  static const Lexique lexique = [] {
    auto r = Lexique::Charge();
    if (auto* e = std::get_if<ErreurLexique>(&r)) {
      ADD_FAILURE() << e->Message(e->fichier);
      std::abort();
    }
    return std::move(std::get<Lexique>(r));
  }();
  return lexique;
}

}  // namespace morvello::essai
