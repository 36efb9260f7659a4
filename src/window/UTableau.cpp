// SPDX-License-Identifier: MIT
#include "window/UTableau.h"

#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPoint>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSettings>
#include <QShortcut>
#include <QStandardPaths>
#include <QStyle>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>
#include <QVariant>
#include <algorithm>
#include <numeric>
#include <string_view>
#include <utility>

#include "engine/requete.h"
#include "rendu/dictionnaire.h"
#include "window/UAnalyse.h"
#include "window/UGrille.h"
#include "window/ULexique.h"
#include "window/UPourquoi.h"

namespace morvello {

namespace {

// Tenses side by side in one band of the grid: the four of a reference
// table's row (présent, passé composé, imparfait, plus-que-parfait).
constexpr int Colonnes = 4;
constexpr int LargeurInitiale = 820;
constexpr int HauteurInitiale = 640;
// Room between two columns, which have no rule between them.
constexpr int Aeration = 10;
constexpr int DureeEtatMs = 6000;

const CaseTableau& CaseDe(const Tableau& t, const PositionCase& p) {
  return t.voix[p.voix].modes[p.mode].temps[p.temps].cases[p.cellule];
}

// A form cell's index in the plan's elements.
constexpr int RoleElement = Qt::UserRole + 4;
constexpr int ReponsesVisibles = 6;

// A label named `nom`, showing its text in `format`.
QLabel* NouveauLabel(QWidget* parent, const QString& nom, Qt::TextFormat format) {
  auto* label = new QLabel(parent);
  label->setObjectName(nom);
  label->setTextFormat(format);
  return label;
}

// A button with the theme's icon `icone`, named `nom`, tooltip `bulle`,
// never a default button.
QPushButton* NouveauBouton(QWidget* parent, const QString& icone, const QString& texte,
                           const QString& nom, const QString& bulle) {
  auto* bouton = new QPushButton(QIcon::fromTheme(icone), texte, parent);
  bouton->setObjectName(nom);
  bouton->setToolTip(bulle);
  bouton->setAutoDefault(false);
  return bouton;
}

}  // namespace

TFTableau::TFTableau(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName(QStringLiteral("FTableau"));
  setWindowTitle(QStringLiteral("Conjugaison"));
  setWindowIcon(parent != nullptr ? parent->windowIcon() : QIcon());
  // The keyboard stays in the main window, where the user goes on typing.
  setAttribute(Qt::WA_ShowWithoutActivating);
  resize(LargeurInitiale, HauteurInitiale);
  CreeControles();
  Restaure();

  connect(BoutonCopier, &QPushButton::clicked, this, &TFTableau::Copie);
  connect(BoutonEnregistrer, &QPushButton::clicked, this, &TFTableau::EnregistreSous);
  connect(BoutonImprimer, &QPushButton::clicked, this, &TFTableau::ImprimeAvecDialogue);
  connect(new QShortcut(QKeySequence::Print, this), &QShortcut::activated, this,
          &TFTableau::ImprimeAvecDialogue);
  connect(BoutonAnalyser, &QPushButton::clicked, this, &TFTableau::OuvreAnalyse);
  connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_T), this), &QShortcut::activated, this,
          &TFTableau::OuvreAnalyse);
  // Window-wide, ahead of the grid's own Ctrl+C, and of the search field's
  // when it has nothing selected.
  connect(new QShortcut(QKeySequence::Copy, this), &QShortcut::activated, this,
          &TFTableau::CopieChoix);
  connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C), this),
          &QShortcut::activated, this, &TFTableau::Copie);
  // Ctrl+A selects the grid, unless a field takes it for its own text.
  connect(new QShortcut(QKeySequence::SelectAll, this), &QShortcut::activated, this, [this] {
    Grille->setFocus(Qt::ShortcutFocusReason);
    Grille->selectAll();
  });
  connect(new QShortcut(QKeySequence::Save, this), &QShortcut::activated, this,
          &TFTableau::EnregistreSous);
  for (const QKeySequence& touche :
       {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)})
    connect(new QShortcut(touche, this), &QShortcut::activated, this, &QWidget::close);
  connect(EffaceEtat, &QTimer::timeout, LabelEtat, &QLabel::clear);
  Grille->viewport()->installEventFilter(this);
  ChampRecherche->installEventFilter(this);
  connect(Grille, &QTableWidget::itemClicked, this, &TFTableau::ChoisitCase);
  connect(Grille, &QTableWidget::itemActivated, this, &TFTableau::ChoisitCase);

  connect(new QShortcut(QKeySequence::Find, this), &QShortcut::activated, this,
          &TFTableau::OuvreRecherche);
  connect(ChampRecherche, &QLineEdit::textChanged, this, &TFTableau::Cherche);
  // Enter in the field takes the highlighted answer (the first one until
  // the arrows move the highlight).
  connect(ChampRecherche, &QLineEdit::returnPressed, this, [this] {
    QListWidgetItem* item = ListeReponses->currentItem();
    ChoisitReponse(item != nullptr ? item : ListeReponses->item(0));
  });
  connect(ListeReponses, &QListWidget::itemActivated, this, &TFTableau::ChoisitReponse);
  connect(ListeReponses, &QListWidget::itemClicked, this, &TFTableau::ChoisitReponse);
  connect(LabelDictionnaire, &QLabel::linkActivated, this, [this](const QString& lien) {
    emit VerbeChoisi(QUrl::fromPercentEncoding(lien.toLatin1()));
    // The line goes once the verb is in the dictionary: the keyboard goes
    // to the table rather than stay on a hidden label.
    if (!LabelDictionnaire->isVisible() && LabelDictionnaire->hasFocus()) Grille->setFocus();
  });
}

// The boxes and the folder as the user left them.
void TFTableau::Restaure() {
  const QSettings reglages;
  CaseNegation->setChecked(reglages.value(QStringLiteral("tableau/negation")).toBool());
  CaseInterrogation->setChecked(reglages.value(QStringLiteral("tableau/interrogation")).toBool());
  CaseFeminin->setChecked(reglages.value(QStringLiteral("tableau/feminin")).toBool());
  dossier_ = reglages.value(QStringLiteral("tableau/dossier")).toString();
}

void TFTableau::CreeControles() {
  LabelVerbe = NouveauLabel(this, QStringLiteral("LabelVerbe"), Qt::PlainText);
  QFont grand = LabelVerbe->font();
  grand.setPointSizeF(grand.pointSizeF() * 1.6);
  grand.setBold(true);
  LabelVerbe->setFont(grand);

  LabelEntete = NouveauLabel(this, QStringLiteral("LabelEntete"), Qt::PlainText);
  LabelEntete->setWordWrap(true);

  LabelDictionnaire = NouveauLabel(this, QStringLiteral("LabelDictionnaire"), Qt::RichText);
  LabelDictionnaire->setWordWrap(true);
  LabelDictionnaire->setTextInteractionFlags(Qt::LinksAccessibleByMouse |
                                             Qt::LinksAccessibleByKeyboard);
  LabelDictionnaire->hide();

  ChampRecherche = new QLineEdit(this);
  ChampRecherche->setObjectName(QStringLiteral("ChampRecherche"));
  ChampRecherche->setPlaceholderText(QStringLiteral("suis, nous nous levons, j'ai aimé… (Ctrl+F)"));
  ChampRecherche->setClearButtonEnabled(true);
  ChampRecherche->setAccessibleName(QStringLiteral("Chercher une forme"));
  // The clear button has an icon and no text.
  for (QToolButton* bouton : ChampRecherche->findChildren<QToolButton*>())
    bouton->setAccessibleName(QStringLiteral("Effacer la recherche"));
  ChampRecherche->setEnabled(false);
  ListeReponses = new QListWidget(this);
  ListeReponses->setObjectName(QStringLiteral("ListeReponses"));
  ListeReponses->setAccessibleName(QStringLiteral("Réponses de la recherche"));
  ListeReponses->setMaximumHeight(ListeReponses->fontMetrics().height() * ReponsesVisibles + 8);
  ListeReponses->hide();

  Grille = NouvelleGrille(this, Colonnes);

  // The tournure of the table: Alt+G, Alt+I, Alt+M. Made after the grid,
  // which keeps the keyboard first when the window is activated.
  const auto nouvelleCase = [this](const QString& texte, const QString& nom) {
    auto* c = new QCheckBox(texte, this);
    c->setObjectName(nom);
    connect(c, &QCheckBox::toggled, this, [this] {
      if (isVisible()) Actualise();
    });
    return c;
  };
  CaseNegation = nouvelleCase(QStringLiteral("Né&gation"), QStringLiteral("CaseNegation"));
  CaseInterrogation =
      nouvelleCase(QStringLiteral("&Interrogation"), QStringLiteral("CaseInterrogation"));
  CaseFeminin = nouvelleCase(QStringLiteral("Fé&minin"), QStringLiteral("CaseFeminin"));

  CreeBoutons();
  Dispose();
}

void TFTableau::CreeBoutons() {
  BoutonCopier = NouveauBouton(
      this, QStringLiteral("edit-copy"), QStringLiteral("Copier"), QStringLiteral("BoutonCopier"),
      QStringLiteral("Copie le tableau, en texte et en HTML (Ctrl+Maj+C)"));
  BoutonEnregistrer =
      NouveauBouton(this, QStringLiteral("document-save-as"), QStringLiteral("Enregistrer…"),
                    QStringLiteral("BoutonEnregistrer"),
                    QStringLiteral("Enregistre le tableau en page HTML (Ctrl+S)"));
  BoutonImprimer =
      NouveauBouton(this, QStringLiteral("document-print"), QStringLiteral("Im&primer…"),
                    QStringLiteral("BoutonImprimer"),
                    QStringLiteral("Imprime le tableau, ou l'enregistre en PDF (Ctrl+P)"));
  BoutonAnalyser = NouveauBoutonAnalyser();
  LabelEtat = NouveauLabel(this, QStringLiteral("LabelEtat"), Qt::PlainText);
  EffaceEtat = new QTimer(this);
  EffaceEtat->setSingleShot(true);
}

// Lays the controls out: the search above, then the verb, its heading and
// the grid, the buttons below.
void TFTableau::Dispose() {
  auto* boutons = new QHBoxLayout;
  boutons->addWidget(BoutonCopier);
  boutons->addWidget(BoutonEnregistrer);
  boutons->addWidget(BoutonImprimer);
  boutons->addWidget(LabelEtat, 1);
  boutons->addWidget(BoutonAnalyser);
  auto* recherche = new QHBoxLayout;
  auto* etiquette = new QLabel(QStringLiteral("&Chercher une forme :"), this);
  etiquette->setBuddy(ChampRecherche);
  recherche->addWidget(etiquette);
  recherche->addWidget(ChampRecherche, 1);
  auto* disposition = new QVBoxLayout(this);
  disposition->addLayout(recherche);
  disposition->addWidget(ListeReponses);
  disposition->addWidget(LabelVerbe);
  disposition->addWidget(LabelEntete);
  disposition->addWidget(LabelDictionnaire);
  auto* tournures = new QHBoxLayout;
  tournures->addWidget(CaseNegation);
  tournures->addWidget(CaseInterrogation);
  tournures->addWidget(CaseFeminin);
  tournures->addStretch();
  disposition->addLayout(tournures);
  disposition->addWidget(Grille, 1);
  // Takes the room of a hidden grid, so the lines above stay together.
  disposition->addStretch();
  disposition->addLayout(boutons);
  // Tab follows the screen, top to bottom and left to right; the grid is
  // one stop.
  QWidget* const ordre[] = {
      ChampRecherche, ListeReponses, LabelDictionnaire, CaseNegation,      CaseInterrogation,
      CaseFeminin,    Grille,        BoutonCopier,      BoutonEnregistrer, BoutonAnalyser};
  for (std::size_t i = 1; i < std::size(ordre); ++i) setTabOrder(ordre[i - 1], ordre[i]);
}

void TFTableau::Suit(const QString& verbe, const Requete& requete) {
  const QByteArray octets = verbe.toUtf8();
  verbe_.assign(octets.constData(), static_cast<std::size_t>(octets.size()));
  requete_ = requete;
  if (isVisible()) Actualise();
}

void TFTableau::showEvent(QShowEvent* evenement) {
  Actualise();
  QWidget::showEvent(evenement);
  // The grid has its final size only once the window is up.
  QTimer::singleShot(0, this, &TFTableau::MontreSurlignee);
}

bool TFTableau::eventFilter(QObject* objet, QEvent* evenement) {
  if (objet == Grille->viewport() && evenement->type() == QEvent::Resize) AjusteColonnes();
  const QEvent::Type type = evenement->type();
  if (objet == ChampRecherche && (type == QEvent::KeyPress || type == QEvent::ShortcutOverride) &&
      ToucheDeRecherche(static_cast<QKeyEvent&>(*evenement)))
    return true;
  return QWidget::eventFilter(objet, evenement);
}

void TFTableau::Actualise() {
  if (!requete_) return;
  const Tournure tournure = TournureChoisie();
  const bool aJour = tableau_ && tableau_->pronom == requete_->pronom && tourne_ == tournure &&
                     (grise_ ? verbeGrise_ == verbe_ : tableau_->verbe == verbe_);
  if (!aJour) {
    Tableau nouveau = ConjugueTourne(VerbeClasse(verbe_), requete_->pronom, tournure);
    // A verb half typed (« s'as ») has no class: the last table stays in
    // place, greyed, until the verb is whole again.
    if (!nouveau.connu && tableau_ && tableau_->connu && tableau_->pronom == nouveau.pronom &&
        tourne_ == tournure) {
      Grise();
      return;
    }
    tableau_ = std::move(nouveau);
    tourne_ = tournure;
    Construit();
  }
  if (!grise_) Surligne();
}

void TFTableau::Grise() {
  grise_ = true;
  verbeGrise_ = verbe_;
  Grille->setEnabled(false);
  LabelVerbe->setEnabled(false);
  LabelEntete->setText(DeUtf8(MessageInconnu(verbe_)));
  MontreDictionnaire();
}

void TFTableau::Construit() {
  const Tableau& t = *tableau_;
  grise_ = false;
  Grille->setEnabled(true);
  LabelVerbe->setEnabled(true);
  horsVue_ = surlignee_ >= 0 && Grille->isVisible() &&
             !Grille->viewport()->rect().contains(Grille->visualItemRect(
                 Grille->item(plan_.elements[static_cast<std::size_t>(surlignee_)].ligne,
                              plan_.elements[static_cast<std::size_t>(surlignee_)].colonne)));
  surlignee_ = -1;
  plan_ = PlanDe(t, Colonnes);
  setWindowTitle(DeUtf8(TitrePage()));
  Grille->setAccessibleName(QStringLiteral("Conjugaison de ") + DeUtf8(t.verbe));
  LabelVerbe->setVisible(t.connu);
  Grille->setVisible(t.connu);
  LabelVerbe->setText(t.connu ? DeUtf8(t.verbe) : QString());
  std::string entete = t.connu ? LigneEntete(t) : MessageInconnu(t.verbe);
  if (t.connu && !tourne_.Aucune()) entete += " Forme " + NomTournure(tourne_) + ".";
  LabelEntete->setText(DeUtf8(entete));
  MontreDictionnaire();
  Remplit();
}

Requete TFTableau::RequeteDe(const PositionCase& p) const {
  const VoixTableau& voix = tableau_->voix[p.voix];
  const ModeTableau& mode = voix.modes[p.mode];
  const TempsTableau& temps = mode.temps[p.temps];
  return {temps.cases[p.cellule].personne, temps.temps, mode.mode, voix.voix,
          requete_ ? requete_->pronom : true};
}

void TFTableau::ChoisitCase(QTableWidgetItem* item) {
  const QVariant element = item != nullptr ? item->data(RoleElement) : QVariant();
  if (!element.isValid() || !tableau_ || !requete_) return;
  emit RequeteChoisie(DeUtf8(tableau_->verbe),
                      RequeteDe(plan_.elements[element.toUInt()].position));
}

void TFTableau::Remplit() {
  // The new table opens where the last one was read.
  const int defilement = Grille->verticalScrollBar()->value();
  Grille->clearSpans();
  Grille->setRowCount(0);
  Grille->setRowCount(plan_.lignes);
  for (const int ligne : plan_.intervalles)
    Grille->setRowHeight(ligne, Grille->verticalHeader()->defaultSectionSize() / 2);
  for (const ElementGrille& e : plan_.elements) {
    auto* item = new QTableWidgetItem(TexteAffiche(e));
    item->setFont(PoliceDe(Grille->font(), e.genre));
    item->setFlags(Qt::ItemIsEnabled);
    if (e.genre == ElementGrille::Forme) {
      item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
      item->setData(RoleElement, static_cast<unsigned>(&e - plan_.elements.data()));
      if (!e.personne.empty()) item->setToolTip(DeUtf8(e.personne));
      Apparence(*item, CaseDe(*tableau_, e.position), false);
      // A screen reader says where the form stands: its mood, tense and
      // person, as its description and as its headers (Lisible).
      item->setData(Qt::AccessibleDescriptionRole, DeUtf8(LibelleRequete(RequeteDe(e.position))));
    }
    Lisible(*item, plan_, static_cast<int>(&e - plan_.elements.data()));
    Grille->setItem(e.ligne, e.colonne, item);
    if (e.largeur > 1) Grille->setSpan(e.ligne, e.colonne, 1, e.largeur);
  }
  // The rows' empty cells: disabled, so that the keyboard passes them by.
  for (int ligne = 0; ligne < Grille->rowCount(); ++ligne)
    for (int colonne = 0; colonne < Grille->columnCount(); ++colonne)
      if (Grille->item(ligne, colonne) == nullptr) {
        auto* vide = new QTableWidgetItem;
        vide->setFlags(Qt::NoItemFlags);
        Grille->setItem(ligne, colonne, vide);
      }
  largeurs_ = Largeurs(plan_);
  AjusteColonnes();
  Grille->doItemsLayout();
  Grille->verticalScrollBar()->setValue(defilement);
}

std::vector<int> TFTableau::Largeurs(const PlanGrille& plan) const {
  // What the view's items take around their text, as the style draws them.
  const int marge =
      2 * (Grille->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, Grille) + 1) +
      Aeration;
  std::vector<int> largeurs(static_cast<std::size_t>(plan.colonnes), 0);
  for (const ElementGrille& e : plan.elements) {
    if (e.largeur != 1) continue;
    QFont police = PoliceDe(Grille->font(), e.genre);
    // Any form may be the highlighted one, which is bold.
    if (e.genre == ElementGrille::Forme) police.setBold(true);
    int& largeur = largeurs[static_cast<std::size_t>(e.colonne)];
    largeur = std::max(largeur, QFontMetrics(police).horizontalAdvance(TexteAffiche(e)) + marge);
  }
  return largeurs;
}

int TFTableau::LargeurGrille(const Tableau& tableau) const {
  const std::vector<int> largeurs = Largeurs(PlanDe(tableau, Colonnes));
  return std::accumulate(largeurs.begin(), largeurs.end(), 0) + 2 * Grille->frameWidth() +
         Grille->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, Grille);
}

void TFTableau::AjusteColonnes() {
  const int besoin = std::accumulate(largeurs_.begin(), largeurs_.end(), 0);
  const int surplus = std::max(0, Grille->viewport()->width() - besoin);
  const int n = static_cast<int>(largeurs_.size());
  for (int c = 0; c < n; ++c)
    Grille->setColumnWidth(
        c, largeurs_[static_cast<std::size_t>(c)] + surplus / n + (c < surplus % n ? 1 : 0));
}

void TFTableau::Surligne() {
  const auto item = [&](const ElementGrille& e) { return Grille->item(e.ligne, e.colonne); };
  if (surlignee_ >= 0) {
    const ElementGrille& e = plan_.elements[static_cast<std::size_t>(surlignee_)];
    Apparence(*item(e), CaseDe(*tableau_, e.position), false);
    surlignee_ = -1;
  }
  const Requete& r = *requete_;
  const std::optional<PositionCase> position =
      Localise(*tableau_, r.personne, r.temps, r.mode, r.voix);
  surlignee_ = position ? ElementDe(plan_, *position) : -1;
  // A cell the user selected stays so while it is the highlighted one.
  const QList<QTableWidgetItem*> choisies = Grille->selectedItems();
  if (surlignee_ < 0) {
    Grille->clearSelection();
    Grille->selectionModel()->setCurrentIndex({}, QItemSelectionModel::NoUpdate);
    return;
  }
  const ElementGrille& e = plan_.elements[static_cast<std::size_t>(surlignee_)];
  QTableWidgetItem* const surlignee = item(e);
  if (!choisies.isEmpty() && choisies.constFirst() != surlignee) Grille->clearSelection();
  Apparence(*surlignee, CaseDe(*tableau_, e.position), true);
  const bool enVue = Grille->viewport()->rect().contains(Grille->visualItemRect(surlignee));
  // Current without being selected: the keyboard starts from it, and the
  // selection's colour does not hide the highlight. The grid scrolls to its
  // current cell by itself, just enough to show it, hence the look before.
  // A new verb for the same request leaves the view where the user had
  // scrolled it away from the highlight; else the highlight comes into view.
  const bool laisse = vue_ == e.position && horsVue_;
  const int defilement = Grille->verticalScrollBar()->value();
  Grille->selectionModel()->setCurrentIndex(Grille->indexFromItem(surlignee),
                                            QItemSelectionModel::NoUpdate);
  if (laisse)
    Grille->verticalScrollBar()->setValue(defilement);
  else if (isVisible() && !enVue)
    MontreSurlignee();
  vue_ = e.position;
}

void TFTableau::MontreSurlignee() {
  if (surlignee_ < 0) return;
  const ElementGrille& e = plan_.elements[static_cast<std::size_t>(surlignee_)];
  // The band's headings come to the top with the cell, unless the band is
  // taller than the view.
  Grille->scrollTo(Grille->model()->index(e.bande, 0), QAbstractItemView::PositionAtTop);
  Grille->scrollToItem(Grille->item(e.ligne, e.colonne));
}

Tournure TFTableau::TournureChoisie() const {
  return {.negation = CaseNegation->isChecked(),
          .interrogation = CaseInterrogation->isChecked(),
          .feminin = CaseFeminin->isChecked()};
}

void TFTableau::Annonce(const QString& message) {
  LabelEtat->setText(message);
  EffaceEtat->start(DureeEtatMs);
}

}  // namespace morvello
