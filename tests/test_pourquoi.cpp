// SPDX-License-Identifier: MIT
// Why an answer is no form (rendu/pourquoi.h), whether the marker stands
// alone or with its pronouns; and the reading of a request's labels
// (rendu/libelles.h) that the command line, the page and the package share.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "engine/flechir.h"
#include "rendu/libelles.h"
#include "rendu/pourquoi.h"

namespace morvello {
namespace {

using Q = Requete;

// The answer and its reason, for bare markers and markers with pronouns.
TEST(Pourquoi, ChaqueMarqueASaRaison) {
  struct Cas {
    const char* verbe;
    Requete requete;
    const char* forme;
    const char* raison;  // "": a form, no reason
  };
  const Cas cas[] = {
      {"aimer", {Q::Je, Q::Present}, "j'aime", ""},
      {"aimer",
       {Q::Je, Q::Present, Q::Imperatif},
       "erreur",
       "L'impératif n'a que tu, nous et vous."},
      {"aimer", {Q::Tu, Q::Futur, Q::Imperatif}, "?", "L'impératif n'a qu'un présent et un passé."},
      {"aimer",
       {Q::Je, Q::Present, Q::Gerondif},
       "je ?",
       "Les règles de Morvello ne donnent pas de gérondif."},
      {"se lever",
       {Q::Nous, Q::Present, Q::Gerondif},
       "nous nous ?",
       "Les règles de Morvello ne donnent pas de gérondif."},
      {"aimer",
       {Q::Nous, Q::Futur, Q::Subjonctif},
       "nous erreur",
       "Le subjonctif n'a que le présent, l'imparfait, le passé et le plus-que-parfait."},
      {"se lever",
       {Q::Nous, Q::Present, Q::Indicatif, Q::Passif},
       "nous nous ?",
       "Un verbe pronominal n'a pas de voix passive."},
      {"aller",
       {Q::Je, Q::Present, Q::Indicatif, Q::Passif},
       "je ?",
       "Un verbe conjugué avec « être » n'a pas de voix passive."},
      {"se lever",
       {Q::Nous, Q::Present, Q::AucunMode},
       "nous nous ?",
       "La liste des modes est sur sa ligne vide, pour laquelle les règles n'ont pas de forme."},
      {"gésir",
       {Q::Je, Q::PasseSimple},
       "je ",
       "Les règles de Morvello ne donnent pas cette forme de « gésir » : le verbe en est "
       "dépourvu."},
      {"xyz",
       {Q::Je, Q::Present},
       "?",
       "« xyz » n'est pas un infinitif reconnu : aucune classe de verbe des règles de Morvello ne "
       "s'y applique."},
      {"aimer ",
       {Q::Je, Q::Present},
       "?",
       "« aimer  » n'est pas un infinitif reconnu à cause des blancs qui l'entourent ; les règles "
       "conjuguent « aimer »."},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.verbe);
    EXPECT_EQ(Flechir(c.verbe, c.requete), c.forme);
    EXPECT_EQ(PourquoiPasDeForme(c.verbe, c.requete, nullptr), c.raison);
  }
}

// What the dictionary's answer adds for a verb the rules do not know, and
// the sentence over the table of a verb it does not know.
TEST(Pourquoi, SelonLeDictionnaire) {
  const Q q{Q::Je, Q::Present};
  AvisDictionnaire rompre;
  rompre.connaissance.etat = Connaissance::NonConjugue;
  EXPECT_EQ(PourquoiPasDeForme("rompre", q, &rompre),
            "« rompre » est un verbe du dictionnaire, mais les règles de Morvello ne le "
            "conjuguent pas.");
  AvisDictionnaire connaitre = rompre;
  connaitre.connaissance.autreGraphie = "connaître";
  EXPECT_EQ(PourquoiPasDeForme("connaitre", q, &connaitre),
            "« connaitre » est un verbe du dictionnaire, mais les règles de Morvello ne le "
            "conjuguent pas ; elles conjuguent « connaître ».");
  AvisDictionnaire mangre{{}, {"manger", "mangeer"}};
  EXPECT_EQ(PourquoiPasDeForme("mangre", q, &mangre),
            "« mangre » n'est pas un infinitif reconnu ni un verbe du dictionnaire ; vouliez-vous "
            "dire « manger » ou « mangeer » ?");
  const AvisDictionnaire rien;
  EXPECT_EQ(PourquoiPasDeForme("qqq", q, &rien),
            "« qqq » n'est pas un infinitif reconnu ni un verbe du dictionnaire.");
  // Typed markup is escaped in HTML, and the offered verbs written by `cite`.
  const CiteVerbe lien = [](const std::string& v) { return "<a>" + v + "</a>"; };
  EXPECT_EQ(PourquoiInconnu("<b>", &rien, true, lien),
            "« <span style=\"white-space: pre\">&lt;b&gt;</span> » n'est pas un infinitif "
            "reconnu ni un verbe du dictionnaire.");
  EXPECT_EQ(PasDansLeDictionnaire("xyzer", {"aider", "oser"}, false, lien),
            "« xyzer » n'est pas dans le dictionnaire. Vouliez-vous dire : <a>aider</a>, "
            "<a>oser</a> ?");
  EXPECT_EQ(PasDansLeDictionnaire("<x>er", {}, true, lien),
            "« &lt;x&gt;er » n'est pas dans le dictionnaire.");
}

// Every label of every list, written as users write it, reads as its index;
// a list's type-ahead finds the first label a beginning names.
TEST(Libelles, UneSeuleLecture) {
  const std::tuple<Champ, std::string_view, int> cas[] = {
      {Champ::Temps, "Passé–Composé", -1},  // an en dash is no hyphen
      {Champ::Temps, "pásse composé", Q::PasseCompose},
      {Champ::Temps, "  PLUS_que-PARFAIT ", Q::PlusQueParfait},
      {Champ::Mode, "GÉRONDIF", Q::Gerondif},
      {Champ::Personne, "Nous", Q::Nous},
      {Champ::Voix, "Voix-Passive", Q::Passif},
  };
  for (const auto& [champ, texte, indice] : cas) {
    std::string erreur;
    EXPECT_EQ(LitChamp(champ, texte, erreur).value_or(-1), indice) << texte << ' ' << erreur;
  }
  const std::tuple<Champ, std::string_view, int> debuts[] = {
      {Champ::Temps, "passé c", Q::PasseCompose},
      {Champ::Temps, "PASSE ", Q::PasseSimple},
      {Champ::Temps, "passé a", Q::PasseAnterieur},
      {Champ::Temps, "f", Q::Futur},
      {Champ::Temps, "futur a", Q::FuturAnterieur},
      {Champ::Temps, "plus q", Q::PlusQueParfait},
      {Champ::Mode, "i", Q::Indicatif},
      {Champ::Mode, "imp", Q::Imperatif},
      {Champ::Personne, "v", Q::Vous},
      {Champ::Voix, "voix p", Q::Passif},
      {Champ::Temps, "x", -1},
      {Champ::Temps, " - ", -1},
  };
  for (const auto& [champ, debut, indice] : debuts) {
    EXPECT_EQ(PremierLibelle(champ, debut).value_or(-1), indice) << debut;
  }
  std::string erreur;
  EXPECT_EQ(IndiceDansLimites(Champ::Personne, 6, erreur), 6);
  EXPECT_FALSE(IndiceDansLimites(Champ::Personne, 9, erreur));
  EXPECT_EQ(erreur, "indice de personne hors limites : « 9 » (de 0 à 6)");
  EXPECT_FALSE(IndiceDansLimites(Champ::Voix, -1, erreur));
  EXPECT_EQ(erreur, "indice de voix hors limites : « -1 » (de 0 à 2)");
  EXPECT_EQ(DernierIndice(Champ::Temps), 8);
}

}  // namespace
}  // namespace morvello
