// SPDX-License-Identifier: MIT
#include "window/ULexique.h"

#include <QCoreApplication>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <variant>

#include "rendu/echappe.h"

namespace morvello {

struct TLexiqueFond::Charge {
  std::variant<morvello::Lexique, ErreurLexique> resultat;
};

// Set by the loading thread once; `proprietaire` is read and cleared only
// on the main thread.
struct TLexiqueFond::Partage {
  std::mutex verrou;
  std::condition_variable fini;
  std::shared_ptr<Charge> charge;
  TLexiqueFond* proprietaire = nullptr;
};

namespace {

// The notice of a dictionary that could not be loaded: what is wrong, then
// what to do.
QString Avis(const ErreurLexique& e) {
  const QString apres = QStringLiteral(
      " ; d'ici là, la recherche de formes, la complétion et les suggestions sont "
      "indisponibles.");
  if (e.genre == ErreurLexique::Memoire) {
    return QStringLiteral(
               "La mémoire a manqué pour charger le dictionnaire des verbes. Fermez d'autres "
               "programmes puis relancez Morvello") +
           apres;
  }
  QString quoi = DeUtf8(e.quoi);
  if (!quoi.isEmpty()) quoi[0] = quoi[0].toLower();
  return QStringLiteral("Le dictionnaire des verbes ne peut pas être chargé : ") + quoi +
         QStringLiteral(", « ") + DeUtf8(Cite(e.fichier)) + QStringLiteral(" »") +
         (e.raison.empty() ? QString() : QStringLiteral(" (%1)").arg(DeUtf8(e.raison))) +
         QStringLiteral(". Installez le paquet ") + DeUtf8(morvello::Lexique::Paquet) +
         QStringLiteral(
             " ou indiquez un autre dictionnaire, chemin sans extension, par la "
             "variable MORVELLO_DICTIONNAIRE") +
         apres;
}

}  // namespace

TLexiqueFond::TLexiqueFond(QObject* parent) : QObject(parent) {}

TLexiqueFond::~TLexiqueFond() {
  if (partage_) partage_->proprietaire = nullptr;
}

void TLexiqueFond::Lance() {
  if (partage_) return;
  partage_ = std::make_shared<Partage>();
  partage_->proprietaire = this;
  std::thread([partage = partage_] {
    std::shared_ptr<Charge> c;
    try {
      c = std::make_shared<Charge>(Charge{morvello::Lexique::Charge()});
    } catch (const std::bad_alloc&) {
      c = std::make_shared<Charge>(
          Charge{ErreurLexique{ErreurLexique::Memoire, "mémoire insuffisante", {}, {}}});
    }
    {
      const std::lock_guard garde(partage->verrou);
      partage->charge = std::move(c);
    }
    partage->fini.notify_all();
    if (QCoreApplication* app = QCoreApplication::instance()) {
      QMetaObject::invokeMethod(
          app,
          [partage] {
            if (partage->proprietaire != nullptr) partage->proprietaire->Fin();
          },
          Qt::QueuedConnection);
    }
  }).detach();
}

void TLexiqueFond::Attend() {
  Lance();
  std::unique_lock verrou(partage_->verrou);
  partage_->fini.wait(verrou, [&] { return partage_->charge != nullptr; });
  verrou.unlock();
  Fin();
}

void TLexiqueFond::Fin() {
  if (termine_) return;
  {
    const std::lock_guard garde(partage_->verrou);
    charge_ = partage_->charge;
  }
  if (!charge_) return;
  termine_ = true;
  if (const auto* e = std::get_if<ErreurLexique>(&charge_->resultat)) erreur_ = Avis(*e);
  emit Pret();
}
const morvello::Lexique* TLexiqueFond::Lexique() const {
  return charge_ ? std::get_if<morvello::Lexique>(&charge_->resultat) : nullptr;
}

QStringList TLexiqueFond::Completions(const QString& prefixe, int max) const {
  QStringList r;
  const morvello::Lexique* lexique = Lexique();
  if (lexique == nullptr || max <= 0) return r;
  QByteArray octets;
  for (const std::string& s :
       lexique->Completions(Utf8(prefixe, octets), static_cast<std::size_t>(max)))
    r.append(DeUtf8(s));
  return r;
}

std::string_view Utf8(const QString& texte, QByteArray& octets) {
  octets = texte.toUtf8();
  return {octets.constData(), static_cast<std::size_t>(octets.size())};
}

QString DeUtf8(std::string_view texte) {
  return QString::fromUtf8(texte.data(), static_cast<qsizetype>(texte.size()));
}

}  // namespace morvello
