// SPDX-License-Identifier: MIT
#include "analyse/mots.h"

#include <array>

namespace morvello {
namespace {

// Maps the tense codes of a verb line to the reading they give.
struct CodeVerbe {
  std::string_view code;
  // A pointer to member, so that the table names the flag to raise and LitVerbe sets it with
  // n.*v.lecture, without a branch for each tense.
  bool NatureMot::*lecture;
};
// Codes are compared whole here, with no "*" patterns. The eight personal codes all raise `fini`,
// "impe" among them; LitVerbe adds `imperatif` for that one.
constexpr std::array<CodeVerbe, 11> CodesVerbe{{{"ipre", &NatureMot::fini},
                                                {"iimp", &NatureMot::fini},
                                                {"ipsi", &NatureMot::fini},
                                                {"ifut", &NatureMot::fini},
                                                {"spre", &NatureMot::fini},
                                                {"simp", &NatureMot::fini},
                                                {"cond", &NatureMot::fini},
                                                {"impe", &NatureMot::fini},
                                                {"infi", &NatureMot::infinitif},
                                                {"ppre", &NatureMot::participePresent},
                                                {"ppas", &NatureMot::participePasse}}};

// Maps the codes of the other parts of speech to their reading; a code
// ending in "*" stands for every code it begins ("det*": det, detpos…).
struct CodeAutre {
  std::string_view code;
  bool NatureMot::*lecture;
};
// "nb" counts as a determiner and "interj" as an adverb, so both make MotGrammatical() true.
constexpr std::array<CodeAutre, 14> CodesAutres{{{"nom", &NatureMot::nom},
                                                 {"adj", &NatureMot::adjectif},
                                                 {"adv", &NatureMot::adverbe},
                                                 {"loc.adv", &NatureMot::adverbe},
                                                 {"negadv", &NatureMot::adverbe},
                                                 {"det*", &NatureMot::determinant},
                                                 {"nb", &NatureMot::determinant},
                                                 {"prep", &NatureMot::preposition},
                                                 {"cj*", &NatureMot::conjonction},
                                                 {"pro*", &NatureMot::pronom},
                                                 {"npr", &NatureMot::propre},
                                                 {"prn", &NatureMot::propre},
                                                 {"patr", &NatureMot::propre},
                                                 {"interj", &NatureMot::adverbe}}};

bool Correspond(std::string_view motif, std::string_view code) {
  // "det*" loses its star and becomes the prefix "det", which "det" itself and "detpos" both begin
  // with.
  if (motif.ends_with('*')) return code.starts_with(motif.substr(0, motif.size() - 1));
  return code == motif;
}

// The fields of a line: "st:porter", "po:ipre"…
std::vector<std::string_view> Champs(std::string_view ligne) {
  std::vector<std::string_view> r;
  while (!ligne.empty()) {
    const std::size_t blanc = ligne.find_first_of(" \t");
    if (blanc != 0) r.push_back(ligne.substr(0, blanc));
    if (blanc == std::string_view::npos) break;
    ligne.remove_prefix(blanc + 1);
  }
  return r;
}

// The personal tenses but the imperative, which takes no subject.
bool Personnel(std::string_view code) {
  return code != "impe" && code != "infi" && code != "ppre" && code != "ppas";
}

// A verb line: its tenses, and whether it has a third person.
void LitVerbe(const std::vector<std::string_view>& champs, std::string_view racine, NatureMot& n) {
  // Tense and person come in separate fields, in whatever order, so both are gathered over the
  // whole line before `troisieme` is decided.
  bool personnel = false, troisieme = false;
  for (std::string_view c : champs) {
    if (!c.starts_with("po:")) continue;
    c.remove_prefix(3);
    troisieme = troisieme || c == "3sg" || c == "3pl";
    for (const CodeVerbe& v : CodesVerbe) {
      if (c != v.code) continue;
      n.*v.lecture = true;
      personnel = personnel || Personnel(c);
      n.imperatif = n.imperatif || c == "impe";
      // Set only beside a known tense code, but for any of them: participles and infinitives of
      // the two verbs count as auxiliaries too.
      if (racine == "avoir" || racine == "être") n.auxiliaire = true;
    }
  }
  // "po:ipre po:3sg" sets it; "po:ipre po:1sg" does not. The "or" with the old value keeps what an
  // earlier analysis of the same word found.
  n.troisieme = n.troisieme || (personnel && troisieme);
}

void LitLigne(std::string_view ligne, NatureMot& n) {
  const std::vector<std::string_view> champs = Champs(ligne);
  std::string_view racine;
  bool verbe = false;
  for (const std::string_view c : champs) {
    if (c.starts_with("st:")) racine = c.substr(3);
    // In "po:v1__tnq__a" the character at index 4 is "1", which marks a verb line. The size test
    // must come first, since it guards that index.
    if (c.starts_with("po:v") && c.size() > 4 && c[4] >= '0' && c[4] <= '3') verbe = true;
  }
  // Decided only after the whole line is scanned, because the root and the verb mark may stand
  // anywhere in it. A verb line never reaches CodesAutres, so it adds no noun or adjective
  // reading.
  if (verbe) {
    LitVerbe(champs, racine, n);
    return;
  }
  for (std::string_view c : champs) {
    if (!c.starts_with("po:")) continue;
    c.remove_prefix(3);
    // No stop at the first match: a line with several "po:" fields raises a flag for each code it
    // knows, and an unknown code changes nothing.
    for (const CodeAutre& a : CodesAutres) {
      if (Correspond(a.code, c)) n.*a.lecture = true;
    }
  }
}

}  // namespace

NatureMot LitNature(const std::vector<std::string>& analyses) {
  NatureMot n;
  // Each line only turns flags on, so the readings add up whatever the order of the analyses. An
  // empty list leaves every flag false, and Connu() is then false.
  for (const std::string& ligne : analyses) LitLigne(ligne, n);
  return n;
}

}  // namespace morvello
