// SPDX-License-Identifier: MIT
#include "engine/tableau.h"

#include <algorithm>
#include <array>
#include <span>
#include <tuple>
#include <utility>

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
constexpr std::string_view PassifEtre = "Un verbe conjugué avec « être » n'a pas de voix passive.";
constexpr std::string_view PassifSansParticipe =
    "Sans participe passé, ce verbe n'a pas de voix passive.";
constexpr std::string_view PassifAbsent = "Ce verbe n'a pas de voix passive.";

// The table of a known verb, piece by piece: `lecteur` has the members of
// TLecteurTableau, but its Temps may take the cells it is given (and leave
// others in their place, whose strings are reused). Every cell is the
// answer of the verb object that VerbeClasse keeps to the cell's request.
template <class Lecteur>
void Remplit(const VerbeClasse& verbe, bool pronom, Lecteur& lecteur) {
  Tableau entete;
  entete.verbe = verbe.Verbe();
  entete.pronom = pronom;
  entete.connu = true;
  entete.modele = verbe.Modele();
  // Whether the verb is reflexive and which auxiliary it takes depend on the
  // infinitive alone, not on its class.
  entete.auxiliaire = std::string(verbe.Auxiliaire());
  lecteur.Debut(entete);

  // A verb without a passive has no rule for any passive request, the
  // present infinitive ("être aimé") included.
  std::string_view absencePassif;
  if (verbe.Fleche({Q::Je, Q::Present, Q::Infinitif, Q::Passif, false}).issue == Issue::SansRegle) {
    // Without a past participle the past infinitive ("avoir aimé") is missing too.
    const bool sansParticipe =
        verbe.Fleche({Q::Je, Q::PasseCompose, Q::Infinitif, Q::Actif, false}).issue ==
        Issue::Absente;
    absencePassif = verbe.Pronominal()            ? PassifPronominal
                    : entete.auxiliaire == "être" ? PassifEtre
                    : sansParticipe               ? PassifSansParticipe
                                                  : PassifAbsent;
  }
  TempsTableau temps;
  for (const auto& [voix, titre, absence] :
       {std::tuple<int, std::string_view, std::string_view>{Q::Actif, "voix active", {}},
        {Q::Passif, "voix passive", absencePassif}}) {
    lecteur.DebutVoix(VoixTableau{voix, titre, absence, {}});
    for (const ModeModele& modele : ModesTableau) {
      if (!absence.empty()) break;
      lecteur.DebutMode(ModeTableau{modele.mode, modele.personnes.size() > 1, {}});
      for (const TempsModele& t : modele.temps) {
        temps.temps = t.temps;
        temps.titre = t.titre;
        // The cells' strings stay from tense to tense when the reader
        // leaves them: their room is reused.
        temps.cases.resize(modele.personnes.size());
        for (std::size_t k = 0; k < modele.personnes.size(); ++k) {
          CaseTableau& c = temps.cases[k];
          c.personne = modele.personnes[k];
          const Requete q{c.personne, t.temps, modele.mode, voix, pronom};
          c.existe = verbe.Fleche(q, c.forme) != Issue::Absente;
        }
        lecteur.Temps(temps);
      }
      lecteur.FinMode();
    }
    lecteur.FinVoix();
  }
  lecteur.Fin();
}

// The table of `verbe`; an unknown verb has its Debut and Fin alone.
template <class Lecteur>
void Calcule(const VerbeClasse& verbe, bool pronom, Lecteur& lecteur) {
  if (!verbe.Connu()) {
    Tableau entete;
    entete.verbe = verbe.Verbe();
    entete.pronom = pronom;
    lecteur.Debut(entete);
    lecteur.Fin();
    return;
  }
  Remplit(verbe, pronom, lecteur);
}

// Builds the table into one made before (or empty), reusing its vectors
// and strings: each piece goes to the next slot, a tense's cells swapped
// with the slot's old ones, which Remplit then overwrites; the slots left
// over at the end of a list are dropped.
struct Constructeur {
  Tableau& t;
  std::size_t voix = 0, modes = 0, temps = 0;
  template <class T>
  static T& Suivant(std::vector<T>& v, std::size_t& n) {
    if (v.size() <= n) v.emplace_back();
    return v[n++];
  }
  void Debut(const Tableau& entete) {
    t.verbe = entete.verbe;
    t.pronom = entete.pronom;
    t.connu = entete.connu;
    t.auxiliaire = entete.auxiliaire;
    t.modele = entete.modele;
    voix = 0;
  }
  void DebutVoix(const VoixTableau& v) {
    VoixTableau& d = Suivant(t.voix, voix);
    d.voix = v.voix;
    d.titre = v.titre;
    d.absence = v.absence;
    modes = 0;
  }
  void DebutMode(const ModeTableau& m) {
    ModeTableau& d = Suivant(t.voix[voix - 1].modes, modes);
    d.mode = m.mode;
    d.personnel = m.personnel;
    temps = 0;
  }
  void Temps(TempsTableau& tt) {
    std::swap(Suivant(t.voix[voix - 1].modes[modes - 1].temps, temps), tt);
  }
  void FinMode() { t.voix[voix - 1].modes[modes - 1].temps.resize(temps); }
  void FinVoix() { t.voix[voix - 1].modes.resize(modes); }
  void Fin() { t.voix.resize(voix); }
};

// Hands each piece on to a TLecteurTableau, which only reads it.
struct Relais {
  TLecteurTableau& l;
  void Debut(const Tableau& entete) { l.Debut(entete); }
  void DebutVoix(const VoixTableau& voix) { l.DebutVoix(voix); }
  void DebutMode(const ModeTableau& mode) { l.DebutMode(mode); }
  void Temps(const TempsTableau& temps) { l.Temps(temps); }
  void FinMode() { l.FinMode(); }
  void FinVoix() { l.FinVoix(); }
  void Fin() { l.Fin(); }
};

}  // namespace

Tableau Conjugue(std::string_view verbe, bool pronom) {
  return Conjugue(VerbeClasse(verbe), pronom);
}

Tableau Conjugue(const VerbeClasse& verbe, bool pronom) {
  Tableau t;
  Conjugue(verbe, pronom, t);
  return t;
}

void Conjugue(const VerbeClasse& verbe, bool pronom, Tableau& tableau) {
  Constructeur constructeur{tableau};
  Calcule(verbe, pronom, constructeur);
}

void Parcourt(const VerbeClasse& verbe, bool pronom, TLecteurTableau& lecteur) {
  Relais relais{lecteur};
  Calcule(verbe, pronom, relais);
}

void Parcourt(const Tableau& tableau, TLecteurTableau& lecteur) {
  Tableau entete;
  entete.verbe = tableau.verbe;
  entete.pronom = tableau.pronom;
  entete.connu = tableau.connu;
  entete.auxiliaire = tableau.auxiliaire;
  entete.modele = tableau.modele;
  lecteur.Debut(entete);
  for (const VoixTableau& v : tableau.voix) {
    lecteur.DebutVoix(VoixTableau{v.voix, v.titre, v.absence, {}});
    for (const ModeTableau& m : v.modes) {
      lecteur.DebutMode(ModeTableau{m.mode, m.personnel, {}});
      for (const TempsTableau& t : m.temps) lecteur.Temps(t);
      lecteur.FinMode();
    }
    lecteur.FinVoix();
  }
  lecteur.Fin();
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
