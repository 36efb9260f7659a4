// SPDX-License-Identifier: MIT
#include "window/ULexique.h"

#include <QMetaObject>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <variant>

#include "rendu/echappe.h"

namespace morvello {

struct TLexiqueFond::Charge {
  std::variant<morvello::Lexique, ErreurLexique> resultat;
};

// What the loading thread and the object share, under `verrou`: the
// result, set by the thread once, and the object to tell, cleared by the
// object when it goes. The thread owns it as much as the object does, and
// touches nothing else of the window's: it may run on while the program
// exits, past the window and the application.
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
  if (!partage_) return;
  // Waits, at most, for the thread to post its news (below), never for the
  // loading.
  const std::lock_guard garde(partage_->verrou);
  partage_->proprietaire = nullptr;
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
    const std::lock_guard garde(partage->verrou);
    partage->charge = std::move(c);
    partage->fini.notify_all();
    // Posted to the object while it cannot go (its destructor takes the
    // lock): Qt drops the event if the object goes before it comes. An
    // object gone already, the thread touches Qt no more.
    if (TLexiqueFond* proprietaire = partage->proprietaire) {
      QMetaObject::invokeMethod(
          proprietaire, [proprietaire] { proprietaire->Fin(); }, Qt::QueuedConnection);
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

std::shared_ptr<const morvello::Lexique> TLexiqueFond::LexiqueGarde() const {
  const morvello::Lexique* lexique = Lexique();
  return lexique != nullptr ? std::shared_ptr<const morvello::Lexique>(charge_, lexique) : nullptr;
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
