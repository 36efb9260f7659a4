// SPDX-License-Identifier: MIT
// The whole conjugation of a verb, laid out as reference tables print it:
// the active voice then the passive, each mood with its tenses in the usual
// order (présent, passé composé, imparfait, plus-que-parfait...), one cell
// per person. Every cell is what Flechir answers for it; the table adds no
// grammar of its own. Its renderings (text, TSV, HTML, JSON) are in
// rendu/rendu.h.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/flechir.h"

namespace morvello {

// One cell: the person asked and Flechir's answer for it.
struct CaseTableau {
  int personne;       // 1..6; 1 for the single cell of the infinitive and the participle
  std::string forme;  // Flechir's answer, unchanged ("j'ai aimé", "je " for a missing form)
  // False when the verb lacks the form (Issue::Absente: Flechir answered
  // the empty string, or only the pronouns in front of it, "je ", "se ").
  // Shown as Tiret.
  bool existe;
};

struct TempsTableau {
  int temps;               // the tense index passed to Flechir
  std::string_view titre;  // the name in a conjugation table: "passé composé", "futur simple"
  std::vector<CaseTableau> cases;
};

struct ModeTableau {
  int mode;        // the mood index passed to Flechir; its name is Modes[mode]
  bool personnel;  // a cell per person; false: one cell (infinitif, participe)
  std::vector<TempsTableau> temps;
};

struct VoixTableau {
  int voix;                        // 1 actif, 2 passif; its name is Voix[voix]
  std::string_view titre;          // "voix active", "voix passive"
  std::string_view absence;        // why the voice has no form at all; empty when it has
  std::vector<ModeTableau> modes;  // empty when `absence` is set
};

struct Tableau {
  std::string verbe;  // as typed
  bool pronom = true;
  // False when the infinitive has no verb class (or is not UTF-8): the
  // table is then the one line MessageInconnu and the fields below are empty.
  bool connu = false;
  std::string auxiliaire;         // "avoir" or "être" ("être" for a reflexive verb)
  std::string_view modele;        // the infinitive that the verb is conjugated like
  std::vector<VoixTableau> voix;  // the active voice, then the passive
};

// The table of `verbe` (as typed, reflexive prefix included), the subject
// pronoun in the cells as Flechir puts it when `pronom` is set. Moods:
// indicatif (8 tenses), subjonctif (4), conditionnel (2), impératif (2, for
// tu, nous, vous), infinitif (2) and participe (2).
Tableau Conjugue(std::string_view verbe, bool pronom);
// The same for a verb already classified: Conjugue(VerbeClasse("aimer"), true).
Tableau Conjugue(const VerbeClasse& verbe, bool pronom);
// The same table written into `tableau`, whose vectors and strings are
// reused: conjugating verb after verb into one Tableau allocates little.
void Conjugue(const VerbeClasse& verbe, bool pronom, Tableau& tableau);

// A table read piece by piece, in its order, as it is computed: a reader
// that writes each piece at once holds one tense at a time, whatever the
// length of the verb. Parcourt(verbe, true, lecteur) calls Debut, then for
// each voice DebutVoix, for each of its moods DebutMode, Temps for each of
// its tenses and FinMode, then FinVoix; and Fin. An unknown verb gives
// Debut and Fin alone.
class TLecteurTableau {
 public:
  virtual ~TLecteurTableau() = default;
  // The verb: every field of the table but its voices.
  virtual void Debut(const Tableau& entete) = 0;
  // A voice without its moods; its `absence` is set when it has none.
  virtual void DebutVoix(const VoixTableau& voix) = 0;
  // A mood without its tenses.
  virtual void DebutMode(const ModeTableau& mode) = 0;
  // A tense with all its cells, as Conjugue puts it in the table.
  virtual void Temps(const TempsTableau& temps) = 0;
  virtual void FinMode() {}
  virtual void FinVoix() {}
  virtual void Fin() {}
};

// The table of Conjugue(verbe, pronom), handed to `lecteur` as it is
// computed, without the table kept whole.
void Parcourt(const VerbeClasse& verbe, bool pronom, TLecteurTableau& lecteur);
// A table already made, handed to `lecteur` in the same order.
void Parcourt(const Tableau& tableau, TLecteurTableau& lecteur);

// Where a cell lies: indices into Tableau::voix, VoixTableau::modes,
// ModeTableau::temps and TempsTableau::cases.
struct PositionCase {
  std::size_t voix, mode, temps, cellule;
  friend bool operator==(const PositionCase&, const PositionCase&) = default;
};

// The cell that shows the request (person, tense, mood, voice as passed to
// Flechir), for highlighting it; the infinitive and the participle have one
// cell whatever the person. None for a request that the table does not show
// (imperative of je, gérondif, blank entries, a voice without forms).
std::optional<PositionCase> Localise(const Tableau& tableau, int personne, int temps, int mode,
                                     int voix);
// The same request as one value (its `pronom` plays no part):
// Localise(tableau, {Requete::Nous, Requete::PasseCompose}).
std::optional<PositionCase> Localise(const Tableau& tableau, const Requete& requete);

// What a missing form shows.
inline constexpr std::string_view Tiret = "—";

// The text of a cell as shown: the form, or Tiret.
std::string_view Affichage(const CaseTableau& cellule);

}  // namespace morvello
