// SPDX-License-Identifier: MIT
// Hunspell's own analysis and suggestions, for comparisons: the only source
// of the lexicon that needs Hunspell's library. The search never opens it;
// sans_hunspell.cpp stands for this file in a build without that library.
#include <hunspell.hxx>
#include <new>

#include "lexique/interne.h"
#include "text/chaines.h"

namespace morvello {

void Lexique::Impl::HunspellPret() {
  std::call_once(ouvre, [this] { OuvreHunspell(); });
  if (memoire) throw std::bad_alloc();
}

void Lexique::Impl::OuvreHunspell() {
  // No exception may leave a std::call_once: memory running out is noted,
  // and thrown again outside it.
  try {
    const std::string aff = chemin + ".aff", dic = chemin + ".dic";
    hunspell = {new Hunspell(aff.c_str(), dic.c_str()), [](Hunspell* h) { delete h; }};
  } catch (const std::bad_alloc&) {
    hunspell.reset();
    memoire = true;
  }
}

std::vector<std::string> Lexique::Analyse(std::string_view mot) const {
  if (mot.empty() || mot.size() > lexique::MotMax || !EstUtf8(mot) || impl_->chemin.empty())
    return {};
  impl_->HunspellPret();
  const std::lock_guard garde(impl_->verrou);
  return impl_->hunspell->analyze(std::string(mot));
}

std::vector<std::string> Lexique::SuggestionsHunspell(std::string_view mot) const {
  if (mot.empty() || mot.size() > lexique::MotMax || !EstUtf8(mot) || impl_->chemin.empty())
    return {};
  impl_->HunspellPret();
  const std::lock_guard garde(impl_->verrou);
  return impl_->hunspell->suggest(std::string(mot));
}

}  // namespace morvello
