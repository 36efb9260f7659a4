// SPDX-License-Identifier: MIT
// The escapes of every text Morvello writes: the text of a terminal, TSV,
// JSON, HTML, and user text quoted in a message. The command line, the
// windows, the page and the renderings of rendu.h all write through these.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace morvello {

// The two contracts the escapes keep. The tables (and what stands for them)
// write a byte that is not UTF-8 as U+FFFD, and JSON's short escapes \b and
// \f. The dictionary's answers (--chercher, --verbes) keep such a byte as it
// is, and write those two as \u0008 and \u000c.
enum class Echappement { Tableau, Dictionnaire };

// `s` with its control characters written as escapes: \t, \n, \r, \xHH for
// the other ones below U+0080 (\x1b), \uHHHH for U+0080..U+009F (\u0085), in
// small hex digits; with `tsv`, the backslash is doubled too, so that the
// escapes can be read back. "a\tb" gives "a\\tb".
void AjouteVisible(std::string& r, std::string_view s, bool tsv,
                   Echappement echappement = Echappement::Tableau);
std::string Visible(std::string_view s);

// `s` as a JSON string, quotes included: ", \ and the control characters
// below U+0020 escaped as the shortest form JSON allows ("a\"b\n",
// "\u001b"), anything else as UTF-8; with Echappement::Tableau a broken
// character (its well-formed start) becomes one U+FFFD.
void AjouteJson(std::string& r, std::string_view s, Echappement echappement = Echappement::Tableau);

// Text with &, <, >, " and ' written as references, control characters
// (but tab, newline and carriage return) and bytes that are not UTF-8 as
// U+FFFD: safe in an element and in a quoted attribute. "a<b" gives
// "a&lt;b".
void AjouteHtml(std::string& r, std::string_view s);
std::string EchappeHtml(std::string_view texte);

// User text as quoted in a message: control characters (NUL, tab and ESC
// included) and bytes that are not UTF-8 as escapes ("\x00", "\x1b",
// "\u0085"), cut after 40 characters with "…". "a\x1bb" gives "a\x1bb".
std::string Cite(std::string_view texte);

namespace rendu {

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
// five characters), the backslash besides (TSV), and the quote and
// backslash (JSON).
inline constexpr Speciaux Controles("");
inline constexpr Speciaux ControlesEtBarre("\\");
inline constexpr Speciaux SpeciauxJson("\"\\");

// True when `s` is UTF-8 without any control character (C1 included) and
// without any of `speciaux`: an escape writes it as it is.
bool TelQuel(std::string_view s, const Speciaux& speciaux);

// Appends `prefixe` then the `chiffres` last hex digits of `cp`, small letters.
void AjouteHex(std::string& r, std::string_view prefixe, char32_t cp, int chiffres);

// "présent" → "Présent": titles begin with a small ASCII letter.
std::string Majuscule(std::string_view titre);
// Appends Majuscule(titre) to `r`.
void AjouteMajuscule(std::string& r, std::string_view titre);

}  // namespace rendu
}  // namespace morvello
