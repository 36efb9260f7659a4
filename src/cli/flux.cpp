// SPDX-License-Identifier: MIT
#include "cli/flux.h"

#include <cstring>

namespace morvello::cli {

bool LecteurLignes::Suivante(std::string_view& ligne) {
  while (true) {
    const char* debut = tampon_.data() + pos_;
    if (const void* nl = std::memchr(tampon_.data() + vu_, '\n', fin_ - vu_)) {
      const auto n = static_cast<std::size_t>(static_cast<const char*>(nl) - debut);
      ligne = std::string_view(debut, n);
      pos_ += n + 1;
      vu_ = pos_;
      break;
    }
    if (fin_de_fichier_) {
      if (pos_ == fin_) return false;
      ligne = std::string_view(debut, fin_ - pos_);
      pos_ = vu_ = fin_;
      break;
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
  if (ligne.ends_with('\r')) ligne.remove_suffix(1);
  return true;
}

bool Ecrit(std::string_view texte) {
  return std::fwrite(texte.data(), 1, texte.size(), stdout) == texte.size();
}

int Termine(bool ok) {
  if (ok && std::fflush(stdout) == 0) return SortieReussite;
  std::fprintf(stderr, "flechir : erreur d'écriture\n");
  return SortieEcriture;
}

int ErreurLigne(long numero, std::string_view message) {
  std::fflush(stdout);
  std::fprintf(stderr, "flechir : ligne %ld : %.*s\n", numero, static_cast<int>(message.size()),
               message.data());
  return SortieInvalide;
}

int ErreurLecture() {
  std::fflush(stdout);
  std::fprintf(stderr, "flechir : erreur de lecture de l'entrée standard\n");
  return SortieEcriture;
}

void Signale(std::string_view avis) {
  if (avis.empty()) return;
  std::fflush(stdout);
  std::fprintf(stderr, "flechir : %.*s\n", static_cast<int>(avis.size()), avis.data());
}

}  // namespace morvello::cli
