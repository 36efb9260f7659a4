/* SPDX-License-Identifier: MIT */
/* The I/O floor of a batch: reads standard input line by line, as
   flechir --lot does, and writes a fixed 15-byte answer per line, without
   computing anything. bench/contre-verbiste times it beside flechir --lot:
     cc -O2 -o plancher_es bench/plancher_es.c && ./plancher_es < requetes */
#include <stdio.h>
#include <string.h>

int main(void) {
  static char entree[1 << 16];
  static char sortie[1 << 16];
  static const char reponse[] = "nous avons aim\n"; /* 15 bytes */
  size_t n, plein = 0;
  setvbuf(stdout, NULL, _IONBF, 0);
  while ((n = fread(entree, 1, sizeof entree, stdin)) > 0) {
    const char* p = entree;
    const char* fin = entree + n;
    while ((p = memchr(p, '\n', (size_t)(fin - p))) != NULL) {
      ++p;
      if (plein + 15 > sizeof sortie) {
        if (fwrite(sortie, 1, plein, stdout) != plein) return 1;
        plein = 0;
      }
      memcpy(sortie + plein, reponse, 15);
      plein += 15;
    }
  }
  if (fwrite(sortie, 1, plein, stdout) != plein) return 1;
  return ferror(stdin) ? 1 : 0;
}
