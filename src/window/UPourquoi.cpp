// SPDX-License-Identifier: MIT
#include "window/UPourquoi.h"

#include <optional>

#include "engine/flechir.h"
#include "lexique/lexique.h"
#include "rendu/pourquoi.h"
#include "window/ULexique.h"

namespace morvello {

namespace {

// What the dictionary says of a verb the rules do not know.
std::optional<AvisDictionnaire> Avis(std::string_view verbe, const Lexique* lexique) {
  if (lexique == nullptr) return std::nullopt;
  return AvisDe(*lexique, verbe);
}

// The pointer aims inside `avis` and owns nothing, so it is valid only while that optional lives;
// an empty optional gives null.
const AvisDictionnaire* Pointeur(const std::optional<AvisDictionnaire>& avis) {
  return avis ? &*avis : nullptr;
}

std::string EnUtf8(const QString& texte) { return texte.toUtf8().toStdString(); }

CiteVerbe EnUtf8(const CiteVerbeQt& cite) {
  // The lambda holds `cite` by reference: call the result only while the caller's `cite` exists,
  // and don't store it.
  return [&cite](const std::string& verbe) { return EnUtf8(cite(verbe)); };
}

}  // namespace

QString PourquoiInconnu(std::string_view verbe, const Lexique* lexique, bool html,
                        const CiteVerbeQt& cite) {
  // The temporary optional from Avis lasts until this full expression ends, so the pointer holds
  // during the call; keeping the pointer in a variable first would leave it dangling.
  return DeUtf8(PourquoiInconnu(verbe, Pointeur(Avis(verbe, lexique)), html, EnUtf8(cite)));
}

QString PourquoiPasDeForme(std::string_view verbe, const Requete& requete, const Lexique* lexique) {
  // Named, so that it outlives the pointer taken from it below.
  const std::optional<AvisDictionnaire> avis =
      VerbeClasse(verbe).Connu() ? std::nullopt : Avis(verbe, lexique);
  return DeUtf8(PourquoiPasDeForme(verbe, requete, Pointeur(avis)));
}

QString PasDansLeDictionnaire(std::string_view verbe, const Lexique& lexique,
                              const CiteVerbeQt& cite) {
  return DeUtf8(PasDansLeDictionnaire(verbe, lexique.Suggestions(verbe), true, EnUtf8(cite)));
}

QString HorsDictionnaire(std::string_view verbe, const Lexique* lexique) {
  // The null test must come first, since the last condition dereferences `lexique`.
  if (lexique == nullptr || !VerbeClasse(verbe).Connu() ||
      lexique->Connait(verbe).etat != Connaissance::Inconnu)
    return {};
  // False selects plain text, so suggestions are quoted rather than linked.
  return DeUtf8(PasDansLeDictionnaire(verbe, lexique->Suggestions(verbe), false,
                                      [](const std::string& v) { return EntreGuillemets(v); }));
}

}  // namespace morvello
