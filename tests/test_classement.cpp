// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <random>
#include <set>
#include <vector>

#include "engine/classement.h"
#include "engine/flechir.h"
#include "engine/vocabulaire.h"
#include "forme_cas.h"
#include "text/chaines.h"

namespace morvello {
namespace {

// Each row's example reaches that very row: a row shadowed by an earlier one
// shows here.
TEST(Classement, ChaqueLigneDecideDeSonExemple) {
  const auto regles = Classement();
  std::set<std::string_view> exemples;
  for (const RegleClasse& r : regles) {
    SCOPED_TRACE(r.exemple);
    EXPECT_EQ(Classer(r.exemple), &r);
    EXPECT_TRUE(exemples.insert(r.exemple).second);
  }
}

TEST(Classement, CasDuTableau) {
  const std::pair<std::string_view, std::string_view> cas[] = {
      {"être", "TVetre"},
      {"avoir", "TVavoir"},
      {"aller", "TValler"},
      {"Aller", "TVerbe"},
      {"aimer", "TVerbe"},
      {"manger", "TVerbe"},
      {"créer", "TVerbe"},
      {"accueillir", "TVerbe"},
      {"assaillir", "TVerbe"},
      {"s'en aller", "TVerbe"},
      {"pouvoir", "TVpouvoir"},
      {"vouloir", "TVvouloir"},
      {"Être", ""},
      {"ALLER", ""},
      {"xyz", ""},
      {"suffire", ""},
      {"se taire", ""},
      {"haïr", ""},
      {"croitre", ""},
      {"naitre", ""},
      {"aimer ", ""},
      {"", ""},
  };
  VerifieClasses(cas);
}

// One infinitive per row of the classification, in the order of the rows:
// each must be decided by its own row, not by an earlier one, and reach the
// class that row names. Rows that test a single whole word admit no other
// infinitive than that word.
TEST(Classement, ToutesLesLignesDansLOrdre) {
  const std::pair<std::string_view, std::string_view> lignes[] = {
      {"être", "TVetre"},           {"avoir", "TVavoir"},         {"pouvoir", "TVpouvoir"},
      {"vouloir", "TVvouloir"},     {"aller", "TValler"},         {"asservir", "TVir"},
      {"faillir", "TVfaillir"},     {"frire", "TVconfire"},       {"gésir", "TVgesir"},
      {"mourir", "TVmourir"},       {"offrir", "TVouvrir"},       {"ouïr", "TVouir"},
      {"rire", "TVrire"},           {"voir", "TVvoir"},           {"surseoir", "TVsurseoir"},
      {"taire", "TVtaire"},         {"geler", "TVeter"},          {"célébrer", "TVebrer"},
      {"jeter", "TVettell"},        {"payer", "TVyer"},           {"chanter", "TVerbe"},
      {"renaître", "TVnaitre"},     {"paître", "TVpaitre"},       {"disparaître", "TVaitre"},
      {"rasseoir", "TVasseoir"},    {"combattre", "TVbattre"},    {"reboire", "TVboire"},
      {"rebouillir", "TVbouillir"}, {"apercevoir", "TVcevoir"},   {"déchoir", "TVchoir"},
      {"enclore", "TVclore"},       {"exclure", "TVclure"},       {"déconfire", "TVconfire"},
      {"parcourir", "TVcourir"},    {"accroire", "TVcroire"},     {"décroître", "TVcroitre"},
      {"recueillir", "TVerbe"},     {"redevoir", "TVdevoir"},     {"prédire", "TVdire"},
      {"dormir", "TVdormir"},       {"défaire", "TVfaire"},       {"décrire", "TVecrire"},
      {"s'enfuir", "TVfuir"},       {"relire", "TVlire"},         {"promouvoir", "TVmouvoir"},
      {"découvrir", "TVouvrir"},    {"promettre", "TVmettre"},    {"déplaire", "TVplaire"},
      {"repleuvoir", "TVpleuvoir"}, {"dépourvoir", "TVpourvoir"}, {"comprendre", "TVprendre"},
      {"conquérir", "TVquerir"},    {"tressaillir", "TVerbe"},    {"se savoir", "TVsavoir"},
      {"servir", "TVservir"},       {"absoudre", "TVsoudre"},     {"poursuivre", "TVsuivre"},
      {"extraire", "TVtraire"},     {"vaincre", "TVvaincre"},     {"devenir", "TVvenir"},
      {"construire", "TVuire"},     {"valoir", "TVvaloir"},       {"revivre", "TVvivre"},
      {"craindre", "TVindre"},      {"recoudre", "TVcoudre"},     {"remoudre", "TVmoudre"},
      {"vendre", "TVdre"},          {"vêtir", "TVvetir"},         {"partir", "TVtir"},
      {"choisir", "TVir"},
  };
  const auto regles = Classement();
  ASSERT_EQ(std::size(lignes), regles.size());
  for (std::size_t i = 0; i < regles.size(); ++i) {
    const auto& [infinitif, classe] = lignes[i];
    SCOPED_TRACE(testing::Message()
                 << "row " << i + 1 << ": " << infinitif << ", " << regles[i].classe->nom);
    const RegleClasse* r = Classer(infinitif);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r, &regles[i]);
    EXPECT_EQ(r->classe->nom, classe);
  }
}

// The classification read literally: each row in turn, its whole words,
// its endings, its list.
const RegleClasse* ClasserLigneParLigne(std::string_view infinitif) {
  auto unDesMots = [](std::string_view mots, auto test) {
    for (const std::string& mot : ListeMots(mots)) {
      if (test(std::string_view(mot))) return true;
    }
    return false;
  };
  for (const RegleClasse& r : Classement()) {
    if (unDesMots(r.est, [&](std::string_view m) { return infinitif == m; }) ||
        unDesMots(r.finit, [&](std::string_view f) { return FinitPar(f, infinitif); }) ||
        (r.liste && VerbesGrave().Contient(infinitif))) {
      return &r;
    }
  }
  return nullptr;
}

// The precomputed lookup must give the very row the literal reading gives:
// every literal of every row, alone, behind prefixes, cut short, and with
// capitals, plus random words made of their pieces.
TEST(Classement, CommeLaLectureLigneParLigne) {
  std::vector<std::string> litteraux;
  for (const RegleClasse& r : Classement()) {
    for (auto mots : {r.est, r.finit}) {
      for (std::string& m : ListeMots(mots)) litteraux.push_back(std::move(m));
    }
  }
  for (const std::string& m : VerbesGrave().Mots()) litteraux.push_back(m);
  std::vector<std::string> essais{"", "r", "er", "ir", "re", "ER", "s'", "se ", "aimer ", " aimer"};
  for (const std::string& m : litteraux) {
    for (const char* avant : {"", "a", "re", "dé", "s'", "se ", "x", "ACH"}) {
      essais.push_back(avant + m);
      essais.push_back(avant + Tronque(m, 1));
      essais.push_back(avant + m.substr(1));
    }
    essais.push_back(Minuscules(m) == m ? std::string(1, 'X') + m : m);
  }
  std::mt19937 gen(11);
  for (int k = 0; k < 20000; ++k) {
    std::string mot;
    const int morceaux = 1 + static_cast<int>(gen() % 3);
    for (int i = 0; i < morceaux; ++i) {
      const std::string& l = litteraux[gen() % litteraux.size()];
      mot += l.substr(gen() % (l.size() + 1) / 2);
    }
    essais.push_back(mot);
  }
  for (const std::string& e : essais) {
    ASSERT_EQ(Classer(e), ClasserLigneParLigne(e)) << "« " << e << " »";
  }
}

}  // namespace
}  // namespace morvello
