// SPDX-License-Identifier: MIT
#include "window/UPrinc.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCompleter>
#include <QFontMetrics>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QLocale>
#include <QProxyStyle>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QShortcut>
#include <QStringListModel>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QToolTip>
#include <QTranslator>
#include <algorithm>
#include <string>
#include <utility>

#include "engine/flechir.h"
#include "window/ULexique.h"
#include "window/UPourquoi.h"
#include "window/UTableau.h"

// The built-in icon sits in a static library: its resources are registered
// by hand, from outside any namespace.
static void ChargeRessources() { Q_INIT_RESOURCE(icone); }

namespace morvello {

namespace {

constexpr int HauteurElement = 13;
// The form label's height when it was drawn.
constexpr int HauteurForme = 24;
// Infinitives the completion list shows at once; more scroll.
constexpr int Completions = 12;
// Infinitives it offers at most.
constexpr int OffresMax = 100;

// Draws the entries of an open list in rows of a fixed height.
class TDelegueHauteur : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    return {QStyledItemDelegate::sizeHint(option, index).width(), HauteurElement};
  }
};

// The font family the window was drawn with, else one of about its width,
// else the system's own sans serif.
QFont Police(int pixels) {
  const QString famille = QStringLiteral("MS Sans Serif");
  if (QFont::substitutes(famille).isEmpty())
    QFont::insertSubstitutions(
        famille, {QStringLiteral("Microsoft Sans Serif"), QStringLiteral("Liberation Sans"),
                  QStringLiteral("Arimo"), QStringLiteral("Arial")});
  QFont police(famille);
  police.setStyleHint(QFont::SansSerif);
  police.setPixelSize(pixels);
  return police;
}

// A closed list's label gets the room that the classic list gives it: the
// list less a 2-pixel frame and a 15-pixel arrow button. The platform style
// keeps a wider button, which cut « plus-que-parfait » at these widths.
class TStyleListe : public QProxyStyle {
 public:
  static constexpr int Cadre = 2;
  static constexpr int Fleche = 15;

  QRect subControlRect(ComplexControl controle, const QStyleOptionComplex* option,
                       SubControl partie, const QWidget* widget) const override {
    if (controle == CC_ComboBox && option != nullptr) {
      const QRect r = option->rect;
      if (partie == SC_ComboBoxEditField)
        return visualRect(option->direction, r,
                          r.adjusted(Cadre, Cadre, -(Cadre + Fleche), -Cadre));
      if (partie == SC_ComboBoxArrow)
        return visualRect(option->direction, r,
                          {r.right() - Cadre - Fleche + 1, r.top(), Fleche + Cadre, r.height()});
    }
    return QProxyStyle::subControlRect(controle, option, partie, widget);
  }
};

QComboBox* NouvelleListe(QWidget* parent, const char* nom, QRect place) {
  auto* liste = new QComboBox(parent);
  auto* style = new TStyleListe;
  style->setParent(liste);
  liste->setStyle(style);
  liste->setObjectName(QString::fromLatin1(nom));
  liste->setGeometry(place);
  liste->setFont(PoliceListes(11));
  liste->setItemDelegate(new TDelegueHauteur(liste));
  return liste;
}

// Names `liste` for a screen reader by what it chooses (« Personne »), the
// entry it shows being its value. Qt on Linux gives a list that entry as
// its name and leaves the rest to the label whose buddy the list is: a
// hidden one, the window being drawn without labels. Elsewhere the list's
// accessible name serves. Its open entries bear the same name.
void NommeListe(QComboBox* liste, const QString& nom) {
  liste->setAccessibleName(nom);
  liste->view()->setAccessibleName(nom);
  auto* etiquette = new QLabel(nom, liste->parentWidget());
  etiquette->setObjectName(QStringLiteral("Etiquette") + liste->objectName());
  etiquette->setBuddy(liste);
  etiquette->hide();
}

// Blanks and control characters are what a trim cuts from both ends, so a
// text made only of them counts as empty.
bool EstVide(const QString& texte) {
  return std::all_of(texte.cbegin(), texte.cend(),
                     [](QChar c) { return c.isSpace() || c.category() == QChar::Other_Control; });
}

// The icon theme's, else the one built in: that one is a PNG, which every
// Qt reads without an image plugin.
QIcon Icone() {
  ChargeRessources();
  QIcon secours;
  secours.addFile(QStringLiteral(":/morvello/morvello-64.png"));
  secours.addFile(QStringLiteral(":/morvello/morvello-256.png"));
  return QIcon::fromTheme(QStringLiteral("morvello"), secours);
}

// Alt with a key that writes something: a letter, a digit, a sign.
bool EstAltLettre(const QKeyEvent& touche) {
  const Qt::KeyboardModifiers mods = touche.modifiers();
  return (mods & Qt::AltModifier) && !(mods & Qt::ControlModifier) && !touche.text().isEmpty() &&
         touche.text().at(0).isPrint();
}

}  // namespace

QFont PoliceListes(int pixels) {
  QFont police = Police(pixels);
  police.setFamilies({QStringLiteral("Liberation Sans Narrow"),
                      QStringLiteral("DejaVu Sans Condensed"), QStringLiteral("Arial Narrow"),
                      police.family()});
  return police;
}

void InstalleTraductionQt() {
  static QTranslator traduction;
  if (traduction.load(QLocale(QLocale::French, QLocale::France), QStringLiteral("qtbase"),
                      QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QCoreApplication::installTranslator(&traduction);
}

TFPrinc::TFPrinc(QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint) {
  setObjectName(QStringLiteral("FPrinc"));
  setWindowTitle(QStringLiteral("Morvello français"));
  setWindowIcon(Icone());
  setFixedSize(503, 166);
  move(274, 182);
  setFont(Police(11));
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, palette.color(QPalette::Button));
  setPalette(palette);

  // Created in tab order, which is also the order of focus.
  CreeControles();
  CreeBoutons();
  QWidget::setTabOrder(EditV, ComboP);
  QWidget::setTabOrder(ComboP, ComboT);
  QWidget::setTabOrder(ComboT, ComboM);
  QWidget::setTabOrder(ComboM, ComboV);
  QWidget::setTabOrder(ComboV, CheckPronom);
  QWidget::setTabOrder(CheckPronom, BitBtn1);
  QWidget::setTabOrder(BitBtn1, BoutonTableau);
  EditV->setFocus();

  FTableau = new TFTableau(this);
  Lexique_ = new TLexiqueFond(this);
  Lexique_->setObjectName(QStringLiteral("Lexique"));
  FTableau->AssocieLexique(Lexique_);
  ModeleCompletion = new QStringListModel(this);
  Completeur = new QCompleter(ModeleCompletion, this);
  Completeur->setObjectName(QStringLiteral("Completeur"));
  // The list holds what the dictionary offers for the text, already
  // filtered accent-blind: the completer shows it all.
  Completeur->setCompletionMode(QCompleter::UnfilteredPopupCompletion);
  Completeur->setCaseSensitivity(Qt::CaseInsensitive);
  Completeur->setMaxVisibleItems(Completions);
  // Attached to the edit box rather than set on it, so that the window alone
  // shows the list: below the form and as wide as its longest offer.
  Completeur->setWidget(EditV);
  Completeur->popup()->setAccessibleName(QStringLiteral("Verbes proposés"));
  Relie();
  FormCreate();
  // The dictionary loads on a thread of its own as soon as the window's
  // events begin: a few milliseconds once its index file is made.
  QTimer::singleShot(0, Lexique_, &TLexiqueFond::Lance);
}

void TFPrinc::CreeControles() {
  // Plain text: "<forme>" is no markup. Sized to its text at each form.
  LabelForme = new QLabel(QStringLiteral("<forme>"), this);
  LabelForme->setObjectName(QStringLiteral("LabelForme"));
  LabelForme->setTextFormat(Qt::PlainText);
  LabelForme->setFont(Police(19));
  LabelForme->setGeometry(16, 64, 70, HauteurForme);

  EditV = new QLineEdit(QStringLiteral("aimer"), this);
  EditV->setObjectName(QStringLiteral("EditV"));
  EditV->setGeometry(16, 24, 73, 19);
  EditV->setStyleSheet(
      QStringLiteral("QLineEdit { border: 1px solid palette(shadow); background: palette(base);"
                     " padding: 0 1px; }"));

  ComboP = NouvelleListe(this, "ComboP", {96, 24, 57, 21});
  ComboP->setMaxVisibleItems(7);
  ComboT = NouvelleListe(this, "ComboT", {160, 24, 89, 21});
  ComboM = NouvelleListe(this, "ComboM", {264, 24, 70, 21});
  ComboV = NouvelleListe(this, "ComboV", {335, 24, 57, 21});
  // What a screen reader says of each.
  EditV->setAccessibleName(QStringLiteral("Verbe"));
  NommeListe(ComboP, QStringLiteral("Personne"));
  NommeListe(ComboT, QStringLiteral("Temps"));
  NommeListe(ComboM, QStringLiteral("Mode"));
  NommeListe(ComboV, QStringLiteral("Voix"));

  CheckPronom = new QCheckBox(QStringLiteral("pronom sujet"), this);
  CheckPronom->setObjectName(QStringLiteral("CheckPronom"));
  CheckPronom->setGeometry(404, 24, 89, 17);
  CheckPronom->setChecked(true);
  // A click ticks it and leaves the keyboard where the user was typing.
  CheckPronom->setFocusPolicy(Qt::TabFocus);
  // A wider fallback font would cut its caption: it may grow up to the edge.
  CheckPronom->resize(std::clamp(CheckPronom->sizeHint().width(), 89, 503 - 404), 17);
}

void TFPrinc::CreeBoutons() {
  BitBtn1 = new QPushButton(style()->standardIcon(QStyle::SP_DialogCloseButton),
                            QStringLiteral("&Fermer (Echap)"), this);
  BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
  BitBtn1->setGeometry(376, 128, 113, 25);
  BitBtn1->setAutoDefault(false);

  // Left of the close button, on its row: clear of the form, however long.
  BoutonTableau = new QPushButton(style()->standardIcon(QStyle::SP_FileDialogDetailedView),
                                  QStringLiteral("&Tableau…"), this);
  BoutonTableau->setObjectName(QStringLiteral("BoutonTableau"));
  BoutonTableau->setGeometry(256, 128, 113, 25);
  BoutonTableau->setAutoDefault(false);
  BoutonTableau->setToolTip(QStringLiteral("Toute la conjugaison du verbe (F2)"));
}

void TFPrinc::Relie() {
  connect(EditV, &QLineEdit::textChanged, this, &TFPrinc::EditVChange);
  // Only what the user types opens the list, not a verb set from elsewhere.
  connect(EditV, &QLineEdit::textEdited, this, &TFPrinc::Complete);
  // A highlighted offer shows its form at once; a picked one stays.
  connect(Completeur, qOverload<const QString&>(&QCompleter::highlighted), EditV,
          &QLineEdit::setText);
  connect(Completeur, qOverload<const QString&>(&QCompleter::activated), EditV,
          &QLineEdit::setText);
  connect(FTableau, &TFTableau::VerbeChoisi, this,
          [this](const QString& verbe) { EditV->setText(verbe); });
  connect(FTableau, &TFTableau::RequeteChoisie, this, &TFPrinc::MontreRequete);
  // activated, unlike currentIndexChanged, comes from user picks only.
  for (QComboBox* liste : {ComboP, ComboT, ComboM, ComboV})
    connect(liste, &QComboBox::activated, this, &TFPrinc::EditVChange);
  connect(BitBtn1, &QPushButton::clicked, this, &QWidget::close);
  connect(BoutonTableau, &QPushButton::clicked, this, &TFPrinc::OuvreTableau);
  // The label waits for the next change to show the box's state; the table
  // follows it at once.
  connect(CheckPronom, &QCheckBox::toggled, this, &TFPrinc::SuitTableau);
  // The dictionary, once there, says more of a verb without a class, and
  // offers its list for a key typed while it was loading.
  connect(Lexique_, &TLexiqueFond::Pret, this, &TFPrinc::ExpliqueForme);
  connect(Lexique_, &TLexiqueFond::Pret, this, [this] {
    if (completionAttendue_ && EditV->isVisible()) Complete(EditV->text());
    completionAttendue_ = false;
  });
  // Keys of every window: Ctrl+Q ends the program, F1 lists the keys.
  auto* quitter = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q), this, this, &QWidget::close);
  auto* aide = new QShortcut(QKeySequence(Qt::Key_F1), this, this, &TFPrinc::MontreAide);
  for (QShortcut* raccourci : {quitter, aide}) raccourci->setContext(Qt::ApplicationShortcut);
  // The application sees a key before any control does, an open list too.
  QCoreApplication::instance()->installEventFilter(this);
}

void TFPrinc::RemplitCombo(QComboBox* liste, std::span<const std::string_view> table, int dernier) {
  const int fin = std::min(dernier, static_cast<int>(table.size()) - 1);
  for (int i = 0; i <= fin; ++i) {
    const std::string_view entree = table[static_cast<std::size_t>(i)];
    liste->addItem(QString::fromUtf8(entree.data(), static_cast<qsizetype>(entree.size())));
  }
  liste->setCurrentIndex(1);
}

void TFPrinc::FormCreate() {
  EditV->setText(QStringLiteral("aimer"));
  // As a dialog's first edit box: what is typed first replaces "aimer".
  EditV->selectAll();
  RemplitCombo(ComboP, Personnes, 6);
  RemplitCombo(ComboT, Temps, 8);
  RemplitCombo(ComboM, Modes, 7);
  RemplitCombo(ComboV, Voix, 2);
}

void TFPrinc::FormActivate() { EditVChange(); }

void TFPrinc::Complete(const QString& texte) {
  completionAttendue_ = !Lexique_->Termine() && !EstVide(texte);
  const QStringList offres =
      EstVide(texte) ? QStringList() : Lexique_->Completions(texte, OffresMax);
  QAbstractItemView* liste = Completeur->popup();
  if (offres.isEmpty()) {
    ModeleCompletion->setStringList({});
    liste->hide();
    return;
  }
  ModeleCompletion->setStringList(offres);
  // The prefix is what comes back when the highlight leaves the offers.
  Completeur->setCompletionPrefix(texte);
  Completeur->complete(PlaceCompletion());
  // Highlighted: the offer that the text already is, and no other, so that
  // Enter keeps what is shown and Escape closes the list, not the window.
  const auto egale = offres.indexOf(texte);
  liste->selectionModel()->setCurrentIndex(
      egale < 0 ? QModelIndex() : Completeur->completionModel()->index(static_cast<int>(egale), 0),
      egale < 0 ? QItemSelectionModel::Clear : QItemSelectionModel::ClearAndSelect);
}

QRect TFPrinc::PlaceCompletion() const {
  // In the edit box's coordinates, down to the form's line: the list opens
  // under the form (above the edit box where the screen has no room below).
  const int bas = std::max(LabelForme->geometry().bottom(), LabelForme->y() + HauteurForme - 1);
  QAbstractItemView* liste = Completeur->popup();
  const int largeur =
      liste->sizeHintForColumn(0) + 2 * liste->frameWidth() +
      (liste->model()->rowCount() > Completions ? liste->verticalScrollBar()->sizeHint().width()
                                                : 0);
  return {0, 0, std::max(EditV->width(), largeur), bas - EditV->y() + 1};
}

void TFPrinc::MontreRequete(const QString& verbe, const Requete& requete) {
  ComboP->setCurrentIndex(requete.personne);
  ComboT->setCurrentIndex(requete.temps);
  ComboM->setCurrentIndex(requete.mode);
  ComboV->setCurrentIndex(requete.voix);
  if (EditV->text() == verbe)
    EditVChange();
  else
    EditV->setText(verbe);
}

Requete TFPrinc::Demande() const {
  return {ComboP->currentIndex(), ComboT->currentIndex(), ComboM->currentIndex(),
          ComboV->currentIndex(), CheckPronom->isChecked()};
}

void TFPrinc::EditVChange() {
  const QString texte = EditV->text();
  if (EstVide(texte)) return;
  const QByteArray verbe = texte.toUtf8();
  const std::string forme = Flechir(
      std::string_view(verbe.constData(), static_cast<std::size_t>(verbe.size())), Demande());
  LabelForme->setText(QString::fromUtf8(forme.data(), static_cast<qsizetype>(forme.size())));
  LabelForme->adjustSize();
  ExpliqueForme();
  SuitTableau();
}

void TFPrinc::ExpliqueForme() {
  const QString texte = EditV->text();
  if (EstVide(texte)) return;
  QByteArray octets;
  QString pourquoi = PourquoiPasDeForme(Utf8(texte, octets), Demande(), Lexique_->Lexique());
  // A form of a verb outside the dictionary: said in the tooltip alone, the
  // window's layout unchanged.
  if (pourquoi.isEmpty()) pourquoi = HorsDictionnaire(Utf8(texte, octets), Lexique_->Lexique());
  // As rich text, the typed verb escaped: the sentence wraps, no markup
  // typed in the edit box is ever read as such, and its blanks show (no-break
  // spaces inside « », as French sets them, and for a blank after a blank).
  QString html = pourquoi.toHtmlEscaped();
  html.replace(QRegularExpression(QStringLiteral("(?<= ) ")), QStringLiteral("&nbsp;"));
  html.replace(QStringLiteral("« "), QStringLiteral("«&nbsp;"));
  html.replace(QStringLiteral(" »"), QStringLiteral("&nbsp;»"));
  // Qt wraps a rich tooltip into a narrow block: a table as wide as the
  // sentence, up to about 60 characters, keeps its lines long.
  const int largeur = std::min(QFontMetrics(QToolTip::font()).horizontalAdvance(pourquoi),
                               QFontMetrics(QToolTip::font()).averageCharWidth() * 60);
  LabelForme->setAccessibleDescription(pourquoi);
  LabelForme->setToolTip(pourquoi.isEmpty()
                             ? QString()
                             : QStringLiteral("<table width=\"%1\"><tr><td>%2</td></tr></table>")
                                   .arg(QString::number(largeur), html));
}

void TFPrinc::SuitTableau() {
  const QString texte = EditV->text();
  if (EstVide(texte)) return;
  FTableau->Suit(texte, Demande());
}

void TFPrinc::OuvreTableau() {
  SuitTableau();
  FTableau->MontreAupres(*this);
}

bool TFPrinc::FormKeyDown(const QObject& cible, const QKeyEvent& touche) {
  // Escape on an open list or menu closes only that; the next one closes
  // the window. An open list closes itself as soon as Qt offers it the key
  // (ShortcutOverride), before the key itself comes.
  const bool popupOuvert = std::exchange(popupAvantEchap_, false);
  // Qt has already tried the access keys (Alt+F, Alt+T) by now.
  if (&cible == EditV && EstAltLettre(touche)) return true;
  if (touche.key() == Qt::Key_Escape) {
    QWidget* menu = QApplication::activePopupWidget();
    if (menu != nullptr)
      menu->close();
    else if (!popupOuvert)
      close();
    return true;
  }
  // Ctrl+F, as the table's search field says: the table with its search;
  // Ctrl+T, as its button says: the table and the window « Analyser un
  // texte ».
  const bool chercher = touche.matches(QKeySequence::Find);
  const bool analyser = touche.key() == Qt::Key_T && touche.modifiers() == Qt::ControlModifier;
  if (touche.key() != Qt::Key_F2 && !chercher && !analyser) return false;
  // F2 with the table open: the keyboard goes to it.
  if (touche.key() == Qt::Key_F2 && FTableau->isVisible()) {
    SuitTableau();
    FTableau->PrendClavier();
    return true;
  }
  // A menu would outlive the table's opening over it.
  for (QWidget* menu = QApplication::activePopupWidget(); menu != nullptr;
       menu = QApplication::activePopupWidget())
    if (!menu->close()) break;
  OuvreTableau();
  if (chercher) FTableau->OuvreRecherche();
  if (analyser) FTableau->OuvreAnalyse();
  return true;
}

bool TFPrinc::EstDansLaFenetre(const QObject* objet) const {
  // Walks through parents rather than isAncestorOf, which stops at the open
  // list of a combo box; stops at any other window but a popup, such as the
  // table window, whose keys are its own.
  // The completion list is a window of its own, without parent: it counts
  // as one of this window's lists.
  for (auto* w = qobject_cast<const QWidget*>(objet); w; w = w->parentWidget()) {
    if (w == this || w == Completeur->popup()) return true;
    if (w->isWindow() && w->windowType() != Qt::Popup) return false;
  }
  return false;
}

void TFPrinc::closeEvent(QCloseEvent* evenement) {
  // Every window of the program goes with the main window: the table, its
  // analysis, the help.
  for (QWidget* fenetre : findChildren<QWidget*>())
    if (fenetre->isWindow() && fenetre->isVisible()) fenetre->close();
  QWidget::closeEvent(evenement);
}

bool TFPrinc::event(QEvent* evenement) {
  if (evenement->type() == QEvent::WindowActivate) FormActivate();
  return QWidget::event(evenement);
}

bool TFPrinc::eventFilter(QObject* objet, QEvent* evenement) {
  // Offered around the parents, the key comes back once the list is shut.
  if (evenement->type() == QEvent::ShortcutOverride && EstDansLaFenetre(objet) &&
      static_cast<const QKeyEvent*>(evenement)->key() == Qt::Key_Escape &&
      QApplication::activePopupWidget() != nullptr)
    popupAvantEchap_ = true;
  if (evenement->type() == QEvent::KeyPress && EstDansLaFenetre(objet) &&
      FormKeyDown(*objet, static_cast<const QKeyEvent&>(*evenement)))
    return true;
  return QWidget::eventFilter(objet, evenement);
}

}  // namespace morvello
