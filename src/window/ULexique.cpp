// SPDX-License-Identifier: MIT
#include "window/ULexique.h"

#include <QFutureWatcher>
#include <QtConcurrent/QtConcurrentRun>
#include <variant>

namespace morvello {

struct TLexiqueFond::Charge {
  std::variant<morvello::Lexique, ErreurLexique> resultat;
};

TLexiqueFond::TLexiqueFond(QObject* parent) : QObject(parent) {}

TLexiqueFond::~TLexiqueFond() {
  // The loading thread writes into what the future holds: let it end.
  if (veille_ != nullptr) veille_->waitForFinished();
}

void TLexiqueFond::Lance() {
  if (veille_ != nullptr) return;
  veille_ = new QFutureWatcher<std::shared_ptr<Charge>>(this);
  connect(veille_, &QFutureWatcherBase::finished, this, &TLexiqueFond::Fin);
  veille_->setFuture(
      QtConcurrent::run([] { return std::make_shared<Charge>(Charge{Lexique::Charge()}); }));
}

void TLexiqueFond::Attend() {
  if (veille_ == nullptr) Lance();
  veille_->waitForFinished();
  if (!termine_) Fin();
}

void TLexiqueFond::Fin() {
  if (termine_) return;
  termine_ = true;
  charge_ = veille_->result();
  if (const auto* e = std::get_if<ErreurLexique>(&charge_->resultat)) erreur_ = DeUtf8(e->message);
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
