// SPDX-License-Identifier: MIT
// flechir: the engine from a shell, one form, a stream of requests, or whole
// conjugation tables.
#include <cstdio>
#include <cstdlib>
#include <new>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "cli/analyse.h"
#include "cli/dictionnaire.h"
#include "cli/flux.h"
#include "cli/lot.h"
#include "cli/options.h"
#include "cli/tournures.h"
#include "engine/flechir.h"
#include "engine/tableau.h"
#include "rendu/echappe.h"
#include "rendu/rendu.h"
#include "text/chaines.h"

namespace {

using namespace morvello::cli;
using morvello::FormatTableau;

int Erreur(std::string_view message) {
  std::fprintf(stderr, "flechir : %.*s\nEssayez « flechir --help ».\n",
               static_cast<int>(message.size()), message.data());
  return SortieInvalide;
}

// The title of a page of tables names the verbs of the command line
// ("Conjugaison : aimer, finir"), a long one cut; those of standard input
// ("-", shown "…") are not known when the title is written.
std::string TitrePage(const std::vector<std::string>& verbes) {
  constexpr std::size_t Court = 60;  // characters
  std::string titre = "Conjugaison";
  std::string_view separateur = " : ";
  for (const std::string& verbe : verbes) {
    if (verbe == "-" && verbes.size() == 1) break;
    titre += separateur;
    separateur = ", ";
    if (titre.size() > Court) {
      titre += "…";
      break;
    }
    const std::string_view nom = verbe == "-" ? std::string_view("…") : verbe;
    // A cut at a character boundary (a byte that is not UTF-8 counts as one).
    const std::size_t coupe = morvello::OctetDe(nom, Court + 1);
    titre += nom.substr(0, coupe);
    if (coupe < nom.size()) titre += "…";
  }
  return titre;
}

// The tables of a run, written one after the other.
class SortieTableaux {
 public:
  // `dictionnaire`: the path of --dictionnaire, empty for the default one.
  SortieTableaux(FormatTableau format, bool pronom, std::string titre,
                 std::string dictionnaire = {}, morvello::Tournure tournure = {})
      : format_(format),
        pronom_(pronom),
        titre_(std::move(titre)),
        dictionnaire_(std::move(dictionnaire)),
        tournure_(tournure) {}

  // False once a write has failed.
  bool Ok() const { return ok_; }
  void Debut() {
    if (!tournure_.Aucune()) {
      if (format_ == FormatTableau::Html)
        Ecrit(morvello::DebutHtml(TitreTourne(titre_, tournure_)));
      if (format_ == FormatTableau::Tsv) Ecrit(EnteteTsvTourne());
      return;
    }
    if (format_ == FormatTableau::Html) Ecrit(morvello::DebutHtml(titre_));
    if (format_ == FormatTableau::Tsv) Ecrit(morvello::EnteteTsv());
  }
  // False once a verb had no table.
  bool TousConjugues() const { return tousConjugues_; }
  void Affiche(std::string_view verbe) {
    // A long verb makes a large table: what is written so far goes out
    // first, so that running out of memory loses none of it.
    if (verbe.size() > GrandVerbe && std::fflush(stdout) != 0) ok_ = false;
    const morvello::VerbeClasse classe(verbe);
    // What the dictionary says of it, on standard error after the table.
    const AvisTableau avis = AviseTableau(verbe, classe.Connu(), format_, dictionnaire_);
    if (!classe.Connu()) tousConjugues_ = false;
    // TSV and JSON hold tables only: a verb without one is said on
    // standard error.
    if (!classe.Connu() && (format_ == FormatTableau::Tsv || format_ == FormatTableau::Json)) {
      Signale(avis.nonConjugue.empty() ? morvello::MessageInconnu(morvello::Cite(verbe))
                                       : avis.nonConjugue);
      Signale(avis.horsDictionnaire);
      return;
    }
    // Text tables are set apart by a blank line.
    if (format_ == FormatTableau::Texte && !premier_) Ecrit("\n");
    premier_ = false;
    Table(classe, avis.remplacement);
    Signale(avis.horsDictionnaire);
  }
  void Fin() {
    if (format_ == FormatTableau::Html) Ecrit(morvello::FinHtml());
    if (std::fflush(stdout) != 0) ok_ = false;
  }

 private:
  static constexpr std::size_t GrandVerbe = 1 << 12;
  static constexpr std::size_t Bloc = 1 << 15;
  void Ecrit(std::string_view texte) { ok_ = ok_ && morvello::cli::Ecrit(texte); }
  // The table of `classe`, or what stands for it (`remplacement`).
  void Table(const morvello::VerbeClasse& classe, const std::string& remplacement) {
    if (!remplacement.empty()) {
      Ecrit(remplacement);
      return;
    }
    // A table in a tournure is written whole (src/cli/tournures.h).
    if (!tournure_.Aucune()) {
      std::string t = TableauTourne(classe, pronom_, format_, tournure_);
      if (format_ == FormatTableau::Json) t += '\n';
      Ecrit(t);
      return;
    }
    // The table is written tense by tense as it is computed.
    class TSortie : public morvello::TSortieRendu {
     public:
      explicit TSortie(SortieTableaux& s) : s_(s) {}
      void Vide() override {
        if (texte.size() < Bloc) return;
        s_.Ecrit(texte);
        texte.clear();
      }

     private:
      SortieTableaux& s_;
    } sortie(*this);
    morvello::RendTableau(classe, pronom_, format_, sortie);
    if (format_ == FormatTableau::Json) sortie.texte += '\n';
    Ecrit(sortie.texte);
  }
  FormatTableau format_;
  bool pronom_;
  std::string titre_;
  std::string dictionnaire_;
  morvello::Tournure tournure_;
  bool premier_ = true;
  bool ok_ = true;
  bool tousConjugues_ = true;
};

// The tables of the verbs of standard input, one per line (blank lines
// skipped): 0, or the exit status after a message for a line that is not
// UTF-8 or a read error.
int TableauxEntree(SortieTableaux& sortie) {
  LecteurLignes lecteur(stdin);
  long numero = 0;
  for (std::string_view texte; sortie.Ok() && lecteur.Suivante(texte);) {
    ++numero;
    if (!morvello::EstUtf8(texte)) return ErreurLigne(numero, "UTF-8 invalide");
    // A blank line is no verb: a word list may hold some.
    if (texte.find_first_not_of(" \t\f\v") != std::string_view::npos) sortie.Affiche(texte);
  }
  return sortie.Ok() && lecteur.Erreur() ? lecteur.Echec() : 0;
}

// Writes the table of every verb, those of standard input in place of "-",
// one after the other; an HTML page is opened before the first and closed
// after the last, even when a bad line stops the run.
int Tableaux(const Commande& commande) {
  static char tampon[1 << 16];
  std::setvbuf(stdout, tampon, _IOFBF, sizeof tampon);
  SortieTableaux sortie(commande.format, commande.requete.pronom, TitrePage(commande.verbes),
                        commande.dictionnaire, commande.tournure);
  sortie.Debut();
  int code = 0;
  for (const std::string& verbe : commande.verbes) {
    if (!sortie.Ok() || code != 0) break;
    if (verbe == "-") {
      code = TableauxEntree(sortie);
    } else {
      sortie.Affiche(verbe);
    }
  }
  sortie.Fin();
  if (!sortie.Ok()) return Termine(false);
  if (code == 0 && !sortie.TousConjugues()) return SortieSansReponse;
  return code;
}

int Execute(int argc, char** argv) {
  std::vector<std::string_view> arguments(argv + 1, argv + argc);
  const auto analyse = AnalyseArguments(arguments);
  if (!analyse.commande) return Erreur(analyse.erreur);
  const auto& commande = *analyse.commande;
  switch (commande.action) {
    case Action::Aide:
      return Termine(Ecrit(Aide()));
    case Action::Version:
      return Termine(Ecrit("flechir (Morvello) " MORVELLO_VERSION "\n"));
    case Action::Lot:
      return commande.tournure.Aucune() ? Lot() : LotTourne(commande.tournure);
    case Action::Tableau:
      return Tableaux(commande);
    case Action::Chercher:
      return Chercher(commande);
    case Action::Verbes:
      return Verbes(commande);
    case Action::Analyser:
      return Analyser(commande);
    case Action::Completer:
      return Completer(commande);
    case Action::Forme:
      break;
  }
  if (!commande.tournure.Aucune()) {
    return Termine(
        Ecrit(morvello::Tourner(commande.verbe, commande.requete, commande.tournure) + "\n"));
  }
  return Termine(Ecrit(morvello::Flechir(commande.verbe, commande.requete) + "\n"));
}
}  // namespace

// Running out of memory (a table of a verb of many megabytes) ends the run
// with a message, after what was already computed has been written.
int main(int argc, char** argv) {
  try {
    return Execute(argc, argv);
  } catch (const std::bad_alloc&) {
    std::fflush(stdout);
    std::fprintf(stderr, "flechir : mémoire insuffisante\n");
    return SortieEcriture;
  }
}
