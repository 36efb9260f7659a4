// SPDX-License-Identifier: MIT
// The verb model: TVerbe and the regular first-group conjugation ("aimer"),
// the regular ending tables, and the composition of every requested form
// (compound tenses, passive voice, reflexive verbs, subject pronouns).
#pragma once

#include <string>
#include <string_view>

#include "engine/requete.h"
#include "engine/vocabulaire.h"

namespace morvello {

// True for an infinitive typed with its reflexive prefix: "se laver",
// "s'asseoir" (not "sevrer").
inline bool EstPronominal(std::string_view infinitif) {
  return infinitif.starts_with("s'") || infinitif.starts_with("se ");
}
// The auxiliary of the compound tenses: "être" for a reflexive verb
// ("je me suis lavé") and the verbs of VerbesEtre ("je suis allé"), else
// "avoir".
std::string_view AuxiliaireCompose(std::string_view infinitif);

// What every compound form of one verb shares, computed once for a whole
// table by TVerbe::Contexte: for "se laver", {"lavé", "être", false}.
struct ContexteFlexion {
  // The past participle without the reflexive prefix ("lavé").
  std::string participe;
  // False when the verb has no past participle, hence no compound form.
  bool aParticipe = false;
  // The auxiliary of the compound tenses, "avoir" or "être".
  std::string_view auxiliaire;
  // Whether the verb has a passive voice.
  bool passif = false;
  // Whether the infinitive holds an apostrophe ("s'asseoir"): only then
  // may a form hold the reflexive prefix "s'" to take out.
  bool apostrophe = true;
  // Whether the verb is reflexive (TVerbe::Pronominal).
  bool pronominal = false;
};

// What the composition does for a mood and a tense of the active voice
// (defined with its table beside the composition).
enum class OperationForme : unsigned char;

// One infinitive and the thirteen operations that give its stems and simple
// forms, person by person. The base class conjugates like "aimer"; each verb
// class overrides a few operations. Calls between operations are virtual, so
// they reach the most derived override; a class that wants its parent's rule
// calls that parent's implementation by name.
//
// Each operation puts its stem or form in `r`, in place of what `r` held,
// and Joindre adds the ending to the stem `mot` holds: a form is built in
// one string whose room the caller reuses from form to form, and an
// operation that builds on another one works on that other one's result
// where it lies.
//
// Flechir makes a verb object for one request and destroys it; a
// VerbeClasse keeps one for all the requests of its verb. The simple forms
// are the operations here and in the classes; the composition (Fleche) is
// in composition.cpp.
class TVerbe {
 public:
  explicit TVerbe(std::string_view infinitif);
  virtual ~TVerbe() = default;
  TVerbe(const TVerbe&) = delete;
  TVerbe& operator=(const TVerbe&) = delete;
  TVerbe(TVerbe&&) = delete;
  TVerbe& operator=(TVerbe&&) = delete;

  // The verb as typed, reflexive prefix included: for "se laver" every stem
  // keeps "se " in front (Present(1) is "se lave"); Forme removes it.
  const std::string Infinitif;
  // True when the verb is reflexive: EstPronominal(Infinitif).
  bool Pronominal() const { return EstPronominal(Infinitif); }

  // Stem of the imperfect subjunctive, third person singular, ending in a
  // circumflexed vowel: PasseSimple(2) less its last letter, whose last
  // letter becomes â, î or û ("aimas" gives "aimâ", "crûs" gives "crû").
  // Empty when PasseSimple(2) has fewer than two characters; a last letter
  // without a circumflexed form stays as it is ("ouïs" gives "ouï").
  virtual void RadicalSubjImparfait(std::string& r) const;
  // Present stem for person p: the infinitive less two letters ("aim").
  virtual void RadicalPresent(int p, std::string& r) const;
  // Future and conditional stem: the infinitive when it ends with "r"
  // ("aimer"), else the infinitive less its last letter ("prendr").
  virtual void RadicalFutur(std::string& r) const;
  // Passé simple stem: the infinitive less two letters ("aim").
  virtual void RadicalPasseSimple(std::string& r) const;
  // Stem + ending, `mot` holding the stem and then the form; before an
  // ending in o, a, u, â or û a final "c" of the stem becomes "ç" and a
  // final "g" takes an "e": "commençons", "mangeais", but "mangions". An
  // empty stem gives no form ("") there.
  virtual void Joindre(std::string& mot, std::string_view terminaison) const;
  // Present indicative: je "aime", nous "aimons"; no ending outside 1..6.
  virtual void Present(int p, std::string& r) const;
  // Future: je "aimerai".
  virtual void Futur(int p, std::string& r) const;
  // Imperfect, on the stem of the first person plural: "mangeais", "mangions".
  virtual void Imparfait(int p, std::string& r) const;
  // Passé simple in a: "aimai", "mangeâmes", "aimèrent".
  virtual void PasseSimple(int p, std::string& r) const;
  // Present subjunctive, without "que": nous "aimions"; plain concatenation.
  virtual void SubjPresent(int p, std::string& r) const;
  // Present imperative for tu, nous, vous ("aime", "aimons", "aimez"); tu
  // drops the "s" of the present only for infinitives in "er" ("ouvres").
  // "erreur" for every other person.
  virtual void Imperatif(int p, std::string& r) const;
  // Present participle: stem of nous + "ant", without Joindre ("mangant").
  virtual void ParticipePresent(std::string& r) const;
  // Past participle ("aimé"); the empty string when the verb has none.
  virtual void ParticipePasse(std::string& r) const;

  // Regular endings, entry p of their tables ("" outside 1..6).
  static std::string_view TermFutur(int p);
  static std::string_view TermImparfait(int p);
  static std::string_view TermPasseA(int p);
  static std::string_view TermPasseI(int p);
  static std::string_view TermPasseU(int p);
  static std::string_view TermSubj(int p);

  // The answer to one request: simple forms from the operations above,
  // compound tenses and the passive through FormeComposee, then the
  // reflexive prefix removed and the pronouns put in front. Its text is
  // Flechir's: "?" where no rule answers, "erreur" for the combinations
  // that have no form ("j'erreur"), "" when the verb lacks the form ("je ").
  // {Requete::Nous, Requete::PasseCompose} of "aimer" is {Issue::Forme,
  // "nous avons aimé"}.
  Resultat Fleche(const Requete& requete) const;
  // The same answer, the verb's participle and auxiliary taken from
  // `contexte` (which must be this verb's Contexte()) instead of computed
  // again: a table asks for many forms of one verb.
  Resultat Fleche(const Requete& requete, const ContexteFlexion& contexte) const;
  // The same again, its text written in `texte`, whose room is reused: a
  // table that keeps its cells' strings from tense to tense allocates
  // little.
  Issue Fleche(const Requete& requete, const ContexteFlexion& contexte, std::string& texte) const;
  // What the compound forms of this verb share.
  ContexteFlexion Contexte() const;
  // The auxiliary ("avoir" or "être") inflected for p, temps, mode, voix,
  // then a blank and the past participle: "ai aimé", "sommes allés". Empty
  // when the verb has no past participle.
  std::string FormeComposee(std::string_view auxiliaire, int p, int temps, int mode,
                            int voix) const;
  // The auxiliary of the compound tenses: AuxiliaireCompose(Infinitif).
  std::string_view AuxiliaireDesTempsComposes() const;
  // `mot` then `forme`, elided before a small vowel or y ("j'aime",
  // "je m'amuse") and otherwise separated by a blank ("je hais").
  static std::string Elider(std::string_view mot, std::string_view forme);
  // The subject pronoun of person p, then the reflexive pronoun when
  // `pronominal`, in front of `forme`: "nous nous lavons".
  static std::string AvecPronoms(int p, std::string_view forme, bool pronominal);

 protected:
  // The present of the third group: RadicalPresent() joined to "s" for je
  // and tu and to `il` for il ("sors", "sort"; "vends", "vend"); TVerbe's
  // rule for every other person.
  void PresentEnS(int p, std::string_view il, std::string& r) const {
    if (p == 1 || p == 2) {
      RadicalPresent(p, r);
      Joindre(r, "s");
    } else if (p == 3) {
      RadicalPresent(3, r);
      Joindre(r, il);
    } else {
      TVerbe::Present(p, r);
    }
  }
  // RadicalPasseSimple() joined to `terminaison` by Joindre: the passé simple
  // of the verbs whose endings are in i or u ("vendis", "courus").
  void JointAuRadicalPasse(std::string_view terminaison, std::string& r) const {
    RadicalPasseSimple(r);
    Joindre(r, terminaison);
  }
  // RadicalPasseSimple() then `fin`, without Joindre: "couru", "mis", "vécus".
  void RadicalPasseEt(std::string_view fin, std::string& r) const {
    RadicalPasseSimple(r);
    r.append(fin);
  }

 private:
  // The infinitive less two letters, the regular stem of the present and
  // the passé simple, cut once for all the forms of the verb.
  const std::string radical_;
  void SubjImparfait(int p, std::string& r) const;
  // The answer to `requete` in `texte` and its kind. `contexte` is null
  // when it is to be computed as needed.
  Issue Compose(const Requete& requete, const ContexteFlexion* contexte, std::string& texte) const;
  // Puts in `texte` the form before the reflexive prefix goes and the
  // pronouns come (nothing for the markers) and answers its kind.
  Issue FormeNue(const Requete& requete, std::string& texte, const ContexteFlexion* contexte) const;
  // The active voice, as the table of operations says.
  Issue FormeActive(const Requete& requete, std::string& texte,
                    const ContexteFlexion* contexte) const;
  // FormeComposee with the verb's participle and auxiliary from
  // `contexte`, written in `r`.
  void FormeComposee(const ContexteFlexion& contexte, bool passif, int p, int temps, int mode,
                     std::string& r) const;
  // The simple form that `operation` names, for person p, in `r`.
  void FormeSimple(OperationForme operation, int p, std::string& r) const;
  // Passive forms exist for the verbs conjugated with "avoir" that have a
  // past participle.
  bool APassif() const;
  // Appends `mot` as Elider puts it in front of `forme`: "j'", "je ".
  static void Devant(std::string& r, std::string_view mot, std::string_view forme);
  // Elider and AvecPronoms, in place.
  static void EliderDevant(std::string_view mot, std::string& forme);
  static void MetPronoms(int p, std::string& forme, bool pronominal);
};

}  // namespace morvello
