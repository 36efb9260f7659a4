// SPDX-License-Identifier: MIT
#include "engine/tableau.h"

#include <algorithm>
#include <array>
#include <span>
#include <tuple>

#include "engine/classement.h"
#include "engine/flechir.h"
#include "engine/verbe.h"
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

// The table of one verb object, piece by piece: `lecteur` has the members
// of TLecteurTableau, but its Temps may take the cells it is given. The
// verb object is one of the verb's class, as VerbeClasse keeps: every cell
// is its answer to the cell's request.
template <class Lecteur>
void Remplit(const TVerbe& objet, const VerbeClasse& verbe, bool pronom, Lecteur& lecteur) {
  Tableau entete;
  entete.verbe = verbe.Verbe();
  entete.pronom = pronom;
  entete.connu = true;
  entete.modele = verbe.Modele();
  // Whether the verb is reflexive and which auxiliary it takes depend on the
  // infinitive alone, not on its class.
  entete.auxiliaire = std::string(verbe.Auxiliaire());
  lecteur.Debut(entete);
  // The participle and the auxiliary, shared by every compound cell.
  const ContexteFlexion contexte = objet.Contexte();

  // A verb without a passive has no rule for any passive request, the
  // present infinitive ("être aimé") included.
  std::string_view absencePassif;
  if (objet.Fleche({Q::Je, Q::Present, Q::Infinitif, Q::Passif, false}).issue == Issue::SansRegle) {
    // Without a past participle the past infinitive ("avoir aimé") is missing too.
    const bool sansParticipe =
        objet.Fleche({Q::Je, Q::PasseCompose, Q::Infinitif, Q::Actif, false}).issue ==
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
          c.existe = objet.Fleche(q, contexte, c.forme) != Issue::Absente;
        }
        lecteur.Temps(temps);
      }
      lecteur.FinMode();
    }
    lecteur.FinVoix();
  }
  lecteur.Fin();
}

// Hands the verb object of `verbe`'s class to Remplit; an unknown verb has
// its Debut and Fin alone.
template <class Lecteur>
void Calcule(const VerbeClasse& verbe, bool pronom, Lecteur& lecteur) {
  const RegleClasse* regle = verbe.Connu() ? Classer(verbe.Verbe()) : nullptr;
  if (regle == nullptr) {
    Tableau entete;
    entete.verbe = verbe.Verbe();
    entete.pronom = pronom;
    lecteur.Debut(entete);
    lecteur.Fin();
    return;
  }
  struct Contexte {
    const VerbeClasse& verbe;
    bool pronom;
    Lecteur& lecteur;
  } contexte{verbe, pronom, lecteur};
  regle->avec(
      verbe.Verbe(),
      [](const TVerbe& objet, void* c) {
        auto& x = *static_cast<Contexte*>(c);
        Remplit(objet, x.verbe, x.pronom, x.lecteur);
      },
      &contexte);
}

// Builds the whole table, taking the cells of each tense.
struct Constructeur {
  Tableau& t;
  void Debut(const Tableau& entete) { t = entete; }
  void DebutVoix(VoixTableau voix) { t.voix.push_back(std::move(voix)); }
  void DebutMode(ModeTableau mode) { t.voix.back().modes.push_back(std::move(mode)); }
  void Temps(TempsTableau& temps) { t.voix.back().modes.back().temps.push_back(std::move(temps)); }
  void FinMode() {}
  void FinVoix() {}
  void Fin() {}
};

// Copies the table into one made before, reusing its vectors and strings:
// each piece goes to the next slot, and the slots left over at the end of a
// list are dropped.
struct Recopieur {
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
  void Temps(const TempsTableau& tt) {
    Suivant(t.voix[voix - 1].modes[modes - 1].temps, temps) = tt;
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
  Constructeur constructeur{t};
  Calcule(verbe, pronom, constructeur);
  return t;
}

void Conjugue(const VerbeClasse& verbe, bool pronom, Tableau& tableau) {
  Recopieur recopieur{tableau};
  Calcule(verbe, pronom, recopieur);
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
