// SPDX-License-Identifier: MIT
#include "cli/analyse.h"

#include <sys/stat.h>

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

}  // namespace

int Analyser(const Commande& commande) {
  const std::string chemin = commande.verbes.empty() ? "-" : commande.verbes[0];
  Fichier fichier;
  if (chemin != "-") {
    fichier.reset(std::fopen(chemin.c_str(), "rb"));
    if (!fichier) return ErreurFichier(chemin, std::strerror(errno));
    struct stat etat {};
    if (fstat(fileno(fichier.get()), &etat) == 0 && S_ISDIR(etat.st_mode)) {
      return ErreurFichier(chemin, "c'est un dossier");
    }
  }
  const auto lexique = ChargeLexique(commande.dictionnaire);
  if (!lexique) return SortieInvalide;
  LecteurLignes lecteur(fichier ? fichier.get() : stdin);
  TAnalyseur analyseur(*lexique);
  Sortie sortie(commande.format);
  std::vector<GroupeVerbal> groupes;
  long numero = 0;
  for (std::string_view ligne; sortie.Ok() && lecteur.Suivante(ligne);) {
    ++numero;
    if (!EstUtf8(ligne)) {
      analyseur.Finit(groupes);
      sortie.Rend(groupes, true);
      return sortie.Ok() ? ErreurLigne(numero, "UTF-8 invalide") : Termine(false);
    }
    analyseur.Lit(ligne, groupes);
    sortie.Rend(groupes, false);
  }
  analyseur.Finit(groupes);
  sortie.Rend(groupes, true);
  if (sortie.Ok() && lecteur.Erreur()) {
    if (fichier) return Termine(false) == 0 ? ErreurFichier(chemin, "erreur de lecture") : 1;
    return ErreurLecture();
  }
  return Termine(sortie.Ok());
}

}  // namespace morvello::cli
