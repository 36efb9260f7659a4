// SPDX-License-Identifier: MIT
#include "engine/flechir.h"

#include "engine/classement.h"
#include "engine/verbe.h"
#include "text/chaines.h"

namespace morvello {
namespace {

const RegleClasse* Classe(std::string_view verbe) {
  return EstUtf8(verbe) ? Classer(verbe) : nullptr;
}

Resultat Fleche(std::string_view verbe, const RegleClasse* regle, const Requete& requete) {
  if (regle == nullptr) return {Issue::SansRegle, "?"};
  return regle->fleche(verbe, requete);
}

}  // namespace

std::string Flechir(std::string_view verbe, int personne, int temps, int mode, int voix,
                    bool pronom) {
  return Flechir(verbe, Requete{personne, temps, mode, voix, pronom});
}

std::string Flechir(std::string_view verbe, const Requete& requete) {
  return Fleche(verbe, Classe(verbe), requete).texte;
}

struct VerbeClasse::Objet {
  explicit Objet(std::unique_ptr<TVerbe> v) : verbe(std::move(v)), contexte(verbe->Contexte()) {}
  std::unique_ptr<TVerbe> verbe;
  ContexteFlexion contexte;
};

VerbeClasse::VerbeClasse(std::string_view verbe) : verbe_(verbe), regle_(Classe(verbe)) {
  if (regle_ != nullptr) objet_ = std::make_shared<const Objet>(regle_->fabrique(verbe_));
}

std::string_view VerbeClasse::Modele() const {
  return regle_ ? regle_->modele : std::string_view();
}

bool VerbeClasse::Pronominal() const { return EstPronominal(verbe_); }

std::string_view VerbeClasse::Auxiliaire() const { return AuxiliaireCompose(verbe_); }

Resultat VerbeClasse::Fleche(const Requete& requete) const {
  if (objet_ == nullptr) return {Issue::SansRegle, "?"};
  return objet_->verbe->Fleche(requete, objet_->contexte);
}

std::string VerbeClasse::Flechir(const Requete& requete) const { return Fleche(requete).texte; }

}  // namespace morvello
