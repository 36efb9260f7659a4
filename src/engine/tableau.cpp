// SPDX-License-Identifier: MIT
#include "engine/tableau.h"

#include <algorithm>
#include <array>
#include <span>

#include "engine/flechir.h"
#include "engine/vocabulaire.h"
#include "text/chaines.h"

namespace morvello {
namespace {

struct TempsModele {
  int temps;
  std::string_view titre;
};

// Each simple tense is followed by its compound counterpart, as reference
// tables pair them; the text rendering sets each pair side by side.
using Q = Requete;

constexpr std::array<TempsModele, 8> TempsIndicatif{{{Q::Present, "présent"},
                                                     {Q::PasseCompose, "passé composé"},
                                                     {Q::Imparfait, "imparfait"},
                                                     {Q::PlusQueParfait, "plus-que-parfait"},
                                                     {Q::PasseSimple, "passé simple"},
                                                     {Q::PasseAnterieur, "passé antérieur"},
                                                     {Q::Futur, "futur simple"},
                                                     {Q::FuturAnterieur, "futur antérieur"}}};
constexpr std::array<TempsModele, 4> TempsSubjonctif{{{Q::Present, "présent"},
                                                      {Q::PasseCompose, "passé"},
                                                      {Q::Imparfait, "imparfait"},
                                                      {Q::PlusQueParfait, "plus-que-parfait"}}};
constexpr std::array<TempsModele, 2> PresentEtPasse{
    {{Q::Present, "présent"}, {Q::PasseCompose, "passé"}}};

constexpr std::array<int, 6> SixPersonnes{Q::Je, Q::Tu, Q::Il, Q::Nous, Q::Vous, Q::Ils};
constexpr std::array<int, 3> PersonnesImperatif{Q::Tu, Q::Nous, Q::Vous};
// The infinitive and the participle do not vary with the person; the first
// one gives the singular of the verbs conjugated with "être" ("être allé").
constexpr std::array<int, 1> CaseUnique{Q::Je};

struct ModeModele {
  int mode;
  std::span<const TempsModele> temps;
  std::span<const int> personnes;
};

constexpr std::array<ModeModele, 6> ModesTableau{{
    {Q::Indicatif, TempsIndicatif, SixPersonnes},
    {Q::Subjonctif, TempsSubjonctif, SixPersonnes},
    {Q::Conditionnel, PresentEtPasse, SixPersonnes},
    {Q::Imperatif, PresentEtPasse, PersonnesImperatif},
    {Q::Infinitif, PresentEtPasse, CaseUnique},
    {Q::Participe, PresentEtPasse, CaseUnique},
}};

constexpr std::string_view PassifPronominal = "Un verbe pronominal n'a pas de voix passive.";
constexpr std::string_view PassifEtre =
    "Un verbe conjugué avec « être » n'a pas de voix passive.";
constexpr std::string_view PassifSansParticipe =
    "Sans participe passé, ce verbe n'a pas de voix passive.";
constexpr std::string_view PassifAbsent = "Ce verbe n'a pas de voix passive.";

ModeTableau Mode(const VerbeClasse& verbe, const ModeModele& modele, int voix, bool pronom) {
  ModeTableau m{modele.mode, modele.personnes.size() > 1, {}};
  for (const TempsModele& t : modele.temps) {
    TempsTableau temps{t.temps, t.titre, {}};
    for (int p : modele.personnes) {
      Resultat r = verbe.Fleche(Requete{p, t.temps, modele.mode, voix, pronom});
      temps.cases.push_back({p, std::move(r.texte), r.issue != Issue::Absente});
    }
    m.temps.push_back(std::move(temps));
  }
  return m;
}

}  // namespace

Tableau Conjugue(std::string_view verbe, bool pronom) { return Conjugue(VerbeClasse(verbe), pronom); }

Tableau Conjugue(const VerbeClasse& verbe, bool pronom) {
  Tableau t;
  t.verbe = verbe.Verbe();
  t.pronom = pronom;
  if (!verbe.Connu()) return t;
  t.connu = true;
  t.modele = verbe.Modele();
  // Whether the verb is reflexive and which auxiliary it takes depend on the
  // infinitive alone, not on its class.
  t.auxiliaire = std::string(verbe.Auxiliaire());

  VoixTableau actif{Q::Actif, "voix active", {}, {}};
  for (const ModeModele& m : ModesTableau) actif.modes.push_back(Mode(verbe, m, Q::Actif, pronom));

  // A verb without a passive has no rule for any passive request, the
  // present infinitive ("être aimé") included.
  VoixTableau passif{Q::Passif, "voix passive", {}, {}};
  if (verbe.Fleche({Q::Je, Q::Present, Q::Infinitif, Q::Passif, false}).issue == Issue::SansRegle) {
    // Without a past participle the past infinitive ("avoir aimé") is missing too.
    const bool sansParticipe =
        verbe.Fleche({Q::Je, Q::PasseCompose, Q::Infinitif, Q::Actif, false}).issue ==
        Issue::Absente;
    passif.absence = verbe.Pronominal()       ? PassifPronominal
                     : t.auxiliaire == "être" ? PassifEtre
                     : sansParticipe          ? PassifSansParticipe
                                              : PassifAbsent;
  } else {
    for (const ModeModele& m : ModesTableau) {
      passif.modes.push_back(Mode(verbe, m, Q::Passif, pronom));
    }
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

std::optional<PositionCase> Localise(const Tableau& tableau, const Requete& requete) {
  return Localise(tableau, requete.personne, requete.temps, requete.mode, requete.voix);
}

std::string_view Affichage(const CaseTableau& cellule) {
  return cellule.existe ? std::string_view(cellule.forme) : Tiret;
}

}  // namespace morvello
