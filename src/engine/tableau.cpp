// SPDX-License-Identifier: MIT
#include "engine/tableau.h"

#include <algorithm>
#include <array>
#include <span>

#include "engine/classement.h"
#include "engine/flexf.h"
#include "engine/verbe.h"
#include "text/chaines.h"

namespace morvello {
namespace {

struct TempsModele {
  int temps;
  std::string_view titre;
};

// Each simple tense is followed by its compound counterpart, as reference
// tables pair them; the text rendering sets each pair side by side.
constexpr std::array<TempsModele, 8> TempsIndicatif{{{1, "présent"},
                                                     {5, "passé composé"},
                                                     {3, "imparfait"},
                                                     {7, "plus-que-parfait"},
                                                     {4, "passé simple"},
                                                     {8, "passé antérieur"},
                                                     {2, "futur simple"},
                                                     {6, "futur antérieur"}}};
constexpr std::array<TempsModele, 4> TempsSubjonctif{
    {{1, "présent"}, {5, "passé"}, {3, "imparfait"}, {7, "plus-que-parfait"}}};
constexpr std::array<TempsModele, 2> PresentEtPasse{{{1, "présent"}, {5, "passé"}}};

constexpr std::array<int, 6> SixPersonnes{1, 2, 3, 4, 5, 6};
constexpr std::array<int, 3> PersonnesImperatif{2, 4, 5};
// The infinitive and the participle do not vary with the person; the first
// one gives the singular of the verbs conjugated with "être" ("être allé").
constexpr std::array<int, 1> CaseUnique{1};

struct ModeModele {
  int mode;
  std::span<const TempsModele> temps;
  std::span<const int> personnes;
};

constexpr std::array<ModeModele, 6> ModesTableau{{
    {1, TempsIndicatif, SixPersonnes},
    {2, TempsSubjonctif, SixPersonnes},
    {3, PresentEtPasse, SixPersonnes},
    {4, PresentEtPasse, PersonnesImperatif},
    {5, PresentEtPasse, CaseUnique},
    {6, PresentEtPasse, CaseUnique},
}};

constexpr std::string_view PassifPronominal = "Un verbe pronominal n'a pas de voix passive.";
constexpr std::string_view PassifEtre =
    "Un verbe conjugué avec « être » n'a pas de voix passive.";
constexpr std::string_view PassifSansParticipe =
    "Sans participe passé, ce verbe n'a pas de voix passive.";
constexpr std::string_view PassifAbsent = "Ce verbe n'a pas de voix passive.";

// A missing form comes back empty, or as the pronouns that were put in front
// of nothing, which always end with the blank that separates them from it.
bool Existe(std::string_view forme) { return !forme.empty() && forme.back() != ' '; }

ModeTableau Mode(std::string_view verbe, const ModeModele& modele, int voix, bool pronom) {
  ModeTableau m{modele.mode, modele.personnes.size() > 1, {}};
  for (const TempsModele& t : modele.temps) {
    TempsTableau temps{t.temps, t.titre, {}};
    for (int p : modele.personnes) {
      std::string forme = Flechir(verbe, p, t.temps, modele.mode, voix, pronom);
      const bool existe = Existe(forme);
      temps.cases.push_back({p, std::move(forme), existe});
    }
    m.temps.push_back(std::move(temps));
  }
  return m;
}

}  // namespace

Tableau Conjugue(std::string_view verbe, bool pronom) {
  Tableau t;
  t.verbe = std::string(verbe);
  t.pronom = pronom;
  const RegleClasse* regle = EstUtf8(verbe) ? Classer(verbe) : nullptr;
  if (regle == nullptr) return t;
  t.connu = true;
  t.modele = regle->modele;

  // Whether the verb is reflexive and which auxiliary it takes depend on the
  // infinitive alone, not on its class: a plain verb object tells both, the
  // reflexive flag once Forme has looked at the prefix.
  TVerbe objet{verbe};
  objet.Forme(1, 1, 5, 1, false);
  t.auxiliaire = objet.Pronominal ? "être" : std::string(objet.Auxiliaire());

  VoixTableau actif{1, "voix active", {}, {}};
  for (const ModeModele& m : ModesTableau) actif.modes.push_back(Mode(verbe, m, 1, pronom));

  // A verb without a passive answers "?" to every passive request, the
  // present infinitive ("être aimé") included.
  VoixTableau passif{2, "voix passive", {}, {}};
  if (Flechir(verbe, 1, 1, 5, 2, false) == "?") {
    // Without a past participle the past infinitive ("avoir aimé") is missing too.
    const bool sansParticipe = !Existe(Flechir(verbe, 1, 5, 5, 1, false));
    passif.absence = objet.Pronominal         ? PassifPronominal
                     : t.auxiliaire == "être" ? PassifEtre
                     : sansParticipe          ? PassifSansParticipe
                                              : PassifAbsent;
  } else {
    for (const ModeModele& m : ModesTableau) passif.modes.push_back(Mode(verbe, m, 2, pronom));
  }
  t.voix.push_back(std::move(actif));
  t.voix.push_back(std::move(passif));
  return t;
}

std::optional<PositionCase> Localise(const Tableau& tableau, int personne, int temps, int mode,
                                     int voix) {
  for (std::size_t v = 0; v < tableau.voix.size(); ++v) {
    if (tableau.voix[v].voix != voix) continue;
    const auto& modes = tableau.voix[v].modes;
    for (std::size_t m = 0; m < modes.size(); ++m) {
      if (modes[m].mode != mode) continue;
      for (std::size_t t = 0; t < modes[m].temps.size(); ++t) {
        if (modes[m].temps[t].temps != temps) continue;
        const auto& cases = modes[m].temps[t].cases;
        for (std::size_t c = 0; c < cases.size(); ++c) {
          if (!modes[m].personnel || cases[c].personne == personne) {
            return PositionCase{v, m, t, c};
          }
        }
      }
    }
  }
  return std::nullopt;
}

std::string_view Affichage(const CaseTableau& cellule) {
  return cellule.existe ? std::string_view(cellule.forme) : Tiret;
}

}  // namespace morvello
