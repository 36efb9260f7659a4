// SPDX-License-Identifier: MIT
// The lexicon's face: the text helpers every query applies first, the
// verbs' spellings, and the questions that go straight to the data.

#include <algorithm>
#include <array>
#include <cstdlib>

#include "lexique/interne.h"
#include "lexique/lexique.h"
#include "text/chaines.h"
#include "text/pli.h"

namespace morvello {
namespace lexique {

double Secondes(Horloge::time_point debut) {
  return std::chrono::duration<double>(Horloge::now() - debut).count();
}

std::string Normalise(std::string_view texte) {
  std::string r;
  bool blanc = false;
  ChaqueCaractere(texte, [&](char32_t c, std::string_view octets) {
    if (EstBlanc(c)) {
      blanc = !r.empty();
      return;
    }
    if (blanc) r += ' ';
    blanc = false;
    if (EstApostrophe(c)) {
      r += '\'';
    } else {
      r += octets;
    }
  });
  return Minuscules(r);
}

// Any character that no form holds: control characters and bytes that are
// not UTF-8. Tabs and line ends count as blanks.
bool Acceptable(std::string_view texte) {
  if (texte.size() > TexteMax || !EstUtf8(texte)) return false;
  bool ok = true;
  ChaqueCaractere(texte, [&](char32_t c, std::string_view) {
    if (EstControle(c) && !EstBlanc(c)) ok = false;
  });
  return ok;
}

bool RetireReflechi(std::string_view& texte) {
  for (std::string_view prefixe : {"se ", "s'"}) {
    if (texte.starts_with(prefixe)) {
      texte.remove_prefix(prefixe.size());
      return true;
    }
  }
  return false;
}

}  // namespace lexique

namespace {

bool CommenceParVoyelle(std::string_view mot) {
  const std::u32string p = PliSansAccents(mot.substr(0, std::min<std::size_t>(mot.size(), 4)));
  return !p.empty() && std::u32string_view(U"aeiouy").find(p[0]) != std::u32string_view::npos;
}

// "s'habiller", but "se hâter": an aspirated h takes no elision.
bool Elide(std::string_view infinitif) {
  if (CommenceParVoyelle(infinitif)) return true;
  return infinitif.starts_with('h') && !HAspire(infinitif);
}

}  // namespace

std::string VerbeLexique::Pronominale() const {
  return (Elide(infinitif) ? "s'" : "se ") + infinitif;
}

std::string VerbeLexique::Affichage() const {
  return pronominal == Pronominal::Seulement ? Pronominale() : infinitif;
}

Lexique::Lexique() : impl_(std::make_unique<Impl>()) {}
Lexique::Lexique(Lexique&&) noexcept = default;
Lexique& Lexique::operator=(Lexique&&) noexcept = default;
Lexique::~Lexique() = default;

std::string ErreurLexique::Message(std::string_view cite) const {
  // Memory running out, or an index image, which is no file.
  if (genre == Memoire || fichier.empty()) return quoi;
  return quoi + " : " + std::string(cite) + " (" + (raison.empty() ? "" : raison + " ; ") +
         "installez le paquet " + std::string(Lexique::Paquet) +
         ", ou indiquez un autre dictionnaire, chemin sans extension, par --dictionnaire ou "
         "MORVELLO_DICTIONNAIRE)";
}

std::string Lexique::CheminParDefaut() {
  const char* env = std::getenv("MORVELLO_DICTIONNAIRE");
  if (env != nullptr && *env != '\0') return env;
  return "/usr/share/hunspell/fr_FR";
}

const std::string& Lexique::Chemin() const { return impl_->chemin; }
const std::vector<VerbeLexique>& Lexique::Verbes() const { return impl_->verbes; }
const Lexique::Mesures& Lexique::Statistiques() const { return impl_->mesures; }

const VerbeLexique* Lexique::Impl::Trouve(std::string_view minuscules) const {
  const auto it = rangs.find(std::string(minuscules));
  return it == rangs.end() ? nullptr : &verbes[it->second];
}

}  // namespace morvello
