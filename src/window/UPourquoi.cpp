// SPDX-License-Identifier: MIT
#include "window/UPourquoi.h"

#include <vector>

#include "engine/flechir.h"
#include "engine/tableau.h"
#include "lexique/lexique.h"
#include "rendu/dictionnaire.h"
#include "window/ULexique.h"

namespace morvello {

namespace {

using Q = Requete;

QString Guillemets(const QString& texte) {
  return QStringLiteral("« ") + texte + QStringLiteral(" »");
}

QString Plat(const std::string& verbe) { return Guillemets(DeUtf8(verbe)); }

// « a », « a » ou « b », « a », « b » ou « c ».
QString Enumere(const std::vector<std::string>& verbes, const CiteVerbe& cite) {
  QString r;
  for (std::size_t i = 0; i < verbes.size(); ++i) {
    if (i > 0) r += i + 1 == verbes.size() ? QStringLiteral(" ou ") : QStringLiteral(", ");
    r += cite(verbes[i]);
  }
  return r;
}

// Cut of blanks and control characters at both ends, as the window's check
// for an empty text cuts them.
std::string_view SansBlancs(std::string_view s) {
  const auto blanc = [](char c) { return static_cast<unsigned char>(c) <= ' ' || c == '\x7f'; };
  while (!s.empty() && blanc(s.front())) s.remove_prefix(1);
  while (!s.empty() && blanc(s.back())) s.remove_suffix(1);
  return s;
}

// The blank list entries of a request, named as the lists are.
QString ListeVide(const Requete& q) {
  if (q.voix == Q::AucuneVoix) return QStringLiteral("des voix");
  if (q.mode == Q::AucunMode) return QStringLiteral("des modes");
  if (q.temps == Q::AucunTemps) return QStringLiteral("des temps");
  if (q.personne == Q::AucunePersonne) return QStringLiteral("des personnes");
  return {};
}

// What a mood lacks, for the requests the composition table marks.
QString ManqueDuMode(const Requete& q) {
  switch (q.mode) {
    case Q::Imperatif:
      if (q.personne == Q::Je || q.personne == Q::Il || q.personne == Q::Ils)
        return QStringLiteral("L'impératif n'a que tu, nous et vous.");
      return QStringLiteral("L'impératif n'a qu'un présent et un passé.");
    case Q::Subjonctif:
      return QStringLiteral(
          "Le subjonctif n'a que le présent, l'imparfait, le passé et le plus-que-parfait.");
    case Q::Conditionnel:
      return QStringLiteral("Le conditionnel n'a qu'un présent et un passé.");
    case Q::Infinitif:
      return QStringLiteral("L'infinitif n'a qu'un présent et un passé.");
    case Q::Participe:
      return QStringLiteral("Le participe n'a qu'un présent et un passé.");
    case Q::Gerondif:
      return QStringLiteral("Les règles de Morvello ne donnent pas de gérondif.");
    default:
      return {};
  }
}

}  // namespace

QString PourquoiInconnu(std::string_view verbe, const Lexique* lexique, bool html,
                        const CiteVerbe& cite) {
  QString tape = DeUtf8(verbe);
  // Its blanks show as typed: they may be why it is not recognised.
  if (html)
    tape = QStringLiteral("<span style=\"white-space: pre\">") + tape.toHtmlEscaped() +
           QStringLiteral("</span>");
  const QString entre = Guillemets(tape);
  if (lexique != nullptr) {
    const Connaissance c = lexique->Connait(verbe);
    if (c.etat == Connaissance::NonConjugue) {
      return entre + DeUtf8(PhraseNonConjugue) +
             (c.autreGraphie.empty() ? QString()
                                     : DeUtf8(PhraseAutreGraphie) + cite(c.autreGraphie)) +
             u'.';
    }
    if (c.etat == Connaissance::Inconnu) {
      const std::vector<std::string> suggestions = lexique->Suggestions(verbe);
      return entre + QStringLiteral(" n'est pas un infinitif reconnu ni un verbe du dictionnaire") +
             (suggestions.empty() ? QStringLiteral(".")
                                  : QStringLiteral(" ; vouliez-vous dire ") +
                                        Enumere(suggestions, cite) + QStringLiteral(" ?"));
    }
  }
  const std::string_view nu = SansBlancs(verbe);
  if (nu.size() != verbe.size() && !nu.empty() && VerbeClasse(nu).Connu())
    return entre +
           QStringLiteral(
               " n'est pas un infinitif reconnu à cause des blancs qui "
               "l'entourent ; les règles conjuguent ") +
           cite(std::string(nu)) + u'.';
  return entre + QStringLiteral(
                     " n'est pas un infinitif reconnu : aucune classe de verbe des règles de "
                     "Morvello ne s'y applique.");
}

QString PourquoiPasDeForme(std::string_view verbe, const Requete& requete, const Lexique* lexique) {
  const VerbeClasse classe(verbe);
  if (!classe.Connu()) return PourquoiInconnu(verbe, lexique, false, Plat);
  const Issue issue = classe.Fleche(requete).issue;
  if (issue == Issue::Forme) return {};
  if (const QString vide = ListeVide(requete); !vide.isEmpty())
    return QStringLiteral("La liste ") + vide +
           QStringLiteral(" est sur sa ligne vide, pour laquelle les règles n'ont pas de forme.");
  if (issue == Issue::Absente)
    return QStringLiteral("Les règles de Morvello ne donnent pas cette forme de ") +
           Plat(classe.Verbe()) + QStringLiteral(" : le verbe en est dépourvu.");
  if (requete.voix == Q::Passif) {
    const Tableau tableau = Conjugue(classe, false);
    if (tableau.voix.size() > 1 && !tableau.voix[1].absence.empty())
      return DeUtf8(tableau.voix[1].absence);
  }
  if (QString manque = ManqueDuMode(requete); !manque.isEmpty()) return manque;
  return QStringLiteral(
      "Les règles de Morvello n'ont pas de forme pour cette combinaison de personne, de temps, "
      "de mode et de voix.");
}

}  // namespace morvello
