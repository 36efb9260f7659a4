// SPDX-License-Identifier: MIT
// The table window's dictionary side: the line under the heading that says
// what the dictionary knows of the verb, and the field « Chercher une
// forme » with its answers: every reading of the group typed (LitGroupe),
// the chosen one shown with its tournure.
#include <QCheckBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalBlocker>
#include <QUrl>

#include "engine/requete.h"
#include "rendu/dictionnaire.h"
#include "window/ULexique.h"
#include "window/UPourquoi.h"
#include "window/UTableau.h"

namespace morvello {
namespace {

// The request of a search answer and its tournure, kept in its list item.
constexpr int RoleVerbe = Qt::UserRole + 2;
constexpr int RoleRequete = Qt::UserRole + 3;
constexpr int RoleTournure = Qt::UserRole + 4;
// The verb a suggestion offers.
constexpr int RoleSuggestion = Qt::UserRole + 5;

// A link that the label hands back as the verb it names.
QString Lien(const std::string& verbe) {
  return QStringLiteral("<a href=\"%1\">%2</a>")
      .arg(QString::fromLatin1(QUrl::toPercentEncoding(DeUtf8(verbe))),
           DeUtf8(verbe).toHtmlEscaped());
}

}  // namespace

bool TFTableau::ToucheDeRecherche(QKeyEvent& touche) {
  // Escape in a field with text clears it; the next one closes the window.
  const bool efface = touche.key() == Qt::Key_Escape && !ChampRecherche->text().isEmpty();
  if (touche.type() == QEvent::ShortcutOverride) {
    if (efface) touche.accept();
    // Ctrl+C with nothing selected in the field is the window's: the table.
    return efface || (touche.matches(QKeySequence::Copy) && !ChampRecherche->hasSelectedText());
  }
  if (efface) {
    ChampRecherche->clear();
    return true;
  }
  if (!ListeReponses->isVisible()) return false;
  // The arrows move the highlight through the answers while the keyboard
  // stays in the field.
  switch (touche.key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown: {
      QKeyEvent copie(touche.type(), touche.key(), touche.modifiers(), touche.text());
      QCoreApplication::sendEvent(ListeReponses, &copie);
      return true;
    }
    default:
      return false;
  }
}

void TFTableau::OuvreRecherche() {
  if (!ChampRecherche->isEnabled()) return;
  activateWindow();
  raise();
  ChampRecherche->setFocus(Qt::ShortcutFocusReason);
  ChampRecherche->selectAll();
}

void TFTableau::AssocieLexique(const TLexiqueFond* lexique) {
  lexique_ = lexique;
  const auto pret = [this] {
    ChampRecherche->setEnabled(lexique_->Lexique() != nullptr);
    if (lexique_->Lexique() == nullptr)
      ChampRecherche->setPlaceholderText(
          QStringLiteral("Recherche indisponible sans dictionnaire"));
    MontreDictionnaire();
    if (!ChampRecherche->text().isEmpty()) Cherche();
  };
  if (lexique_->Termine())
    pret();
  else
    connect(lexique_, &TLexiqueFond::Pret, this, pret);
}

void TFTableau::MontreDictionnaire() {
  QString texte;
  const Lexique* lexique = lexique_ != nullptr ? lexique_->Lexique() : nullptr;
  if (lexique_ != nullptr && lexique_->Termine() && lexique == nullptr) {
    texte = lexique_->Erreur().toHtmlEscaped();
  } else if (lexique != nullptr && Inconnu()) {
    // One sentence, in place of the heading's, says why there is no table.
    texte = PourquoiInconnu(verbe_, lexique, true, [](const std::string& verbe) {
      return QStringLiteral("« ") + Lien(verbe) + QStringLiteral(" »");
    });
  } else if (lexique != nullptr && tableau_ &&
             lexique->Connait(verbe_).etat == Connaissance::Inconnu) {
    texte = PasDansLeDictionnaire(verbe_, *lexique, Lien);
  }
  LabelEntete->setVisible(!Inconnu() || lexique == nullptr);
  LabelDictionnaire->setText(texte);
  LabelDictionnaire->setVisible(!texte.isEmpty());
}

void TFTableau::Cherche() {
  ListeReponses->clear();
  const QString texte = ChampRecherche->text();
  const Lexique* lexique = lexique_ != nullptr ? lexique_->Lexique() : nullptr;
  if (lexique == nullptr || texte.trimmed().isEmpty()) {
    ListeReponses->hide();
    return;
  }
  QByteArray octets;
  const ReponseRecherche reponse = Recherche(*lexique, Utf8(texte, octets));
  for (const Lecture& l : reponse.resultats) {
    const ResultatRecherche& r = l.resultat;
    auto* item = new QListWidgetItem(DeUtf8(LigneReponse(l)), ListeReponses);
    item->setData(RoleVerbe, DeUtf8(r.infinitif));
    item->setData(RoleRequete, QVariantList{r.requete.personne, r.requete.temps, r.requete.mode,
                                            r.requete.voix});
    item->setData(RoleTournure,
                  QVariantList{l.tournure.negation, l.tournure.interrogation, l.tournure.feminin});
  }
  if (reponse.resultats.empty()) {
    auto* item = new QListWidgetItem(DeUtf8(PhraseAucuneReponse), ListeReponses);
    item->setFlags(Qt::NoItemFlags);
  }
  // The command line's suggestions, each of which replaces the verb.
  for (const std::string& verbe : reponse.suggestions) {
    auto* item = new QListWidgetItem(
        QStringLiteral("Vouliez-vous dire « %1 » ?").arg(DeUtf8(verbe)), ListeReponses);
    item->setData(RoleSuggestion, DeUtf8(verbe));
  }
  for (int i = 0; i < ListeReponses->count(); ++i)
    if (ListeReponses->item(i)->flags() & Qt::ItemIsSelectable) {
      ListeReponses->setCurrentRow(i);
      break;
    }
  ListeReponses->show();
}

void TFTableau::ChoisitReponse(QListWidgetItem* item) {
  if (item != nullptr && item->data(RoleSuggestion).isValid()) {
    ListeReponses->hide();
    emit VerbeChoisi(item->data(RoleSuggestion).toString());
    return;
  }
  if (item == nullptr || !item->data(RoleVerbe).isValid()) return;
  const QVariantList q = item->data(RoleRequete).toList();
  Requete requete{q.value(0).toInt(), q.value(1).toInt(), q.value(2).toInt(), q.value(3).toInt()};
  requete.pronom = requete_ ? requete_->pronom : true;
  // The table takes the answer's tournure: its three boxes are set quietly,
  // and the table is built once, for the verb chosen.
  const QVariantList t = item->data(RoleTournure).toList();
  for (int i = 0; QCheckBox * c : {CaseNegation, CaseInterrogation, CaseFeminin}) {
    const QSignalBlocker bloque(c);
    c->setChecked(t.value(i++).toBool());
  }
  // The answers give the room back to the table.
  ListeReponses->hide();
  emit RequeteChoisie(item->data(RoleVerbe).toString(), requete);
  if (isVisible()) Actualise();
}

}  // namespace morvello
