// SPDX-License-Identifier: MIT
#include "engine/tableau.h"

#include <algorithm>
#include <array>
#include <span>

#include "engine/flechir.h"
#include "engine/vocabulaire.h"
#include "text/chaines.h"

namespace morvello {
namespace {

struct TempsModele {
  int temps;
  std::string_view titre;
};

// Each simple tense is followed by its compound counterpart, as reference
// tables pair them; the text rendering sets each pair side by side.
using Q = Requete;

constexpr std::array<TempsModele, 8> TempsIndicatif{{{Q::Present, "présent"},
                                                     {Q::PasseCompose, "passé composé"},
                                                     {Q::Imparfait, "imparfait"},
                                                     {Q::PlusQueParfait, "plus-que-parfait"},
                                                     {Q::PasseSimple, "passé simple"},
                                                     {Q::PasseAnterieur, "passé antérieur"},
                                                     {Q::Futur, "futur simple"},
                                                     {Q::FuturAnterieur, "futur antérieur"}}};
constexpr std::array<TempsModele, 4> TempsSubjonctif{{{Q::Present, "présent"},
                                                      {Q::PasseCompose, "passé"},
                                                      {Q::Imparfait, "imparfait"},
                                                      {Q::PlusQueParfait, "plus-que-parfait"}}};
constexpr std::array<TempsModele, 2> PresentEtPasse{
    {{Q::Present, "présent"}, {Q::PasseCompose, "passé"}}};

constexpr std::array<int, 6> SixPersonnes{Q::Je, Q::Tu, Q::Il, Q::Nous, Q::Vous, Q::Ils};
constexpr std::array<int, 3> PersonnesImperatif{Q::Tu, Q::Nous, Q::Vous};
// The infinitive and the participle do not vary with the person; the first
// one gives the singular of the verbs conjugated with "être" ("être allé").
constexpr std::array<int, 1> CaseUnique{Q::Je};

struct ModeModele {
  int mode;
  std::span<const TempsModele> temps;
  std::span<const int> personnes;
};

constexpr std::array<ModeModele, 6> ModesTableau{{
    {Q::Indicatif, TempsIndicatif, SixPersonnes},
    {Q::Subjonctif, TempsSubjonctif, SixPersonnes},
    {Q::Conditionnel, PresentEtPasse, SixPersonnes},
    {Q::Imperatif, PresentEtPasse, PersonnesImperatif},
    {Q::Infinitif, PresentEtPasse, CaseUnique},
    {Q::Participe, PresentEtPasse, CaseUnique},
}};

constexpr std::string_view PassifPronominal = "Un verbe pronominal n'a pas de voix passive.";
constexpr std::string_view PassifEtre =
    "Un verbe conjugué avec « être » n'a pas de voix passive.";
constexpr std::string_view PassifSansParticipe =
    "Sans participe passé, ce verbe n'a pas de voix passive.";
constexpr std::string_view PassifAbsent = "Ce verbe n'a pas de voix passive.";

constexpr std::string_view Remplacement = "\uFFFD";

ModeTableau Mode(const VerbeClasse& verbe, const ModeModele& modele, int voix, bool pronom) {
  ModeTableau m{modele.mode, modele.personnes.size() > 1, {}};
  for (const TempsModele& t : modele.temps) {
    TempsTableau temps{t.temps, t.titre, {}};
    for (int p : modele.personnes) {
      Resultat r = verbe.Fleche(Requete{p, t.temps, modele.mode, voix, pronom});
      temps.cases.push_back({p, std::move(r.texte), r.issue != Issue::Absente});
    }
    m.temps.push_back(std::move(temps));
  }
  return m;
}

bool EstControle(char32_t cp) { return cp < 0x20 || (cp >= 0x7F && cp < 0xA0); }

void AjouteHex(std::string& r, std::string_view prefixe, char32_t cp, int chiffres) {
  static constexpr std::string_view Hex = "0123456789abcdef";
  r += prefixe;
  for (int k = chiffres - 1; k >= 0; --k) r += Hex[(cp >> (4 * k)) & 0xFU];
}

// `s` with its control characters written as escapes; with `tsv`, the
// backslash is doubled too, so that the escapes can be read back.
void AjouteVisible(std::string& r, std::string_view s, bool tsv) {
  ChaqueCaractere(s, [&](char32_t cp, std::string_view caractere) {
    if (cp == '\t') {
      r += "\\t";
    } else if (cp == '\n') {
      r += "\\n";
    } else if (cp == '\r') {
      r += "\\r";
    } else if (tsv && cp == '\\') {
      r += "\\\\";
    } else if (cp < 0x80 && EstControle(cp)) {
      AjouteHex(r, "\\x", cp, 2);
    } else if (EstControle(cp)) {
      AjouteHex(r, "\\u", cp, 4);
    } else {
      r += caractere;
    }
  });
}

std::string Visible(std::string_view s) {
  std::string r;
  AjouteVisible(r, s, false);
  return r;
}

// Titles begin with a small ASCII letter.
std::string Majuscule(std::string_view titre) {
  std::string r(titre);
  if (!r.empty() && r[0] >= 'a' && r[0] <= 'z') r[0] = static_cast<char>(r[0] - 'a' + 'A');
  return r;
}

constexpr std::size_t Marge = 2;
constexpr std::size_t Ecart = 3;

void LigneTexte(std::string& r, std::string_view gauche, std::string_view droite,
                std::size_t largeur) {
  r.append(Marge, ' ');
  r += gauche;
  if (!droite.empty()) {
    r.append(largeur - Longueur(gauche) + Ecart, ' ');
    r += droite;
  }
  r += '\n';
}

// The widest text of the left-hand columns: the tenses in even places.
std::size_t LargeurGauche(const Tableau& t) {
  std::size_t largeur = 0;
  for (const VoixTableau& v : t.voix) {
    for (const ModeTableau& m : v.modes) {
      for (std::size_t i = 0; i < m.temps.size(); i += 2) {
        largeur = std::max(largeur, Longueur(m.temps[i].titre));
        for (const CaseTableau& c : m.temps[i].cases) {
          largeur = std::max(largeur, Longueur(Visible(Affichage(c))));
        }
      }
    }
  }
  return largeur;
}

void AjouteHtml(std::string& r, std::string_view s) {
  ChaqueCaractere(s, [&](char32_t cp, std::string_view caractere) {
    switch (cp) {
      case '&': r += "&amp;"; break;
      case '<': r += "&lt;"; break;
      case '>': r += "&gt;"; break;
      case '"': r += "&quot;"; break;
      case '\'': r += "&#39;"; break;
      case '\t':
      case '\n':
      case '\r': r += caractere; break;
      default: r += EstControle(cp) ? Remplacement : caractere;
    }
  });
}

}  // namespace

Tableau Conjugue(std::string_view verbe, bool pronom) { return Conjugue(VerbeClasse(verbe), pronom); }

Tableau Conjugue(const VerbeClasse& verbe, bool pronom) {
  Tableau t;
  t.verbe = verbe.Verbe();
  t.pronom = pronom;
  if (!verbe.Connu()) return t;
  t.connu = true;
  t.modele = verbe.Modele();
  // Whether the verb is reflexive and which auxiliary it takes depend on the
  // infinitive alone, not on its class.
  t.auxiliaire = std::string(verbe.Auxiliaire());

  VoixTableau actif{Q::Actif, "voix active", {}, {}};
  for (const ModeModele& m : ModesTableau) actif.modes.push_back(Mode(verbe, m, Q::Actif, pronom));

  // A verb without a passive has no rule for any passive request, the
  // present infinitive ("être aimé") included.
  VoixTableau passif{Q::Passif, "voix passive", {}, {}};
  if (verbe.Fleche({Q::Je, Q::Present, Q::Infinitif, Q::Passif, false}).issue == Issue::SansRegle) {
    // Without a past participle the past infinitive ("avoir aimé") is missing too.
    const bool sansParticipe =
        verbe.Fleche({Q::Je, Q::PasseCompose, Q::Infinitif, Q::Actif, false}).issue ==
        Issue::Absente;
    passif.absence = verbe.Pronominal()       ? PassifPronominal
                     : t.auxiliaire == "être" ? PassifEtre
                     : sansParticipe          ? PassifSansParticipe
                                              : PassifAbsent;
  } else {
    for (const ModeModele& m : ModesTableau) {
      passif.modes.push_back(Mode(verbe, m, Q::Passif, pronom));
    }
  }
  t.voix.push_back(std::move(actif));
  t.voix.push_back(std::move(passif));
  return t;
}

std::optional<PositionCase> Localise(const Tableau& tableau, int personne, int temps, int mode,
                                     int voix) {
  for (std::size_t v = 0; v < tableau.voix.size(); ++v) {
    if (tableau.voix[v].voix != voix) continue;
    const auto& modes = tableau.voix[v].modes;
    for (std::size_t m = 0; m < modes.size(); ++m) {
      if (modes[m].mode != mode) continue;
      for (std::size_t t = 0; t < modes[m].temps.size(); ++t) {
        if (modes[m].temps[t].temps != temps) continue;
        const auto& cases = modes[m].temps[t].cases;
        for (std::size_t c = 0; c < cases.size(); ++c) {
          if (!modes[m].personnel || cases[c].personne == personne) {
            return PositionCase{v, m, t, c};
          }
        }
      }
    }
  }
  return std::nullopt;
}

std::optional<PositionCase> Localise(const Tableau& tableau, const Requete& requete) {
  return Localise(tableau, requete.personne, requete.temps, requete.mode, requete.voix);
}

std::string MessageInconnu(std::string_view verbe) {
  return "« " + std::string(verbe) +
         " » n'est pas un infinitif reconnu : pas de tableau de conjugaison.";
}

std::string_view Affichage(const CaseTableau& cellule) {
  return cellule.existe ? std::string_view(cellule.forme) : Tiret;
}

std::string LigneEntete(const Tableau& tableau) {
  std::string r = "Auxiliaire : " + tableau.auxiliaire + ". Se conjugue comme ";
  r += tableau.modele;
  r += '.';
  return r;
}

std::string TableauTexte(const Tableau& tableau) {
  if (!tableau.connu) return Visible(MessageInconnu(tableau.verbe)) + "\n";
  std::string r = Visible(tableau.verbe);
  r += '\n';
  r += LigneEntete(tableau);
  r += '\n';
  const std::size_t largeur = LargeurGauche(tableau);
  for (const VoixTableau& v : tableau.voix) {
    const std::string titre = Majuscule(v.titre);
    r += '\n';
    r += titre;
    r += '\n';
    r.append(Longueur(titre), '=');
    r += '\n';
    if (!v.absence.empty()) {
      r += "\n";
      LigneTexte(r, v.absence, {}, largeur);
    }
    for (const ModeTableau& m : v.modes) {
      r += '\n';
      r += Majuscule(Modes[static_cast<std::size_t>(m.mode)]);
      r += '\n';
      for (std::size_t i = 0; i < m.temps.size(); i += 2) {
        if (i > 0) r += "\n";
        const TempsTableau& gauche = m.temps[i];
        const TempsTableau* droite = i + 1 < m.temps.size() ? &m.temps[i + 1] : nullptr;
        LigneTexte(r, Majuscule(gauche.titre), droite ? Majuscule(droite->titre) : "", largeur);
        const std::size_t lignes =
            std::max(gauche.cases.size(), droite ? droite->cases.size() : 0);
        for (std::size_t k = 0; k < lignes; ++k) {
          const std::string g = k < gauche.cases.size() ? Visible(Affichage(gauche.cases[k])) : "";
          const std::string d =
              droite && k < droite->cases.size() ? Visible(Affichage(droite->cases[k])) : "";
          LigneTexte(r, g, d, largeur);
        }
      }
    }
  }
  return r;
}

std::string_view EnteteTsv() {
  return "verbe\tauxiliaire\tmodele\tvoix\tmode\ttemps\tpersonne\tforme\n";
}

std::string TableauTsv(const Tableau& tableau) {
  std::string r;
  const auto ligne = [&](std::string_view voix, std::string_view mode, std::string_view temps,
                         std::string_view personne, std::string_view forme) {
    for (const std::string_view champ :
         {std::string_view(tableau.verbe), std::string_view(tableau.auxiliaire), tableau.modele,
          voix, mode, temps, personne}) {
      AjouteVisible(r, champ, true);
      r += '\t';
    }
    AjouteVisible(r, forme, true);
    r += '\n';
  };
  if (!tableau.connu) ligne({}, {}, {}, {}, MessageInconnu(tableau.verbe));
  for (const VoixTableau& v : tableau.voix) {
    const std::string_view voix = Voix[static_cast<std::size_t>(v.voix)];
    if (!v.absence.empty()) ligne(voix, {}, {}, {}, v.absence);
    for (const ModeTableau& m : v.modes) {
      for (const TempsTableau& t : m.temps) {
        for (const CaseTableau& c : t.cases) {
          ligne(voix, Modes[static_cast<std::size_t>(m.mode)], t.titre,
                m.personnel ? Personnes[static_cast<std::size_t>(c.personne)] : "",
                Affichage(c));
        }
      }
    }
  }
  return r;
}

std::string EchappeHtml(std::string_view texte) {
  std::string r;
  AjouteHtml(r, texte);
  return r;
}

std::string TableauHtml(const Tableau& tableau) {
  std::string r = "<section class=\"tableau\">\n<h1>";
  AjouteHtml(r, tableau.verbe);
  r += "</h1>\n";
  if (!tableau.connu) {
    r += "<p class=\"inconnu\">";
    AjouteHtml(r, MessageInconnu(tableau.verbe));
    return r + "</p>\n</section>\n";
  }
  r += "<p class=\"entete\">Auxiliaire : <b>";
  AjouteHtml(r, tableau.auxiliaire);
  r += "</b>. Se conjugue comme <i>";
  AjouteHtml(r, tableau.modele);
  r += "</i>.</p>\n";
  for (const VoixTableau& v : tableau.voix) {
    r += "<section class=\"voix\">\n<h2>" + Majuscule(v.titre) + "</h2>\n";
    if (!v.absence.empty()) {
      r += "<p class=\"absente\">";
      AjouteHtml(r, v.absence);
      r += "</p>\n";
    }
    for (const ModeTableau& m : v.modes) {
      r += "<h3>" + Majuscule(Modes[static_cast<std::size_t>(m.mode)]) + "</h3>\n";
      r += "<div class=\"mode\">\n";
      for (const TempsTableau& t : m.temps) {
        r += "<table class=\"temps\">\n<caption>" + Majuscule(t.titre) + "</caption>\n";
        for (const CaseTableau& c : t.cases) {
          r += c.existe ? "<tr><td>" : "<tr><td class=\"manque\">";
          AjouteHtml(r, Affichage(c));
          r += "</td></tr>\n";
        }
        r += "</table>\n";
      }
      r += "</div>\n";
    }
    r += "</section>\n";
  }
  return r + "</section>\n";
}

std::string DebutHtml(std::string_view titre) {
  std::string r =
      "<!DOCTYPE html>\n<html lang=\"fr\">\n<head>\n<meta charset=\"utf-8\"/>\n<title>";
  AjouteHtml(r, titre);
  r += "</title>\n<style>\n"
       "section.tableau { margin-bottom: 3em; }\n"
       "div.mode { display: flex; flex-wrap: wrap; gap: 0.5em 2em; }\n"
       "table.temps { border-collapse: collapse; }\n"
       "table.temps caption { font-weight: bold; text-align: left; }\n"
       "table.temps td { white-space: nowrap; }\n"
       "td.manque { color: gray; }\n"
       "p.absente, p.inconnu { font-style: italic; }\n"
       "</style>\n</head>\n<body>\n";
  return r;
}

std::string_view FinHtml() { return "</body>\n</html>\n"; }

std::string PageHtml(const Tableau& tableau) {
  return DebutHtml("Conjugaison : " + tableau.verbe) + TableauHtml(tableau) +
         std::string(FinHtml());
}

}  // namespace morvello
