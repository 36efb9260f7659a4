// SPDX-License-Identifier: MIT
// The engine seen from JavaScript (embind, and plain exports for the
// one-form path, which JavaScript calls once per form). Every answer is the
// engine's, unchanged; web/morvello.js wraps these into the public API.
#include <emscripten/bind.h>
#include <emscripten/emscripten.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "engine/flechir.h"
#include "engine/tableau.h"
#include "image.h"
#include "lexique/interne.h"
#include "lexique/lexique.h"
#include "rendu/dictionnaire.h"
#include "rendu/echappe.h"
#include "rendu/libelles.h"
#include "rendu/pourquoi.h"
#include "rendu/rendu.h"
#include "tournures/tournures.h"

namespace {

// A verb arrives as a std::string: embind copies the UTF-8 of a JS string,
// or the bytes of a Uint8Array unchanged (so text that is not UTF-8 can be
// asked, and answers as in the native engine).
std::string Modele(const std::string& verbe) {
  return std::string(morvello::VerbeClasse(verbe).Modele());
}

void AjouteCle(std::string& json, std::string_view cle) {
  morvello::AjouteJson(json, cle);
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

// The tournure from the flags JavaScript passes; `on` names person 3 "on".
morvello::Tournure TournureDe(bool negation, bool interrogation, bool feminin, bool on = false) {
  return {.negation = negation, .interrogation = interrogation, .feminin = feminin, .on = on};
}

// One form in a tournure: the answer of Tourne, as `flechir --negation...`
// writes it.
std::string Tourner(const std::string& verbe, int personne, int temps, int mode, int voix,
                    bool pronom, bool negation, bool interrogation, bool feminin, bool on) {
  return morvello::Tourne(morvello::VerbeClasse(verbe),
                          morvello::Requete{personne, temps, mode, voix, pronom},
                          TournureDe(negation, interrogation, feminin, on))
      .texte;
}

// The table in a tournure as one JSON text, as `flechir --tableau --format
// json --negation...` writes it: the plain object with a first key
// "tournure". Without a tournure, TableauJson's text.
std::string TableauTourneJson(const std::string& verbe, bool pronom, bool negation,
                              bool interrogation, bool feminin) {
  const morvello::Tournure t = TournureDe(negation, interrogation, feminin);
  if (t.Aucune()) return TableauJson(verbe, pronom);
  std::string json =
      morvello::TableauJson(morvello::ConjugueTourne(morvello::VerbeClasse(verbe), pronom, t));
  json.insert(1, "\"tournure\":" + morvello::TournureJson(t) + ",");
  return json;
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
    morvello::AjouteJson(json, table[i]);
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

// A request's field as JavaScript names it: 0 personne, 1 temps, 2 mode,
// 3 voix.
morvello::Champ ChampDe(int champ) {
  return static_cast<morvello::Champ>(champ < 0 || champ > 3 ? 0 : champ);
}

// The index a label or index names, as flechir reads -p, -t, -m and -v;
// -1 when it names none (ErreurChamp says why).
int LitChampJs(int champ, const std::string& texte) {
  std::string erreur;
  return morvello::LitChamp(ChampDe(champ), texte, erreur).value_or(-1);
}

std::string ErreurChamp(int champ, const std::string& texte) {
  std::string erreur;
  morvello::LitChamp(ChampDe(champ), texte, erreur);
  return erreur;
}

// The message for a whole number out of a field's range (JavaScript checks
// the range itself); beyond 1e18 a number reads as its nearest end.
std::string HorsLimites(int champ, double n) {
  std::string erreur;
  const long long entier = static_cast<long long>(std::fmax(-1e18, std::fmin(1e18, n)));
  morvello::IndiceDansLimites(ChampDe(champ), entier, erreur);
  return erreur;
}

// The subjects flechir -p takes beside the labels of the persons, read as
// it reads them: 1 "elle" (person 3, feminine), 2 "elles" (person 6,
// feminine), 3 "on" (person 3); 0 for any other text.
int SujetJs(const std::string& texte) {
  static constexpr std::array<std::string_view, 3> Sujets{"elle", "elles", "on"};
  const std::string plie = morvello::Plie(texte);
  const auto s = std::find(Sujets.begin(), Sujets.end(), plie);
  return s == Sujets.end() ? 0 : static_cast<int>(s - Sujets.begin()) + 1;
}

// A text as the dictionary reads it: small letters, one blank between
// words and none at the ends, the typographic apostrophe straightened.
std::string NormaliseJs(const std::string& texte) { return morvello::lexique::Normalise(texte); }

// A list's type-ahead: the index of the first label `debut` begins, or -1.
int PremierLibelleJs(int champ, const std::string& debut) {
  return morvello::PremierLibelle(ChampDe(champ), debut).value_or(-1);
}

// The dictionary, once ChargeDictionnaire has loaded it from the shipped
// image that JavaScript writes into ImageRepliee.
std::optional<morvello::Lexique> Dictionnaire;
std::string ImageRepliee;

// What the dictionary says of a verb the rules do not know; nothing
// before it is loaded.
std::optional<morvello::AvisDictionnaire> Avis(std::string_view verbe) {
  if (!Dictionnaire) return std::nullopt;
  return morvello::AvisDe(*Dictionnaire, verbe);
}

// Why the request, in the tournure the three flags ask, answers no form,
// in one sentence; "" for a form. A question in a mood without one is the
// tournure's own reason. With the dictionary, an unknown verb's sentence
// says what it knows (the window's sentences).
std::string Pourquoi(const std::string& verbe, int personne, int temps, int mode, int voix,
                     bool pronom, bool negation, bool interrogation, bool feminin, bool on) {
  const morvello::Requete requete{personne, temps, mode, voix, pronom};
  const morvello::VerbeClasse classe(verbe);
  const morvello::Tournure t = TournureDe(negation, interrogation, feminin, on);
  if (!t.Aucune() && classe.Connu() && classe.Fleche(requete).issue == morvello::Issue::Forme) {
    if (morvello::Tourne(classe, requete, t).issue == morvello::Issue::Forme) return {};
    if (interrogation && mode != morvello::Requete::Indicatif &&
        mode != morvello::Requete::Conditionnel) {
      return "Seuls l'indicatif et le conditionnel ont une forme interrogative.";
    }
    return "Les règles de Morvello ne donnent pas cette forme dans cette tournure.";
  }
  const auto avis = classe.Connu() ? std::nullopt : Avis(verbe);
  return morvello::PourquoiPasDeForme(verbe, requete, avis ? &*avis : nullptr);
}

std::string ListeJson(const std::vector<std::string>& liste) {
  std::string j = "[";
  for (const std::string& e : liste) {
    if (j.size() > 1) j += ',';
    morvello::AjouteJson(j, e, morvello::Echappement::Dictionnaire);
  }
  return j + ']';
}

// A sentence as pieces of text and offered verbs, which the page makes
// links of: [{"texte":"… vouliez-vous dire « "},{"verbe":"aimer"},…].
// `cites` are what the sentence's CiteVerbe wrote, in order, with their
// verb: each is found from the end, so that the typed verb, which comes
// first in every sentence, is never taken for one.
std::string Morceaux(const std::string& phrase,
                     const std::vector<std::pair<std::string, std::string>>& cites) {
  std::vector<std::pair<std::size_t, const std::string*>> verbes;  // position, verb
  std::size_t fin = phrase.size();
  for (auto c = cites.rbegin(); c != cites.rend(); ++c) {
    const std::size_t k = phrase.rfind(c->first, fin - std::min(fin, c->first.size()));
    if (k == std::string::npos || k + c->first.size() > fin) break;
    verbes.emplace_back(k + c->first.find(c->second), &c->second);
    fin = k;
  }
  std::string j = "[";
  std::size_t depuis = 0;
  const auto texte = [&](std::size_t jusque) {
    if (jusque == depuis) return;
    if (j.size() > 1) j += ',';
    j += "{\"texte\":";
    morvello::AjouteJson(j, std::string_view(phrase).substr(depuis, jusque - depuis),
                         morvello::Echappement::Dictionnaire);
    j += '}';
  };
  for (auto v = verbes.rbegin(); v != verbes.rend(); ++v) {
    texte(v->first);
    if (j.size() > 1) j += ',';
    j += "{\"verbe\":";
    morvello::AjouteJson(j, *v->second, morvello::Echappement::Dictionnaire);
    j += '}';
    depuis = v->first + v->second->size();
  }
  texte(phrase.size());
  return j + ']';
}

// What the dictionary adds to the table of `verbe`, as Morceaux: for a
// text the rules do not know, why (in place of the table); for a verb
// they conjugate and the dictionary does not list, that it does not, with
// verbs to offer. "null" when there is nothing to say or no dictionary.
std::string PhraseTableauJson(const std::string& verbe) {
  if (!Dictionnaire) return "null";
  std::vector<std::pair<std::string, std::string>> cites;
  const auto guillemets = [&cites](const std::string& v) {
    cites.emplace_back(morvello::EntreGuillemets(v), v);
    return cites.back().first;
  };
  if (!morvello::VerbeClasse(verbe).Connu()) {
    const morvello::AvisDictionnaire avis = morvello::AvisDe(*Dictionnaire, verbe);
    return Morceaux(morvello::PourquoiInconnu(verbe, &avis, false, guillemets), cites);
  }
  if (Dictionnaire->Connait(verbe).etat != morvello::Connaissance::Inconnu) return "null";
  const auto nu = [&cites](const std::string& v) {
    cites.emplace_back(v, v);
    return v;
  };
  return Morceaux(
      morvello::PasDansLeDictionnaire(verbe, Dictionnaire->Suggestions(verbe), false, nu), cites);
}

// Loads the dictionary from the shipped image in ImageRepliee; "" when it
// is ready, else why not, in French.
std::string ChargeDictionnaire() {
  std::string image = morvello::web::Deplie(ImageRepliee);
  ImageRepliee = std::string();
  if (image.empty()) return "Index du dictionnaire abîmé";
  auto charge = morvello::Lexique::DepuisImage(std::move(image));
  if (const auto* e = std::get_if<morvello::ErreurLexique>(&charge)) return e->Message({});
  Dictionnaire = std::move(std::get<morvello::Lexique>(charge));
  return {};
}

// Puts the verb frequency table (frequences-verbes.tsv, shipped beside the
// module) in place of the file the lexicon would look for; an empty text
// leaves every verb at 0, the verbs then in alphabetical order.
void ChargeFrequences(const std::string& tsv) { morvello::Lexique::ChargeFrequences(tsv); }

// Whether the dictionary knows `verbe` as typed: 0 not (or no dictionary),
// 1 a verb the rules conjugate, 2 one they do not (Connaissance::Etat).
int Connait(const std::string& verbe) {
  return Dictionnaire ? static_cast<int>(Dictionnaire->Connait(verbe).etat) : 0;
}

std::string CompletionsJson(const std::string& debut, int max) {
  if (!Dictionnaire) return "[]";
  return ListeJson(Dictionnaire->Completions(debut, static_cast<std::size_t>(std::max(max, 0))));
}

std::string SuggestionsJson(const std::string& verbe, int max) {
  if (!Dictionnaire) return "[]";
  return ListeJson(Dictionnaire->Suggestions(verbe, static_cast<std::size_t>(std::max(max, 0))));
}

// The answer of `flechir --chercher --format json` for `forme`, beside it
// the request of each reading as indices and its line as the window lists
// it, then for a form without an answer the window's sentence as Morceaux,
// with the verbs to offer: [{"forme":…},[[p,t,m,v,pronom,"aimer —
// indicatif présent, je"],…],null].
std::string ChercherJson(const std::string& forme) {
  if (!Dictionnaire) return "null";
  const morvello::ReponseRecherche reponse = morvello::Recherche(*Dictionnaire, forme);
  std::string j = "[";
  morvello::RendRecherche(j, forme, reponse, morvello::FormatTableau::Json);
  if (!j.empty() && j.back() == '\n') j.pop_back();
  j += ",[";
  for (std::size_t i = 0; i < reponse.resultats.size(); ++i) {
    const morvello::Requete& q = reponse.resultats[i].resultat.requete;
    if (i > 0) j += ',';
    j += "[" + std::to_string(q.personne) + "," + std::to_string(q.temps) + "," +
         std::to_string(q.mode) + "," + std::to_string(q.voix) + "," +
         (q.pronom ? "true" : "false") + ",";
    morvello::AjouteJson(j, morvello::LigneReponse(reponse.resultats[i]),
                         morvello::Echappement::Dictionnaire);
    j += ']';
  }
  j += "],";
  // Nothing found: the window's sentence, and verbs to offer.
  if (!reponse.resultats.empty()) return j + "null]";
  std::vector<std::pair<std::string, std::string>> cites;
  std::string phrase(morvello::PhraseAucuneReponse);
  if (!reponse.suggestions.empty()) {
    phrase += ' ';
    phrase += morvello::PhraseSuggestions;
    for (std::size_t i = 0; i < reponse.suggestions.size(); ++i) {
      if (i > 0) phrase += ", ";
      phrase += reponse.suggestions[i];
      cites.emplace_back(reponse.suggestions[i], reponse.suggestions[i]);
    }
    phrase += " ?";
  }
  return j + Morceaux(phrase, cites) + "]";
}

// The dictionary's verbs, each as `flechir --verbes --format json` writes it.
std::string VerbesJson() {
  if (!Dictionnaire) return "null";
  std::string j = "[";
  for (const morvello::VerbeLexique& v : Dictionnaire->Verbes()) {
    if (j.size() > 1) j += ',';
    morvello::RendVerbe(j, v, morvello::FormatTableau::Json);
    if (j.back() == '\n') j.pop_back();
  }
  return j + ']';
}

// The one-form path: the verb's bytes are written into Entree by JavaScript,
// classified once, and kept for the next requests of the same verb (a
// VerbeClasse answers as Flechir does). Each answer is written into the
// same string.
std::string Entree;
std::optional<morvello::VerbeClasse> Classe;
std::string Reponse;

// The answer as UTF-16 code units, which JavaScript makes a string of
// without decoding anything, when it is at most as long as this and made of
// one- and two-byte UTF-8 characters: nearly every answer. Its address does
// not move.
std::array<char16_t, 64> Unites;

// `texte` into Unites; the number of code units, or -1 when it is longer or
// holds another sequence (a three- or four-byte character, bytes that are
// not UTF-8), which JavaScript decodes from the bytes.
int EnUnites(std::string_view texte) {
  if (texte.size() > Unites.size()) return -1;
  std::size_t k = 0;
  for (std::size_t i = 0; i < texte.size();) {
    const auto c = static_cast<unsigned char>(texte[i]);
    if (c < 0x80) {
      Unites[k++] = c;
      ++i;
    } else if (c >= 0xC2 && c < 0xE0 && i + 1 < texte.size() &&
               (static_cast<unsigned char>(texte[i + 1]) & 0xC0) == 0x80) {
      Unites[k++] = static_cast<char16_t>(((c & 0x1F) << 6) | (texte[i + 1] & 0x3F));
      i += 2;
    } else {
      return -1;
    }
  }
  return static_cast<int>(k);
}

}  // namespace

extern "C" {

// Room for a verb of `taille` bytes; the address stays valid until the next call.
EMSCRIPTEN_KEEPALIVE char* MorvelloEntree(int taille) {
  Entree.resize(static_cast<std::size_t>(taille));
  return Entree.data();
}

EMSCRIPTEN_KEEPALIVE char16_t* MorvelloUnites() { return Unites.data(); }

// The form for the verb in the first `longueur` bytes of the input, or for
// the verb of the previous call when `longueur` is negative. Returns the
// number of its code units in MorvelloUnites, or -1 - n when JavaScript is
// to decode its n bytes from MorvelloOctets.
EMSCRIPTEN_KEEPALIVE int MorvelloFlechir(int longueur, int personne, int temps, int mode, int voix,
                                         int pronom) {
  if (longueur >= 0 || !Classe) {
    Classe.emplace(
        std::string_view(Entree.data(), static_cast<std::size_t>(longueur < 0 ? 0 : longueur)));
  }
  Classe->Fleche(morvello::Requete{personne, temps, mode, voix, pronom != 0}, Reponse);
  const int k = EnUnites(Reponse);
  return k >= 0 ? k : -1 - static_cast<int>(Reponse.size());
}

EMSCRIPTEN_KEEPALIVE const char* MorvelloOctets() { return Reponse.data(); }

// Room for the shipped image of `taille` bytes, which ChargeDictionnaire reads.
EMSCRIPTEN_KEEPALIVE char* MorvelloPlaceDictionnaire(int taille) {
  ImageRepliee.resize(static_cast<std::size_t>(std::max(taille, 0)));
  return ImageRepliee.data();
}

// The shipped image of a whole one (scripts/web, at build time): written
// into ImageRepliee, replacing it; its size, or 0 for no image.
EMSCRIPTEN_KEEPALIVE int MorvelloReplie() {
  ImageRepliee = morvello::web::Replie(ImageRepliee);
  return static_cast<int>(ImageRepliee.size());
}

// The image unfolded from ImageRepliee, into ImageRepliee; its size, or 0.
EMSCRIPTEN_KEEPALIVE int MorvelloDeplie() {
  ImageRepliee = morvello::web::Deplie(ImageRepliee);
  return static_cast<int>(ImageRepliee.size());
}

}  // extern "C"

EMSCRIPTEN_BINDINGS(morvello) {
  emscripten::function("modele", &Modele);
  emscripten::function("tableauJson", &TableauJson);
  emscripten::function("caseJson", &CaseJson);
  emscripten::function("tourner", &Tourner);
  emscripten::function("tableauTourneJson", &TableauTourneJson);
  emscripten::function("libellesJson", &LibellesJson);
  emscripten::function("litChamp", &LitChampJs);
  emscripten::function("erreurChamp", &ErreurChamp);
  emscripten::function("horsLimites", &HorsLimites);
  emscripten::function("premierLibelle", &PremierLibelleJs);
  emscripten::function("sujet", &SujetJs);
  emscripten::function("normalise", &NormaliseJs);
  emscripten::function("pourquoi", &Pourquoi);
  emscripten::function("chargeDictionnaire", &ChargeDictionnaire);
  emscripten::function("chargeFrequences", &ChargeFrequences);
  emscripten::function("completionsJson", &CompletionsJson);
  emscripten::function("connait", &Connait);
  emscripten::function("suggestionsJson", &SuggestionsJson);
  emscripten::function("chercherJson", &ChercherJson);
  emscripten::function("verbesJson", &VerbesJson);
  emscripten::function("phraseTableauJson", &PhraseTableauJson);
}
