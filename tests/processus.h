// SPDX-License-Identifier: MIT
// Running a command line from a test: what it writes and how it ends.
#pragma once

#include <sys/wait.h>

#include <cstdio>
#include <string>

namespace morvello::essai {

struct Resultat {
  std::string sortie;
  int code;
};

// `s` quoted for the shell: 'it'\''s'.
inline std::string Guillemets(const std::string& s) {
  std::string r = "'";
  for (char c : s) r += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return r + "'";
}

// Runs the shell command `commande` and gathers its standard output and its
// exit status (-1 when a signal ended it).
inline Resultat Shell(const std::string& commande) {
  FILE* f = popen(commande.c_str(), "r");
  Resultat r{"", -1};
  if (f == nullptr) return r;
  char tampon[4096];
  for (std::size_t n; (n = fread(tampon, 1, sizeof tampon, f)) > 0;) r.sortie.append(tampon, n);
  const int statut = pclose(f);
  r.code = WIFEXITED(statut) ? WEXITSTATUS(statut) : -1;
  return r;
}

// True under AddressSanitizer, which reserves more address space than the
// `ulimit -v` limits of the out-of-memory tests allow.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool SousAsan = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr bool SousAsan = true;
#else
inline constexpr bool SousAsan = false;
#endif
#else
inline constexpr bool SousAsan = false;
#endif

}  // namespace morvello::essai
