// SPDX-License-Identifier: MIT
#include "engine/flexf.h"

#include <algorithm>

#include "engine/classement.h"
#include "text/chaines.h"

namespace morvello {

// Looks words up in fixed lists whatever their case, and answers inflection requests through the
// class rule of a verb. A list is put in lower case, sorted by length in bytes and indexed by
// where each length starts, so a lookup compares only words of equal length. Flechir and
// VerbeClasse test for UTF-8 before classifying, and a null rule gives "?".
ListeVerbes::ListeVerbes(std::string_view texte) {
  for (const std::string& mot : ListeMots(texte)) mots_.push_back(Minuscules(mot));
  // Shorter words first, so that the words of one length stand together.
  std::sort(mots_.begin(), mots_.end(), [](const std::string& a, const std::string& b) {
    return a.size() != b.size() ? a.size() < b.size() : a < b;
  });
  const std::size_t plusLong = mots_.empty() ? 0 : mots_.back().size();
  // One entry for each length from 0 to the longest, plus a closing one, so that the longest words
  // have an end bound too.
  debuts_.assign(plusLong + 2, 0);
  // Counting one place further on makes the running sum give starts: for "aller", "venir" and
  // "mourir", debuts_[5] is 0, debuts_[6] is 2 and debuts_[7] is 3, so length 5 holds indices 0
  // and 1.
  for (const std::string& mot : mots_) ++debuts_[mot.size() + 1];
  for (std::size_t n = 1; n < debuts_.size(); ++n) debuts_[n] += debuts_[n - 1];
}

bool ListeVerbes::Contient(std::string_view mot) const {
  // Folding keeps the length in bytes: only the words of that length can match.
  if (mot.size() + 1 >= debuts_.size()) return false;
  for (std::size_t k = debuts_[mot.size()]; k < debuts_[mot.size() + 1]; ++k) {
    if (EgalEnMinuscules(mots_[k], mot)) return true;
  }
  return false;
}

const ListeVerbes& VerbesEtre() {
  static const ListeVerbes liste(
      "advenir aller arriver décéder devenir échoir enlaidir entrer intervenir mourir naître "
      "obvenir partir parvenir provenir redevenir rentrer reparaître repartir ressortir rester "
      "retomber retourner revenir sortir survenir tomber venir");
  return liste;
}

const ListeVerbes& VerbesGrave() {
  static const ListeVerbes liste(
      "acheter racheger bégueter corseter crocheter fileter fureter haleter celer déceler "
      "receler ciseler démanteler écarteler encasteler geler dégeler congeler surgeler "
      "marteler modeler peler");
  return liste;
}

std::string Flechir(std::string_view verbe, int personne, int temps, int mode, int voix,
                    bool pronom) {
  if (!EstUtf8(verbe)) return "?";
  const RegleClasse* regle = Classer(verbe);
  if (regle == nullptr) return "?";
  return regle->flechir(verbe, personne, temps, mode, voix, pronom);
}

std::string Flechir(std::string_view verbe, const Requete& requete) {
  return Flechir(verbe, requete.personne, requete.temps, requete.mode, requete.voix,
                 requete.pronom);
}

VerbeClasse::VerbeClasse(std::string_view verbe)
    : verbe_(verbe), regle_(EstUtf8(verbe) ? Classer(verbe) : nullptr) {}

std::string_view VerbeClasse::Modele() const { return regle_ ? regle_->modele : std::string_view(); }

std::string VerbeClasse::Flechir(const Requete& requete) const {
  // A null rule must stop here, since the call below goes through it.
  if (regle_ == nullptr) return "?";
  return regle_->flechir(verbe_, requete.personne, requete.temps, requete.mode, requete.voix,
                         requete.pronom);
}

}  // namespace morvello
