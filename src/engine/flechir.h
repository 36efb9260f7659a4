// SPDX-License-Identifier: MIT
// The entry of the inflection engine: Flechir, one form for a verb and a
// request, and VerbeClasse, a verb classified once that answers many.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/requete.h"

namespace morvello {

// The one form for a request: `verbe` is the infinitive as typed (UTF-8,
// reflexive prefix and capitals included); `personne`, `temps`, `mode` and
// `voix` index the label tables (Personnes, Temps, Modes, Voix in
// engine/requete.h); `pronom` asks for the subject pronoun.
// Answers a form ("j'ai aimé"), "?" (no verb class, text that is not UTF-8,
// or no rule for the combination), "erreur" (a combination without a form),
// or "" (the verb lacks that form). Any integer value is accepted.
std::string Flechir(std::string_view verbe, int personne, int temps, int mode, int voix,
                    bool pronom);
// The same request as one value: Flechir("aimer", {Requete::Nous,
// Requete::PasseCompose}) is "nous avons aimé".
std::string Flechir(std::string_view verbe, const Requete& requete);

struct RegleClasse;

// An infinitive as typed, checked and classified once, that answers any
// number of requests: Flechir(requete) is what morvello::Flechir answers for
// the same text and request, without classifying again. Its verb object and
// what the compound forms share (the participle, the auxiliary) are made
// once; copies share them.
class VerbeClasse {
 public:
  explicit VerbeClasse(std::string_view verbe);
  // True when the text is UTF-8 and has a verb class; otherwise every
  // answer is "?".
  bool Connu() const { return regle_ != nullptr; }
  const std::string& Verbe() const { return verbe_; }
  // The infinitive the verb is conjugated like ("prendre" for "apprendre");
  // empty when the verb is not known.
  std::string_view Modele() const;
  // True when the verb is typed with its reflexive prefix ("se laver").
  bool Pronominal() const;
  // The auxiliary of its compound tenses: "être" for a reflexive verb and
  // the verbs of VerbesEtre ("aller"), else "avoir".
  std::string_view Auxiliaire() const;
  // The past participle the compound forms are made with ("levé", "assis");
  // empty when the verb is not known.
  std::string_view Participe() const;
  // The answer and its kind: {Issue::Forme, "j'aime"}, {Issue::SansRegle,
  // "?"} for a verb that is not known, {Issue::Absente, "je "} for a form
  // the verb lacks.
  Resultat Fleche(const Requete& requete) const;
  // The same answer written in `texte`, whose room is reused: a caller that
  // asks many forms keeps one string for all of them.
  Issue Fleche(const Requete& requete, std::string& texte) const;
  // Fleche(requete).texte.
  std::string Flechir(const Requete& requete) const;

 private:
  struct Etat;
  std::string verbe_;
  const RegleClasse* regle_ = nullptr;
  std::shared_ptr<const Etat> etat_;  // null when the verb is not known
};

}  // namespace morvello
