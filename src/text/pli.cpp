// SPDX-License-Identifier: MIT
#include "text/pli.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "text/chaines.h"

namespace morvello {
namespace {

// Appends `c` as a small letter without its accent.
void AjoutePli(std::u32string& r, char32_t c) {
  c = Minuscule(c);
  switch (c) {
    case U'à':
    case U'â':
    case U'ä':
    case U'á':
      c = 'a';
      break;
    case U'é':
    case U'è':
    case U'ê':
    case U'ë':
      c = 'e';
      break;
    case U'î':
    case U'ï':
    case U'í':
      c = 'i';
      break;
    case U'ô':
    case U'ö':
    case U'ó':
      c = 'o';
      break;
    case U'ù':
    case U'û':
    case U'ü':
    case U'ú':
      c = 'u';
      break;
    case U'ç':
      c = 'c';
      break;
    case U'ÿ':
      c = 'y';
      break;
    case U'ñ':
      c = 'n';
      break;
    case U'œ':
      r += U"oe";
      return;
    case U'æ':
      r += U"ae";
      return;
    case U'’':
    case U'ʼ':
      c = '\'';
      break;
    default:
      break;
  }
  r += c;
}

}  // namespace

std::u32string PliSansAccents(std::string_view texte) {
  std::u32string r;
  ChaqueCaractere(texte, [&](char32_t c, std::string_view) { AjoutePli(r, c); });
  return r;
}

int DistanceEdition(std::u32string_view a, std::u32string_view b, int borne) {
  const int n = static_cast<int>(a.size()), m = static_cast<int>(b.size());
  if (std::abs(n - m) > borne) return borne + 1;
  if (m >= 39) return borne + 1;
  // A letter changed moves two counts of the letters' tally, one added or
  // dropped one, two swapped none: words whose tallies differ by more than
  // twice `borne` are farther apart (letters tallied by their code modulo
  // 32, which merges a few and so never counts too much).
  std::array<int, 32> compte{};
  for (const char32_t c : a) ++compte[c % 32];
  for (const char32_t c : b) --compte[c % 32];
  int ecartCompte = 0;
  for (const int t : compte) ecartCompte += std::abs(t);
  if (ecartCompte > 2 * borne) return borne + 1;
  // Only the cells within `borne` of the diagonal can hold a distance up
  // to `borne` (|i - j| letters are missing at least): each row fills that
  // band, and the cells on either side of it stand for "too far".
  const int loin = borne + 1;
  // Every cell read was written: row 0 whole, then each row its band and
  // the cell on either side of it.
  std::array<std::array<int, 40>, 3> lignes;
  auto* avant = &lignes[0];
  auto* prec = &lignes[1];
  auto* cour = &lignes[2];
  for (int j = 0; j <= m; ++j) (*prec)[static_cast<std::size_t>(j)] = std::min(j, loin);
  for (int i = 1; i <= n; ++i) {
    const int debut = std::max(1, i - borne), fin = std::min(m, i + borne);
    int mini = debut == 1 ? std::min(i, loin) : loin;
    (*cour)[static_cast<std::size_t>(debut - 1)] = mini;
    if (fin < m) (*cour)[static_cast<std::size_t>(fin + 1)] = loin;
    for (int j = debut; j <= fin; ++j) {
      const auto J = static_cast<std::size_t>(j);
      const int cout = a[static_cast<std::size_t>(i - 1)] == b[J - 1] ? 0 : 1;
      int d = std::min({(*prec)[J] + 1, (*cour)[J - 1] + 1, (*prec)[J - 1] + cout});
      if (i > 1 && j > 1 && a[static_cast<std::size_t>(i - 1)] == b[J - 2] &&
          a[static_cast<std::size_t>(i - 2)] == b[J - 1]) {
        d = std::min(d, (*avant)[J - 2] + 1);
      }
      (*cour)[J] = d;
      mini = std::min(mini, d);
    }
    if (mini > borne) return loin;
    std::swap(avant, prec);
    std::swap(prec, cour);
  }
  return std::min((*prec)[static_cast<std::size_t>(m)], loin);
}

}  // namespace morvello
