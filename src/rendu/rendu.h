// SPDX-License-Identifier: MIT
// The renderings of a conjugation table (engine/tableau.h): as text for a
// terminal, as TSV for tools, as HTML for a page, as JSON for programs. All
// are plain strings; none adds grammar to the table's cells.
#pragma once

#include <string>
#include <string_view>

#include "engine/tableau.h"

namespace morvello {

// The one line that stands for the table of an infinitive without a class:
// "« xyz » n'est pas un infinitif reconnu : pas de tableau de conjugaison."
std::string MessageInconnu(std::string_view verbe);

// The line under the verb in every rendering: "Auxiliaire : avoir. Se
// conjugue comme prendre."
std::string LigneEntete(const Tableau& tableau);

// For a terminal: a header, then each mood with its tenses two by two in
// aligned columns (présent beside passé composé...). Control characters,
// C1 ones included, are written as escapes (\t, \n, \x1b, \u0085) and bytes
// that are not UTF-8 as U+FFFD, so odd input cannot break the layout or
// drive the terminal. Ends with a newline.
std::string TableauTexte(const Tableau& tableau);

// For tools: one line per cell, the fields of EnteteTsv separated by tabs.
// A voice without forms gives one line whose mode, tense and person are
// empty and whose form is the sentence saying why; an unknown infinitive
// one line with only the verb and MessageInconnu. Inside a field a tab,
// newline, carriage return or backslash is written \t, \n, \r or \\, any
// other control character below U+0080 as \xHH (ESC: \x1b) and the C1 ones
// as \uHHHH (\u0085), in small hex digits; so a line is always one record
// and every field reads back exactly.
std::string TableauTsv(const Tableau& tableau);
// "verbe\tauxiliaire\tmodele\tvoix\tmode\ttemps\tpersonne\tforme\n".
std::string_view EnteteTsv();

// The table as one <section> element, for a page begun by DebutHtml. The
// markup is well-formed XML as well as HTML.
std::string TableauHtml(const Tableau& tableau);
// The start of an HTML page titled `titre`, up to the opening <body>.
std::string DebutHtml(std::string_view titre);
// The end of the page: closes <body> and <html>.
std::string_view FinHtml();
// A whole page holding one table.
std::string PageHtml(const Tableau& tableau);

// One JSON object on one line (no newline), keys in the order of the table:
// {"verbe":"aimer","connu":true,"auxiliaire":"avoir","modele":"aimer",
// "pronom":true,"voix":[{"voix":"actif","indice":1,"absence":null,"modes":
// [{"mode":"indicatif","indice":1,"temps":[{"temps":"présent","indice":1,
// "formes":[{"personne":"je","forme":"j'aime"},…]}…]}…]}…]}. A missing form is
// null, and so is the person of the infinitive and the participle; an
// unknown verb has only "verbe", "connu" (false) and "message". Strings are
// UTF-8 with ", \ and control characters below U+0020 escaped (\n, \t,
// \u001b), bytes that are not UTF-8 as U+FFFD.
std::string TableauJson(const Tableau& tableau);

// Where a rendering goes as it is made: each piece is appended to `texte`,
// and Vide is called after each tense, where what is gathered may be
// written out and cleared.
class TSortieRendu {
 public:
  virtual ~TSortieRendu() = default;
  std::string texte;
  virtual void Vide() {}
};

enum class FormatTableau { Texte, Tsv, Html, Json };

// Appends to `sortie` what TableauTexte, TableauTsv, TableauHtml or
// TableauJson gives for Conjugue(verbe, pronom), byte for byte, computing
// the table as it goes: RendTableau(VerbeClasse("aimer"), true,
// FormatTableau::Tsv, sortie). Beyond a short verb only one tense is held
// at a time, so that memory stays a small multiple of the verb's length;
// the text, whose columns are as wide as the widest cell, then computes the
// table twice.
void RendTableau(const VerbeClasse& verbe, bool pronom, FormatTableau format, TSortieRendu& sortie);

}  // namespace morvello
