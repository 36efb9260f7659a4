// SPDX-License-Identifier: MIT
#include "window/UAccessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QItemSelectionModel>
#include <QPoint>
#include <QPointer>
#include <QTableWidget>
#include <QVariant>
#include <QWindow>
#include <map>
#include <tuple>
#include <utility>
#include <vector>

namespace morvello {

namespace {

// The dynamic property that marks a grid for the interface below.
constexpr char Marque[] = "morvelloLisible";

QString PersonneDe(const QTableWidget& grille, int ligne, int colonne) {
  const QTableWidgetItem* item = grille.item(ligne, colonne);
  return item != nullptr ? item->data(RolePersonne).toString() : QString();
}

// The persons of the forms of row `ligne`, from left to right, each once.
QStringList PersonnesDe(const QTableWidget& grille, int ligne) {
  QStringList personnes;
  for (int colonne = 0; colonne < grille.columnCount(); ++colonne)
    if (const QString p = PersonneDe(grille, ligne, colonne);
        !p.isEmpty() && !personnes.contains(p))
      personnes << p;
  return personnes;
}

// The row headers beyond the first of their row, top to bottom: its row
// and its person.
std::vector<std::pair<int, QString>> AutresPersonnes(const QTableWidget& grille) {
  std::vector<std::pair<int, QString>> autres;
  for (int ligne = 0; ligne < grille.rowCount(); ++ligne) {
    const QStringList personnes = PersonnesDe(grille, ligne);
    for (qsizetype k = 1; k < personnes.size(); ++k) autres.emplace_back(ligne, personnes[k]);
  }
  return autres;
}

QRect Global(const QTableWidget& grille, QRect r) {
  return r.translated(grille.viewport()->mapToGlobal(QPoint(0, 0)));
}

// What a child of the grid is, whatever the grid's size: a kind (the
// corner, a column's header, a row's, a further person's, a cell) and its
// place (column, row, rank, row and column).
enum class Genre { Coin, Colonne, Ligne, Autre, Case };
using Clef = std::tuple<Genre, int, int>;

// What the children have in common: the grid they belong to, what they are
// in it, no children of their own.
class TEnfant : public QAccessibleInterface {
 public:
  TEnfant(QTableWidget* grille, Clef clef) : grille_(grille), clef_(clef) {}

  const Clef& Place() const { return clef_; }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return grille_ ? grille_->window()->windowHandle() : nullptr; }
  QAccessibleInterface* parent() const override {
    return grille_ ? QAccessible::queryAccessibleInterface(grille_.data()) : nullptr;
  }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  void setText(QAccessible::Text, const QString&) override {}

 protected:
  QPointer<QTableWidget> grille_;
  Clef clef_;
};

// A header that the grid shows nowhere: the corner, a column's, a row's
// (its person), or a further person of a row.
class TEntete : public TEnfant {
 public:
  // `rang` is the column, the row, or the further person's rank.
  TEntete(QTableWidget* grille, Genre genre, int rang)
      : TEnfant(grille, {genre, rang, 0}), genre_(genre), rang_(rang) {}

  bool isValid() const override {
    if (!grille_) return false;
    return genre_ == Genre::Coin || genre_ == Genre::Colonne ? rang_ < grille_->columnCount()
                                                             : Ligne_() < grille_->rowCount();
  }
  QAccessible::Role role() const override {
    return genre_ == Genre::Ligne || genre_ == Genre::Autre ? QAccessible::RowHeader
                                                            : QAccessible::ColumnHeader;
  }
  QAccessible::State state() const override {
    QAccessible::State etat;
    etat.invisible = true;
    return etat;
  }
  QString text(QAccessible::Text quoi) const override {
    if (quoi != QAccessible::Name || !grille_) return {};
    switch (genre_) {
      case Genre::Coin:
        return QStringLiteral("Personne");
      case Genre::Colonne:
        return QStringLiteral("Temps");
      case Genre::Ligne:
        return PersonnesDe(*grille_, rang_).value(0);
      case Genre::Autre:
      case Genre::Case:
        break;
    }
    const auto autres = AutresPersonnes(*grille_);
    return static_cast<std::size_t>(rang_) < autres.size()
               ? autres[static_cast<std::size_t>(rang_)].second
               : QString();
  }
  QRect rect() const override {
    if (!grille_ || genre_ == Genre::Coin) return {};
    if (genre_ == Genre::Colonne)
      return Global(*grille_,
                    {grille_->columnViewportPosition(rang_), 0, grille_->columnWidth(rang_), 0});
    return Global(*grille_, {0, grille_->rowViewportPosition(Ligne_()),
                             grille_->viewport()->width(), grille_->rowHeight(Ligne_())});
  }

 private:
  // The row of a row's header, 0 for the others.
  int Ligne_() const {
    if (genre_ == Genre::Ligne) return rang_;
    if (genre_ != Genre::Autre || !grille_) return 0;
    const auto autres = AutresPersonnes(*grille_);
    return static_cast<std::size_t>(rang_) < autres.size()
               ? autres[static_cast<std::size_t>(rang_)].first
               : grille_->rowCount();
  }

  Genre genre_;
  int rang_;
};

// The grid's interface: Qt's order of children, the cells' titles and
// persons as their headers.
class TGrille : public QAccessibleWidget, public QAccessibleTableInterface {
 public:
  explicit TGrille(QTableWidget* grille) : QAccessibleWidget(grille, QAccessible::Table) {}
  ~TGrille() override { Oublie(); }

  QTableWidget* Grille() const { return static_cast<QTableWidget*>(widget()); }
  // The index of the cell at `ligne`, `colonne` among the children, which
  // the view's focus events give.
  int IndexCase(int ligne, int colonne) const {
    return (ligne + 1) * (Grille()->columnCount() + 1) + colonne + 1;
  }
  // The header of the person `personne` in row `ligne`.
  QAccessibleInterface* EnteteDe(int ligne, const QString& personne) const;

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }
  int childCount() const override {
    return IndexCase(Grille()->rowCount(), -1) +
           static_cast<int>(AutresPersonnes(*Grille()).size());
  }
  QAccessibleInterface* child(int index) const override;
  int indexOfChild(const QAccessibleInterface* enfant) const override {
    const auto* e = dynamic_cast<const TEnfant*>(enfant);
    return e != nullptr && e->isValid() && e->parent() == this ? IndexDe(e->Place()) : -1;
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    const QModelIndex i = Grille()->indexAt(Grille()->viewport()->mapFromGlobal(QPoint(x, y)));
    return i.isValid() ? child(IndexCase(i.row(), i.column())) : nullptr;
  }
  QAccessibleInterface* focusChild() const override {
    const QModelIndex i = Grille()->currentIndex();
    return Grille()->hasFocus() && i.isValid() ? child(IndexCase(i.row(), i.column())) : nullptr;
  }

  QAccessibleInterface* caption() const override { return nullptr; }
  QAccessibleInterface* summary() const override { return nullptr; }
  QString columnDescription(int colonne) const override {
    return colonne >= 0 && colonne < columnCount() ? child(colonne + 1)->text(QAccessible::Name)
                                                   : QString();
  }
  QString rowDescription(int ligne) const override {
    return ligne >= 0 && ligne < rowCount() ? child(IndexCase(ligne, -1))->text(QAccessible::Name)
                                            : QString();
  }
  int columnCount() const override { return Grille()->columnCount(); }
  int rowCount() const override { return Grille()->rowCount(); }
  QAccessibleInterface* cellAt(int ligne, int colonne) const override {
    return ligne >= 0 && ligne < rowCount() && colonne >= 0 && colonne < columnCount()
               ? child(IndexCase(ligne, colonne))
               : nullptr;
  }
  int selectedCellCount() const override { return static_cast<int>(Choisies().size()); }
  QList<QAccessibleInterface*> selectedCells() const override {
    QList<QAccessibleInterface*> cellules;
    for (const QModelIndex& i : Choisies()) cellules << child(IndexCase(i.row(), i.column()));
    return cellules;
  }
  // One cell at a time: never a whole row or column.
  int selectedColumnCount() const override { return 0; }
  int selectedRowCount() const override { return 0; }
  QList<int> selectedColumns() const override { return {}; }
  QList<int> selectedRows() const override { return {}; }
  bool isColumnSelected(int) const override { return false; }
  bool isRowSelected(int) const override { return false; }
  bool selectRow(int) override { return false; }
  bool selectColumn(int) override { return false; }
  bool unselectRow(int) override { return false; }
  bool unselectColumn(int) override { return false; }
  // Rows come and go with each verb: the children are made again. A
  // change of an item's data (the highlight) leaves them.
  void modelChange(QAccessibleTableModelChangeEvent* changement) override {
    if (changement->modelChangeType() != QAccessibleTableModelChangeEvent::DataChanged) Oublie();
  }

 private:
  QModelIndexList Choisies() const {
    return Grille()->selectionModel() != nullptr ? Grille()->selectionModel()->selectedIndexes()
                                                 : QModelIndexList();
  }
  void Oublie() {
    for (const auto& [index, id] : enfants_) QAccessible::deleteAccessibleInterface(id);
    enfants_.clear();
  }
  // What the child at `index` is, and the reverse.
  Clef ClefDe(int index) const;
  int IndexDe(const Clef& clef) const;

  // The children made so far, by what they are: the rows, hence the
  // indices, change with the verb.
  mutable std::map<Clef, QAccessible::Id> enfants_;
};

// A cell of the grid: a form, a title (a column header), or nothing.
class TCase : public TEnfant, public QAccessibleTableCellInterface {
 public:
  TCase(QTableWidget* grille, int ligne, int colonne)
      : TEnfant(grille, {Genre::Case, ligne, colonne}), ligne_(ligne), colonne_(colonne) {}

  bool isValid() const override {
    return grille_ && ligne_ < grille_->rowCount() && colonne_ < grille_->columnCount();
  }
  void* interface_cast(QAccessible::InterfaceType type) override {
    return type == QAccessible::TableCellInterface
               ? static_cast<QAccessibleTableCellInterface*>(this)
               : nullptr;
  }
  QAccessible::Role role() const override {
    const QTableWidgetItem* i = Item();
    return i != nullptr && i->data(RoleTitre).toBool() ? QAccessible::ColumnHeader
                                                       : QAccessible::Cell;
  }
  QString text(QAccessible::Text quoi) const override {
    const QTableWidgetItem* i = Item();
    if (i == nullptr) return {};
    if (quoi == QAccessible::Description) return i->data(Qt::AccessibleDescriptionRole).toString();
    if (quoi != QAccessible::Name) return {};
    const QString texte = i->data(Qt::AccessibleTextRole).toString();
    return texte.isEmpty() ? i->text() : texte;
  }
  QAccessible::State state() const override;
  QRect rect() const override {
    return grille_ ? Global(*grille_, grille_->visualRect(Index_())) : QRect();
  }

  bool isSelected() const override {
    return grille_ && grille_->selectionModel()->isSelected(Index_());
  }
  QList<QAccessibleInterface*> columnHeaderCells() const override;
  QList<QAccessibleInterface*> rowHeaderCells() const override;
  int columnIndex() const override { return colonne_; }
  int rowIndex() const override { return ligne_; }
  int columnExtent() const override { return grille_ ? grille_->columnSpan(ligne_, colonne_) : 1; }
  int rowExtent() const override { return grille_ ? grille_->rowSpan(ligne_, colonne_) : 1; }
  QAccessibleInterface* table() const override { return parent(); }

 private:
  const QTableWidgetItem* Item() const {
    return isValid() ? grille_->item(ligne_, colonne_) : nullptr;
  }
  QModelIndex Index_() const { return grille_->model()->index(ligne_, colonne_); }
  const TGrille* Grille_() const { return dynamic_cast<const TGrille*>(parent()); }

  int ligne_, colonne_;
};

QAccessible::State TCase::state() const {
  QAccessible::State etat;
  const QTableWidgetItem* i = Item();
  if (i == nullptr) return etat;
  etat.invisible = !Global(*grille_, grille_->viewport()->rect()).intersects(rect());
  // Only forms take the keyboard: titles and empty cells are left out.
  if (i->flags() & Qt::ItemIsSelectable) {
    etat.selectable = true;
    etat.focusable = true;
  }
  etat.selected = isSelected();
  etat.focused = grille_->selectionModel()->currentIndex() == Index_();
  return etat;
}

QList<QAccessibleInterface*> TCase::columnHeaderCells() const {
  QList<QAccessibleInterface*> entetes;
  const QTableWidgetItem* i = Item();
  const TGrille* grille = Grille_();
  if (i == nullptr || grille == nullptr) return entetes;
  for (const QVariant& titre : i->data(RoleTitres).toList()) {
    const QPoint p = titre.toPoint();
    if (QAccessibleInterface* e = grille->cellAt(p.y(), p.x())) entetes << e;
  }
  return entetes;
}

QList<QAccessibleInterface*> TCase::rowHeaderCells() const {
  const TGrille* grille = Grille_();
  const QString personne = grille_ ? PersonneDe(*grille_, ligne_, colonne_) : QString();
  if (grille == nullptr || personne.isEmpty()) return {};
  QAccessibleInterface* entete = grille->EnteteDe(ligne_, personne);
  return entete != nullptr ? QList<QAccessibleInterface*>{entete} : QList<QAccessibleInterface*>{};
}

QAccessibleInterface* TGrille::EnteteDe(int ligne, const QString& personne) const {
  if (PersonnesDe(*Grille(), ligne).value(0) == personne) return child(IndexCase(ligne, -1));
  const auto autres = AutresPersonnes(*Grille());
  for (std::size_t k = 0; k < autres.size(); ++k)
    if (autres[k] == std::pair(ligne, personne))
      return child(IndexCase(rowCount(), -1) + static_cast<int>(k));
  return nullptr;
}

Clef TGrille::ClefDe(int index) const {
  const int largeur = columnCount() + 1;
  const int fin = IndexCase(rowCount(), -1);
  if (index == 0) return {Genre::Coin, 0, 0};
  if (index < largeur) return {Genre::Colonne, index - 1, 0};
  if (index >= fin) return {Genre::Autre, index - fin, 0};
  const int ligne = index / largeur - 1;
  const int colonne = index % largeur - 1;
  if (colonne < 0) return {Genre::Ligne, ligne, 0};
  return {Genre::Case, ligne, colonne};
}

int TGrille::IndexDe(const Clef& clef) const {
  const auto [genre, a, b] = clef;
  switch (genre) {
    case Genre::Coin:
      return 0;
    case Genre::Colonne:
      return a + 1;
    case Genre::Ligne:
      return IndexCase(a, -1);
    case Genre::Autre:
      return IndexCase(rowCount(), -1) + a;
    case Genre::Case:
      break;
  }
  return IndexCase(a, b);
}

QAccessibleInterface* TGrille::child(int index) const {
  if (index < 0 || index >= childCount()) return nullptr;
  const Clef clef = ClefDe(index);
  if (const auto trouve = enfants_.find(clef); trouve != enfants_.end())
    if (QAccessibleInterface* enfant = QAccessible::accessibleInterface(trouve->second))
      return enfant;
  const auto [genre, a, b] = clef;
  QAccessibleInterface* enfant = genre == Genre::Case
                                     ? static_cast<QAccessibleInterface*>(new TCase(Grille(), a, b))
                                     : new TEntete(Grille(), genre, a);
  enfants_[clef] = QAccessible::registerAccessibleInterface(enfant);
  return enfant;
}

QAccessibleInterface* Fabrique(const QString& classe, QObject* objet) {
  auto* grille = qobject_cast<QTableWidget*>(objet);
  if (grille == nullptr || classe != QLatin1String("QTableWidget") ||
      !grille->property(Marque).toBool())
    return nullptr;
  return new TGrille(grille);
}

}  // namespace

void RendLisible(QTableWidget& grille) {
  static const bool installee = [] {
    QAccessible::installFactory(&Fabrique);
    return true;
  }();
  static_cast<void>(installee);
  grille.setProperty(Marque, true);
  // An interface that Qt made for the grid while it was being built (for
  // an event it sent) makes way for this one.
  QAccessibleInterface* faite = QAccessible::queryAccessibleInterface(&grille);
  if (faite != nullptr && dynamic_cast<TGrille*>(faite) == nullptr)
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(faite));
}

}  // namespace morvello
