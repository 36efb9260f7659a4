// SPDX-License-Identifier: MIT
// The conjugation table: its layout, its cells against Flechir, the verbs
// and voices without forms, and the text, TSV, HTML and JSON renderings.
#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "engine/classement.h"
#include "engine/flechir.h"
#include "engine/tableau.h"
#include "forme_cas.h"
#include "rendu/echappe.h"
#include "rendu/rendu.h"
#include "text/chaines.h"

namespace morvello {
namespace {

std::vector<std::string_view> Lignes(std::string_view texte) {
  std::vector<std::string_view> r;
  while (!texte.empty()) {
    const std::size_t fin = texte.find('\n');
    r.push_back(texte.substr(0, fin));
    if (fin == std::string_view::npos) break;
    texte.remove_prefix(fin + 1);
  }
  return r;
}

// Well-formed XML, as far as these pages go: after the doctype one root
// element; every tag closed in order or self-closed; attribute values in
// double quotes; "&" only in the five references of EchappeHtml; no "<" or
// ">" outside markup.
::testing::AssertionResult BienForme(std::string_view page) {
  const auto echec = [&](std::string_view pourquoi, std::size_t i) {
    return ::testing::AssertionFailure()
           << pourquoi << " at byte " << i << ": " << page.substr(i, 40);
  };
  constexpr std::string_view Doctype = "<!DOCTYPE html>";
  if (!page.starts_with(Doctype)) return echec("no doctype", 0);
  std::vector<std::string_view> pile;
  int racines = 0;
  for (std::size_t i = Doctype.size(); i < page.size();) {
    const char c = page[i];
    if (c == '<') {
      const std::size_t fin = page.find('>', i);
      if (fin == std::string_view::npos) return echec("unclosed tag", i);
      std::string_view balise = page.substr(i + 1, fin - i - 1);
      if (balise.starts_with('/')) {
        if (pile.empty() || pile.back() != balise.substr(1)) return echec("mismatched close", i);
        pile.pop_back();
      } else {
        const bool vide = balise.ends_with('/');
        if (vide) balise.remove_suffix(1);
        const std::string_view nom = balise.substr(0, balise.find(' '));
        if (nom.empty() || nom.find_first_of("\"'=&<") != std::string_view::npos) {
          return echec("bad tag name", i);
        }
        // Attributes: blank, name, '=', double-quoted value without '"' or '<'.
        std::string_view reste = balise.substr(nom.size());
        while (!reste.empty()) {
          if (reste[0] != ' ') return echec("bad attribute", i);
          const std::size_t egal = reste.find("=\"");
          const std::size_t guillemet =
              egal == std::string_view::npos ? egal : reste.find('"', egal + 2);
          if (guillemet == std::string_view::npos ||
              reste.substr(egal + 2, guillemet - egal - 2).find('<') != std::string_view::npos) {
            return echec("bad attribute", i);
          }
          reste.remove_prefix(guillemet + 1);
        }
        if (pile.empty()) ++racines;
        if (!vide) pile.push_back(nom);
      }
      i = fin + 1;
    } else if (c == '&') {
      bool connue = false;
      for (std::string_view ref : {"&amp;", "&lt;", "&gt;", "&quot;", "&#39;"}) {
        if (page.substr(i).starts_with(ref)) connue = true;
      }
      if (!connue) return echec("bare &", i);
      ++i;
    } else if (c == '>') {
      return echec("bare >", i);
    } else if (pile.empty() && c != '\n' && c != ' ') {
      return echec("text outside the root", i);
    } else {
      ++i;
    }
  }
  if (!pile.empty()) return echec("unclosed element", page.size());
  if (racines != 1) return ::testing::AssertionFailure() << racines << " root elements";
  return ::testing::AssertionSuccess();
}

std::size_t Compte(std::string_view texte, std::string_view motif) {
  std::size_t n = 0;
  for (std::size_t i = texte.find(motif); i != std::string_view::npos;
       i = texte.find(motif, i + 1)) {
    ++n;
  }
  return n;
}

// The layout of a voice: moods in order, each with its tenses in the order of
// reference tables and the persons it shows.
TEST(Tableau, VoixModesTempsEtPersonnesDansLOrdre) {
  struct ModeAttendu {
    int mode;
    std::vector<std::pair<int, std::string_view>> temps;
    std::vector<int> personnes;
  };
  const std::vector<int> six{1, 2, 3, 4, 5, 6};
  const std::vector<ModeAttendu> attendu{
      {indicatif,
       {{present, "présent"},
        {passe_compose, "passé composé"},
        {imparfait, "imparfait"},
        {plus_que_parfait, "plus-que-parfait"},
        {passe_simple, "passé simple"},
        {passe_anterieur, "passé antérieur"},
        {futur, "futur simple"},
        {futur_anterieur, "futur antérieur"}},
       six},
      {subjonctif,
       {{present, "présent"},
        {passe_compose, "passé"},
        {imparfait, "imparfait"},
        {plus_que_parfait, "plus-que-parfait"}},
       six},
      {conditionnel, {{present, "présent"}, {passe_compose, "passé"}}, six},
      {imperatif, {{present, "présent"}, {passe_compose, "passé"}}, {tu, nous, vous}},
      {infinitif, {{present, "présent"}, {passe_compose, "passé"}}, {je}},
      {participe, {{present, "présent"}, {passe_compose, "passé"}}, {je}},
  };
  const Tableau t = Conjugue("aimer", true);
  ASSERT_TRUE(t.connu);
  ASSERT_EQ(t.voix.size(), 2U);
  EXPECT_EQ(t.voix[0].voix, actif);
  EXPECT_EQ(t.voix[0].titre, "voix active");
  EXPECT_EQ(t.voix[1].voix, passif);
  EXPECT_EQ(t.voix[1].titre, "voix passive");
  for (const VoixTableau& v : t.voix) {
    EXPECT_TRUE(v.absence.empty());
    ASSERT_EQ(v.modes.size(), attendu.size());
    for (std::size_t m = 0; m < attendu.size(); ++m) {
      const ModeTableau& mode = v.modes[m];
      SCOPED_TRACE(testing::Message() << "voix " << v.voix << " mode " << mode.mode);
      EXPECT_EQ(mode.mode, attendu[m].mode);
      EXPECT_EQ(mode.personnel, attendu[m].personnes.size() > 1);
      ASSERT_EQ(mode.temps.size(), attendu[m].temps.size());
      for (std::size_t k = 0; k < mode.temps.size(); ++k) {
        EXPECT_EQ(mode.temps[k].temps, attendu[m].temps[k].first);
        EXPECT_EQ(mode.temps[k].titre, attendu[m].temps[k].second);
        std::vector<int> personnes;
        for (const CaseTableau& c : mode.temps[k].cases) personnes.push_back(c.personne);
        EXPECT_EQ(personnes, attendu[m].personnes);
      }
    }
  }
}

// Every cell is Flechir's answer for its request, whatever the family, with
// and without the pronoun; the table reads nothing else.
TEST(Tableau, ChaqueCaseEstLaReponseDeFlechir) {
  for (std::string_view verbe : {"aimer", "prendre", "finir", "se lever", "s'asseoir", "aller",
                                 "venir", "gésir", "pleuvoir", "faire", "être", "er"}) {
    for (bool pronom : {true, false}) {
      const Tableau t = Conjugue(verbe, pronom);
      ASSERT_TRUE(t.connu) << verbe;
      EXPECT_EQ(t.verbe, verbe);
      EXPECT_EQ(t.pronom, pronom);
      for (const VoixTableau& v : t.voix) {
        for (const ModeTableau& m : v.modes) {
          for (const TempsTableau& tt : m.temps) {
            for (const CaseTableau& c : tt.cases) {
              SCOPED_TRACE(testing::Message() << verbe << " v" << v.voix << " m" << m.mode << " t"
                                              << tt.temps << " p" << c.personne);
              EXPECT_EQ(c.forme, Flechir(verbe, c.personne, tt.temps, m.mode, v.voix, pronom));
            }
          }
        }
      }
    }
  }
  // A few cells by name, so that the request behind them is the right one.
  const Tableau t = Conjugue("s'amuser", true);
  EXPECT_EQ(t.voix[0].modes[0].temps[1].cases[3].forme, "nous nous sommes amusés");
  EXPECT_EQ(t.voix[0].modes[3].temps[0].cases[0].forme, "amuse");
  EXPECT_EQ(t.voix[0].modes[5].temps[1].cases[0].forme, "s'étant amusé");
  const Tableau aller = Conjugue("aller", false);
  EXPECT_EQ(aller.voix[0].modes[4].temps[1].cases[0].forme, "être allé");
  const Tableau aimer = Conjugue("aimer", true);
  EXPECT_EQ(aimer.voix[1].modes[1].temps[2].cases[2].forme, "il fût aimé");
  EXPECT_EQ(aimer.voix[1].modes[3].temps[0].cases[0].forme, "sois aimé");
}

// A form that the verb lacks shows as a dash, whether Flechir answered the
// empty string or put the pronoun in front of nothing; the cell keeps the
// answer itself.
TEST(Tableau, FormeAbsenteEnTiret) {
  struct Absente {
    std::string_view verbe;
    bool pronom;
    std::size_t mode, temps, cellule;  // positions in the active voice
    std::string_view forme;
  };
  const Absente cas[] = {
      {"gésir", true, 0, 6, 0, "je "},  // no future
      {"gésir", false, 0, 6, 3, ""},
      {"gésir", true, 0, 1, 0, "je "},  // no past participle: no compound form
      {"gésir", false, 5, 1, 0, ""},    // participe passé
      {"er", true, 0, 0, 3, "nous "},   // no stem before "ons"
      {"er", false, 0, 2, 0, ""},       // nor before "ais"
  };
  for (const Absente& a : cas) {
    SCOPED_TRACE(testing::Message() << a.verbe << " " << a.mode << " " << a.temps);
    const Tableau t = Conjugue(a.verbe, a.pronom);
    const CaseTableau& c = t.voix[0].modes[a.mode].temps[a.temps].cases[a.cellule];
    EXPECT_EQ(c.forme, a.forme);
    EXPECT_FALSE(c.existe);
    EXPECT_EQ(Affichage(c), Tiret);
  }
  const Tableau gesir = Conjugue("gésir", true);
  const CaseTableau& present = gesir.voix[0].modes[0].temps[0].cases[2];
  EXPECT_TRUE(present.existe);
  EXPECT_EQ(Affichage(present), "il gît");
}

TEST(Tableau, AuxiliaireEtModele) {
  struct Entete {
    std::string_view verbe, auxiliaire, modele;
  };
  const Entete cas[] = {
      {"aimer", "avoir", "aimer"},        {"apprendre", "avoir", "prendre"},
      {"se lever", "être", "lever"},      {"s'asseoir", "être", "asseoir"},
      {"aller", "être", "aller"},         {"sortir", "être", "sortir"},
      {"être", "avoir", "être"},          {"accueillir", "avoir", "cueillir"},
      {"assaillir", "avoir", "cueillir"}, {"offrir", "avoir", "ouvrir"},
      {"asservir", "avoir", "finir"},     {"racheter", "avoir", "appeler"},
      {"Aller", "être", "aimer"},         {"s'en aller", "être", "aimer"},
      {"obtenir", "avoir", "venir"},      {"rendre", "avoir", "rendre"},
  };
  for (const Entete& e : cas) {
    const Tableau t = Conjugue(e.verbe, true);
    EXPECT_EQ(t.auxiliaire, e.auxiliaire) << e.verbe;
    EXPECT_EQ(t.modele, e.modele) << e.verbe;
  }
}

// Each row's model is conjugated like itself: it reaches a row of the same
// class with the same model. One class, one model, but for the verbs in
// "cueillir" and "saillir" that the first-group rules serve.
TEST(Tableau, ModeleDeChaqueClasse) {
  std::map<std::string_view, std::string_view> modeles;
  for (const RegleClasse& r : Classement()) {
    SCOPED_TRACE(r.exemple);
    const RegleClasse* modele = Classer(r.modele);
    ASSERT_NE(modele, nullptr);
    EXPECT_EQ(modele->classe, r.classe);
    EXPECT_EQ(modele->modele, r.modele);
    if (r.modele == "cueillir") continue;
    const auto [it, nouveau] = modeles.emplace(r.classe->nom, r.modele);
    EXPECT_EQ(it->second, r.modele) << r.classe->nom;
  }
}

TEST(Tableau, VoixPassiveAbsente) {
  const std::pair<std::string_view, std::string_view> cas[] = {
      {"aimer", ""},
      {"aller", "Un verbe conjugué avec « être » n'a pas de voix passive."},
      {"venir", "Un verbe conjugué avec « être » n'a pas de voix passive."},
      {"Aller", "Un verbe conjugué avec « être » n'a pas de voix passive."},
      {"se laver", "Un verbe pronominal n'a pas de voix passive."},
      {"s'asseoir", "Un verbe pronominal n'a pas de voix passive."},
      {"gésir", "Sans participe passé, ce verbe n'a pas de voix passive."},
  };
  for (const auto& [verbe, absence] : cas) {
    SCOPED_TRACE(verbe);
    const Tableau t = Conjugue(verbe, true);
    ASSERT_EQ(t.voix.size(), 2U);
    EXPECT_TRUE(t.voix[0].absence.empty());
    EXPECT_EQ(t.voix[0].modes.size(), 6U);
    EXPECT_EQ(t.voix[1].absence, absence);
    EXPECT_EQ(t.voix[1].modes.empty(), !absence.empty());
    // The sentence stands for the "?" that every passive request answers.
    EXPECT_EQ(Flechir(verbe, 1, 1, 5, 2, false) == "?", !absence.empty());
  }
}

TEST(Tableau, InfinitifSansClasse) {
  for (std::string_view verbe : {"xyz", "aimer ", "Être", "", "g\xE9sir"}) {
    SCOPED_TRACE(verbe);
    const Tableau t = Conjugue(verbe, true);
    EXPECT_FALSE(t.connu);
    EXPECT_TRUE(t.voix.empty());
    EXPECT_TRUE(t.modele.empty());
  }
  const Tableau t = Conjugue("xyz", true);
  const std::string ligne = MessageInconnu("xyz");
  EXPECT_EQ(ligne, "« xyz » n'est pas un infinitif reconnu : pas de tableau de conjugaison.");
  EXPECT_EQ(TableauTexte(t), ligne + "\n");
  EXPECT_EQ(TableauTsv(t), "xyz\t\t\t\t\t\t\t" + ligne + "\n");
  const std::string html = TableauHtml(t);
  EXPECT_NE(html.find("<p class=\"inconnu\">« xyz » n&#39;est pas"), std::string::npos);
  EXPECT_EQ(html.find("<table"), std::string::npos);
  // Bytes that are not UTF-8 never reach the output as they are.
  EXPECT_EQ(TableauTexte(Conjugue("g\xE9sir", true)).find('\xE9'), std::string::npos);
}

TEST(Tableau, LocaliseLaCaseDUneRequete) {
  using Q = Requete;
  const Tableau t = Conjugue("aimer", true);
  const auto forme = [&](const Requete& q) -> std::string {
    const auto pos = Localise(t, q);
    EXPECT_EQ(pos, Localise(t, q.personne, q.temps, q.mode, q.voix));
    if (!pos) return "(none)";
    return t.voix[pos->voix].modes[pos->mode].temps[pos->temps].cases[pos->cellule].forme;
  };
  EXPECT_EQ(forme({Q::Nous, Q::PasseCompose, Q::Indicatif, Q::Actif}), "nous avons aimé");
  EXPECT_EQ(forme({Q::Ils, Q::Futur, Q::Indicatif, Q::Passif}), "ils seront aimés");
  EXPECT_EQ(forme({Q::Vous, Q::Present, Q::Imperatif, Q::Actif}), "aimez");
  EXPECT_EQ(forme({Q::Tu, Q::PlusQueParfait, Q::Subjonctif, Q::Actif}), "tu eusses aimé");
  // One cell for the infinitive and the participle, whatever the person.
  EXPECT_EQ(forme({Q::Nous, Q::PasseCompose, Q::Infinitif, Q::Actif}), "avoir aimé");
  EXPECT_EQ(forme({Q::AucunePersonne, Q::Present, Q::Participe, Q::Passif}), "étant aimé");
  const Requete horsTableau[] = {{Q::Je, Q::Present, Q::Imperatif, Q::Actif},
                                 {Q::Je, Q::Present, Q::Gerondif, Q::Actif},
                                 {Q::Je, Q::Futur, Q::Subjonctif, Q::Actif},
                                 {Q::AucunePersonne, Q::Present, Q::Indicatif, Q::Actif},
                                 {Q::Je, Q::Present, Q::Indicatif, Q::AucuneVoix},
                                 {Q::Je, Q::AucunTemps, Q::Indicatif, Q::Actif}};
  for (const Requete& q : horsTableau) {
    EXPECT_EQ(forme(q), "(none)") << q.personne << q.temps << q.mode << q.voix;
  }
  EXPECT_FALSE(Localise(Conjugue("aller", true), {Q::Je, Q::Present, Q::Indicatif, Q::Passif}));
  EXPECT_FALSE(Localise(Conjugue("xyz", true), {Q::Je, Q::Present, Q::Indicatif, Q::Actif}));
}

// A verb classified once gives the table that its text gives.
TEST(Tableau, DUnVerbeClasse) {
  for (std::string_view verbe : {"aimer", "se lever", "gésir", "aller", "xyz"}) {
    const Tableau a = Conjugue(verbe, true);
    const Tableau b = Conjugue(VerbeClasse(verbe), true);
    EXPECT_EQ(TableauTsv(a), TableauTsv(b)) << verbe;
  }
}

// One table reused verb after verb, shapes changing (a passive or none, an
// unknown verb with no voice, a long stem then a short one), holds each
// verb's own table, nothing left of the one before.
TEST(Tableau, DansUnTableauReutilise) {
  Tableau t;
  for (std::string_view verbe :
       {"aimer", "se lever", "xyz", "aller", "anticonstitutionnaliser", "gésir", "être", "aimer"}) {
    for (bool pronom : {true, false}) {
      Conjugue(VerbeClasse(verbe), pronom, t);
      EXPECT_EQ(TableauJson(t), TableauJson(Conjugue(verbe, pronom))) << verbe << pronom;
    }
  }
}

TEST(Tableau, TexteAligne) {
  const std::string texte = TableauTexte(Conjugue("aimer", true));
  const auto lignes = Lignes(texte);
  ASSERT_GE(lignes.size(), 3U);
  EXPECT_EQ(lignes[0], "aimer");
  EXPECT_EQ(lignes[1], "Auxiliaire : avoir. Se conjugue comme aimer.");
  EXPECT_TRUE(texte.ends_with("ayant été aimé\n"));
  // The right-hand column starts at one character column all through.
  std::vector<std::size_t> colonnes;
  for (std::string_view motif : {"Passé composé", "j'ai aimé", "ils ont été aimés", "Passé",
                                 "avoir aimé", "ayant été aimé", "Plus-que-parfait"}) {
    for (std::string_view l : lignes) {
      const std::size_t i = l.find(motif);
      if (i != std::string_view::npos && i > 2) colonnes.push_back(Longueur(l.substr(0, i)));
    }
  }
  ASSERT_GT(colonnes.size(), 7U);
  for (std::size_t c : colonnes) EXPECT_EQ(c, colonnes[0]);
  for (std::string_view l : lignes) EXPECT_FALSE(l.ends_with(' ')) << l;
  EXPECT_NE(texte.find("\nVoix passive\n============\n"), std::string::npos);
  EXPECT_NE(texte.find("\nImpératif\n  Présent"), std::string::npos);

  const std::string aller = TableauTexte(Conjugue("aller", false));
  EXPECT_TRUE(
      aller.ends_with("\nVoix passive\n============\n\n"
                      "  Un verbe conjugué avec « être » n'a pas de voix passive.\n"));
  const std::string texteGesir = TableauTexte(Conjugue("gésir", false));
  const auto gesir = Lignes(texteGesir);
  EXPECT_NE(std::find_if(gesir.begin(), gesir.end(),
                         [](std::string_view l) { return l.starts_with("  —   "); }),
            gesir.end());
}

// A verb typed with a tab, a newline or an escape sequence keeps every
// rendering in its format: the same lines as a plain verb, no raw control.
TEST(Tableau, TexteEtTsvRestentEnFormat) {
  const std::size_t lignesTexte = Lignes(TableauTexte(Conjugue("aimer", true))).size();
  const std::string tsvAimer = TableauTsv(Conjugue("aimer", true));
  for (std::string_view verbe :
       {"ai\tmer", "ai\nmer", "ai\rmer", "a\x1b[31mer", "a\\tmer", "a\xC2\x85mer"}) {
    SCOPED_TRACE(verbe);
    const Tableau t = Conjugue(verbe, true);
    ASSERT_TRUE(t.connu);
    const std::string texte = TableauTexte(t);
    EXPECT_EQ(Lignes(texte).size(), lignesTexte);
    EXPECT_EQ(texte.find_first_of("\t\r\x1b"), std::string::npos);
    EXPECT_EQ(texte.find("\xC2\x85"), std::string::npos);
    const std::string tsv = TableauTsv(t);
    EXPECT_EQ(Compte(tsv, "\n"), Compte(tsvAimer, "\n"));
    for (std::string_view l : Lignes(tsv)) EXPECT_EQ(Compte(l, "\t"), 7U) << l;
  }
  // The escapes read back: backslash first, then the controls.
  EXPECT_TRUE(TableauTsv(Conjugue("a\\t\tmer", true)).starts_with("a\\\\t\\tmer\tavoir\taimer\t"));
  EXPECT_TRUE(TableauTexte(Conjugue("a\x1b[31mer", true)).starts_with("a\\x1b[31mer\n"));
  EXPECT_TRUE(TableauTexte(Conjugue("a\xC2\x85mer", true)).starts_with("a\\u0085mer\n"));
}

TEST(Tableau, Tsv) {
  EXPECT_EQ(EnteteTsv(), "verbe\tauxiliaire\tmodele\tvoix\tmode\ttemps\tpersonne\tforme\n");
  const std::string tsv = TableauTsv(Conjugue("aimer", true));
  const auto lignes = Lignes(tsv);
  // 48 + 24 + 12 + 6 + 2 + 2 cells per voice.
  ASSERT_EQ(lignes.size(), 2U * 94U);
  EXPECT_EQ(lignes[0], "aimer\tavoir\taimer\tactif\tindicatif\tprésent\tje\tj'aime");
  EXPECT_EQ(lignes[7], "aimer\tavoir\taimer\tactif\tindicatif\tpassé composé\ttu\ttu as aimé");
  EXPECT_EQ(lignes[92], "aimer\tavoir\taimer\tactif\tparticipe\tprésent\t\taimant");
  EXPECT_EQ(lignes[94], "aimer\tavoir\taimer\tpassif\tindicatif\tprésent\tje\tje suis aimé");
  const std::string tsvAller = TableauTsv(Conjugue("aller", true));
  const auto aller = Lignes(tsvAller);
  ASSERT_EQ(aller.size(), 95U);
  EXPECT_EQ(aller.back(),
            "aller\têtre\taller\tpassif\t\t\t\tUn verbe conjugué avec « être » n'a pas de voix "
            "passive.");
  const std::string tsvGesir = TableauTsv(Conjugue("gésir", true));
  const auto gesir = Lignes(tsvGesir);
  EXPECT_EQ(gesir[36], "gésir\tavoir\tgésir\tactif\tindicatif\tfutur simple\tje\t—");
}

TEST(Tableau, HtmlBienFormeEtEchappe) {
  for (std::string_view verbe : {"aimer", "aller", "se lever", "gésir", "xyz", "<b>&\"'er",
                                 "a\x1b\x01\tmer", "a\xC2\x85mer", "</section>er"}) {
    SCOPED_TRACE(verbe);
    EXPECT_TRUE(BienForme(PageHtml(Conjugue(verbe, true))));
  }
  // Several tables in one page, as flechir writes them.
  std::string page = DebutHtml("Conjugaison <&>");
  for (std::string_view verbe : {"aimer", "xyz", "s'asseoir"}) {
    page += TableauHtml(Conjugue(verbe, true));
  }
  page += FinHtml();
  EXPECT_TRUE(BienForme(page));
  EXPECT_EQ(Compte(page, "<section class=\"tableau\">"), 3U);
  EXPECT_NE(page.find("<title>Conjugaison &lt;&amp;&gt;</title>"), std::string::npos);

  const std::string html = TableauHtml(Conjugue("<b>&\"'er", true));
  EXPECT_NE(html.find("<h1>&lt;b&gt;&amp;&quot;&#39;er</h1>"), std::string::npos);
  EXPECT_EQ(html.find("<b>&"), std::string::npos);
  EXPECT_EQ(EchappeHtml("a\x1b"
                        "b\xE9"
                        "c\td"),
            "a\uFFFD"
            "b\uFFFD"
            "c\td");

  // One cell per form, the missing ones marked.
  const Tableau gesir = Conjugue("gésir", true);
  std::size_t cases = 0;
  std::size_t manquantes = 0;
  for (const VoixTableau& v : gesir.voix) {
    for (const ModeTableau& m : v.modes) {
      for (const TempsTableau& t : m.temps) {
        cases += t.cases.size();
        manquantes += static_cast<std::size_t>(
            std::count_if(t.cases.begin(), t.cases.end(), [](const auto& c) { return !c.existe; }));
      }
    }
  }
  const std::string h = TableauHtml(gesir);
  EXPECT_EQ(Compte(h, "<td"), cases);
  EXPECT_EQ(Compte(h, "<td class=\"manque\">—</td>"), manquantes);
  EXPECT_GT(manquantes, 0U);
  EXPECT_NE(h.find("<p class=\"entete\">Auxiliaire : <b>avoir</b>. Se conjugue comme "
                   "<i>gésir</i>.</p>"),
            std::string::npos);
  EXPECT_NE(h.find("<p class=\"absente\">Sans participe passé"), std::string::npos);
}

// The JSON rendering as a general JSON library writes the same object: the
// reference the hand-written one must match byte for byte, escapes and
// broken UTF-8 included.
std::string JsonDeReference(const Tableau& t) {
  using json = nlohmann::ordered_json;
  const auto libelle = [](const auto& table, int i) {
    return json(table[static_cast<std::size_t>(i)]);
  };
  json r{{"verbe", t.verbe}, {"connu", t.connu}};
  if (!t.connu) {
    r["message"] = MessageInconnu(t.verbe);
  } else {
    r["auxiliaire"] = t.auxiliaire;
    r["modele"] = t.modele;
    r["pronom"] = t.pronom;
    json voix = json::array();
    for (const VoixTableau& v : t.voix) {
      json modes = json::array();
      for (const ModeTableau& m : v.modes) {
        json temps = json::array();
        for (const TempsTableau& tt : m.temps) {
          json formes = json::array();
          for (const CaseTableau& c : tt.cases) {
            formes.push_back({{"personne", m.personnel ? libelle(Personnes, c.personne) : json()},
                              {"forme", c.existe ? json(c.forme) : json()}});
          }
          temps.push_back({{"temps", tt.titre}, {"indice", tt.temps}, {"formes", formes}});
        }
        modes.push_back({{"mode", libelle(Modes, m.mode)}, {"indice", m.mode}, {"temps", temps}});
      }
      voix.push_back({{"voix", libelle(Voix, v.voix)},
                      {"indice", v.voix},
                      {"absence", v.absence.empty() ? json() : json(v.absence)},
                      {"modes", modes}});
    }
    r["voix"] = voix;
  }
  return r.dump(-1, ' ', false, json::error_handler_t::replace);
}

TEST(Rendu, JsonCommeUneBibliothequeJson) {
  for (const std::string_view verbe :
       {"aimer", "se lever", "s'asseoir", "gésir", "aller", "pleuvoir", "xyz", "", "a\tmer",
        "a\x1b[31mer", "a\x7f\x01\x08\x0c\x0b\\\"er", "a\xC2\x85mer", "日本er"}) {
    for (const bool pronom : {true, false}) {
      const Tableau t = Conjugue(verbe, pronom);
      EXPECT_EQ(TableauJson(t), JsonDeReference(t)) << verbe;
    }
  }
  // Any bytes, broken UTF-8 sequences of every length among them, in the
  // verb of a table and in a form.
  std::mt19937 hasard(11);
  constexpr std::string_view Morceaux[] = {
      "\xE2\x82", "\xF0\x9F\x98", "\xED\xA0\x80", "\xE0\x80", "\xC0\xAF", "\xF4\x90", "é", "a"};
  for (int essai = 0; essai < 5000; ++essai) {
    std::string texte;
    const int n = static_cast<int>(hasard() % 12);
    for (int k = 0; k < n; ++k) {
      if (hasard() % 2 == 0) {
        texte += static_cast<char>(hasard() % 256);
      } else {
        texte += Morceaux[hasard() % std::size(Morceaux)];
      }
    }
    Tableau inconnu;
    inconnu.verbe = texte;
    ASSERT_EQ(TableauJson(inconnu), JsonDeReference(inconnu)) << ::testing::PrintToString(texte);
    Tableau connu{texte, true, true, "avoir", "aimer", {}};
    connu.voix.push_back({1, "voix active", {}, {{1, true, {{1, "présent", {{1, texte, true}}}}}}});
    connu.voix.push_back({2, "voix passive", texte, {}});
    ASSERT_EQ(TableauJson(connu), JsonDeReference(connu)) << ::testing::PrintToString(texte);
  }
}

// The renderings written as the table is computed are those of the whole
// table, byte for byte, and hand out their text a tense at a time.
TEST(Rendu, AuFilDuCalculCommeLeTableau) {
  class TPieces : public TSortieRendu {
   public:
    std::string tout;
    std::size_t plusGrande = 0;
    void Vide() override {
      plusGrande = std::max(plusGrande, texte.size());
      tout += texte;
      texte.clear();
    }
  };
  std::vector<std::string> verbes{
      "aimer",    "se lever",         "s'asseoir",    "gésir",     "aller",   "xyz",     "",
      "  Aimer ", "a\x1b\x01\tm\\er", "a\xC2\x85mer", "<b>&\"'er", "\xE9tre", "pleuvoir"};
  for (const RegleClasse& regle : Classement()) verbes.emplace_back(regle.exemple);
  // Beyond a short verb the text is measured in a first reading.
  const std::string long_ = std::string(3000, 'a') + "\xC3\xA9" + "er";
  verbes.push_back(long_);
  using Rendu = std::string (*)(const Tableau&);
  const std::vector<std::pair<FormatTableau, Rendu>> formats{{FormatTableau::Texte, &TableauTexte},
                                                             {FormatTableau::Tsv, &TableauTsv},
                                                             {FormatTableau::Html, &TableauHtml},
                                                             {FormatTableau::Json, &TableauJson}};
  for (const std::string& verbe : verbes) {
    for (bool pronom : {true, false}) {
      const Tableau t = Conjugue(verbe, pronom);
      for (const auto& [format, rendu] : formats) {
        SCOPED_TRACE(testing::Message()
                     << verbe.substr(0, 20) << " " << pronom << " " << static_cast<int>(format));
        TPieces pieces;
        RendTableau(VerbeClasse(verbe), pronom, format, pieces);
        EXPECT_EQ(pieces.tout + pieces.texte, rendu(t));
        if (verbe == long_) {
          // A tense of six cells (two side by side in the text) of about the
          // verb's length each, and the verb on each TSV line.
          EXPECT_LT(pieces.plusGrande, 16 * verbe.size());
        }
      }
    }
  }
}

// The escapes every layer writes through, on the same odd texts: the tables
// write a byte that is not UTF-8 as U+FFFD, the dictionary's answers keep it,
// and a message quotes it in hex, cut after 40 characters.
TEST(Rendu, EchappementsSelonLeContrat) {
  const auto visible = [](std::string_view s, bool tsv, Echappement e) {
    std::string r;
    AjouteVisible(r, s, tsv, e);
    return r;
  };
  const auto json = [](std::string_view s, Echappement e) {
    std::string r;
    AjouteJson(r, s, e);
    return r;
  };
  constexpr auto T = Echappement::Tableau;
  constexpr auto D = Echappement::Dictionnaire;
  const std::string_view texte = "a\tb\\c\x1b\xc2\x85\xe9\b";
  EXPECT_EQ(visible(texte, false, T), "a\\tb\\c\\x1b\\u0085\uFFFD\\x08");
  EXPECT_EQ(visible(texte, true, T), "a\\tb\\\\c\\x1b\\u0085\uFFFD\\x08");
  EXPECT_EQ(visible(texte, true, D), "a\\tb\\\\c\\x1b\\u0085\xe9\\x08");
  EXPECT_EQ(visible("aimer", true, D), "aimer");
  EXPECT_EQ(json("\"\b\f\n\x01\xe9", T), "\"\\\"\\b\\f\\n\\u0001\uFFFD\"");
  EXPECT_EQ(json("\"\b\f\n\x01\xe9", D), "\"\\\"\\u0008\\u000c\\n\\u0001\xe9\"");
  // A broken three-byte character is one U+FFFD in JSON.
  EXPECT_EQ(json("\xe2\x82x", T), "\"\uFFFDx\"");
  EXPECT_EQ(Cite(std::string_view("a\tb\x1b\xc2\x85\xe9\x00", 8)), "a\\x09b\\x1b\\u0085\\xe9\\x00");
  EXPECT_EQ(Cite(std::string(40, 'e')), std::string(40, 'e'));
  EXPECT_EQ(Cite(std::string(39, 'e') + "éé"), std::string(39, 'e') + "é…");
}

}  // namespace
}  // namespace morvello
