// SPDX-License-Identifier: MIT
#include "cli/analyse.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "analyse/analyse.h"
#include "analyse/sortie.h"
#include "cli/dictionnaire.h"
#include "cli/flux.h"
#include "rendu/echappe.h"
#include "text/chaines.h"

namespace morvello::cli {
namespace {

// Output is written in blocks of about this many bytes.
constexpr std::size_t Bloc = std::size_t{1} << 15;

struct Fermeture {
  void operator()(std::FILE* f) const { std::fclose(f); }
};
using Fichier = std::unique_ptr<std::FILE, Fermeture>;

int ErreurFichier(std::string_view chemin, std::string_view raison) {
  std::fflush(stdout);
  std::fprintf(stderr, "flechir : impossible de lire « %s » : %.*s\n", Cite(chemin).c_str(),
               static_cast<int>(raison.size()), raison.data());
  return SortieInvalide;
}

// Writes the groups found so far, once they make a block or at the end.
class Sortie {
 public:
  explicit Sortie(FormatTableau format) : format_(format) {
    if (format_ == FormatTableau::Tsv) texte_ = EnteteAnalyseTsv();
  }
  void Rend(std::vector<GroupeVerbal>& groupes, bool fin) {
    for (const GroupeVerbal& g : groupes) RendGroupe(texte_, g, format_);
    groupes.clear();
    if (!fin && texte_.size() < Bloc) return;
    ok_ = ok_ && Ecrit(texte_);
    texte_.clear();
  }
  bool Ok() const { return ok_; }

 private:
  FormatTableau format_;
  std::string texte_;
  bool ok_ = true;
};

// Opens `chemin` as the dictionary's files are: a regular file only, opened
// without waiting (a FIFO without a writer cannot block); null after the
// message.
Fichier Ouvre(const std::string& chemin, int& code) {
  const int fd = ::open(chemin.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) {
    code = ErreurFichier(chemin, ErreurSysteme(errno));
    return nullptr;
  }
  struct stat etat {};
  if (::fstat(fd, &etat) != 0 || !S_ISREG(etat.st_mode)) {
    ::close(fd);
    code = ErreurFichier(chemin,
                         S_ISDIR(etat.st_mode) ? "c'est un dossier" : "pas un fichier ordinaire");
    return nullptr;
  }
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  Fichier f(::fdopen(fd, "rb"));
  if (!f) {
    ::close(fd);
    code = ErreurFichier(chemin, ErreurSysteme(errno));
  }
  return f;
}

}  // namespace

int Analyser(const Commande& commande) {
  const std::string chemin = commande.verbes.empty() ? "-" : commande.verbes[0];
  Fichier fichier;
  int code = SortieReussite;
  if (chemin != "-" && !(fichier = Ouvre(chemin, code))) return code;
  const auto lexique = ChargeLexique(commande.dictionnaire);
  if (!lexique) return SortieInvalide;
  LecteurLignes lecteur(fichier ? fichier.get() : stdin, LecteurLignes::Longue::Coupe);
  TAnalyseur analyseur(*lexique);
  Sortie sortie(commande.format);
  std::vector<GroupeVerbal> groupes;
  long numero = 0;
  bool fautes = false;
  for (std::string_view ligne; sortie.Ok() && lecteur.Suivante(ligne);) {
    ++numero;
    // A line that is no UTF-8 is told and skipped; one too long is cut.
    // Either ends the run with SortieInvalide, once the rest is read.
    if (!EstUtf8(ligne) || lecteur.Coupee()) {
      analyseur.Finit(groupes);
      sortie.Rend(groupes, true);
      Signale("ligne " + std::to_string(numero) +
              (lecteur.Coupee() ? " : coupée après 4 Mio" : " : UTF-8 invalide, ignorée"));
      fautes = true;
      // Read as an empty line, so that the next ones keep their numbers.
      if (!EstUtf8(ligne)) ligne = {};
    }
    analyseur.Lit(ligne, groupes);
    sortie.Rend(groupes, false);
  }
  analyseur.Finit(groupes);
  sortie.Rend(groupes, true);
  if (sortie.Ok() && lecteur.Erreur()) {
    if (Termine(true) != SortieReussite) return SortieEcriture;
    if (!fichier) return ErreurLecture();
    ErreurFichier(chemin, ErreurSysteme(lecteur.Numero()));
    return SortieEcriture;
  }
  const int fin = Termine(sortie.Ok());
  return fin == SortieReussite && fautes ? SortieInvalide : fin;
}

}  // namespace morvello::cli
