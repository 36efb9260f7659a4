// SPDX-License-Identifier: MIT
// Escapes shared by the renderings (inside src/rendu only).
#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "rendu/rendu.h"

namespace morvello::rendu {

// C0 and C1 control characters, DEL included.
constexpr bool EstControle(char32_t cp) { return cp < 0x20 || (cp >= 0x7F && cp < 0xA0); }

// What an escape makes of each byte: 0 for an ASCII character it leaves
// alone, 1 for one it changes (the C0 controls, DEL and those of `autres`),
// 2 for a byte of a character beyond ASCII.
struct Speciaux {
  std::array<unsigned char, 256> classe{};
  constexpr explicit Speciaux(std::string_view autres) {
    for (std::size_t b = 0; b < 256; ++b) classe[b] = b < 0x20 || b == 0x7F ? 1 : b >= 0x80 ? 2 : 0;
    for (const char c : autres) classe[static_cast<unsigned char>(c)] = 1;
  }
};

// The control characters alone (the text of a terminal, HTML before its
// five characters), and the backslash besides (TSV).
inline constexpr Speciaux Controles("");
inline constexpr Speciaux ControlesEtBarre("\\");

// True when `s` is UTF-8 without any control character (C1 included) and
// without any of `speciaux`: an escape writes it as it is.
bool TelQuel(std::string_view s, const Speciaux& speciaux);

// Where the cells a reader is given come from: the engine, as it computes
// them, or anywhere (a Tableau made by hand).
enum class Cellules { DuMoteur, Quelconques };

// Whether the cells of the table that `entete` opens can be written without
// checking each one. A cell the engine computes is made of the infinitive's
// own characters (stems cut at character boundaries, a letter changed for
// another), the endings, the auxiliaries and the pronouns: when the
// infinitive is UTF-8 free of control characters and of `speciaux`, every
// cell is too, but for the apostrophe of an elision ("j'aime").
inline bool CellulesTellesQuelles(const Tableau& entete, Cellules cellules,
                                  const Speciaux& speciaux) {
  return cellules == Cellules::DuMoteur && entete.connu && TelQuel(entete.verbe, speciaux);
}

// Appends `prefixe` then the `chiffres` last hex digits of `cp`, small letters.
void AjouteHex(std::string& r, std::string_view prefixe, char32_t cp, int chiffres);

// `s` with its control characters written as escapes (\t, \n, \r, \x1b,
// \u0085); with `tsv`, the backslash is doubled too, so that the escapes
// can be read back.
void AjouteVisible(std::string& r, std::string_view s, bool tsv);
std::string Visible(std::string_view s);

// "présent" → "Présent": titles begin with a small ASCII letter.
std::string Majuscule(std::string_view titre);
// Appends Majuscule(titre) to `r`.
void AjouteMajuscule(std::string& r, std::string_view titre);

// The readers that write each rendering of rendu.h into `sortie` as the
// table comes (Parcourt). The text needs the width of its left-hand
// columns, which LecteurLargeur finds in a first reading.
std::unique_ptr<TLecteurTableau> LecteurTexte(TSortieRendu& sortie, std::size_t largeur,
                                              Cellules cellules);
std::unique_ptr<TLecteurTableau> LecteurLargeur(std::size_t& largeur, Cellules cellules);
std::unique_ptr<TLecteurTableau> LecteurTsv(TSortieRendu& sortie, Cellules cellules);
std::unique_ptr<TLecteurTableau> LecteurHtml(TSortieRendu& sortie, Cellules cellules);
std::unique_ptr<TLecteurTableau> LecteurJson(TSortieRendu& sortie, Cellules cellules);

}  // namespace morvello::rendu
