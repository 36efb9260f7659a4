// SPDX-License-Identifier: MIT
#include "window/UTableau.h"

#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSaveFile>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <string_view>

#include "engine/flexf.h"

namespace morvello {

namespace {

// Tenses side by side in one band of the grid: the four of a reference
// table's row (présent, passé composé, imparfait, plus-que-parfait).
constexpr int Colonnes = 4;
constexpr int LargeurInitiale = 820;
constexpr int HauteurInitiale = 640;
constexpr int EcartFenetres = 12;

QString Texte(std::string_view s) {
  return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

// The engine's titles begin with a small letter; the grid's headings do not.
QString Titre(std::string_view s) {
  QString titre = Texte(s);
  if (!titre.isEmpty()) titre[0] = titre[0].toUpper();
  return titre;
}

QColor FondSurligne() { return {255, 222, 130}; }
QColor TexteManquant() { return {128, 128, 128}; }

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
  item.setData(TFTableau::RoleSurligne, surligne ? QVariant(true) : QVariant());
}

// Consecutive tenses of one mood that share a band of the grid.
struct Bloc {
  std::size_t mode, premier, nombre;
};

}  // namespace

TFTableau::TFTableau(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName(QStringLiteral("FTableau"));
  setWindowTitle(QStringLiteral("Conjugaison"));
  setWindowIcon(QIcon::fromTheme(QStringLiteral("morvello")));
  resize(LargeurInitiale, HauteurInitiale);

  LabelVerbe = new QLabel(this);
  LabelVerbe->setObjectName(QStringLiteral("LabelVerbe"));
  LabelVerbe->setTextFormat(Qt::PlainText);
  QFont grand = LabelVerbe->font();
  grand.setPointSizeF(grand.pointSizeF() * 1.6);
  grand.setBold(true);
  LabelVerbe->setFont(grand);

  LabelEntete = new QLabel(this);
  LabelEntete->setObjectName(QStringLiteral("LabelEntete"));
  LabelEntete->setTextFormat(Qt::PlainText);
  LabelEntete->setWordWrap(true);

  Grille = new QTableWidget(0, Colonnes, this);
  Grille->setObjectName(QStringLiteral("Grille"));
  Grille->horizontalHeader()->hide();
  Grille->verticalHeader()->hide();
  Grille->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  Grille->verticalHeader()->setDefaultSectionSize(Grille->fontMetrics().height() + 6);
  Grille->setShowGrid(false);
  Grille->setEditTriggers(QAbstractItemView::NoEditTriggers);
  Grille->setSelectionMode(QAbstractItemView::SingleSelection);
  Grille->setWordWrap(false);

  BoutonCopier = new QPushButton(QIcon::fromTheme(QStringLiteral("edit-copy")),
                                 QStringLiteral("Copier"), this);
  BoutonCopier->setObjectName(QStringLiteral("BoutonCopier"));
  BoutonCopier->setToolTip(QStringLiteral("Copie le tableau en texte (Ctrl+C)"));
  BoutonCopier->setAutoDefault(false);
  BoutonEnregistrer = new QPushButton(QIcon::fromTheme(QStringLiteral("document-save-as")),
                                      QStringLiteral("Enregistrer…"), this);
  BoutonEnregistrer->setObjectName(QStringLiteral("BoutonEnregistrer"));
  BoutonEnregistrer->setToolTip(QStringLiteral("Enregistre le tableau en page HTML (Ctrl+S)"));
  BoutonEnregistrer->setAutoDefault(false);

  auto* boutons = new QHBoxLayout;
  boutons->addWidget(BoutonCopier);
  boutons->addWidget(BoutonEnregistrer);
  boutons->addStretch();
  auto* disposition = new QVBoxLayout(this);
  disposition->addWidget(LabelVerbe);
  disposition->addWidget(LabelEntete);
  disposition->addWidget(Grille, 1);
  disposition->addLayout(boutons);

  connect(BoutonCopier, &QPushButton::clicked, this, &TFTableau::Copie);
  connect(BoutonEnregistrer, &QPushButton::clicked, this, &TFTableau::EnregistreSous);
  // Window-wide, ahead of the grid's own Ctrl+C that copies one cell.
  connect(new QShortcut(QKeySequence::Copy, this), &QShortcut::activated, this, &TFTableau::Copie);
  connect(new QShortcut(QKeySequence::Save, this), &QShortcut::activated, this,
          &TFTableau::EnregistreSous);
  connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this,
          &QWidget::close);
}

void TFTableau::Suit(const QString& verbe, bool pronom, int personne, int temps, int mode,
                     int voix) {
  const QByteArray octets = verbe.toUtf8();
  demande_ = Demande{std::string(octets.constData(), static_cast<std::size_t>(octets.size())),
                     pronom, personne, temps, mode, voix};
  if (isVisible()) Actualise();
}

void TFTableau::MontreAupres(const QWidget& principale) {
  Actualise();
  if (!place_) {
    place_ = true;
    // Wide enough for the four columns, within the screen, to the right of
    // the main window when there is room, else as far right as it fits.
    const int largeur = Grille->horizontalHeader()->length() + 2 * Grille->frameWidth() +
                        Grille->verticalScrollBar()->sizeHint().width() +
                        layout()->contentsMargins().left() + layout()->contentsMargins().right();
    const QRect ecran = principale.screen()->availableGeometry();
    resize(QSize(std::max(largeur, width() / 2), height()).boundedTo(ecran.size()));
    const QRect cadre = principale.frameGeometry();
    int x = cadre.right() + 1 + EcartFenetres;
    if (x + width() > ecran.right() + 1) x = std::max(ecran.left(), ecran.right() + 1 - width());
    const int y =
        std::clamp(cadre.top(), ecran.top(), std::max(ecran.top(), ecran.bottom() + 1 - height()));
    move(x, y);
  }
  show();
  raise();
  activateWindow();
}

void TFTableau::showEvent(QShowEvent* evenement) {
  Actualise();
  QWidget::showEvent(evenement);
  // The grid has its final size only once the window is up.
  QTimer::singleShot(0, this, &TFTableau::MontreSurlignee);
}

void TFTableau::Actualise() {
  if (!demande_) return;
  const Demande& d = *demande_;
  if (!tableau_ || tableau_->verbe != d.verbe || tableau_->pronom != d.pronom) {
    tableau_ = Conjugue(d.verbe, d.pronom);
    Construit();
  }
  Surligne();
}

void TFTableau::Construit() {
  const Tableau& t = *tableau_;
  surlignee_.reset();
  emplacements_.clear();
  Grille->clearSpans();
  Grille->setRowCount(0);
  setWindowTitle(QStringLiteral("Conjugaison : ") + Texte(t.verbe));
  LabelVerbe->setVisible(t.connu);
  Grille->setVisible(t.connu);
  if (!t.connu) {
    LabelEntete->setText(Texte(MessageInconnu(t.verbe)));
    return;
  }
  LabelVerbe->setText(Texte(t.verbe));
  LabelEntete->setText(Texte(LigneEntete(t)));

  QFont policeVoix = Grille->font();
  policeVoix.setBold(true);
  policeVoix.setPointSizeF(policeVoix.pointSizeF() * 1.3);
  QFont policeMode = Grille->font();
  policeMode.setBold(true);
  QFont policeTemps = Grille->font();
  policeTemps.setItalic(true);
  policeTemps.setUnderline(true);
  QFont policeAbsence = Grille->font();
  policeAbsence.setItalic(true);

  const auto ligne = [&] {
    const int l = Grille->rowCount();
    Grille->insertRow(l);
    return l;
  };
  const auto intervalle = [&] { Grille->setRowHeight(ligne(), Grille->rowHeight(0) / 2); };
  const auto titre = [&](int l, int colonne, int largeur, const QString& texte,
                         const QFont& police) {
    auto* item = new QTableWidgetItem(texte);
    item->setFlags(Qt::ItemIsEnabled);
    item->setFont(police);
    Grille->setItem(l, colonne, item);
    if (largeur > 1) Grille->setSpan(l, colonne, 1, largeur);
  };

  for (std::size_t v = 0; v < t.voix.size(); ++v) {
    const VoixTableau& voix = t.voix[v];
    if (v > 0) intervalle();
    const int ligneVoix = ligne();
    titre(ligneVoix, 0, Colonnes, Titre(voix.titre), policeVoix);
    if (!voix.absence.empty()) titre(ligne(), 0, Colonnes, Texte(voix.absence), policeAbsence);

    std::vector<Bloc> blocs;
    for (std::size_t m = 0; m < voix.modes.size(); ++m) {
      const std::size_t n = voix.modes[m].temps.size();
      for (std::size_t premier = 0; premier < n; premier += Colonnes)
        blocs.push_back({m, premier, std::min<std::size_t>(Colonnes, n - premier)});
    }
    // A band takes the blocks that fit side by side: the indicative fills
    // two bands, the conditional shares one with the imperative.
    for (std::size_t b = 0; b < blocs.size();) {
      std::size_t fin = b;
      std::size_t largeur = 0;
      while (fin < blocs.size() && largeur + blocs[fin].nombre <= Colonnes)
        largeur += blocs[fin++].nombre;
      intervalle();
      // The first band of a voice shows with the voice's title.
      const int bande = b == 0 ? ligneVoix : Grille->rowCount();
      const bool debutMode = std::any_of(blocs.begin() + static_cast<std::ptrdiff_t>(b),
                                         blocs.begin() + static_cast<std::ptrdiff_t>(fin),
                                         [](const Bloc& bloc) { return bloc.premier == 0; });
      const int ligneMode = debutMode ? ligne() : -1;
      const int ligneTemps = ligne();
      const int premiereCase = Grille->rowCount();
      int colonne = 0;
      for (std::size_t k = b; k < fin; ++k) {
        const ModeTableau& mode = voix.modes[blocs[k].mode];
        if (blocs[k].premier == 0)
          titre(ligneMode, colonne, static_cast<int>(blocs[k].nombre),
                Titre(Modes[static_cast<std::size_t>(mode.mode)]), policeMode);
        for (std::size_t j = 0; j < blocs[k].nombre; ++j, ++colonne) {
          const std::size_t tps = blocs[k].premier + j;
          const TempsTableau& temps = mode.temps[tps];
          titre(ligneTemps, colonne, 1, Titre(temps.titre), policeTemps);
          for (std::size_t c = 0; c < temps.cases.size(); ++c) {
            const int l = premiereCase + static_cast<int>(c);
            while (Grille->rowCount() <= l) ligne();
            const CaseTableau& cellule = temps.cases[c];
            auto* item = new QTableWidgetItem(Texte(Affichage(cellule)));
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            if (mode.personnel)
              item->setToolTip(Texte(Personnes[static_cast<std::size_t>(cellule.personne)]));
            Apparence(*item, cellule, false);
            Grille->setItem(l, colonne, item);
            emplacements_.push_back({{v, blocs[k].mode, tps, c}, l, colonne, bande});
          }
        }
      }
      b = fin;
    }
  }
  Grille->resizeColumnsToContents();
}

void TFTableau::Surligne() {
  const auto cellule = [&](const PositionCase& p) -> const CaseTableau& {
    return tableau_->voix[p.voix].modes[p.mode].temps[p.temps].cases[p.cellule];
  };
  const auto item = [&](const Emplacement& e) { return Grille->item(e.ligne, e.colonne); };
  if (surlignee_) {
    const Emplacement& e = emplacements_[*surlignee_];
    Apparence(*item(e), cellule(e.position), false);
    surlignee_.reset();
  }
  const Demande& d = *demande_;
  const std::optional<PositionCase> position =
      Localise(*tableau_, d.personne, d.temps, d.mode, d.voix);
  if (!position) {
    Grille->selectionModel()->setCurrentIndex({}, QItemSelectionModel::NoUpdate);
    return;
  }
  const auto trouve = std::find_if(emplacements_.begin(), emplacements_.end(), [&](const auto& e) {
    return e.position.voix == position->voix && e.position.mode == position->mode &&
           e.position.temps == position->temps && e.position.cellule == position->cellule;
  });
  if (trouve == emplacements_.end()) return;
  surlignee_ = static_cast<std::size_t>(trouve - emplacements_.begin());
  QTableWidgetItem* const surlignee = item(*trouve);
  Apparence(*surlignee, cellule(position.value()), true);
  const bool enVue = Grille->viewport()->rect().contains(Grille->visualItemRect(surlignee));
  // Current without being selected: the keyboard starts from it, and the
  // selection's colour does not hide the highlight. The grid scrolls to its
  // current cell by itself, just enough to show it, hence the look before.
  Grille->selectionModel()->setCurrentIndex(Grille->indexFromItem(surlignee),
                                            QItemSelectionModel::NoUpdate);
  if (isVisible() && !enVue) MontreSurlignee();
}

void TFTableau::MontreSurlignee() {
  if (!surlignee_) return;
  const Emplacement& e = emplacements_[*surlignee_];
  // The band's headings come to the top with the cell, unless the band is
  // taller than the view.
  Grille->scrollTo(Grille->model()->index(e.bande, 0), QAbstractItemView::PositionAtTop);
  Grille->scrollToItem(Grille->item(e.ligne, e.colonne));
}

void TFTableau::Copie() const {
  if (tableau_) QGuiApplication::clipboard()->setText(Texte(TableauTexte(*tableau_)));
}

bool TFTableau::Enregistre(const QString& chemin, QString* erreur) const {
  const auto echec = [&](const QString& raison) {
    if (erreur != nullptr) *erreur = raison;
    return false;
  };
  if (!tableau_) return echec(QStringLiteral("Il n'y a pas encore de tableau."));
  const std::string page = PageHtml(*tableau_);
  QSaveFile fichier(chemin);
  if (!fichier.open(QIODevice::WriteOnly)) return echec(fichier.errorString());
  if (fichier.write(page.data(), static_cast<qint64>(page.size())) !=
      static_cast<qint64>(page.size()))
    return echec(fichier.errorString());
  if (!fichier.commit()) return echec(fichier.errorString());
  return true;
}

bool TFTableau::EnregistreOuSignale(const QString& chemin) {
  QString erreur;
  if (Enregistre(chemin, &erreur)) return true;
  QMessageBox::warning(this, QStringLiteral("Enregistrement impossible"),
                       QStringLiteral("Le tableau n'a pas pu être enregistré dans « %1 » :\n%2")
                           .arg(QDir::toNativeSeparators(chemin), erreur));
  return false;
}

void TFTableau::EnregistreSous() {
  if (!tableau_) return;
  QFileDialog dialogue(this, QStringLiteral("Enregistrer le tableau"));
  dialogue.setAcceptMode(QFileDialog::AcceptSave);
  dialogue.setNameFilter(QStringLiteral("Pages HTML (*.html)"));
  // The suffix is added before the dialog asks about overwriting.
  dialogue.setDefaultSuffix(QStringLiteral("html"));
  dialogue.setDirectory(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
  QString nom = Texte(tableau_->verbe);
  nom.replace(QLatin1Char('/'), QLatin1Char('_'));
  dialogue.selectFile(nom + QStringLiteral(".html"));
  if (dialogue.exec() != QDialog::Accepted || dialogue.selectedFiles().isEmpty()) return;
  EnregistreOuSignale(dialogue.selectedFiles().constFirst());
}

}  // namespace morvello
