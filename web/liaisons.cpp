// SPDX-License-Identifier: MIT
// The engine seen from JavaScript (embind, and three plain exports for the
// one-form path, which JavaScript calls once per form). Every answer is the
// engine's, unchanged; web/morvello.js wraps these into the public API.
#include <emscripten/bind.h>
#include <emscripten/emscripten.h>

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/flexf.h"
#include "engine/tableau.h"
#include "rendu/rendu.h"

namespace {

// A verb arrives as a std::string: embind copies the UTF-8 of a JS string,
// or the bytes of a Uint8Array unchanged (so text that is not UTF-8 can be
// asked, and answers as in the native engine).
std::string Modele(const std::string& verbe) {
  return std::string(morvello::VerbeClasse(verbe).Modele());
}

// JSON text for the label tables: quotes, backslashes and control
// characters escaped (\n, \u001b...), everything else as it is.
void AjouteChaine(std::string& json, std::string_view texte) {
  static constexpr char Hex[] = "0123456789abcdef";
  json.push_back('"');
  for (const char c : texte) {
    const auto u = static_cast<unsigned char>(c);
    switch (c) {
      case '"':
        json += "\\\"";
        break;
      case '\\':
        json += "\\\\";
        break;
      case '\b':
        json += "\\b";
        break;
      case '\f':
        json += "\\f";
        break;
      case '\n':
        json += "\\n";
        break;
      case '\r':
        json += "\\r";
        break;
      case '\t':
        json += "\\t";
        break;
      default:
        if (u < 0x20) {
          json += "\\u00";
          json.push_back(Hex[u >> 4]);
          json.push_back(Hex[u & 0xF]);
        } else {
          json.push_back(c);
        }
    }
  }
  json.push_back('"');
}

void AjouteCle(std::string& json, std::string_view cle) {
  AjouteChaine(json, cle);
  json.push_back(':');
}

// The table as one JSON text, the line `flechir --tableau --format json`
// writes: one crossing into JavaScript, where JSON.parse makes the object far
// faster than a property set per call.
std::string TableauJson(const std::string& verbe, bool pronom) {
  morvello::TSortieRendu json;
  morvello::RendTableau(morvello::VerbeClasse(verbe), pronom, morvello::FormatTableau::Json, json);
  return std::move(json.texte);
}

// Where the request's cell lies in the table of `verbe`: "[voix,mode,temps,
// case]", indices into voix, modes, temps and formes; "null" when the table
// does not show it.
std::string CaseJson(const std::string& verbe, bool pronom, int personne, int temps, int mode,
                     int voix) {
  const auto p = morvello::Localise(morvello::Conjugue(verbe, pronom), personne, temps, mode, voix);
  if (!p) return "null";
  return "[" + std::to_string(p->voix) + "," + std::to_string(p->mode) + "," +
         std::to_string(p->temps) + "," + std::to_string(p->cellule) + "]";
}

template <std::size_t N>
void AjouteLibelles(std::string& json, std::string_view cle,
                    const std::array<std::string_view, N>& table) {
  AjouteCle(json, cle);
  json += '[';
  for (std::size_t i = 0; i < N; ++i) {
    if (i > 0) json += ',';
    AjouteChaine(json, table[i]);
  }
  json += ']';
}

// The four label tables: {"personnes":[" ","je",...],"temps":[...],...}.
std::string LibellesJson() {
  std::string j = "{";
  AjouteLibelles(j, "personnes", morvello::Personnes);
  j += ',';
  AjouteLibelles(j, "temps", morvello::Temps);
  j += ',';
  AjouteLibelles(j, "modes", morvello::Modes);
  j += ',';
  AjouteLibelles(j, "voix", morvello::Voix);
  j += '}';
  return j;
}

// The one-form path: the verb's bytes are written into Entree by JavaScript,
// classified once, and kept for the next requests of the same verb (a
// VerbeClasse answers as Flechir does).
std::string Entree;
std::optional<morvello::VerbeClasse> Classe;
std::string Reponse;

}  // namespace

extern "C" {

// Room for a verb of `taille` bytes; the address stays valid until the next call.
EMSCRIPTEN_KEEPALIVE char* MorvelloEntree(int taille) {
  Entree.resize(static_cast<std::size_t>(taille));
  return Entree.data();
}

// The form for the verb in the first `longueur` bytes of the input, or for
// the verb of the previous call when `longueur` is negative. Returns the
// answer's bytes; MorvelloLongueur gives their number.
EMSCRIPTEN_KEEPALIVE const char* MorvelloFlechir(int longueur, int personne, int temps, int mode,
                                                 int voix, int pronom) {
  if (longueur >= 0 || !Classe) {
    Classe.emplace(
        std::string_view(Entree.data(), static_cast<std::size_t>(longueur < 0 ? 0 : longueur)));
  }
  Reponse = Classe->Flechir(morvello::Requete{personne, temps, mode, voix, pronom != 0});
  return Reponse.data();
}

EMSCRIPTEN_KEEPALIVE int MorvelloLongueur() { return static_cast<int>(Reponse.size()); }

}  // extern "C"

EMSCRIPTEN_BINDINGS(morvello) {
  emscripten::function("modele", &Modele);
  emscripten::function("tableauJson", &TableauJson);
  emscripten::function("caseJson", &CaseJson);
  emscripten::function("libellesJson", &LibellesJson);
}
