// SPDX-License-Identifier: MIT
#include "window/UAnalyse.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QStandardPaths>
#include <QTextBlock>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "rendu/dictionnaire.h"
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

}  // namespace

TFAnalyse::TFAnalyse(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName(QStringLiteral("FAnalyse"));
  setWindowTitle(QStringLiteral("Analyser un texte"));
  setWindowIcon(parent != nullptr ? parent->windowIcon() : QIcon());
  resize(560, 620);
  CreeControles();
  connect(EditTexte, &QPlainTextEdit::textChanged, Attente, qOverload<>(&QTimer::start));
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
  ListeGroupes->setHeaderHidden(true);
  ListeGroupes->setColumnCount(1);
  LabelEtat = new QLabel(this);
  LabelEtat->setObjectName(QStringLiteral("LabelEtat"));
  LabelEtat->setWordWrap(true);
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
  disposition->addWidget(LabelEtat);
}

void TFAnalyse::AssocieLexique(const TLexiqueFond* lexique) {
  lexique_ = lexique;
  connect(lexique_, &TLexiqueFond::Pret, this, &TFAnalyse::Analyse);
  Analyse();
}

void TFAnalyse::Analyse() {
  Attente->stop();
  groupes_.clear();
  const morvello::Lexique* lexique = lexique_ != nullptr ? lexique_->Lexique() : nullptr;
  if (lexique != nullptr) {
    const QByteArray texte = EditTexte->toPlainText().toUtf8();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    groupes_ = AnalyseTexte(*lexique, std::string_view(texte.constData(), texte.size()));
    QApplication::restoreOverrideCursor();
  }
  Remplit();
  if (lexique_ != nullptr && !lexique_->Termine()) {
    LabelEtat->setText(QStringLiteral("Chargement du dictionnaire…"));
  } else if (lexique == nullptr) {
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

// One item per group: its place, its text and its first reading; every
// reading under it when there are several.
void TFAnalyse::Remplit() {
  ListeGroupes->clear();
  QList<QTreeWidgetItem*> items;
  for (std::size_t g = 0; g < groupes_.size(); ++g) {
    const GroupeVerbal& groupe = groupes_[g];
    auto* item = new QTreeWidgetItem(
        QStringList(QStringLiteral("%1:%2  %3 : %4")
                        .arg(groupe.ligne)
                        .arg(groupe.colonne)
                        .arg(DeUtf8(groupe.texte), Libelle(groupe.lectures.front()))));
    item->setData(0, RoleGroupe, static_cast<qulonglong>(g));
    item->setData(0, RoleLecture, 0);
    for (std::size_t l = 0; groupe.lectures.size() > 1 && l < groupe.lectures.size(); ++l) {
      auto* lecture = new QTreeWidgetItem(item, QStringList(Libelle(groupe.lectures[l])));
      lecture->setData(0, RoleGroupe, static_cast<qulonglong>(g));
      lecture->setData(0, RoleLecture, static_cast<qulonglong>(l));
    }
    items << item;
  }
  ListeGroupes->addTopLevelItems(items);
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
  QFile fichier(chemin);
  if (!fichier.open(QIODevice::ReadOnly)) {
    if (erreur != nullptr) *erreur = fichier.errorString();
    return false;
  }
  if (fichier.size() > FichierMax) {
    if (erreur != nullptr) *erreur = QStringLiteral("fichier de plus de 2 Mo");
    return false;
  }
  const QByteArray octets = fichier.read(FichierMax + 1);
  if (octets.size() > FichierMax) {
    if (erreur != nullptr) *erreur = QStringLiteral("fichier de plus de 2 Mo");
    return false;
  }
  EditTexte->setPlainText(QString::fromUtf8(octets));
  Analyse();
  return true;
}

void TFAnalyse::Ouvre() {
  const QString chemin = QFileDialog::getOpenFileName(
      this, QStringLiteral("Ouvrir un texte"),
      QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation),
      QStringLiteral("Textes (*.txt);;Tous les fichiers (*)"));
  if (chemin.isEmpty()) return;
  QString erreur;
  if (!OuvreFichier(chemin, &erreur))
    QMessageBox::warning(this, windowTitle(),
                         QStringLiteral("Impossible d'ouvrir « %1 » : %2.").arg(chemin, erreur));
}

}  // namespace morvello
