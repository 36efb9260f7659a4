// SPDX-License-Identifier: MIT
#include <array>
#include <memory>
#include <string>

#include "engine/requete.h"
#include "rendu/echappe.h"
#include "rendu/rendu.h"

namespace morvello {
namespace {

constexpr std::string_view Remplacement = "\uFFFD";

// What may follow a first byte: the length of the character it starts
// (0 for a byte that starts none) and the range of its second byte.
struct Sequence {
  std::size_t longueur;
  unsigned bas = 0x80, haut = 0xBF;
};

constexpr Sequence SequenceDe(unsigned b) {
  if (b < 0x80) return {1};
  if (b >= 0xC2 && b <= 0xDF) return {2};
  if (b == 0xE0) return {3, 0xA0};
  if (b == 0xED) return {3, 0x80, 0x9F};
  if (b >= 0xE1 && b <= 0xEF) return {3};
  if (b == 0xF0) return {4, 0x90};
  if (b == 0xF4) return {4, 0x80, 0x8F};
  if (b >= 0xF1 && b <= 0xF3) return {4};
  return {0};
}

// The length of the well-formed start of the character at `s[i]`: its whole
// length `attendu` when it is complete, less when a byte is missing or out
// of place, 0 for a byte that starts no character.
std::size_t DebutValide(std::string_view s, std::size_t i, std::size_t& attendu) {
  const auto octet = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
  const Sequence q = SequenceDe(octet(i));
  attendu = q.longueur == 0 ? 1 : q.longueur;
  if (q.longueur <= 1) return q.longueur;
  std::size_t n = 1;
  for (; n < attendu && i + n < s.size(); ++n) {
    const unsigned c = octet(i + n);
    if (c < (n == 1 ? q.bas : 0x80U) || c > (n == 1 ? q.haut : 0xBFU)) break;
  }
  return n;
}

constexpr rendu::Speciaux SpeciauxJson("\"\\");

// A JSON string: ", \ and control characters below U+0020 escaped as the
// shortest form JSON allows, anything else as UTF-8; a broken character
// (its well-formed start) becomes one U+FFFD.
void AjouteChaine(std::string& r, std::string_view s) {
  r += '"';
  if (rendu::TelQuel(s, SpeciauxJson)) {
    r += s;
    r += '"';
    return;
  }
  for (std::size_t i = 0; i < s.size();) {
    const char c = s[i];
    std::size_t attendu = 1;
    const std::size_t n = DebutValide(s, i, attendu);
    if (n == attendu && n > 1) {
      r.append(s, i, n);
    } else if (n < attendu || n == 0) {
      r += Remplacement;
    } else if (c == '"' || c == '\\') {
      r += '\\';
      r += c;
    } else if (static_cast<unsigned char>(c) >= 0x20) {
      r += c;
    } else {
      static constexpr std::array<std::string_view, 14> Courts{
          "", "", "", "", "", "", "", "", "\\b", "\\t", "\\n", "", "\\f", "\\r"};
      const auto k = static_cast<std::size_t>(c);
      if (k < Courts.size() && !Courts[k].empty()) {
        r += Courts[k];
      } else {
        rendu::AjouteHex(r, "\\u", static_cast<char32_t>(k), 4);
      }
    }
    i += n == 0 ? 1 : n;
  }
  r += '"';
}

// Appends `"cle":`.
void Cle(std::string& r, std::string_view cle) {
  // The keys are this file's own words: nothing to escape.
  r += '"';
  r += cle;
  r += "\":";
}

void ChaineOuNull(std::string& r, std::string_view cle, std::string_view valeur, bool nul) {
  Cle(r, cle);
  if (nul) {
    r += "null";
  } else {
    AjouteChaine(r, valeur);
  }
}

void Libelle(std::string& r, std::string_view cle, std::string_view libelle, int indice) {
  Cle(r, cle);
  AjouteChaine(r, libelle);
  r += ",\"indice\":";
  r += std::to_string(indice);
}

// What a cell writes before its form, `{"personne":"je","forme":` (or
// `{"personne":null,"forme":` outside the personal moods), made once a
// person: a table writes it 188 times a verb.
const std::string& DebutCase(bool personnel, int personne) {
  static const auto debuts = [] {
    std::array<std::string, Personnes.size() + 1> d;
    for (std::size_t i = 0; i < d.size(); ++i) {
      const bool sans = i == Personnes.size();
      d[i] += '{';
      ChaineOuNull(d[i], "personne", sans ? "" : Personnes[i], sans);
      d[i] += ",\"forme\":";
    }
    return d;
  }();
  return debuts[personnel ? static_cast<std::size_t>(personne) : Personnes.size()];
}

// The object written piece by piece; each list opens with its first
// element and closes with the next piece above it.
class TLecteurJson : public TLecteurTableau {
 public:
  TLecteurJson(TSortieRendu& sortie, rendu::Cellules cellules)
      : sortie_(sortie), r_(sortie.texte), cellules_(cellules) {}

  void Debut(const Tableau& t) override {
    tellesQuelles_ = rendu::CellulesTellesQuelles(t, cellules_, SpeciauxJson);
    r_ += '{';
    Cle(r_, "verbe");
    AjouteChaine(r_, t.verbe);
    r_ += t.connu ? ",\"connu\":true" : ",\"connu\":false";
    connu_ = t.connu;
    if (!t.connu) {
      r_ += ',';
      Cle(r_, "message");
      AjouteChaine(r_, MessageInconnu(t.verbe));
      return;
    }
    r_ += ',';
    Cle(r_, "auxiliaire");
    AjouteChaine(r_, t.auxiliaire);
    r_ += ',';
    Cle(r_, "modele");
    AjouteChaine(r_, t.modele);
    r_ += t.pronom ? ",\"pronom\":true" : ",\"pronom\":false";
    r_ += ",\"voix\":[";
  }
  void DebutVoix(const VoixTableau& v) override {
    if (voix_++ > 0) r_ += ',';
    modes_ = 0;
    r_ += '{';
    Libelle(r_, "voix", Voix[static_cast<std::size_t>(v.voix)], v.voix);
    r_ += ',';
    ChaineOuNull(r_, "absence", v.absence, v.absence.empty());
    r_ += ",\"modes\":[";
  }
  void DebutMode(const ModeTableau& m) override {
    if (modes_++ > 0) r_ += ',';
    temps_ = 0;
    personnel_ = m.personnel;
    r_ += '{';
    Libelle(r_, "mode", Modes[static_cast<std::size_t>(m.mode)], m.mode);
    r_ += ",\"temps\":[";
  }
  void Temps(const TempsTableau& t) override {
    if (temps_++ > 0) r_ += ',';
    r_ += '{';
    Libelle(r_, "temps", t.titre, t.temps);
    r_ += ",\"formes\":[";
    for (std::size_t k = 0; k < t.cases.size(); ++k) {
      const CaseTableau& c = t.cases[k];
      if (k > 0) r_ += ',';
      r_ += DebutCase(personnel_, c.personne);
      if (!c.existe) {
        r_ += "null";
      } else if (tellesQuelles_) {
        r_ += '"';
        r_ += c.forme;
        r_ += '"';
      } else {
        AjouteChaine(r_, c.forme);
      }
      r_ += '}';
    }
    r_ += "]}";
    sortie_.Vide();
  }
  void FinMode() override { r_ += "]}"; }
  void FinVoix() override { r_ += "]}"; }
  void Fin() override { r_ += connu_ ? "]}" : "}"; }

 private:
  TSortieRendu& sortie_;
  std::string& r_;
  rendu::Cellules cellules_;
  bool tellesQuelles_ = false;
  bool connu_ = false;
  bool personnel_ = true;
  int voix_ = 0, modes_ = 0, temps_ = 0;
};

}  // namespace

std::unique_ptr<TLecteurTableau> rendu::LecteurJson(TSortieRendu& sortie, Cellules cellules) {
  return std::make_unique<TLecteurJson>(sortie, cellules);
}

std::string TableauJson(const Tableau& t) {
  TSortieRendu sortie;
  Parcourt(t, *rendu::LecteurJson(sortie, rendu::Cellules::Quelconques));
  return std::move(sortie.texte);
}

}  // namespace morvello
