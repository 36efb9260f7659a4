// SPDX-License-Identifier: MIT
#include "window/UPlan.h"

#include <algorithm>
#include <array>

#include "engine/requete.h"

namespace morvello {

namespace {

// Consecutive tenses of one mood that share a band of the grid.
struct Bloc {
  // `mode` indexes the voice's moods, `premier` is the block's first tense in that mood, and
  // `nombre` is how many tenses follow from there, never more than the grid's columns.
  std::size_t mode, premier, nombre;
};

// Cuts each mood into runs of at most `colonnes` tenses: 8 tenses on 3 columns give runs starting
// at 0, 3 and 6, of 3, 3 and 2 tenses. A mood without tenses gives no block. `colonnes` must not
// be 0, or the inner loop would never advance.
std::vector<Bloc> Blocs(const VoixTableau& voix, std::size_t colonnes) {
  std::vector<Bloc> blocs;
  for (std::size_t m = 0; m < voix.modes.size(); ++m) {
    const std::size_t n = voix.modes[m].temps.size();
    for (std::size_t premier = 0; premier < n; premier += colonnes)
      blocs.push_back({m, premier, std::min(colonnes, n - premier)});
  }
  return blocs;
}

class TPlanificateur {
 public:
  TPlanificateur(PlanGrille& plan, std::size_t voix) : plan_(plan), voix_(voix) {}

  // `lignes` is both the number of rows so far and the next free row, so taking a row returns its
  // index and reserves it.
  int Ligne() { return plan_.lignes++; }
  void Intervalle() { plan_.intervalles.push_back(Ligne()); }
  void Titre(ElementGrille::Genre genre, int ligne, int colonne, int largeur,
             std::string_view texte, PositionCase position = {}) {
    // The voice is set here for every title, so a caller may leave the position out.
    position.voix = voix_;
    plan_.elements.push_back({genre, ligne, colonne, largeur, std::string(texte), {}, position, 0});
  }

  // The blocks [debut, fin) side by side; `bande` is the first row of the
  // band's headings.
  void Bande(const VoixTableau& voix, const std::vector<Bloc>& blocs, std::size_t debut,
             std::size_t fin, int bande) {
    // A block with `premier` above 0 continues a mood whose heading is in an earlier band; a band
    // made only of such blocks takes no row for mood headings.
    const bool debutMode = std::any_of(blocs.begin() + static_cast<std::ptrdiff_t>(debut),
                                       blocs.begin() + static_cast<std::ptrdiff_t>(fin),
                                       [](const Bloc& bloc) { return bloc.premier == 0; });
    // The -1 never reaches a title: a mood heading is only added for a block with `premier` at 0,
    // and then the row exists.
    const int ligneMode = debutMode ? Ligne() : -1;
    const int ligneTemps = Ligne();
    // Read once, before any form is placed: `lignes` grows with the first column, and the next
    // columns must still start at the same row.
    const int premiereCase = plan_.lignes;
    int colonne = 0;
    for (std::size_t k = debut; k < fin; ++k) {
      const ModeTableau& mode = voix.modes[blocs[k].mode];
      if (blocs[k].premier == 0)
        Titre(ElementGrille::TitreMode, ligneMode, colonne, static_cast<int>(blocs[k].nombre),
              Modes[static_cast<std::size_t>(mode.mode)], {voix_, blocs[k].mode, 0, 0});
      for (std::size_t j = 0; j < blocs[k].nombre; ++j, ++colonne) {
        const std::size_t tps = blocs[k].premier + j;
        Titre(ElementGrille::TitreTemps, ligneTemps, colonne, 1, mode.temps[tps].titre,
              {voix_, blocs[k].mode, tps, 0});
        Cases(mode, {voix_, blocs[k].mode, tps, 0}, premiereCase, colonne, bande);
      }
    }
  }

 private:
  void Cases(const ModeTableau& mode, PositionCase position, int premiere, int colonne, int bande) {
    const TempsTableau& temps = mode.temps[position.temps];
    for (std::size_t c = 0; c < temps.cases.size(); ++c) {
      const CaseTableau& cellule = temps.cases[c];
      const int ligne = premiere + static_cast<int>(c);
      // The tallest column sets the height of the band. With forms starting at row 4, a column of
      // 6 brings `lignes` to 10, and a column of 3 after it leaves it there.
      plan_.lignes = std::max(plan_.lignes, ligne + 1);
      position.cellule = c;
      const std::string_view personne = mode.personnel
                                            ? Personnes[static_cast<std::size_t>(cellule.personne)]
                                            : std::string_view();
      plan_.elements.push_back({ElementGrille::Forme, ligne, colonne, 1,
                                std::string(Affichage(cellule)), personne, position, bande});
    }
  }

  PlanGrille& plan_;
  std::size_t voix_;
};

}  // namespace

PlanGrille PlanDe(const Tableau& tableau, int colonnes) {
  PlanGrille plan;
  // At least one column, which Blocs needs to end.
  plan.colonnes = std::max(colonnes, 1);
  if (!tableau.connu) return plan;
  const auto largeur = static_cast<std::size_t>(plan.colonnes);
  for (std::size_t v = 0; v < tableau.voix.size(); ++v) {
    const VoixTableau& voix = tableau.voix[v];
    TPlanificateur p(plan, v);
    if (v > 0) p.Intervalle();
    const int ligneVoix = p.Ligne();
    p.Titre(ElementGrille::TitreVoix, ligneVoix, 0, plan.colonnes, voix.titre);
    if (!voix.absence.empty())
      p.Titre(ElementGrille::Absence, p.Ligne(), 0, plan.colonnes, voix.absence);
    const std::vector<Bloc> blocs = Blocs(voix, largeur);
    // A band takes the blocks that fit side by side; the first band of a
    // voice shows with the voice's title.
    for (std::size_t b = 0; b < blocs.size();) {
      // Takes blocks in order while they fit: on 3 columns, blocks of 2, 1 and 3 tenses make a
      // band of 2 + 1, then one of 3. No block is wider than the grid, so each pass takes at least
      // one and the loop ends.
      std::size_t fin = b;
      for (std::size_t pris = 0; fin < blocs.size() && pris + blocs[fin].nombre <= largeur;)
        pris += blocs[fin++].nombre;
      p.Intervalle();
      // `plan.lignes` is read after the blank row is taken and before Bande takes its own, so it
      // is the row of the band's first heading.
      p.Bande(voix, blocs, b, fin, b == 0 ? ligneVoix : plan.lignes);
      b = fin;
    }
  }
  return plan;
}

// Gives the index in `plan.elements` of the form at `position`, or -1 when the plan has none.
int ElementDe(const PlanGrille& plan, const PositionCase& position) {
  const auto trouve =
      std::find_if(plan.elements.begin(), plan.elements.end(), [&](const ElementGrille& e) {
        const PositionCase& p = e.position;
        // The kind must be compared too: a mood's title and its first tense's title carry the same
        // position as that tense's first form.
        return e.genre == ElementGrille::Forme && p.voix == position.voix &&
               p.mode == position.mode && p.temps == position.temps &&
               p.cellule == position.cellule;
      });
  return trouve == plan.elements.end() ? -1 : static_cast<int>(trouve - plan.elements.begin());
}

// Gives indices into `plan.elements`, ordered voice, mood, tense; the list is empty for an index
// out of range or an element that is not a form.
std::vector<int> TitresDe(const PlanGrille& plan, int element) {
  if (element < 0 || static_cast<std::size_t>(element) >= plan.elements.size()) return {};
  const ElementGrille& forme = plan.elements[static_cast<std::size_t>(element)];
  if (forme.genre != ElementGrille::Forme) return {};
  const PositionCase& f = forme.position;
  // What each title must share with the form: the voice, then the mood, then the tense.
  const auto titre = [&](ElementGrille::Genre genre) {
    const auto trouve =
        std::find_if(plan.elements.begin(), plan.elements.end(), [&](const ElementGrille& e) {
          const PositionCase& p = e.position;
          // A mood's title is stored with tense 0, so comparing tenses for it would miss the forms
          // of the later tenses. Matching by position rather than by row also finds the mood's
          // title from a continuation band, where it is not repeated.
          return e.genre == genre && p.voix == f.voix &&
                 (genre == ElementGrille::TitreVoix || p.mode == f.mode) &&
                 (genre != ElementGrille::TitreTemps || p.temps == f.temps);
        });
    return trouve == plan.elements.end() ? -1 : static_cast<int>(trouve - plan.elements.begin());
  };
  std::vector<int> titres;
  // A title that is not found is left out, so the list may hold fewer than three indices.
  for (const auto genre :
       {ElementGrille::TitreVoix, ElementGrille::TitreMode, ElementGrille::TitreTemps})
    if (const int i = titre(genre); i >= 0) titres.push_back(i);
  return titres;
}

QRect PlaceAupres(const QRect& principale, QSize voulue, const QRect& ecran, int ecart) {
  // A main window on another screen leaves this one whole.
  if (!principale.intersects(ecran)) return {ecran.topLeft(), voulue.boundedTo(ecran.size())};
  // QRect's right() and bottom() are the last pixels inside, hence the 1 added or removed. For a
  // main window from x = 100 to 899 and a gap of 10, the right side starts at 910 and the left
  // side ends at 89.
  const QRect droite(QPoint(principale.right() + 1 + ecart, ecran.top()), ecran.bottomRight());
  const QRect gauche(ecran.topLeft(), QPoint(principale.left() - 1 - ecart, ecran.bottom()));
  const QRect dessous(QPoint(ecran.left(), principale.bottom() + 1 + ecart), ecran.bottomRight());
  const QRect dessus(ecran.topLeft(), QPoint(ecran.right(), principale.top() - 1 - ecart));
  const std::array<QRect, 4> cotes{droite, gauche, dessous, dessus};
  // The area the window would get on that side once cut to fit. Negative sizes, from a side with
  // no room, are raised to 0 first; otherwise two negative lengths would multiply into a positive
  // area.
  const auto aire = [&](const QRect& cote) {
    const QSize s = voulue.boundedTo(cote.size().expandedTo({0, 0}));
    return static_cast<long long>(s.width()) * s.height();
  };
  // The first side that holds the whole wanted size wins, in the order right, left, below, above;
  // failing that, the one that leaves the window the largest area, the earlier on a tie.
  const auto entier = std::find_if(cotes.begin(), cotes.end(), [&](const QRect& cote) {
    return cote.width() >= voulue.width() && cote.height() >= voulue.height();
  });
  const QRect cote =
      entier != cotes.end()
          ? *entier
          : *std::max_element(cotes.begin(), cotes.end(),
                              [&](const QRect& a, const QRect& b) { return aire(a) < aire(b); });
  // Never less than 1 by 1, even when the chosen side has no room at all.
  const QSize taille = voulue.boundedTo(cote.size().expandedTo({1, 1}));
  // Level with the main window on the sides, aligned with it below and above.
  const bool lateral = cote == droite || cote == gauche;
  // The window goes against the edge nearest the main window: on a left side from 0 to 89, a width
  // of 60 gives x = 30, so it ends at 89.
  int x = lateral ? (cote == droite ? cote.left() : cote.right() + 1 - taille.width())
                  : principale.left();
  int y = lateral ? principale.top()
                  : (cote == dessous ? cote.top() : cote.bottom() + 1 - taille.height());
  // Brings the window back within the side, for instance when the main window's top is above the
  // screen. The upper bound is raised to the lower one because std::clamp requires them in order,
  // and a side narrower than the 1-pixel minimum would reverse them.
  x = std::clamp(x, cote.left(), std::max(cote.left(), cote.right() + 1 - taille.width()));
  y = std::clamp(y, cote.top(), std::max(cote.top(), cote.bottom() + 1 - taille.height()));
  return {QPoint(x, y), taille};
}

}  // namespace morvello
