// SPDX-License-Identifier: MIT
// flechir: the engine from a shell, one form, a stream of requests, or whole
// conjugation tables.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "cli/dictionnaire.h"
#include "cli/lot.h"
#include "cli/options.h"
#include "engine/flechir.h"
#include "engine/tableau.h"
#include "rendu/rendu.h"
#include "text/chaines.h"

namespace {

constexpr int SortieInvalide = 2;
constexpr int SortieEcriture = 1;

int Erreur(std::string_view message) {
  std::fprintf(stderr, "flechir : %.*s\nEssayez « flechir --help ».\n",
               static_cast<int>(message.size()), message.data());
  return SortieInvalide;
}

bool Ecrit(std::string_view texte) {
  return std::fwrite(texte.data(), 1, texte.size(), stdout) == texte.size();
}

// Writes `texte` whole and flushes it: 0, or SortieEcriture with a message.
int EcritTout(std::string_view texte) {
  if (Ecrit(texte) && std::fflush(stdout) == 0) return 0;
  std::fprintf(stderr, "flechir : erreur d'écriture\n");
  return SortieEcriture;
}

// Hands out the lines of a file, read in large blocks. A line longer than
// the block grows it to fit, so memory stays bounded by the longest line.
class LecteurLignes {
 public:
  explicit LecteurLignes(std::FILE* f) : f_(f), tampon_(1 << 16) {}

  // The next line, without its newline; false at the end of the input or
  // on a read error (Erreur tells which).
  bool Erreur() const { return std::ferror(f_) != 0; }

  bool Suivante(std::string_view& ligne) {
    while (true) {
      const char* debut = tampon_.data() + pos_;
      if (const void* nl = std::memchr(tampon_.data() + vu_, '\n', fin_ - vu_)) {
        const auto n = static_cast<std::size_t>(static_cast<const char*>(nl) - debut);
        ligne = std::string_view(debut, n);
        pos_ += n + 1;
        vu_ = pos_;
        return true;
      }
      if (fin_de_fichier_) {
        if (pos_ == fin_) return false;
        ligne = std::string_view(debut, fin_ - pos_);
        pos_ = vu_ = fin_;
        return true;
      }
      const std::size_t reste = fin_ - pos_;
      std::memmove(tampon_.data(), debut, reste);
      pos_ = 0;
      vu_ = fin_ = reste;
      if (fin_ == tampon_.size()) tampon_.resize(tampon_.size() * 2);
      const std::size_t lu = std::fread(tampon_.data() + fin_, 1, tampon_.size() - fin_, f_);
      fin_ += lu;
      if (lu == 0) fin_de_fichier_ = true;
    }
  }

 private:
  std::FILE* f_;
  std::vector<char> tampon_;
  std::size_t pos_ = 0;  // start of the next line
  std::size_t vu_ = 0;   // searched for a newline up to here
  std::size_t fin_ = 0;  // end of the bytes read
  bool fin_de_fichier_ = false;
};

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
  SortieTableaux(morvello::cli::Format format, bool pronom, std::string titre,
                 std::string dictionnaire = {})
      : format_(format),
        pronom_(pronom),
        titre_(std::move(titre)),
        dictionnaire_(std::move(dictionnaire)) {}

  // False once a write has failed.
  bool Ok() const { return ok_; }
  void Debut() {
    if (format_ == morvello::cli::Format::Html) Ecrit(morvello::DebutHtml(titre_));
    if (format_ == morvello::cli::Format::Tsv) Ecrit(morvello::EnteteTsv());
  }
  void Affiche(std::string_view verbe) {
    // A long verb makes a large table: what is written so far goes out
    // first, so that running out of memory loses none of it.
    if (verbe.size() > GrandVerbe && std::fflush(stdout) != 0) ok_ = false;
    // Text tables are set apart by a blank line.
    if (format_ == morvello::cli::Format::Texte && !premier_) Ecrit("\n");
    premier_ = false;
    const morvello::VerbeClasse classe(verbe);
    // A verb the rules do not conjugate: the dictionary may know it.
    if (!classe.Connu()) {
      if (auto m = morvello::cli::TableauDictionnaire(verbe, format_, dictionnaire_)) {
        Ecrit(*m);
        return;
      }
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
    morvello::RendTableau(classe, pronom_, Format(format_), sortie);
    if (format_ == morvello::cli::Format::Json) sortie.texte += '\n';
    Ecrit(sortie.texte);
  }
  void Fin() {
    if (format_ == morvello::cli::Format::Html) Ecrit(morvello::FinHtml());
    if (std::fflush(stdout) != 0) ok_ = false;
  }

 private:
  static constexpr std::size_t GrandVerbe = 1 << 12;
  static constexpr std::size_t Bloc = 1 << 15;
  static morvello::FormatTableau Format(morvello::cli::Format format) {
    switch (format) {
      case morvello::cli::Format::Tsv:
        return morvello::FormatTableau::Tsv;
      case morvello::cli::Format::Json:
        return morvello::FormatTableau::Json;
      case morvello::cli::Format::Html:
        return morvello::FormatTableau::Html;
      case morvello::cli::Format::Texte:
        break;
    }
    return morvello::FormatTableau::Texte;
  }
  void Ecrit(std::string_view texte) { ok_ = ok_ && ::Ecrit(texte); }
  morvello::cli::Format format_;
  bool pronom_;
  std::string titre_;
  std::string dictionnaire_;
  bool premier_ = true;
  bool ok_ = true;
};

// The tables of the verbs of standard input, one per line (blank lines
// skipped): 0, or SortieInvalide after a message for a line that is not
// UTF-8 or a read error.
int TableauxEntree(SortieTableaux& sortie) {
  LecteurLignes lecteur(stdin);
  long numero = 0;
  for (std::string_view texte; sortie.Ok() && lecteur.Suivante(texte);) {
    ++numero;
    if (texte.ends_with('\r')) texte.remove_suffix(1);
    if (!morvello::EstUtf8(texte)) {
      std::fflush(stdout);
      std::fprintf(stderr, "flechir : ligne %ld : UTF-8 invalide\n", numero);
      return SortieInvalide;
    }
    // A blank line is no verb: a word list may hold some.
    if (texte.find_first_not_of(" \t\f\v") != std::string_view::npos) sortie.Affiche(texte);
  }
  if (sortie.Ok() && lecteur.Erreur()) {
    std::fflush(stdout);
    std::fprintf(stderr, "flechir : erreur de lecture de l'entrée standard\n");
    return SortieEcriture;
  }
  return 0;
}

// Writes the table of every verb, those of standard input in place of "-",
// one after the other; an HTML page is opened before the first and closed
// after the last, even when a bad line stops the run.
int Tableaux(const morvello::cli::Commande& commande) {
  static char tampon[1 << 16];
  std::setvbuf(stdout, tampon, _IOFBF, sizeof tampon);
  SortieTableaux sortie(commande.format, commande.requete.pronom, TitrePage(commande.verbes),
                        commande.dictionnaire);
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
  if (!sortie.Ok()) {
    std::fprintf(stderr, "flechir : erreur d'écriture\n");
    return SortieEcriture;
  }
  return code;
}

int Execute(int argc, char** argv) {
  std::vector<std::string_view> arguments(argv + 1, argv + argc);
  const auto analyse = morvello::cli::AnalyseArguments(arguments);
  if (!analyse.commande) return Erreur(analyse.erreur);
  const auto& commande = *analyse.commande;
  switch (commande.action) {
    case morvello::cli::Action::Aide:
      return EcritTout(morvello::cli::Aide());
    case morvello::cli::Action::Version:
      return EcritTout("flechir (Morvello) " MORVELLO_VERSION "\n");
    case morvello::cli::Action::Lot:
      return morvello::cli::Lot();
    case morvello::cli::Action::Tableau:
      return Tableaux(commande);
    case morvello::cli::Action::Chercher:
      return morvello::cli::Chercher(commande);
    case morvello::cli::Action::Verbes:
      return morvello::cli::Verbes(commande);
    case morvello::cli::Action::Forme:
      break;
  }
  return EcritTout(morvello::Flechir(commande.verbe, commande.requete) + "\n");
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
