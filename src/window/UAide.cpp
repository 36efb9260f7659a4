// SPDX-License-Identifier: MIT
#include "window/UAide.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <string_view>

#include "window/UPrinc.h"

namespace morvello {
namespace {

// A heading (key empty) or a key and what it does.
struct LigneAide {
  // Both views point into the string literals of the table below, which live as long as the
  // program, so nothing here is copied or owned.
  std::string_view touche;
  std::string_view action;
};

// Order matters: a row belongs to the nearest heading above it, so a new key goes under its
// window's heading. A key may recur under several headings, as Ctrl+F does.
constexpr LigneAide Lignes[] = {
    {"", "Partout"},
    {"F1", "cette aide"},
    {"Ctrl+Q", "quitter Morvello"},
    {"Tab, Maj+Tab", "passer d'un contrôle à l'autre"},
    {"", "Fenêtre principale"},
    {"Échap", "fermer la fenêtre (et quitter)"},
    {"F2", "ouvrir le tableau de conjugaison, ou y aller s'il est ouvert"},
    {"Ctrl+F", "chercher une forme dans le tableau"},
    {"Ctrl+T", "analyser un texte"},
    {"", "Tableau de conjugaison"},
    {"Flèches", "se déplacer dans le tableau"},
    {"Entrée", "montrer la forme choisie dans la fenêtre principale"},
    {"Ctrl+F", "chercher une forme"},
    {"Ctrl+C", "copier la sélection"},
    {"Ctrl+Maj+C", "copier le tableau"},
    {"Ctrl+A", "sélectionner tout le tableau"},
    {"Ctrl+S", "enregistrer le tableau"},
    {"Ctrl+P", "imprimer le tableau"},
    {"Ctrl+T", "analyser un texte"},
    {"Échap, Ctrl+W", "fermer le tableau"},
    {"", "Analyser un texte"},
    {"Ctrl+O", "ouvrir un fichier"},
    {"Échap, Ctrl+W", "fermer la fenêtre"},
};

// The length is passed because a view need not end in a NUL. Escaping keeps any `<` or `&` of a
// text from being read as markup by the label.
QString Html(std::string_view texte) {
  return QString::fromUtf8(texte.data(), static_cast<qsizetype>(texte.size())).toHtmlEscaped();
}

}  // namespace

QString TexteAide() {
  QString html = QStringLiteral("<table cellspacing=\"0\" cellpadding=\"3\">");
  for (const LigneAide& l : Lignes) {
    // {"", "Partout"} gives one bold cell across both columns; {"F1", "cette aide"} gives two
    // cells, the key in bold.
    if (l.touche.empty())
      html += QStringLiteral("<tr><th colspan=\"2\" align=\"left\"><br>%1</th></tr>")
                  .arg(Html(l.action));
    else
      html += QStringLiteral("<tr><td><b>%1</b></td><td>%2</td></tr>")
                  .arg(Html(l.touche), Html(l.action));
  }
  return html + QStringLiteral("</table>");
}

// Closing only hides the dialog, since it isn't set to delete itself on close; `parent` frees it,
// or the caller when there is none.
QWidget* NouvelleAide(QWidget* parent) {
  auto* aide = new QDialog(parent);
  aide->setObjectName(QStringLiteral("FAide"));
  aide->setWindowTitle(QStringLiteral("Raccourcis clavier"));
  aide->setModal(false);
  auto* texte = new QLabel(TexteAide(), aide);
  texte->setObjectName(QStringLiteral("LabelAide"));
  texte->setTextFormat(Qt::RichText);
  texte->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  auto* boutons = new QDialogButtonBox(QDialogButtonBox::Close, aide);
  boutons->button(QDialogButtonBox::Close)->setText(QStringLiteral("Fermer"));
  // The Close button has the reject role, so it ends in the same slot as Escape.
  QObject::connect(boutons, &QDialogButtonBox::rejected, aide, &QDialog::reject);
  auto* disposition = new QVBoxLayout(aide);
  disposition->addWidget(texte);
  disposition->addWidget(boutons);
  return aide;
}

void TFPrinc::MontreAide() {
  // Built at the first call, then kept and shown again by later ones.
  if (Aide == nullptr) Aide = NouvelleAide(this);
  Aide->show();
  // show() changes nothing for a window already open, so these two calls bring it back from behind
  // the others.
  Aide->raise();
  Aide->activateWindow();
}

}  // namespace morvello
