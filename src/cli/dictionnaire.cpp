// SPDX-License-Identifier: MIT
#include "cli/dictionnaire.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "cli/libelles.h"
#include "engine/vocabulaire.h"
#include "lexique/lexique.h"
#include "rendu/rendu.h"
#include "text/chaines.h"

namespace morvello::cli {
namespace {

constexpr int SortieSansReponse = 1;
constexpr int SortieEcriture = 1;
constexpr int SortieInvalide = 2;

void AjouteHex(std::string& r, std::string_view prefixe, unsigned valeur, int chiffres) {
  static constexpr char Hex[] = "0123456789abcdef";
  r += prefixe;
  for (int i = chiffres - 1; i >= 0; --i) r += Hex[(valeur >> (4 * i)) & 0xF];
}

// `s` (UTF-8) with its control characters as escapes, as the TSV and text
// tables write them: \t, \n, \r, \xHH, \uHHHH for U+0080..U+009F; with
// `tsv`, the backslash doubled.
void AjouteVisible(std::string& r, std::string_view s, bool tsv) {
  for (std::size_t i = 0; i < s.size(); ++i) {
    const auto c = static_cast<unsigned char>(s[i]);
    if (c == '\t') {
      r += "\\t";
    } else if (c == '\n') {
      r += "\\n";
    } else if (c == '\r') {
      r += "\\r";
    } else if (c == '\\' && tsv) {
      r += "\\\\";
    } else if (c < 0x20 || c == 0x7F) {
      AjouteHex(r, "\\x", c, 2);
    } else if (c == 0xC2 && i + 1 < s.size() && static_cast<unsigned char>(s[i + 1]) < 0xA0) {
      AjouteHex(r, "\\u", static_cast<unsigned char>(s[++i]), 4);
    } else {
      r += static_cast<char>(c);
    }
  }
}

// `s` (UTF-8) as a JSON string, quotes included.
void AjouteJson(std::string& r, std::string_view s) {
  r += '"';
  for (const char ch : s) {
    const auto c = static_cast<unsigned char>(ch);
    if (c == '"' || c == '\\') {
      r += '\\';
      r += ch;
    } else if (c == '\n') {
      r += "\\n";
    } else if (c == '\t') {
      r += "\\t";
    } else if (c == '\r') {
      r += "\\r";
    } else if (c < 0x20) {
      AjouteHex(r, "\\u", c, 4);
    } else {
      r += ch;
    }
  }
  r += '"';
}

void Cle(std::string& r, std::string_view cle) {
  AjouteJson(r, cle);
  r += ':';
}

bool Ecrit(std::string_view texte) {
  return std::fwrite(texte.data(), 1, texte.size(), stdout) == texte.size();
}

// The message of a dictionary that could not be loaded, its path quoted;
// memory running out goes to main's own message and exit status.
std::string Message(const ErreurLexique& erreur) {
  if (erreur.genre == ErreurLexique::Memoire) throw std::bad_alloc();
  return erreur.Message(Cite(erreur.fichier));
}

// The dictionary, or nullopt after its message on standard error.
std::optional<Lexique> Charge(const std::string& chemin,
                              Lexique::Preparation preparation = Lexique::Preparation::Tout) {
  auto charge = Lexique::Charge(chemin, preparation);
  if (auto* erreur = std::get_if<ErreurLexique>(&charge)) {
    std::fprintf(stderr, "flechir : %s\n", Message(*erreur).c_str());
    return std::nullopt;
  }
  return std::move(std::get<Lexique>(charge));
}

// The labels of a request as the tables write them: "futur simple",
// "passé composé" in the indicative, "passé" in the other moods.
std::string_view TitreTemps(const Requete& q) {
  if (q.temps == Requete::Futur) return "futur simple";
  if (q.temps == Requete::PasseCompose) {
    return q.mode == Requete::Indicatif ? "passé composé" : "passé";
  }
  return q.temps >= 0 && static_cast<std::size_t>(q.temps) < Temps.size()
             ? Temps[static_cast<std::size_t>(q.temps)]
             : std::string_view{};
}

template <std::size_t N>
std::string_view Libelle(const std::array<std::string_view, N>& table, int i) {
  return i > 0 && static_cast<std::size_t>(i) < N ? table[static_cast<std::size_t>(i)]
                                                  : std::string_view{};
}

// The person, empty for the moods that have none (infinitif, participe,
// gérondif).
std::string_view Personne(const Requete& q) {
  return q.mode >= Requete::Infinitif ? std::string_view{} : Libelle(Personnes, q.personne);
}

// Whether `texte` reads as an infinitive: it ends in -er, -ir, -re or -ïr
// (blanks after it aside).
bool CommeUnInfinitif(std::string_view texte) {
  while (!texte.empty() && (texte.back() == ' ' || texte.back() == '\t')) texte.remove_suffix(1);
  const std::string m = Minuscules(texte);
  for (std::string_view fin : {"er", "ir", "re", "ïr"}) {
    if (m.ends_with(fin)) return true;
  }
  return false;
}

struct Reponse {
  std::vector<ResultatRecherche> resultats;
  std::vector<std::string> suggestions;
};

Reponse Repond(const Lexique& lexique, std::string_view forme) {
  Reponse r{lexique.Cherche(forme), {}};
  if (CommeUnInfinitif(forme)) r.suggestions = lexique.Suggestions(forme);
  return r;
}

void AjouteTexte(std::string& s, std::string_view forme, const Reponse& reponse) {
  s += Cite(forme);
  s += '\n';
  for (const ResultatRecherche& r : reponse.resultats) {
    const Requete& q = r.requete;
    s += "  ";
    AjouteVisible(s, r.infinitif, false);
    s += " — ";
    s += Libelle(Modes, q.mode);
    s += ' ';
    s += TitreTemps(q);
    if (const std::string_view p = Personne(q); !p.empty()) {
      s += ", ";
      s += p;
    }
    if (q.voix == Requete::Passif) s += ", voix passive";
    if (!r.conforme) {
      s += " ; les règles donnent « ";
      AjouteVisible(s, r.regles, false);
      s += " »";
    }
    if (!r.dictionnaire) s += " ; forme des règles, absente du dictionnaire";
    s += '\n';
  }
  if (!reponse.suggestions.empty()) {
    s += "  Vouliez-vous dire : ";
    for (std::size_t i = 0; i < reponse.suggestions.size(); ++i) {
      if (i > 0) s += ", ";
      s += reponse.suggestions[i];
    }
    s += " ?\n";
  } else if (reponse.resultats.empty()) {
    s += "  Aucune forme connue.\n";
  }
}

void AjouteTsv(std::string& s, std::string_view forme, const Reponse& reponse) {
  for (const ResultatRecherche& r : reponse.resultats) {
    const Requete& q = r.requete;
    for (const std::string_view champ :
         {forme, std::string_view(r.infinitif), Libelle(Voix, q.voix), Libelle(Modes, q.mode),
          TitreTemps(q), Personne(q)}) {
      AjouteVisible(s, champ, true);
      s += '\t';
    }
    s += r.dictionnaire ? "oui\t" : "non\t";
    AjouteVisible(s, r.regles, true);
    s += '\n';
  }
}

void AjouteJsonReponse(std::string& s, std::string_view forme, const Reponse& reponse) {
  s += '{';
  Cle(s, "forme");
  AjouteJson(s, forme);
  s += ',';
  Cle(s, "resultats");
  s += '[';
  for (std::size_t i = 0; i < reponse.resultats.size(); ++i) {
    const ResultatRecherche& r = reponse.resultats[i];
    const Requete& q = r.requete;
    if (i > 0) s += ',';
    s += '{';
    Cle(s, "infinitif");
    AjouteJson(s, r.infinitif);
    for (const auto& [cle, valeur] :
         {std::pair<std::string_view, std::string_view>{"voix", Libelle(Voix, q.voix)},
          {"mode", Libelle(Modes, q.mode)},
          {"temps", TitreTemps(q)}}) {
      s += ',';
      Cle(s, cle);
      AjouteJson(s, valeur);
    }
    s += ',';
    Cle(s, "personne");
    if (const std::string_view p = Personne(q); p.empty()) {
      s += "null";
    } else {
      AjouteJson(s, p);
    }
    s += ',';
    Cle(s, "dictionnaire");
    s += r.dictionnaire ? "true" : "false";
    s += ',';
    Cle(s, "regles");
    AjouteJson(s, r.regles);
    s += '}';
  }
  s += "],";
  Cle(s, "suggestions");
  s += '[';
  for (std::size_t i = 0; i < reponse.suggestions.size(); ++i) {
    if (i > 0) s += ',';
    AjouteJson(s, reponse.suggestions[i]);
  }
  s += "]}\n";
}

// Answers one text; false when it has no answer.
bool Repond(const Lexique& lexique, std::string_view forme, Format format, std::string& s) {
  const Reponse reponse = Repond(lexique, forme);
  switch (format) {
    case Format::Tsv:
      AjouteTsv(s, forme, reponse);
      break;
    case Format::Json:
      AjouteJsonReponse(s, forme, reponse);
      break;
    case Format::Texte:
    case Format::Html:
      AjouteTexte(s, forme, reponse);
      break;
  }
  return !reponse.resultats.empty();
}

// The texts of standard input, one a line (blank lines skipped): false
// after a message for a line that is not UTF-8 or a read error, with
// `code` set.
bool RepondEntree(const Lexique& lexique, Format format, bool& sansReponse, bool& ecrit,
                  int& code) {
  char* ligne = nullptr;
  std::size_t taille = 0;
  long numero = 0;
  bool ok = true;
  for (ssize_t n; ok && ecrit && (n = getline(&ligne, &taille, stdin)) >= 0;) {
    ++numero;
    std::string_view texte(ligne, static_cast<std::size_t>(n));
    if (texte.ends_with('\n')) texte.remove_suffix(1);
    if (texte.ends_with('\r')) texte.remove_suffix(1);
    if (!EstUtf8(texte)) {
      std::fflush(stdout);
      std::fprintf(stderr, "flechir : ligne %ld : UTF-8 invalide\n", numero);
      code = SortieInvalide;
      ok = false;
      break;
    }
    if (texte.find_first_not_of(" \t\f\v") == std::string_view::npos) continue;
    std::string s;
    if (!Repond(lexique, texte, format, s)) sansReponse = true;
    ecrit = Ecrit(s);
  }
  std::free(ligne);
  if (ok && std::ferror(stdin)) {
    std::fflush(stdout);
    std::fprintf(stderr, "flechir : erreur de lecture de l'entrée standard\n");
    code = SortieEcriture;
    ok = false;
  }
  return ok;
}

// The pronominal use of a verb as --verbes writes it.
std::string_view LibellePronominal(const VerbeLexique& v) {
  static constexpr std::array<std::string_view, 3> Pronominaux{"non", "oui", "seulement"};
  return Pronominaux[static_cast<std::size_t>(v.pronominal)];
}

// One verb of --verbes as a JSON object and its line end.
void AjouteVerbeJson(std::string& s, const VerbeLexique& v) {
  s += '{';
  Cle(s, "infinitif");
  AjouteJson(s, v.infinitif);
  s += ",\"groupe\":" + std::to_string(v.groupe) + ",\"auxiliaires\":[";
  if (v.avoir) s += "\"avoir\"";
  if (v.etre) s += v.avoir ? ",\"être\"" : "\"être\"";
  s += "],";
  Cle(s, "pronominal");
  AjouteJson(s, LibellePronominal(v));
  s += ',';
  Cle(s, "modele");
  if (v.modele.empty()) {
    s += "null";
  } else {
    AjouteJson(s, v.modele);
  }
  s += "}\n";
}

// One verb of --verbes as a TSV line.
void AjouteVerbeTsv(std::string& s, const VerbeLexique& v) {
  AjouteVisible(s, v.infinitif, true);
  s += '\t' + std::to_string(v.groupe) + '\t';
  if (v.avoir) s += "avoir";
  if (v.etre) s += v.avoir ? ",être" : "être";
  s += '\t';
  s += LibellePronominal(v);
  s += '\t';
  s += v.modele;
  s += '\n';
}

}  // namespace

int Chercher(const Commande& commande) {
  const auto lexique = Charge(commande.dictionnaire);
  if (!lexique) return SortieInvalide;
  bool sansReponse = false, ecrit = true;
  int code = 0;
  if (commande.format == Format::Tsv) {
    ecrit = Ecrit("forme\tinfinitif\tvoix\tmode\ttemps\tpersonne\tdictionnaire\tregles\n");
  }
  for (const std::string& forme : commande.verbes) {
    if (!ecrit) break;
    if (forme == "-") {
      if (!RepondEntree(*lexique, commande.format, sansReponse, ecrit, code)) break;
      continue;
    }
    std::string s;
    if (!Repond(*lexique, forme, commande.format, s)) sansReponse = true;
    ecrit = Ecrit(s);
  }
  if (!ecrit || std::fflush(stdout) != 0) {
    std::fprintf(stderr, "flechir : erreur d'écriture\n");
    return SortieEcriture;
  }
  if (code != 0) return code;
  return sansReponse ? SortieSansReponse : 0;
}

int Verbes(const Commande& commande) {
  // The verbs alone: neither Hunspell nor the index of forms.
  const auto lexique = Charge(commande.dictionnaire, Lexique::Preparation::Verbes);
  if (!lexique) return SortieInvalide;
  const bool json = commande.format == Format::Json;
  std::string s;
  if (!json) s = "infinitif\tgroupe\tauxiliaires\tpronominal\tmodele\n";
  bool ecrit = true;
  for (const VerbeLexique& v : lexique->Verbes()) {
    if (json) {
      AjouteVerbeJson(s, v);
    } else {
      AjouteVerbeTsv(s, v);
    }
    if (s.size() > (1 << 16)) {
      ecrit = ecrit && Ecrit(s);
      s.clear();
    }
  }
  ecrit = ecrit && Ecrit(s);
  if (!ecrit || std::fflush(stdout) != 0) {
    std::fprintf(stderr, "flechir : erreur d'écriture\n");
    return SortieEcriture;
  }
  return 0;
}

std::optional<std::string> TableauDictionnaire(std::string_view verbe, Format format,
                                               const std::string& chemin) {
  static bool essaye = false;
  static std::optional<Lexique> lexique;
  if (!essaye) {
    essaye = true;
    auto charge = Lexique::Charge(chemin, Lexique::Preparation::Verbes);
    if (auto* l = std::get_if<Lexique>(&charge)) {
      lexique = std::move(*l);
    } else if (const char* env = std::getenv("MORVELLO_DICTIONNAIRE");
               !chemin.empty() || (env != nullptr && *env != '\0')) {
      std::fflush(stdout);
      std::fprintf(stderr, "flechir : %s\n", Message(std::get<ErreurLexique>(charge)).c_str());
    }
  }
  if (!lexique) return std::nullopt;
  const Connaissance c = lexique->Connait(verbe);
  if (c.etat != Connaissance::NonConjugue) return std::nullopt;
  std::string message = "« " + std::string(verbe) +
                        " » est un verbe du dictionnaire, mais les règles de Morvello ne le "
                        "conjuguent pas";
  message += c.autreGraphie.empty() ? "." : " ; elles conjuguent « " + c.autreGraphie + " ».";
  std::string r;
  switch (format) {
    case Format::Texte:
      AjouteVisible(r, message, false);
      r += '\n';
      break;
    case Format::Tsv:
      AjouteVisible(r, verbe, true);
      r += "\t\t\t\t\t\t\t";
      AjouteVisible(r, message, true);
      r += '\n';
      break;
    case Format::Json:
      r += '{';
      Cle(r, "verbe");
      AjouteJson(r, verbe);
      r += ",\"connu\":false,";
      Cle(r, "message");
      AjouteJson(r, message);
      r += "}\n";
      break;
    case Format::Html:
      r = "<section class=\"tableau\">\n<h1>" + EchappeHtml(verbe) +
          "</h1>\n<p class=\"inconnu\">" + EchappeHtml(message) + "</p>\n</section>\n";
      break;
  }
  return r;
}

}  // namespace morvello::cli
