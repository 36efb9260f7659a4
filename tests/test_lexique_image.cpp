// SPDX-License-Identifier: MIT
// The lexicon built without Hunspell's library, as the web page builds it:
// the French dictionary loads, searches with the dictionary's own forms and
// makes its index image, which loads without any file; only Hunspell's own
// analysis answers nothing.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <variant>

#include "lexique/format.h"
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

namespace format = lexique::format;

// Each structural check of an image, reached by a forged image whose sum is
// made right: every one is refused as corrupt, and the image unchanged but
// for its sum made again loads.
TEST(LexiqueSansHunspell, UneImageForgeeEstRefusee) {
  auto charge = Lexique::Charge();
  ASSERT_TRUE(std::holds_alternative<Lexique>(charge));
  const std::string image = std::get<Lexique>(charge).Image();
  const format::Entete tete = format::LitEntete(image);
  const format::Blocs b(tete);
  const auto u32 = [](std::string& s, std::uint64_t ou, std::uint32_t v) {
    std::memcpy(s.data() + ou, &v, sizeof v);
  };
  const auto entete = [&](const std::function<void(format::Entete&)>& change) {
    return [change](std::string& s) {
      format::Entete e = format::LitEntete(s);
      change(e);
      std::memcpy(s.data(), &e, sizeof e);
    };
  };
  const std::uint64_t debuts = b.debuts, codes = b.codes, nFormes = tete.nFormes;
  const struct {
    const char* quoi;
    std::function<void(std::string&)> forge;
  } cas[] = {
      {"rien", [](std::string&) {}},
      {"version", entete([](format::Entete& e) { e.version = 3; })},
      {"taille totale", entete([](format::Entete& e) { e.tailleTotale += 8; })},
      {"aucune forme", entete([](format::Entete& e) { e.nFormes = 0; })},
      {"verbes innombrables", entete([](format::Entete& e) { e.nVerbes = 0xFFFFFFFF; })},
      {"blocs trop grands", entete([](format::Entete& e) { e.tailleVerbes += 8; })},
      {"être hors des verbes", entete([](format::Entete& e) { e.etre = e.nVerbes; })},
      {"clé d'un autre code", [&](std::string& s) { s[b.cle] = 'n'; }},
      {"verbe trop long",
       [&](std::string& s) { s[b.verbes + 3] = static_cast<char>(s[b.verbes + 3] + 1); }},
      {"verbe avec un saut de ligne", [&](std::string& s) { s[b.verbes + 6] = '\n'; }},
      {"verbe non UTF-8", [&](std::string& s) { s[b.verbes + 6] = '\xff'; }},
      {"lecteur", [&](std::string& s) { u32(s, b.lecteur, 2); }},
      {"premier début", [&](std::string& s) { u32(s, debuts, 1); }},
      {"début à rebours", [&](std::string& s) { u32(s, debuts + 4, 0xFFFFFF); }},
      {"dernier début", [&](std::string& s) { u32(s, debuts + 4 * nFormes, 1); }},
      {"codes à rebours", [&](std::string& s) { u32(s, debuts + 4 * (nFormes + 2), 0xFFFFFF); }},
      {"verbe d'un code", [&](std::string& s) { u32(s, codes, tete.nVerbes); }},
      {"personne", [&](std::string& s) { s[codes + 4] = 7; }},
      {"temps nul", [&](std::string& s) { s[codes + 5] = 0; }},
      {"mode nul", [&](std::string& s) { s[codes + 6] = 0; }},
      {"genre", [&](std::string& s) { s[codes + 7] = 8; }},
      {"masque", [&](std::string& s) { s[b.prefixes] = static_cast<char>(255); }},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.quoi);
    std::string forgee = image;
    c.forge(forgee);
    format::Entete e = format::LitEntete(forgee);
    e.somme = format::Somme(std::string_view(forgee).substr(sizeof e));
    std::memcpy(forgee.data(), &e, sizeof e);
    const auto r = Lexique::DepuisImage(forgee);
    if (std::string_view(c.quoi) == "rien") {
      EXPECT_TRUE(std::holds_alternative<Lexique>(r));
      continue;
    }
    ASSERT_TRUE(std::holds_alternative<ErreurLexique>(r));
    EXPECT_EQ(std::get<ErreurLexique>(r).genre, ErreurLexique::Corrompu);
  }
}

}  // namespace
}  // namespace morvello
