// SPDX-License-Identifier: MIT
#include "analyse/decoupe.h"

#include <algorithm>
#include <array>

#include "text/chaines.h"
#include "text/francais.h"

namespace morvello {
namespace {

// One character of the line: its code point, where its bytes are, and its
// column.
struct CaractereLigne {
  char32_t cp;
  std::size_t debut, fin;
  long colonne;
};

bool EstTrait(char32_t c) { return c == U'-' || c == U'\u2010' || c == U'\u2011'; }
bool EstFin(char32_t c) { return c == U'.' || c == U'!' || c == U'?' || c == U'\u2026'; }

// What separates tokens and makes none: blanks, control characters, the
// spaces of Unicode, the byte order mark and the U+FFFD of bytes that are
// not UTF-8.
bool EstSeparateur(char32_t c) {
  return EstBlanc(c) || EstControle(c) || c == U'\uFFFD' || c == U'\uFEFF' ||
         (c >= U'\u2000' && c <= U'\u200B') || c == U'\u205F' || c == U'\u3000';
}

// Letters and digits, whatever the script; the punctuation and symbol
// blocks are not.
bool EstLettreOuChiffre(char32_t c) {
  if (c < 0x80)
    return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') || (c >= U'0' && c <= U'9');
  if (c < 0xC0 || c == U'\u00D7' || c == U'\u00F7') return false;
  return !(c >= 0x2000 && c < 0x2C00) && !(c >= 0x3000 && c < 0x3040) &&
         !(c >= 0xFE30 && c < 0xFE70) && c != U'\uFEFF' && c != U'\uFFFD';
}

bool EstMajuscule(char32_t c) { return Minuscule(c) != c; }

// Small letters, and "'" for the other apostrophes.
std::string Petites(std::string_view ecrit) {
  std::string r;
  ChaqueCaractere(Minuscules(ecrit), [&](char32_t c, std::string_view octets) {
    if (EstApostrophe(c)) {
      r += '\'';
    } else {
      r += octets;
    }
  });
  return r;
}

bool EstPronomLie(std::string_view mot) {
  if (mot == "t" || mot.starts_with("t'") || mot.starts_with("m'")) return true;
  return std::find(PronomsApresTrait.begin(), PronomsApresTrait.end(), mot) !=
         PronomsApresTrait.end();
}

// Cuts the word of characters [debut, fin) of `cs`, whose hyphens begin
// parts, into tokens.
class TCoupeMot {
 public:
  TCoupeMot(std::string_view ligne, long numero, const std::vector<CaractereLigne>& cs,
            std::vector<Jeton>& jetons)
      : ligne_(ligne), numero_(numero), cs_(cs), jetons_(jetons) {}

  void Mot(std::size_t debut, std::size_t fin, std::string_view avant) {
    // The parts between hyphens, each from its hyphen on.
    std::vector<std::size_t> parties{debut};
    for (std::size_t i = debut + 1; i < fin; ++i) {
      if (EstTrait(cs_[i].cp)) parties.push_back(i);
    }
    parties.push_back(fin);
    // The pronouns tied at the end: the longest run of parts that are all
    // pronouns ("donne-le-moi"; not "arc-en-ciel").
    std::size_t premierLie = parties.size() - 1;
    while (premierLie > 1 &&
           EstPronomLie(Petites(Texte(parties[premierLie - 1] + 1, parties[premierLie])))) {
      --premierLie;
    }
    Elide(debut, parties[premierLie], avant, false);
    for (std::size_t p = premierLie; p + 1 < parties.size(); ++p) {
      Elide(parties[p], parties[p + 1], "", true);
    }
  }

 private:
  std::string_view Texte(std::size_t debut, std::size_t fin) const {
    return ligne_.substr(cs_[debut].debut, cs_[fin - 1].fin - cs_[debut].debut);
  }

  // Characters [debut, fin) as tokens, an elided word first apart.
  // A tied part's pieces are all tied: "va-t'en" gives "va", "-t'", "en".
  void Elide(std::size_t debut, std::size_t fin, std::string_view avant, bool trait) {
    const std::size_t lettre = EstTrait(cs_[debut].cp) ? debut + 1 : debut;
    for (std::size_t i = lettre + 1; i + 1 < fin; ++i) {
      if (!EstApostrophe(cs_[i].cp)) continue;
      const std::string elision = Petites(Texte(lettre, i + 1));
      if (std::none_of(MotsElides.begin(), MotsElides.end(),
                       [&](const MotElide& m) { return m.mot == elision; })) {
        break;
      }
      Ajoute(debut, i + 1, avant, trait);
      Elide(i + 1, fin, "", trait);
      return;
    }
    Ajoute(debut, fin, avant, trait);
  }

  void Ajoute(std::size_t debut, std::size_t fin, std::string_view avant, bool trait) {
    Jeton j;
    j.ecrit = Texte(debut, fin);
    const std::size_t lettre = EstTrait(cs_[debut].cp) ? debut + 1 : debut;
    j.mot = Petites(Texte(lettre, fin));
    j.avant = avant;
    j.ligne = numero_;
    j.colonne = cs_[debut].colonne;
    j.trait = trait;
    j.majuscule = EstMajuscule(cs_[lettre].cp);
    jetons_.push_back(std::move(j));
  }

  std::string_view ligne_;
  long numero_;
  const std::vector<CaractereLigne>& cs_;
  std::vector<Jeton>& jetons_;
};

}  // namespace

void Decoupe(std::string_view ligne, long numero, std::vector<Jeton>& jetons, long colonne) {
  std::vector<CaractereLigne> cs;
  std::size_t octet = 0;
  while (octet < ligne.size()) {
    const Caractere c = LitCaractere(ligne, octet);
    cs.push_back({c.cp, octet, octet + c.longueur, ++colonne});
    octet += c.longueur;
  }
  TCoupeMot coupe(ligne, numero, cs, jetons);
  std::size_t finPrecedent = 0;
  bool premier = true;
  for (std::size_t i = 0; i < cs.size();) {
    const char32_t c = cs[i].cp;
    if (EstSeparateur(c)) {
      ++i;
      continue;
    }
    const std::string_view avant =
        premier ? std::string_view(" ") : ligne.substr(finPrecedent, cs[i].debut - finPrecedent);
    premier = false;
    std::size_t fin = i + 1;
    if (EstLettreOuChiffre(c)) {
      // Apostrophes and hyphens inside a word belong to it.
      while (fin < cs.size() && (EstLettreOuChiffre(cs[fin].cp) ||
                                 ((EstApostrophe(cs[fin].cp) || EstTrait(cs[fin].cp)) &&
                                  fin + 1 < cs.size() && EstLettreOuChiffre(cs[fin + 1].cp)))) {
        ++fin;
      }
      coupe.Mot(i, fin, avant);
    } else {
      Jeton j;
      j.genre = EstFin(c) ? Jeton::Genre::Fin : Jeton::Genre::Ponctuation;
      j.ecrit = j.mot = ligne.substr(cs[i].debut, cs[i].fin - cs[i].debut);
      j.avant = avant;
      j.ligne = numero;
      j.colonne = cs[i].colonne;
      jetons.push_back(std::move(j));
    }
    finPrecedent = cs[fin - 1].fin;
    i = fin;
  }
}

}  // namespace morvello
