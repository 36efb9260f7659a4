// SPDX-License-Identifier: MIT
// The lexicon built without Hunspell's library, as the web page builds it:
// the French dictionary loads, searches with the dictionary's own forms and
// makes its index image, which loads without any file; only Hunspell's own
// analysis answers nothing.
#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "lexique/lexique.h"

namespace morvello {
namespace {

// The answers of a search, each with whether the dictionary and the rules
// give it.
std::string Lectures(const Lexique& l, std::string_view texte) {
  std::string r;
  for (const ResultatRecherche& x : l.Cherche(texte)) {
    r += x.infinitif + ' ' + x.regles + (x.dictionnaire ? " d" : "") + (x.conforme ? " c" : "") +
         '\n';
  }
  return r;
}

TEST(LexiqueSansHunspell, ChercheEtImageSansLaBibliotheque) {
  auto charge = Lexique::Charge();
  ASSERT_TRUE(std::holds_alternative<Lexique>(charge));
  const Lexique& fichiers = std::get<Lexique>(charge);
  EXPECT_TRUE(fichiers.Analyse("aimons").empty());
  EXPECT_TRUE(fichiers.SuggestionsHunspell("aimon").empty());
  // The dictionary's spelling, which the rules do not give.
  EXPECT_EQ(Lectures(fichiers, "appellerai"), "appeler appelerai d\n");

  auto image = Lexique::DepuisImage(fichiers.Image());
  ASSERT_TRUE(std::holds_alternative<Lexique>(image));
  const Lexique& lexique = std::get<Lexique>(image);
  for (const char* texte : {"appellerai", "suis", "nous nous sommes levés", "l'aime", "vainu"}) {
    EXPECT_EQ(Lectures(lexique, texte), Lectures(fichiers, texte)) << texte;
  }
  EXPECT_EQ(lexique.Completions("se sou", 5), fichiers.Completions("se sou", 5));
  EXPECT_EQ(lexique.Verbes().size(), fichiers.Verbes().size());
}

}  // namespace
}  // namespace morvello
