// SPDX-License-Identifier: MIT
#include "window/UAnalyse.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSettings>
#include <QShortcut>
#include <QStandardPaths>
#include <QTextBlock>
#include <QThread>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <atomic>

#include "engine/requete.h"
#include "rendu/dictionnaire.h"
#include "text/chaines.h"
#include "window/ULexique.h"

namespace morvello {
namespace {

// The group and the reading of an item of the list.
constexpr int RoleGroupe = Qt::UserRole + 1;
constexpr int RoleLecture = Qt::UserRole + 2;

// How long the window waits after a change of the text before reading it.
constexpr int DelaiAnalyse = 300;  // ms

// "voir — indicatif passé composé, il ; négation ; pronom : le", as the
// search answers write a reading.
QString Libelle(const Lecture& l) {
  QString r = DeUtf8(l.resultat.infinitif) + QStringLiteral(" — ") +
              DeUtf8(LibelleRequete(l.resultat.requete));
  if (const std::string notes = NotesLecture(l); !notes.empty())
    r += QStringLiteral(" ; ") + DeUtf8(notes);
  return r;
}

// The columns of a reading, after its place and group; each cell's
// tooltip is the whole reading.
QStringList Colonnes(const QString& place, const QString& groupe, const Lecture& l) {
  // « indicatif passé composé, il »: the tense, then the person after the
  // last comma when there is one.
  const QString requete = DeUtf8(LibelleRequete(l.resultat.requete));
  const qsizetype virgule =
      l.resultat.requete.personne > 0 ? requete.lastIndexOf(QStringLiteral(", ")) : -1;
  const QString temps = virgule < 0 ? requete : requete.left(virgule);
  const QString personne = virgule < 0 ? QString() : requete.mid(virgule + 2);
  return {place, groupe, DeUtf8(l.resultat.infinitif), temps, personne, DeUtf8(NotesLecture(l))};
}

// The characters 0x80 to 0x9F of Windows-1252; 0 where it has none.
constexpr char16_t Windows1252[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// Text a file holds: no NUL byte, and no control character but tab, line
// feed, carriage return and form feed.
bool EstTexte(QStringView texte) {
  return std::none_of(texte.begin(), texte.end(), [](QChar c) {
    return c.unicode() < 0x20 && c != u'\t' && c != u'\n' && c != u'\r' && c != u'\f';
  });
}

// `octets` read as Windows-1252: false where a byte has no character there.
bool DeWindows1252(const QByteArray& octets, QString& texte) {
  texte.clear();
  texte.reserve(octets.size());
  for (const char octet : octets) {
    const auto u = static_cast<unsigned char>(octet);
    const char16_t c = u >= 0x80 && u < 0xA0 ? Windows1252[u - 0x80] : char16_t{u};
    if (c == 0) return false;
    texte += QChar(c);
  }
  return true;
}

// The first line of `octets` that is not UTF-8, counted from 1.
long LigneNonUtf8(const QByteArray& octets) {
  long numero = 1;
  for (const QByteArray& ligne : octets.split('\n')) {
    if (!EstUtf8(std::string_view(ligne.constData(), static_cast<std::size_t>(ligne.size()))))
      return numero;
    ++numero;
  }
  return 0;
}

}  // namespace

bool LitTexte(const QByteArray& octets, QString& texte, QString& erreur) {
  const std::string_view vue(octets.constData(), static_cast<std::size_t>(octets.size()));
  if (octets.contains('\0')) {
    erreur = QStringLiteral("ce n'est pas un fichier texte");
    return false;
  }
  if (EstUtf8(vue)) {
    texte = QString::fromUtf8(octets);
    if (texte.startsWith(QChar(0xFEFF))) texte.remove(0, 1);
  } else if (!DeWindows1252(octets, texte) || !EstTexte(texte)) {
    // As the command line says it of the same file.
    erreur = QStringLiteral("ligne %1 : UTF-8 invalide").arg(LigneNonUtf8(octets));
    return false;
  }
  if (!EstTexte(texte)) {
    erreur = QStringLiteral("ce n'est pas un fichier texte");
    return false;
  }
  return true;
}

// One reading of the text, on a thread of its own, over its own copy of the
// text and a hold on the dictionary, so that neither an edit nor the end of
// the dictionary's owner can pull them from under it. The thread writes
// `groupes` alone until it ends; the window reads them only after.
struct TFAnalyse::Course {
  std::atomic<bool> arret{false};
  QByteArray texte;
  std::shared_ptr<const morvello::Lexique> lexique;
  std::vector<GroupeVerbal> groupes;
  QThread* fil = nullptr;
};

TFAnalyse::TFAnalyse(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName(QStringLiteral("FAnalyse"));
  setWindowTitle(QStringLiteral("Analyser un texte"));
  setWindowIcon(parent != nullptr ? parent->windowIcon() : QIcon());
  resize(560, 620);
  CreeControles();
  // The text, the folder and the place the user left.
  const QSettings reglages;
  EditTexte->setPlainText(reglages.value(QStringLiteral("analyse/texte")).toString());
  dossier_ = reglages.value(QStringLiteral("analyse/dossier")).toString();
  place_ = restoreGeometry(reglages.value(QStringLiteral("analyse/geometrie")).toByteArray());
  // A change stops the reading under way at once, and starts another a
  // moment after the last one.
  connect(EditTexte, &QPlainTextEdit::textChanged, this, [this] {
    Arrete();
    Attente->start();
  });
  connect(Attente, &QTimer::timeout, this, &TFAnalyse::Analyse);
  connect(BoutonOuvrir, &QPushButton::clicked, this, &TFAnalyse::Ouvre);
  // Its own keys, apart from those of the table window, its parent.
  for (auto* raccourci :
       {new QShortcut(QKeySequence(Qt::Key_Escape), this, this, &QWidget::close),
        new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_W), this, this, &QWidget::close),
        new QShortcut(QKeySequence::Open, this, this, &TFAnalyse::Ouvre)})
    raccourci->setContext(Qt::WidgetWithChildrenShortcut);
  connect(ListeGroupes, &QTreeWidget::itemClicked, this, &TFAnalyse::Choisit);
  connect(ListeGroupes, &QTreeWidget::itemActivated, this, &TFAnalyse::Choisit);
}

void TFAnalyse::CreeControles() {
  EditTexte = new QPlainTextEdit(this);
  EditTexte->setObjectName(QStringLiteral("EditTexte"));
  EditTexte->setAccessibleName(QStringLiteral("Texte à analyser"));
  EditTexte->setPlaceholderText(
      QStringLiteral("Collez ou tapez un texte ici, ou ouvrez un fichier (Ctrl+O)."));
  EditTexte->setTabChangesFocus(true);
  BoutonOuvrir = new QPushButton(QIcon::fromTheme(QStringLiteral("document-open")),
                                 QStringLiteral("&Ouvrir…"), this);
  BoutonOuvrir->setObjectName(QStringLiteral("BoutonOuvrir"));
  BoutonOuvrir->setToolTip(QStringLiteral("Ouvre un fichier texte (Ctrl+O)"));
  BoutonOuvrir->setAutoDefault(false);
  ListeGroupes = new QTreeWidget(this);
  ListeGroupes->setObjectName(QStringLiteral("ListeGroupes"));
  ListeGroupes->setAccessibleName(QStringLiteral("Groupes verbaux"));
  ListeGroupes->setHeaderLabels({QStringLiteral("Position"), QStringLiteral("Groupe"),
                                 QStringLiteral("Verbe"), QStringLiteral("Temps"),
                                 QStringLiteral("Personne"), QStringLiteral("Tournure")});
  ListeGroupes->setUniformRowHeights(true);
  LabelEtat = new QLabel(this);
  LabelEtat->setObjectName(QStringLiteral("LabelEtat"));
  LabelEtat->setWordWrap(true);
  Progression = new QProgressBar(this);
  Progression->setObjectName(QStringLiteral("Progression"));
  Progression->setAccessibleName(QStringLiteral("Analyse en cours"));
  Progression->setRange(0, 0);  // it moves without saying how far
  Progression->setTextVisible(false);
  Progression->setMaximumHeight(LabelEtat->sizeHint().height());
  Progression->hide();
  Attente = new QTimer(this);
  Attente->setSingleShot(true);
  Attente->setInterval(DelaiAnalyse);

  auto* etiquette = new QLabel(QStringLiteral("Te&xte :"), this);
  etiquette->setBuddy(EditTexte);
  auto* haut = new QHBoxLayout;
  haut->addWidget(etiquette, 1);
  haut->addWidget(BoutonOuvrir);
  auto* groupes = new QLabel(QStringLiteral("Groupes &verbaux :"), this);
  groupes->setBuddy(ListeGroupes);
  auto* disposition = new QVBoxLayout(this);
  disposition->addLayout(haut);
  disposition->addWidget(EditTexte, 1);
  disposition->addWidget(groupes);
  disposition->addWidget(ListeGroupes, 1);
  auto* bas = new QHBoxLayout;
  bas->addWidget(LabelEtat, 1);
  bas->addWidget(Progression);
  disposition->addLayout(bas);
}

TFAnalyse::~TFAnalyse() {
  // Each thread stops at its next line; its text and dictionary are its
  // own, but its result is written here, so it is waited for.
  Arrete();
  for (const auto& course : courses_) {
    course->fil->wait();
    delete course->fil;
  }
}

void TFAnalyse::Arrete() {
  for (const auto& course : courses_) course->arret = true;
  courante_ = nullptr;
}

bool TFAnalyse::AJour() const { return !Attente->isActive() && courante_ == nullptr; }

void TFAnalyse::hideEvent(QHideEvent* evenement) {
  QSettings reglages;
  const QString texte = EditTexte->toPlainText();
  reglages.setValue(QStringLiteral("analyse/texte"),
                    texte.toUtf8().size() <= TexteMax ? texte : QString());
  reglages.setValue(QStringLiteral("analyse/dossier"), dossier_);
  reglages.setValue(QStringLiteral("analyse/geometrie"), saveGeometry());
  QWidget::hideEvent(evenement);
}

void TFAnalyse::AssocieLexique(const TLexiqueFond* lexique) {
  lexique_ = lexique;
  connect(lexique_, &TLexiqueFond::Pret, this, &TFAnalyse::Analyse);
  Analyse();
}

void TFAnalyse::Analyse() {
  Attente->stop();
  Arrete();
  std::shared_ptr<const morvello::Lexique> lexique =
      lexique_ != nullptr ? lexique_->LexiqueGarde() : nullptr;
  QByteArray texte = EditTexte->toPlainText().toUtf8();
  // Pasted or opened, one limit.
  if (texte.size() > TexteMax || lexique == nullptr) {
    groupes_.clear();
    Remplit();
    Progression->hide();
    if (texte.size() > TexteMax)
      LabelEtat->setText(QStringLiteral(
          "Texte de plus de 2 Mo : trop long pour être analysé. Coupez-le en parties."));
    else
      DitEtat();
    emit Analysee();
    return;
  }
  auto course = std::make_unique<Course>();
  Course* c = course.get();
  c->texte = std::move(texte);
  c->lexique = std::move(lexique);
  c->fil = QThread::create([c] {
    c->groupes = AnalyseTexte(*c->lexique, std::string_view(c->texte.constData(), c->texte.size()),
                              &c->arret);
  });
  // Sent from the thread, received here once it has ended.
  connect(
      c->fil, &QThread::finished, this, [this, c] { Fin(c); }, Qt::QueuedConnection);
  courses_.push_back(std::move(course));
  courante_ = c;
  LabelEtat->setText(QStringLiteral("Analyse en cours…"));
  Progression->show();
  c->fil->start();
}

void TFAnalyse::Fin(Course* course) {
  const auto place = std::find_if(courses_.begin(), courses_.end(),
                                  [course](const auto& c) { return c.get() == course; });
  if (place == courses_.end()) return;
  const std::unique_ptr<Course> finie = std::move(*place);
  courses_.erase(place);
  finie->fil->wait();
  delete finie->fil;
  if (finie.get() != courante_) return;  // stopped by a change: its result is stale
  courante_ = nullptr;
  groupes_ = std::move(finie->groupes);
  Remplit();
  Progression->hide();
  DitEtat();
  emit Analysee();
}

void TFAnalyse::DitEtat() {
  if (lexique_ != nullptr && !lexique_->Termine()) {
    LabelEtat->setText(QStringLiteral("Chargement du dictionnaire…"));
  } else if (lexique_ == nullptr || lexique_->Lexique() == nullptr) {
    LabelEtat->setText(lexique_ != nullptr && !lexique_->Erreur().isEmpty()
                           ? lexique_->Erreur()
                           : QStringLiteral("L'analyse demande le dictionnaire."));
  } else if (groupes_.empty()) {
    LabelEtat->setText(QStringLiteral("Aucun groupe verbal."));
  } else {
    LabelEtat->setText(groupes_.size() == 1
                           ? QStringLiteral("1 groupe verbal.")
                           : QStringLiteral("%1 groupes verbaux.").arg(groupes_.size()));
  }
}

// One row per group: its place, its text, then its first reading in
// columns, the whole reading on hover; every reading under it when there
// are several.
void TFAnalyse::Remplit() {
  ListeGroupes->clear();
  QList<QTreeWidgetItem*> items;
  for (std::size_t g = 0; g < groupes_.size(); ++g) {
    const GroupeVerbal& groupe = groupes_[g];
    const QString place = QStringLiteral("l. %1, car. %2").arg(groupe.ligne).arg(groupe.colonne);
    const auto nouvel = [&](QTreeWidgetItem* parent, std::size_t l) {
      const Lecture& lecture = groupe.lectures[l];
      auto* item = new QTreeWidgetItem(
          parent, parent != nullptr ? Colonnes({}, {}, lecture)
                                    : Colonnes(place, DeUtf8(groupe.texte), lecture));
      const QString entiere = DeUtf8(groupe.texte) + QStringLiteral(" : ") + Libelle(lecture);
      for (int c = 0; c < item->columnCount(); ++c) item->setToolTip(c, entiere);
      item->setData(0, RoleGroupe, static_cast<qulonglong>(g));
      item->setData(0, RoleLecture, static_cast<qulonglong>(l));
      return item;
    };
    QTreeWidgetItem* item = nouvel(nullptr, 0);
    for (std::size_t l = 0; groupe.lectures.size() > 1 && l < groupe.lectures.size(); ++l)
      nouvel(item, l);
    items << item;
  }
  ListeGroupes->addTopLevelItems(items);
  // Sized to their texts while that stays quick.
  if (items.size() < 2000) ListeGroupes->header()->resizeSections(QHeaderView::ResizeToContents);
}

void TFAnalyse::Choisit(QTreeWidgetItem* item) {
  if (item == nullptr) return;
  const auto g = item->data(0, RoleGroupe).toULongLong();
  const auto l = item->data(0, RoleLecture).toULongLong();
  if (g >= groupes_.size() || l >= groupes_[g].lectures.size()) return;
  Selectionne(groupes_[g]);
  const Lecture& lecture = groupes_[g].lectures[l];
  emit LectureChoisie(DeUtf8(lecture.resultat.infinitif), lecture.resultat.requete,
                      lecture.tournure);
}

void TFAnalyse::Selectionne(const GroupeVerbal& groupe) {
  const QTextBlock bloc =
      EditTexte->document()->findBlockByNumber(static_cast<int>(groupe.ligne) - 1);
  if (!bloc.isValid()) return;
  // The column counts characters; the block, UTF-16 units.
  const QString texte = bloc.text();
  int position = 0;
  for (long c = 1; c < groupe.colonne && position < texte.size(); ++c)
    position += texte.at(position).isHighSurrogate() ? 2 : 1;
  QTextCursor curseur(bloc);
  curseur.setPosition(bloc.position() + position);
  curseur.setPosition(bloc.position() + position + static_cast<int>(DeUtf8(groupe.texte).size()),
                      QTextCursor::KeepAnchor);
  EditTexte->setTextCursor(curseur);
  EditTexte->ensureCursorVisible();
}

bool TFAnalyse::OuvreFichier(const QString& chemin, QString* erreur) {
  QString raison;
  QString texte;
  QFile fichier(chemin);
  if (!fichier.open(QIODevice::ReadOnly)) {
    raison = fichier.errorString();
  } else if (const QByteArray octets = fichier.read(TexteMax + 1); octets.size() > TexteMax) {
    raison = QStringLiteral("fichier de plus de 2 Mo");
  } else {
    LitTexte(octets, texte, raison);
  }
  if (!raison.isEmpty()) {
    if (erreur != nullptr) *erreur = raison;
    return false;
  }
  // One edit, which Ctrl+Z takes back.
  QTextCursor curseur(EditTexte->document());
  curseur.select(QTextCursor::Document);
  curseur.insertText(texte);
  Analyse();
  return true;
}

void TFAnalyse::Ouvre() {
  const QString depart = !dossier_.isEmpty() && QDir(dossier_).exists()
                             ? dossier_
                             : QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  const QString chemin =
      QFileDialog::getOpenFileName(this, QStringLiteral("Ouvrir un texte"), depart,
                                   QStringLiteral("Textes (*.txt);;Tous les fichiers (*)"));
  if (chemin.isEmpty()) return;
  dossier_ = QFileInfo(chemin).absolutePath();
  QString erreur;
  if (!OuvreFichier(chemin, &erreur))
    QMessageBox::warning(this, windowTitle(),
                         QStringLiteral("Impossible d'ouvrir « %1 » : %2.").arg(chemin, erreur));
}

}  // namespace morvello
