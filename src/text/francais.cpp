// SPDX-License-Identifier: MIT
#include "text/francais.h"

#include <algorithm>

namespace morvello {
namespace {

// Verbs whose h is aspirated. Sorted byte by byte, for the binary search.
constexpr std::array<std::string_view, 46> HAspires{
    "hacher",    "hachurer", "halener",   "haler",      "haleter",      "handicaper", "hannetonner",
    "hanter",    "happer",   "haranguer", "harasser",   "harceler",     "harder",     "harnacher",
    "harponner", "hasarder", "haubaner",  "hausser",    "haver",        "havir",      "haïr",
    "hennir",    "herser",   "heurter",   "hisser",     "hiérarchiser", "hocher",     "hongrer",
    "hongroyer", "honnir",   "hoqueter",  "houblonner", "houer",        "hourder",    "houspiller",
    "housser",   "hucher",   "huer",      "hululer",    "hurler",       "hâbler",     "hâler",
    "hâter",     "héler",    "hérisser",  "hérissonner"};
// A misplaced verb would make the binary search miss entries, so the build fails instead. Accented
// letters sort after "z" in bytes, hence "haïr" after "havir". An array size larger than the list
// also fails, since the spare entries are empty strings at the end.
static_assert(std::is_sorted(HAspires.begin(), HAspires.end()));

struct Pronom {
  std::string_view mot;
  int personne;
};

constexpr std::array<Pronom, 10> Sujets{{{"je", 1},
                                         {"j'", 1},
                                         {"tu", 2},
                                         {"il", 3},
                                         {"elle", 3},
                                         {"on", 3},
                                         {"nous", 4},
                                         {"vous", 5},
                                         {"ils", 6},
                                         {"elles", 6}}};

// "se" also serves the third person plural, but the table gives it 3, so a caller expecting 6 must
// allow for that.
constexpr std::array<Pronom, 8> Reflechis{
    {{"me", 1}, {"m'", 1}, {"te", 2}, {"t'", 2}, {"se", 3}, {"s'", 3}, {"nous", 4}, {"vous", 5}}};

constexpr std::array<std::string_view, 5> Demonstratifs{"ce", "c'", "ça", "cela", "ceci"};

// Compares exact bytes: "Je", or "j’" with the typographic apostrophe, gives 0. No entry has
// person 0, so that value can only mean no match.
int PersonneDans(std::span<const Pronom> table, std::string_view mot) {
  for (const Pronom& p : table) {
    if (p.mot == mot) return p.personne;
  }
  return 0;
}

}  // namespace

bool HAspire(std::string_view infinitif) {
  // Only the bare infinitive in small letters matches: "hurler" is found, "Hurler" and "se hurler"
  // are not.
  return std::binary_search(HAspires.begin(), HAspires.end(), infinitif);
}

// The array has static storage, so the span stays valid for the whole run.
std::span<const std::string_view> VerbesHAspire() { return HAspires; }

int PersonneSujet(std::string_view mot) { return PersonneDans(Sujets, mot); }

bool EstSujetDemonstratif(std::string_view mot) {
  return std::find(Demonstratifs.begin(), Demonstratifs.end(), mot) != Demonstratifs.end();
}

int PersonneReflechi(std::string_view mot) { return PersonneDans(Reflechis, mot); }

}  // namespace morvello
