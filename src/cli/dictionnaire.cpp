// SPDX-License-Identifier: MIT
#include "cli/dictionnaire.h"

#include <cstdio>
#include <cstdlib>
#include <new>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "cli/flux.h"
#include "engine/requete.h"
#include "lecture/idiomes.h"
#include "lecture/lecture.h"
#include "lexique/lexique.h"
#include "rendu/dictionnaire.h"
#include "rendu/echappe.h"
#include "text/chaines.h"

namespace morvello::cli {
namespace {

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

// Answers one text and writes the answer; false when it has no answer.
// Verbs are offered for a text that reads as an infinitive the dictionary
// does not list, and for one without an answer; in TSV and JSON, which hold
// data only, the sentence for the latter goes to standard error.
bool Repond(const Lexique& lexique, std::string_view forme, FormatTableau format, bool& ecrit) {
  const ReponseRecherche reponse = Recherche(lexique, forme);
  std::string s;
  RendRecherche(s, forme, reponse, format);
  ecrit = Ecrit(s);
  if (reponse.resultats.empty() &&
      (format == FormatTableau::Tsv || format == FormatTableau::Json)) {
    Signale(AvisSansReponse(Cite(forme), reponse.suggestions));
  }
  return !reponse.resultats.empty();
}

// Whether a line of standard input is blank: a word list may hold some.
bool Blanche(std::string_view ligne) {
  return ligne.find_first_not_of(" \t\f\v") == std::string_view::npos;
}

// The texts of standard input, one a line (blank lines skipped): 0, or the
// exit status after a message for a line that is not UTF-8 or a read error.
int RepondEntree(const Lexique& lexique, FormatTableau format, bool& sansReponse, bool& ecrit) {
  LecteurLignes lecteur(stdin);
  long numero = 0;
  for (std::string_view texte; ecrit && lecteur.Suivante(texte);) {
    ++numero;
    if (!EstUtf8(texte)) return ErreurLigne(numero, "UTF-8 invalide");
    if (!Blanche(texte) && !Repond(lexique, texte, format, ecrit)) sansReponse = true;
  }
  return lecteur.Erreur() ? lecteur.Echec() : 0;
}

}  // namespace

int Chercher(const Commande& commande) {
  const auto lexique = Charge(commande.dictionnaire);
  if (!lexique) return SortieInvalide;
  bool sansReponse = false, ecrit = true;
  int code = 0;
  if (commande.format == FormatTableau::Tsv) ecrit = Ecrit(EnteteRechercheTsv());
  for (const std::string& forme : commande.verbes) {
    if (!ecrit || code != 0) break;
    if (forme == "-") {
      code = RepondEntree(*lexique, commande.format, sansReponse, ecrit);
    } else if (!Repond(*lexique, forme, commande.format, ecrit)) {
      sansReponse = true;
    }
  }
  if (const int e = Termine(ecrit); e != 0) return e;
  if (code != 0) return code;
  return sansReponse ? SortieSansReponse : 0;
}

std::optional<Lexique> ChargeLexique(const std::string& chemin) { return Charge(chemin); }

int Verbes(const Commande& commande) {
  // The verbs alone: neither Hunspell nor the index of forms.
  const auto lexique = Charge(commande.dictionnaire, Lexique::Preparation::Verbes);
  if (!lexique) return SortieInvalide;
  std::string s;
  if (commande.format != FormatTableau::Json) s = EnteteVerbesTsv();
  bool ecrit = true;
  for (const VerbeLexique& v : lexique->Verbes()) {
    RendVerbe(s, v, commande.format);
    if (s.size() > (1 << 16)) {
      ecrit = ecrit && Ecrit(s);
      s.clear();
    }
  }
  return Termine(ecrit && Ecrit(s));
}

int Completer(const Commande& commande) {
  const auto lexique = Charge(commande.dictionnaire, Lexique::Preparation::Verbes);
  if (!lexique) return SortieInvalide;
  // Every verb may come with its "se" form: twice the verbs is all of them.
  const std::vector<std::string> offres =
      lexique->Completions(commande.verbes.front(), 2 * lexique->Verbes().size());
  std::string s;
  for (const std::string& o : offres) {
    s += o;
    s += '\n';
  }
  if (const int e = Termine(Ecrit(s)); e != 0) return e;
  return offres.empty() ? SortieSansReponse : 0;
}

AvisTableau AviseTableau(std::string_view verbe, bool conjugue, FormatTableau format,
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
      Signale(Message(std::get<ErreurLexique>(charge)));
    }
  }
  AvisTableau avis;
  if (!lexique) return avis;
  const Connaissance c = lexique->Connait(verbe);
  // The verbs with "en" or "y" that the search reads (s'en aller) are known.
  if (c.etat == Connaissance::Inconnu && lecture::EstIdiome(*lexique, Minuscules(verbe))) {
    return avis;
  }
  if (c.etat == Connaissance::Inconnu) {
    avis.horsDictionnaire = AvisHorsDictionnaire(Cite(verbe), lexique->Suggestions(verbe, 1));
  } else if (!conjugue && c.etat == Connaissance::NonConjugue) {
    avis.remplacement = RendNonConjugue(verbe, c, format);
    avis.nonConjugue = AvisNonConjugue(Cite(verbe), c);
  }
  return avis;
}

}  // namespace morvello::cli
