// SPDX-License-Identifier: MIT
#include "window/UGrille.h"

#include <QHeaderView>
#include <QPoint>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVariant>
#include <string_view>

#include "window/UAccessible.h"
#include "window/ULexique.h"

namespace morvello {
namespace {

// The engine's titles begin with a small letter; the grid's headings do not.
QString Titre(std::string_view s) {
  QString titre = DeUtf8(s);
  if (!titre.isEmpty()) titre[0] = titre[0].toUpper();
  return titre;
}

QColor FondSurligne() { return {255, 222, 130}; }
QColor TexteManquant() { return {128, 128, 128}; }

// Draws the highlighted cell as highlighted even when it is the selected
// one too, as a click leaves it.
class TDelegueSurligne : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

 protected:
  void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
    QStyledItemDelegate::initStyleOption(option, index);
    if (index.data(RoleSurligne).toBool()) option->state &= ~QStyle::State_Selected;
  }
};

}  // namespace

QString TexteAffiche(const ElementGrille& e) {
  const bool titre = e.genre != ElementGrille::Forme && e.genre != ElementGrille::Absence;
  return titre ? Titre(e.texte) : DeUtf8(e.texte);
}

// How a form cell looks, highlighted or not. The highlight sets its own text
// colour: a dark theme's light text would not read on its background.
void Apparence(QTableWidgetItem& item, const CaseTableau& cellule, bool surligne) {
  QFont police = item.font();
  police.setBold(surligne);
  item.setFont(police);
  item.setData(Qt::BackgroundRole, surligne ? QVariant(FondSurligne()) : QVariant());
  item.setData(Qt::ForegroundRole, !cellule.existe ? QVariant(TexteManquant())
                                   : surligne      ? QVariant(QColor(Qt::black))
                                                   : QVariant());
  item.setData(RoleSurligne, surligne ? QVariant(true) : QVariant());
}

// The font of each kind of heading, from the grid's own.
QFont PoliceDe(QFont police, ElementGrille::Genre genre) {
  switch (genre) {
    case ElementGrille::TitreVoix:
      police.setBold(true);
      police.setPointSizeF(police.pointSizeF() * 1.3);
      break;
    case ElementGrille::TitreMode:
      police.setBold(true);
      break;
    case ElementGrille::TitreTemps:
      police.setItalic(true);
      break;
    case ElementGrille::Absence:
      police.setItalic(true);
      break;
    case ElementGrille::Forme:
      break;
  }
  return police;
}

QTableWidget* NouvelleGrille(QWidget* parent, int colonnes) {
  auto* grille = new QTableWidget(0, colonnes, parent);
  grille->setItemDelegate(new TDelegueSurligne(grille));
  grille->setObjectName(QStringLiteral("Grille"));
  grille->horizontalHeader()->hide();
  grille->verticalHeader()->hide();
  grille->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  grille->verticalHeader()->setDefaultSectionSize(grille->fontMetrics().height() + 6);
  grille->setShowGrid(false);
  grille->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grille->setSelectionMode(QAbstractItemView::ExtendedSelection);
  // Tab leaves the grid, as it leaves a list: no keyboard trap.
  grille->setTabKeyNavigation(false);
  grille->setWordWrap(false);
  grille->setTextElideMode(Qt::ElideNone);
  RendLisible(*grille);
  return grille;
}

// What a screen reader finds in the item of `plan.elements[n]`: a title is
// a column header; a form has its titles for column headers and its
// person for row header.
void Lisible(QTableWidgetItem& item, const PlanGrille& plan, int n) {
  const ElementGrille& e = plan.elements[static_cast<std::size_t>(n)];
  if (e.genre != ElementGrille::Forme) {
    if (e.genre != ElementGrille::Absence) item.setData(RoleTitre, true);
    return;
  }
  QVariantList titres;
  for (const int t : TitresDe(plan, n)) {
    const ElementGrille& titre = plan.elements[static_cast<std::size_t>(t)];
    titres << QPoint(titre.colonne, titre.ligne);
  }
  item.setData(RoleTitres, titres);
  if (!e.personne.empty()) item.setData(RolePersonne, DeUtf8(e.personne));
}

}  // namespace morvello
