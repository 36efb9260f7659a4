// SPDX-License-Identifier: MIT
// The tournures against the Hunspell French dictionary: the feminine
// participles the layer makes, and its table of aspirated-h verbs.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/flechir.h"
#include "engine/verbe.h"
#include "lexique/lexique.h"
#include "text/francais.h"
#include "tournures/tournures.h"

namespace morvello {
namespace {

const Lexique* Lex() {
  static const Lexique* lexique = [] {
    auto r = Lexique::Charge();
    if (std::holds_alternative<ErreurLexique>(r)) return static_cast<Lexique*>(nullptr);
    return new Lexique(std::move(std::get<Lexique>(r)));
  }();
  return lexique;
}

bool Accepte(const Lexique& lexique, const std::string& mot) {
  return !lexique.Analyse(mot).empty();
}

// For every dictionary verb whose past participle (the rules') the
// dictionary accepts and can agree, the feminine singular and plural the
// layer makes are accepted too, but for a few listed with their reason. A
// participle agrees in a verb with a direct object (the passive), a
// pronominal use or "être"; the dictionary rightly refuses the feminine of
// the others (voyagé: "is:inv"), which no table of French puts in the
// feminine.
TEST(TournuresLexique, ParticipesFemininsAcceptes) {
  const Lexique* lexique = Lex();
  if (lexique == nullptr) GTEST_SKIP() << "pas de dictionnaire";
  std::size_t verbes = 0, acceptes = 0;
  std::vector<std::string> exceptions;
  for (const VerbeLexique& v : lexique->Verbes()) {
    const VerbeClasse classe(v.infinitif);
    if (!classe.Connu()) continue;
    const bool variable = v.transitifDirect || v.pronominal != Pronominal::Jamais || v.etre ||
                          classe.Auxiliaire() == "être";
    if (!variable) continue;
    const std::string participe(classe.Participe());
    if (participe.empty() || !Accepte(*lexique, participe)) continue;
    ++verbes;
    const std::string f = ParticipeFeminin(participe, false);
    const std::string fp = ParticipeFeminin(participe, true);
    if (Accepte(*lexique, f) && Accepte(*lexique, fp)) {
      ++acceptes;
    } else {
      exceptions.push_back(v.infinitif + " : " + participe + " → " + f + ", " + fp);
    }
  }
  const double part = 100.0 * static_cast<double>(acceptes) / static_cast<double>(verbes);
  std::printf("participes féminins acceptés : %zu sur %zu (%.2f %%)\n", acceptes, verbes, part);
  for (const std::string& e : exceptions) std::printf("  %s\n", e.c_str());
  EXPECT_GT(verbes, 5000u);
  EXPECT_GE(part, 99.5);
}

// The dictionary's pronominal spelling and the tables' negation elide
// before the same verbs: "se hérissonner" and « il ne se hérissonne pas »,
// "s'habiller" and « il ne s'habille pas ». No dictionary needed.
TEST(TournuresLexique, HAspireLeMemePartout) {
  const auto negation = [](const std::string& verbe) {
    return Tourner(verbe, Requete{Requete::Il, Requete::Present}, Tournure{.negation = true});
  };
  for (std::string_view v : VerbesHAspire()) {
    VerbeLexique verbe;
    verbe.infinitif = v;
    EXPECT_EQ(verbe.Pronominale(), "se " + std::string(v));
    // The rules know every one of them but "se haïr" ("?").
    if (!VerbeClasse("se " + std::string(v)).Connu()) continue;
    EXPECT_TRUE(negation("se " + std::string(v)).starts_with("il ne se h")) << v;
  }
  VerbeLexique muet;
  muet.infinitif = "habiller";
  EXPECT_EQ(muet.Pronominale(), "s'habiller");
  EXPECT_EQ(negation("s'habiller"), "il ne s'habille pas");
  EXPECT_EQ(negation("se hérissonner"), "il ne se hérissonne pas");
}

// Every aspirated-h verb of the table is a dictionary infinitive (the
// dictionary's elision flags do not tell aspirated from mute h: it accepts
// "n'hurle" as it accepts "n'habite"; see docs/tournures.md).
TEST(TournuresLexique, TableHAspireDansLeDictionnaire) {
  const Lexique* lexique = Lex();
  if (lexique == nullptr) GTEST_SKIP() << "pas de dictionnaire";
  for (std::string_view v : VerbesHAspire()) {
    EXPECT_EQ(lexique->Connait(v).etat != Connaissance::Inconnu, true) << v;
  }
  for (const char* mot : {"n'habite", "j'habite", "m'habille", "n'hésitais"}) {
    EXPECT_TRUE(Accepte(*lexique, mot)) << mot;
  }
}

}  // namespace
}  // namespace morvello
