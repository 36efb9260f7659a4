// SPDX-License-Identifier: MIT
// What every action of flechir shares with the shell: its exit statuses,
// the lines of standard input, and standard output with its error message.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace morvello::cli {

// The exit statuses of flechir, as its help lists them.
constexpr int SortieReussite = 0;
constexpr int SortieEcriture = 1;     // a read or write error, or memory exhausted
constexpr int SortieSansReponse = 1;  // --chercher: a form without an answer;
                                      // --tableau: a verb without a table
constexpr int SortieInvalide = 2;     // a bad command line or input line

// Hands out the lines of a file, read in large blocks, a UTF-8 byte order
// mark at its start skipped. A line longer than the block grows it, up to
// LigneMax bytes: memory stays bounded whatever the input (/dev/zero has
// no newline). A longer line stops the reading (Longue::Refuse, Echec then
// tells it) or is cut there, its rest skipped (Longue::Coupe, for running
// text).
class LecteurLignes {
 public:
  static constexpr std::size_t LigneMax = std::size_t{4} << 20;  // 4 Mio
  enum class Longue { Refuse, Coupe };
  explicit LecteurLignes(std::FILE* f, Longue longue = Longue::Refuse)
      : f_(f), longue_(longue), tampon_(1 << 16) {}
  // The next line, without its newline (nor the carriage return before it):
  // false at the end of the input, on a read error or on a line too long
  // (Erreur tells which). The line stays valid until the next call.
  bool Suivante(std::string_view& ligne);
  bool Erreur() const { return trop_ || std::ferror(f_) != 0; }
  // Whether the last line given was cut at LigneMax (Longue::Coupe).
  bool Coupee() const { return coupee_; }
  // After Erreur: « flechir : ligne N : ligne de plus de 4 Mio »
  // (SortieInvalide), or the read error's message on standard input
  // (SortieEcriture).
  int Echec() const;
  // The system's error number of the read error.
  int Numero() const { return numero_erreur_; }

 private:
  bool Lit();
  std::string_view Coupe(const char* debut);

  std::FILE* f_;
  Longue longue_;
  std::vector<char> tampon_;
  std::size_t pos_ = 0;  // start of the next line
  std::size_t vu_ = 0;   // searched for a newline up to here
  std::size_t fin_ = 0;  // end of the bytes read
  long lignes_ = 0;      // lines handed out
  int numero_erreur_ = 0;
  bool fin_de_fichier_ = false, debut_ = true, saute_ = false, trop_ = false, coupee_ = false;
};

// Writes `texte` to standard output; false on a write error. On a
// terminal, control characters but newlines and tabs are written as
// escapes (\x1b), as ls does; a pipe or a file gets the bytes as they are.
bool Ecrit(std::string_view texte);
// Flushes standard output: SortieReussite, or SortieEcriture after the
// message "flechir : erreur d'écriture" when `ok` is false or the flush fails.
int Termine(bool ok = true);
// "flechir : ligne N : MESSAGE" on standard error, after what standard
// output holds; SortieInvalide.
int ErreurLigne(long numero, std::string_view message);
// "flechir : erreur de lecture de l'entrée standard"; SortieEcriture.
int ErreurLecture();
// The common system errors in French, for messages: « fichier
// introuvable » (ENOENT), « permission refusée » (EACCES), « c'est un
// dossier » (EISDIR), « plus de place sur le disque » (ENOSPC), « erreur
// d'entrée-sortie » (EIO)…; « erreur système N » for the others.
std::string ErreurSysteme(int numero);
// "flechir : AVIS" on standard error, after what standard output holds: a
// note that changes no answer; nothing for an empty `avis`.
void Signale(std::string_view avis);

}  // namespace morvello::cli
