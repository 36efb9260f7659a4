// SPDX-License-Identifier: MIT
#include "cli/flux.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "rendu/echappe.h"

namespace morvello::cli {

bool LecteurLignes::Suivante(std::string_view& ligne) {
  coupee_ = false;
  while (true) {
    const char* debut = tampon_.data() + pos_;
    if (saute_) {
      // The rest of a cut line, up to its newline.
      const void* nl = std::memchr(debut, '\n', fin_ - pos_);
      saute_ = nl == nullptr;
      pos_ = vu_ =
          nl == nullptr
              ? fin_
              : static_cast<std::size_t>(static_cast<const char*>(nl) - tampon_.data()) + 1;
      if (!saute_) continue;
    } else if (const void* nl = std::memchr(tampon_.data() + vu_, '\n', fin_ - vu_)) {
      const auto n = static_cast<std::size_t>(static_cast<const char*>(nl) - debut);
      ligne = std::string_view(debut, n);
      pos_ += n + 1;
      vu_ = pos_;
      break;
    } else if (fin_ - pos_ > LigneMax) {
      if (longue_ == Longue::Refuse) {
        trop_ = true;
        return false;
      }
      ligne = Coupe(debut);
      break;
    }
    if (fin_de_fichier_) {
      if (saute_ || pos_ == fin_) return false;
      ligne = std::string_view(debut, fin_ - pos_);
      pos_ = vu_ = fin_;
      break;
    }
    if (!Lit()) return false;
  }
  ++lignes_;
  if (ligne.ends_with('\r')) ligne.remove_suffix(1);
  return true;
}

// The line at `debut`, over LigneMax bytes, cut there (before a character
// that the cut would split); its rest is skipped.
std::string_view LecteurLignes::Coupe(const char* debut) {
  std::size_t n = LigneMax;
  while (n > LigneMax - 3 && (static_cast<unsigned char>(debut[n]) & 0xC0) == 0x80) --n;
  pos_ = vu_ = fin_;
  saute_ = coupee_ = true;
  return {debut, n};
}

// Moves what is left to the front, grows the block when it is full (up to
// LigneMax + 1 bytes) and reads more; false on a read error.
bool LecteurLignes::Lit() {
  const std::size_t reste = fin_ - pos_;
  std::memmove(tampon_.data(), tampon_.data() + pos_, reste);
  pos_ = 0;
  vu_ = fin_ = reste;
  if (fin_ == tampon_.size()) tampon_.resize(std::min(tampon_.size() * 2, LigneMax + 1));
  const std::size_t lu = std::fread(tampon_.data() + fin_, 1, tampon_.size() - fin_, f_);
  if (lu == 0 && std::ferror(f_) != 0) {
    numero_erreur_ = errno;
    return false;
  }
  fin_ += lu;
  if (lu == 0) fin_de_fichier_ = true;
  // A byte order mark opens the text: no part of its first line. The
  // bytes of a mark begun hold no newline: no line is given before it is
  // whole.
  constexpr std::string_view Marque = "\xEF\xBB\xBF";
  const std::string_view lus(tampon_.data(), fin_);
  if (debut_ && (fin_ >= Marque.size() || fin_de_fichier_ || !Marque.starts_with(lus))) {
    debut_ = false;
    if (lus.starts_with(Marque)) pos_ = vu_ = Marque.size();
  }
  return true;
}

int LecteurLignes::Echec() const {
  if (trop_) return ErreurLigne(lignes_ + 1, "ligne de plus de 4 Mio");
  return ErreurLecture();
}

std::string ErreurSysteme(int numero) {
  switch (numero) {
    case ENOENT:
      return "fichier introuvable";
    case EACCES:
    case EPERM:
      return "permission refusée";
    case EISDIR:
      return "c'est un dossier";
    case ENOTDIR:
      return "un élément du chemin n'est pas un dossier";
    case ENOSPC:
      return "plus de place sur le disque";
    case EIO:
      return "erreur d'entrée-sortie";
    case ENAMETOOLONG:
      return "nom trop long";
    case ELOOP:
      return "trop de liens symboliques";
    case ENOMEM:
      return "mémoire insuffisante";
    default:
      return "erreur système " + std::to_string(numero);
  }
}

namespace {

// `texte` as a terminal shows it safely: control characters but newlines
// and tabs as escapes.
std::string PourTerminal(std::string_view texte) {
  std::string r;
  r.reserve(texte.size());
  while (!texte.empty()) {
    const std::size_t n = std::min(texte.find_first_of("\n\t"), texte.size());
    AjouteVisible(r, texte.substr(0, n), false);
    if (n < texte.size()) r += texte[n];
    texte.remove_prefix(std::min(n + 1, texte.size()));
  }
  return r;
}

// Whether `texte` holds a control character but newline and tab: C0, DEL,
// or C1 (U+0080..U+009F, 0xC2 then 0x80..0x9F).
bool Controles(std::string_view texte) {
  for (std::size_t i = 0; i < texte.size(); ++i) {
    const auto o = static_cast<unsigned char>(texte[i]);
    if ((o < 0x20 && o != '\n' && o != '\t') || o == 0x7f) return true;
    if (o == 0xC2 && i + 1 < texte.size() && static_cast<unsigned char>(texte[i + 1]) < 0xA0 &&
        static_cast<unsigned char>(texte[i + 1]) >= 0x80) {
      return true;
    }
  }
  return false;
}

}  // namespace

bool Ecrit(std::string_view texte) {
  static const bool terminal = ::isatty(STDOUT_FILENO) == 1;
  if (terminal && Controles(texte)) {
    const std::string visible = PourTerminal(texte);
    return std::fwrite(visible.data(), 1, visible.size(), stdout) == visible.size();
  }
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
