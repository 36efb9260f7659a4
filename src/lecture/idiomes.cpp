// SPDX-License-Identifier: MIT
// The verbs whose infinitive holds "en" or "y": s'en aller, en vouloir,
// y avoir. They are read as the plain verb with that pronoun, then named.
#include "lecture/idiomes.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/flechir.h"
#include "lecture/jetons.h"

namespace morvello::lecture {
namespace {

using Q = Requete;

// Verbs with "en" or "y" that the dictionary does not mark (its tag marks
// s'en aller, en vouloir, s'en venir… with "e" in position 5): the plain
// verb, the pronoun, whether the reflexive pronoun goes with it, and the
// infinitive.
struct Idiome {
  std::string_view verbe, particule;
  bool reflechi;
  std::string_view infinitif;
};
constexpr std::array<Idiome, 11> IdiomesHorsDictionnaire{{
    {"avoir", "y", false, "y avoir"},
    {"faire", "en", true, "s'en faire"},
    {"prendre", "en", true, "s'en prendre"},
    {"prendre", "y", true, "s'y prendre"},
    {"tenir", "en", true, "s'en tenir"},
    {"sortir", "en", true, "s'en sortir"},
    {"finir", "en", false, "en finir"},
    {"mettre", "y", true, "s'y mettre"},
    {"connaître", "y", true, "s'y connaître"},
    {"remettre", "en", true, "s'en remettre"},
    {"retourner", "en", true, "s'en retourner"},
}};

// Whether `pronom` is the reflexive pronoun of the request: the person's
// before a personal mood, te, toi, nous, vous with the imperative, any
// before the infinitive and the participle (me lever, se levant).
bool ReflechiDe(std::string_view pronom, const Requete& q) {
  if (q.mode == Q::Imperatif) {
    return ((pronom == "te" || pronom == "toi") && q.personne == Q::Tu) ||
           (pronom == "nous" && q.personne == Q::Nous) ||
           (pronom == "vous" && q.personne == Q::Vous);
  }
  if (q.mode >= Q::Infinitif) {
    return pronom == "se" || pronom == "me" || pronom == "te" || pronom == "nous" ||
           pronom == "vous";
  }
  return EstReflechiDe(pronom, q.personne);
}

// A form's words with "en" and "y" left out and the elided pronouns whole,
// to compare the plain verb's form with the idiom's.
std::vector<std::string> Comparable(std::string_view forme) {
  std::vector<std::string> r;
  std::size_t i = 0;
  while (i < forme.size()) {
    std::size_t fin = forme.find_first_of(" '", i);
    if (fin == std::string_view::npos) fin = forme.size();
    std::string mot(forme.substr(i, fin - i));
    if (fin < forme.size() && forme[fin] == '\'') mot += 'e';
    if (!mot.empty() && mot != "en" && mot != "y") r.push_back(std::move(mot));
    i = fin + 1;
  }
  return r;
}

// The idiom's infinitive for the plain verb `verbe`, the pronoun and the
// reflexive pronoun; empty for none. `marque`: the dictionary marks it.
std::string Infinitif(const Lexique& lexique, std::string_view verbe, std::string_view particule,
                      bool reflechi, bool& marque) {
  const Connaissance c = lexique.Connait(verbe);
  marque = c.verbe != nullptr && c.verbe->etiquette.size() > 5 && c.verbe->etiquette[5] == 'e' &&
           particule == "en";
  if (marque) return std::string(reflechi ? "s'en " : "en ") + std::string(verbe);
  for (const Idiome& i : IdiomesHorsDictionnaire) {
    if (i.verbe == verbe && i.particule == particule && i.reflechi == reflechi) {
      return std::string(i.infinitif);
    }
  }
  return {};
}

// The reading of the idiom from the plain verb's reading `l`, which has
// the pronoun `particule`; false when the verb has no such idiom. `remplace`:
// the idiom is the only way to read it (s'en aller, not "s'aller").
bool LitIdiome(const Lexique& lexique, const Lecture& l, std::string_view particule,
               Lecture& idiome, bool& remplace) {
  std::string_view verbe = l.resultat.infinitif;
  bool reflechi = false;
  for (std::string_view se : {"se ", "s'"}) {
    if (verbe.starts_with(se)) {
      verbe.remove_prefix(se.size());
      reflechi = true;
    }
  }
  const Requete& q = l.resultat.requete;
  auto pronomReflechi = l.pronoms.end();
  if (!reflechi) {
    pronomReflechi = std::find_if(l.pronoms.begin(), l.pronoms.end(),
                                  [&](const std::string& p) { return ReflechiDe(p, q); });
    reflechi = pronomReflechi != l.pronoms.end();
  }
  bool marque = false;
  const std::string infinitif = Infinitif(lexique, verbe, particule, reflechi, marque);
  if (infinitif.empty()) return false;
  idiome = l;
  idiome.resultat.infinitif = infinitif;
  idiome.pronoms.clear();
  bool particuleVue = false;
  for (auto it = l.pronoms.begin(); it != l.pronoms.end(); ++it) {
    if (it == pronomReflechi || (*it == particule && !particuleVue)) {
      particuleVue = particuleVue || *it == particule;
      continue;
    }
    idiome.pronoms.push_back(*it);
  }
  idiome.resultat.regles = Flechir(infinitif, q);
  idiome.resultat.conforme =
      l.resultat.conforme && Comparable(idiome.resultat.regles) == Comparable(l.resultat.regles);
  remplace = marque && reflechi;
  return true;
}

}  // namespace

void Idiomes(const Lexique& lexique, std::vector<Lecture>& lectures) {
  const std::size_t n = lectures.size();
  for (std::size_t k = 0; k < n; ++k) {
    for (std::string_view particule : {"en", "y"}) {
      const std::vector<std::string>& p = lectures[k].pronoms;
      if (std::find(p.begin(), p.end(), particule) == p.end()) continue;
      Lecture idiome;
      bool remplace = false;
      if (!LitIdiome(lexique, lectures[k], particule, idiome, remplace)) continue;
      if (remplace) {
        lectures[k] = std::move(idiome);
      } else {
        lectures.push_back(std::move(idiome));
      }
      break;
    }
  }
}

bool EstIdiome(const Lexique& lexique, std::string_view infinitif) {
  constexpr std::array<std::pair<std::string_view, std::string_view>, 4> Tetes{
      {{"s'en ", "en"}, {"en ", "en"}, {"s'y ", "y"}, {"y ", "y"}}};
  for (const auto& [tete, particule] : Tetes) {
    if (!infinitif.starts_with(tete)) continue;
    const std::string_view verbe = infinitif.substr(tete.size());
    bool marque = false;
    const bool reflechi = tete.starts_with("s'");
    if (Infinitif(lexique, verbe, particule, reflechi, marque) == infinitif) return true;
  }
  return false;
}

}  // namespace morvello::lecture
