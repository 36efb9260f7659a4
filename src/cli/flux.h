// SPDX-License-Identifier: MIT
// What every action of flechir shares with the shell: its exit statuses,
// the lines of standard input, and standard output with its error message.
#pragma once

#include <cstdio>
#include <string_view>
#include <vector>

namespace morvello::cli {

// The exit statuses of flechir, as its help lists them.
constexpr int SortieReussite = 0;
constexpr int SortieEcriture = 1;     // a read or write error, or memory exhausted
constexpr int SortieSansReponse = 1;  // --chercher: a form without an answer;
                                      // --tableau: a verb without a table
constexpr int SortieInvalide = 2;     // a bad command line or input line

// Hands out the lines of a file, read in large blocks. A line longer than
// the block grows it to fit, so memory stays bounded by the longest line.
class LecteurLignes {
 public:
  explicit LecteurLignes(std::FILE* f) : f_(f), tampon_(1 << 16) {}
  // The next line, without its newline (nor the carriage return before it):
  // false at the end of the input or on a read error (Erreur tells which).
  // The line stays valid until the next call.
  bool Suivante(std::string_view& ligne);
  bool Erreur() const { return std::ferror(f_) != 0; }

 private:
  std::FILE* f_;
  std::vector<char> tampon_;
  std::size_t pos_ = 0;  // start of the next line
  std::size_t vu_ = 0;   // searched for a newline up to here
  std::size_t fin_ = 0;  // end of the bytes read
  bool fin_de_fichier_ = false;
};

// Writes `texte` to standard output; false on a write error.
bool Ecrit(std::string_view texte);
// Flushes standard output: SortieReussite, or SortieEcriture after the
// message "flechir : erreur d'écriture" when `ok` is false or the flush fails.
int Termine(bool ok = true);
// "flechir : ligne N : MESSAGE" on standard error, after what standard
// output holds; SortieInvalide.
int ErreurLigne(long numero, std::string_view message);
// "flechir : erreur de lecture de l'entrée standard"; SortieEcriture.
int ErreurLecture();
// "flechir : AVIS" on standard error, after what standard output holds: a
// note that changes no answer; nothing for an empty `avis`.
void Signale(std::string_view avis);

}  // namespace morvello::cli
