// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <set>

#include "engine/classement.h"

namespace morvello {
namespace {

std::string_view ClasseDe(std::string_view infinitif) {
  const RegleClasse* r = Classer(infinitif);
  return r == nullptr ? "" : r->classe;
}

// Each row's example reaches that very row: a row shadowed by an earlier one
// shows here.
TEST(Classement, ChaqueLigneDecideDeSonExemple) {
  const auto regles = Classement();
  ASSERT_EQ(regles.size(), 70U);
  std::set<std::string_view> exemples;
  for (const RegleClasse& r : regles) {
    SCOPED_TRACE(r.exemple);
    EXPECT_EQ(Classer(r.exemple), &r);
    EXPECT_TRUE(exemples.insert(r.exemple).second);
  }
}

TEST(Classement, CasDuTableau) {
  const std::pair<std::string_view, std::string_view> cas[] = {
      {"être", "TVetre"},        {"avoir", "TVavoir"},      {"aller", "TValler"},
      {"Aller", "TVerbe"},       {"aimer", "TVerbe"},       {"manger", "TVerbe"},
      {"créer", "TVerbe"},       {"accueillir", "TVerbe"},  {"assaillir", "TVerbe"},
      {"s'en aller", "TVerbe"},  {"pouvoir", "TVpouvoir"},  {"vouloir", "TVvouloir"},
      {"Être", ""},              {"ALLER", ""},             {"xyz", ""},
      {"suffire", ""},           {"se taire", ""},          {"haïr", ""},
      {"croitre", ""},           {"naitre", ""},            {"aimer ", ""},
      {"", ""},
  };
  for (const auto& [infinitif, classe] : cas) EXPECT_EQ(ClasseDe(infinitif), classe) << infinitif;
}

}  // namespace
}  // namespace morvello
