// SPDX-License-Identifier: MIT
#include "engine/flechir.h"

#include "engine/classement.h"
#include "engine/verbe.h"
#include "text/chaines.h"

namespace morvello {
namespace {

// Answers inflection requests by two paths that share one check: text that is not UTF-8 is never
// classified and gets a null rule, which ends as "?". The free Flechir classifies its verb at each
// call and passes it to the class's own function. VerbeClasse classifies in its constructor,
// builds the verb object and its context once, and answers later requests from them.
const RegleClasse* Classe(std::string_view verbe) {
  return EstUtf8(verbe) ? Classer(verbe) : nullptr;
}

Resultat Fleche(std::string_view verbe, const RegleClasse* regle, const Requete& requete) {
  if (regle == nullptr) return {Issue::SansRegle, "?"};
  return regle->classe->fleche(verbe, requete);
}

}  // namespace

std::string Flechir(std::string_view verbe, int personne, int temps, int mode, int voix,
                    bool pronom) {
  return Flechir(verbe, Requete{personne, temps, mode, voix, pronom});
}

std::string Flechir(std::string_view verbe, const Requete& requete) {
  return Fleche(verbe, Classe(verbe), requete).texte;
}

struct VerbeClasse::Etat {
  // The member verbe must stay declared before contexte: members are initialised in declaration
  // order, and contexte is computed through that pointer.
  explicit Etat(std::unique_ptr<TVerbe> v) : verbe(std::move(v)), contexte(verbe->Contexte()) {}
  std::unique_ptr<TVerbe> verbe;
  ContexteFlexion contexte;
};

VerbeClasse::VerbeClasse(std::string_view verbe) : verbe_(verbe), regle_(Classe(verbe)) {
  if (regle_ != nullptr) etat_ = std::make_shared<const Etat>(regle_->classe->fabrique(verbe_));
}

std::string_view VerbeClasse::Modele() const {
  return regle_ ? regle_->modele : std::string_view();
}

bool VerbeClasse::Pronominal() const { return EstPronominal(verbe_); }

std::string_view VerbeClasse::Auxiliaire() const { return AuxiliaireCompose(verbe_); }

// The view points into the shared state, so it is valid only while some copy still holds that
// state.
std::string_view VerbeClasse::Participe() const {
  return etat_ ? std::string_view(etat_->contexte.participe) : std::string_view();
}

Resultat VerbeClasse::Fleche(const Requete& requete) const {
  if (etat_ == nullptr) return {Issue::SansRegle, "?"};
  return etat_->verbe->Fleche(requete, etat_->contexte);
}

Issue VerbeClasse::Fleche(const Requete& requete, std::string& texte) const {
  if (etat_ == nullptr) {
    texte.clear();
    texte.push_back('?');
    return Issue::SansRegle;
  }
  return etat_->verbe->Fleche(requete, etat_->contexte, texte);
}

std::string VerbeClasse::Flechir(const Requete& requete) const {
  std::string texte;
  Fleche(requete, texte);
  return texte;
}

}  // namespace morvello
