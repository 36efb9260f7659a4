// SPDX-License-Identifier: MIT
// Loading a dictionary: its two files read, the verbs of the .dic with
// their uses, or the index file's.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <new>
#include <optional>

#include "engine/flechir.h"
#include "lexique/interne.h"
#include "text/chaines.h"
#include "text/pli.h"

namespace morvello {

using namespace lexique;

namespace {

ErreurLexique Erreur(std::string_view quoi, const std::string& fichier,
                     ErreurLexique::Genre genre = ErreurLexique::Corrompu,
                     std::string_view raison = {}) {
  return ErreurLexique{genre, std::string(quoi), fichier, std::string(raison)};
}

// Whether the .dic begins with its number of words, one to nine digits,
// and that number is no more than its lines (and some slack) could hold:
// Hunspell sizes its table by it, so that "268435000" costs gigabytes.
bool NombreEnTete(std::string_view texteDic) {
  std::size_t k = 0, nombre = 0;
  while (k < texteDic.size() && texteDic[k] >= '0' && texteDic[k] <= '9') {
    nombre = nombre * 10 + static_cast<std::size_t>(texteDic[k] - '0');
    ++k;
  }
  if (k == 0 || k > 9) return false;
  const auto lignes = static_cast<std::size_t>(std::count(texteDic.begin(), texteDic.end(), '\n'));
  return nombre <= 2 * lignes + 1000;
}

// Whether a .dic line lists a conjugated form whole ("ci-gît ... is:ipre"),
// which is no infinitive: an "is:" or "po:" field of any tense tag but the
// infinitive's.
bool FormeEntiere(std::string_view ligne) {
  for (std::string_view champ : {"is:", "po:"}) {
    for (std::size_t p = ligne.find(champ); p != std::string_view::npos;
         p = ligne.find(champ, p + 1)) {
      const std::string_view code = ligne.substr(p + champ.size(), 4);
      for (const EtiquetteTemps& e : EtiquettesTemps) {
        if (e.mode != Requete::Infinitif && e.code == code) return true;
      }
    }
  }
  return false;
}

// The infinitive of a .dic line and the nine positions of its tag; nullopt
// for a line that gives no verb infinitive.
std::optional<std::pair<std::string, std::string>> LigneVerbe(std::string_view ligne) {
  const std::size_t tag = ligne.find(" po:v");
  if (tag == std::string::npos || !EstUtf8(ligne) || FormeEntiere(ligne)) return std::nullopt;
  std::string mot(ligne.substr(0, ligne.find_first_of("/ \t")));
  std::string e(ligne.substr(tag + 5, 9));
  if (mot.empty() || mot.size() > MotMax || e.size() != 9 || e[0] < '0' || e[0] > '3') {
    return std::nullopt;
  }
  return std::pair{std::move(mot), std::move(e)};
}

// Adds the uses that the tag positions `e` state to those of `v`;
// `nouveau` for the first line of the verb.
void AjouteEmplois(VerbeLexique& v, std::string_view e, bool nouveau) {
  const auto a = [&](std::size_t i, std::string_view lettres) {
    return lettres.find(e[i]) != std::string_view::npos;
  };
  v.intransitif |= a(2, "ix");
  v.transitifDirect |= a(3, "tx");
  v.transitifIndirect |= a(4, "nx");
  v.impersonnel |= a(6, "mx");
  const Pronominal p = a(5, "pr")    ? Pronominal::Seulement
                       : a(5, "qex") ? Pronominal::Possible
                                     : Pronominal::Jamais;
  if (nouveau || p == Pronominal::Possible ||
      (p == Pronominal::Seulement && v.pronominal == Pronominal::Jamais)) {
    v.pronominal = p;
  }
  v.etre |= e[7] == 'e';
  v.avoir |= e[8] == 'a';
}

}  // namespace

namespace lexique {

TexteFichier::~TexteFichier() {
  if (fd_ >= 0) ::close(fd_);
}

std::optional<ErreurLexique> TexteFichier::Ouvre(const std::string& fichier) {
  fichier_ = fichier;
  fd_ = ::open(fichier.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd_ < 0) {
    return Erreur("Dictionnaire introuvable ou illisible", fichier, ErreurLexique::Introuvable);
  }
  if (::fstat(fd_, &etat_) != 0 || !S_ISREG(etat_.st_mode)) {
    return Erreur("Dictionnaire illisible", fichier, ErreurLexique::Illisible,
                  "pas un fichier ordinaire");
  }
  if (static_cast<std::uintmax_t>(etat_.st_size) > Lexique::FichierMax) {
    return Erreur("Dictionnaire illisible", fichier, ErreurLexique::Illisible, "plus de 64 Mo");
  }
  return std::nullopt;
}

std::optional<ErreurLexique> TexteFichier::Lit() {
  if (fd_ < 0) return std::nullopt;
  const bool lu = LitEntier(fd_, Lexique::FichierMax, texte_);
  ::close(fd_);
  fd_ = -1;
  if (!lu) {
    return Erreur("Dictionnaire illisible", fichier_, ErreurLexique::Illisible,
                  texte_.size() > Lexique::FichierMax ? "plus de 64 Mo" : "erreur de lecture");
  }
  return std::nullopt;
}

bool LitEntier(int fd, std::size_t max, std::string& texte) {
  // Sized once by the file's size, and one byte more, which tells a file
  // that grew: no copy while it is read.
  struct stat etat {};
  std::size_t taille = std::size_t{1} << 16;
  if (::fstat(fd, &etat) == 0 && etat.st_size > 0)
    taille = std::min(static_cast<std::size_t>(etat.st_size), max) + 1;
  texte.resize(taille);
  for (std::size_t lu = 0;;) {
    if (lu == texte.size()) {
      if (lu > max) return false;
      texte.resize(std::min(lu * 2, max + 1));
    }
    const ssize_t n = ::read(fd, texte.data() + lu, texte.size() - lu);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      texte.resize(lu);
      return n == 0;
    }
    lu += static_cast<std::size_t>(n);
  }
}

}  // namespace lexique

namespace {

// Reads the verbs of the dictionary's two files, read into `d`; the error
// of a file that is no French dictionary.
std::optional<ErreurLexique> LitFichiers(Lexique::Impl& d) {
  if (d.aff.find("SET UTF-8") == std::string_view::npos) {
    return Erreur("Dictionnaire corrompu ou non UTF-8 (pas de « SET UTF-8 »)", d.chemin + ".aff");
  }
  if (!NombreEnTete(d.dic)) {
    return Erreur("Dictionnaire corrompu (nombre de mots en tête absent ou démesuré)",
                  d.chemin + ".dic");
  }
  d.LitVerbes(d.dic);
  if (d.verbes.empty()) {
    return Erreur("Dictionnaire corrompu ou sans étiquettes de verbes (« po:v »)",
                  d.chemin + ".dic");
  }
  for (VerbeLexique& v : d.verbes) v.modele = VerbeClasse(v.infinitif).Modele();
  return std::nullopt;
}

}  // namespace

std::variant<Lexique, ErreurLexique> Lexique::Charge(std::string_view chemin,
                                                     Preparation preparation) try {
  const auto debut = Horloge::now();
  Lexique lex;
  lex.impl_->chemin = chemin.empty() ? CheminParDefaut() : std::string(chemin);
  const std::string aff = lex.impl_->chemin + ".aff", dic = lex.impl_->chemin + ".dic";
  Impl& d = *lex.impl_;
  bool lu = false;
  {
    TexteFichier fichierAff, fichierDic;
    if (auto e = fichierAff.Ouvre(aff)) return *std::move(e);
    if (auto e = fichierDic.Ouvre(dic)) return *std::move(e);
    // Files of the identity an index was last found for have its key: no
    // need to read and hash their contents.
    d.identite = IdentiteFichiers(fichierAff.Etat(), fichierDic.Etat());
    lu = d.LitCleConnue() && d.LitCache();
    if (!lu) {
      // Both read whole before anything is made of them: a file changed or
      // failing later can neither crash the program nor leave a partial
      // index.
      if (auto e = fichierAff.Lit()) return *std::move(e);
      if (auto e = fichierDic.Lit()) return *std::move(e);
      d.aff = fichierAff.Prend();
      d.dic = fichierDic.Prend();
      d.cle = CleCache(d.aff, d.dic);
      // An index file made from these very contents spares parsing them.
      lu = d.LitCache();
      if (lu) d.EcritIdentite();
    }
  }
  if (lu) {
    for (std::uint32_t i = 0; i < d.verbes.size(); ++i)
      d.rangs.try_emplace(d.verbes[i].infinitif, i);
    d.aff = {};
    d.dic = {};
  } else if (auto e = LitFichiers(d)) {
    return *std::move(e);
  }
  if (!d.TrouveAuxiliaires()) return Erreur("Dictionnaire sans les verbes être et avoir", dic);
  d.ClassePlis();
  d.mesures.chargement = Secondes(debut);
  if (preparation == Preparation::Tout) {
    d.IndexePret();
    if (d.erreurIndex) return *d.erreurIndex;
  }
  return lex;
} catch (const std::bad_alloc&) {
  return ErreurLexique{ErreurLexique::Memoire, "mémoire insuffisante", {}, {}};
}

// Reads the verb infinitives of the .dic, after its first line (the number
// of words), into verbes and rangs.
void Lexique::Impl::LitVerbes(std::string_view texte) {
  // Line by line, the first (the number of words) skipped.
  for (std::size_t debut = texte.find('\n'); debut != texte.npos && debut + 1 < texte.size();) {
    ++debut;
    const std::size_t fin = std::min(texte.find('\n', debut), texte.size());
    const std::string_view ligne = texte.substr(debut, fin - debut);
    debut = fin;
    auto lue = LigneVerbe(ligne);
    if (!lue) continue;
    const auto& [mot, e] = *lue;
    auto [it, nouveau] = rangs.try_emplace(mot, static_cast<std::uint32_t>(verbes.size()));
    if (nouveau) {
      VerbeLexique v;
      v.infinitif = mot;
      v.etiquette = e;
      v.groupe = e[0] - '0';
      verbes.push_back(std::move(v));
    }
    // A verb listed twice has the uses of both lines.
    AjouteEmplois(verbes[it->second], e, nouveau);
  }
}

// Finds être and avoir among the verbs; false when one is missing.
bool Lexique::Impl::TrouveAuxiliaires() {
  const auto e = rangs.find("être"), a = rangs.find("avoir");
  if (e == rangs.end() || a == rangs.end()) return false;
  etre = e->second;
  avoir = a->second;
  return true;
}

// Each verb folded (plis), and the verbs sorted by it (ordrePlis).
void Lexique::Impl::ClassePlis() {
  plis.reserve(verbes.size());
  for (const VerbeLexique& v : verbes) plis.push_back(PliSansAccents(v.infinitif));
  ordrePlis.resize(verbes.size());
  for (std::uint32_t i = 0; i < ordrePlis.size(); ++i) ordrePlis[i] = i;
  std::sort(ordrePlis.begin(), ordrePlis.end(), [&](std::uint32_t a, std::uint32_t b) {
    return std::tie(plis[a], verbes[a].infinitif) < std::tie(plis[b], verbes[b].infinitif);
  });
}

}  // namespace morvello
