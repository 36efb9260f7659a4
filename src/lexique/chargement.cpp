// SPDX-License-Identifier: MIT
// Loading a dictionary: its two files read, the verbs of the .dic with
// their uses, Hunspell opened when asked.
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <hunspell.hxx>
#include <optional>

#include "engine/flechir.h"
#include "lexique/interne.h"
#include "text/chaines.h"
#include "text/pli.h"

namespace morvello {

using namespace lexique;

namespace {

// The error for `fichier`, with the advice on the package to install.
ErreurLexique Erreur(std::string_view quoi, const std::string& fichier) {
  return ErreurLexique{std::string(quoi) + " : " + fichier + " (installez le paquet " +
                       std::string(Lexique::Paquet) +
                       ", ou indiquez un autre dictionnaire, chemin sans extension, par "
                       "--dictionnaire ou MORVELLO_DICTIONNAIRE)"};
}

// Reads the whole of `fichier` into `texte`, in blocks as they come (a
// pipe: a regular file is mapped); the error when it cannot.
std::optional<ErreurLexique> LitFichier(const std::string& fichier, std::string& texte) {
  std::ifstream f(fichier, std::ios::binary);
  if (!f) return Erreur("Dictionnaire introuvable ou illisible", fichier);
  std::array<char, 1 << 16> bloc{};
  texte.clear();
  while (f.read(bloc.data(), bloc.size()) || f.gcount() > 0) {
    texte.append(bloc.data(), static_cast<std::size_t>(f.gcount()));
  }
  if (f.bad()) return Erreur("Dictionnaire illisible", fichier);
  return std::nullopt;
}

// A dictionary file's bytes: mapped read-only while the object lives when
// it is a regular file (no copy of its megabytes), read otherwise.
class TexteFichier {
 public:
  TexteFichier() = default;
  TexteFichier(const TexteFichier&) = delete;
  TexteFichier& operator=(const TexteFichier&) = delete;
  ~TexteFichier() {
    if (carte_ != nullptr) ::munmap(carte_, taille_);
  }

  std::string_view Texte() const {
    return carte_ != nullptr ? std::string_view(static_cast<const char*>(carte_), taille_)
                             : std::string_view(lu_);
  }

  // The error of LitFichier when the file can be neither mapped nor read.
  std::optional<ErreurLexique> Lit(const std::string& fichier) {
    const int fd = ::open(fichier.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return Erreur("Dictionnaire introuvable ou illisible", fichier);
    struct stat etat {};
    if (::fstat(fd, &etat) == 0 && S_ISREG(etat.st_mode) && etat.st_size > 0) {
      void* carte =
          ::mmap(nullptr, static_cast<std::size_t>(etat.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
      if (carte != MAP_FAILED) {
        carte_ = carte;
        taille_ = static_cast<std::size_t>(etat.st_size);
      }
    }
    ::close(fd);
    return carte_ != nullptr ? std::nullopt : LitFichier(fichier, lu_);
  }

 private:
  void* carte_ = nullptr;
  std::size_t taille_ = 0;
  std::string lu_;
};

// Whether the .dic begins with its number of words: one to nine digits.
bool NombreEnTete(std::string_view texteDic) {
  std::size_t k = 0;
  while (k < texteDic.size() && texteDic[k] >= '0' && texteDic[k] <= '9') ++k;
  return k != 0 && k <= 9;
}

// Whether a .dic line lists a conjugated form whole ("ci-gît ... is:ipre"),
// which is no infinitive.
bool FormeEntiere(std::string_view ligne) {
  // "is:ipre", "po:ipre"... for every tag but the infinitive's.
  static const std::vector<std::string> Etiquettes = [] {
    std::vector<std::string> r;
    for (const EtiquetteTemps& e : EtiquettesTemps) {
      if (e.mode == Requete::Infinitif) continue;
      r.push_back("is:" + std::string(e.code));
      r.push_back("po:" + std::string(e.code));
    }
    return r;
  }();
  return std::any_of(Etiquettes.begin(), Etiquettes.end(),
                     [&](const std::string& e) { return ligne.find(e) != ligne.npos; });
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

std::variant<Lexique, ErreurLexique> Lexique::Charge(std::string_view chemin,
                                                     Preparation preparation) {
  const auto debut = Horloge::now();
  Lexique lex;
  lex.impl_->chemin = chemin.empty() ? CheminParDefaut() : std::string(chemin);
  const std::string aff = lex.impl_->chemin + ".aff", dic = lex.impl_->chemin + ".dic";
  TexteFichier fichierAff, fichierDic;
  if (auto e = fichierAff.Lit(aff)) return *std::move(e);
  if (auto e = fichierDic.Lit(dic)) return *std::move(e);
  const std::string_view texteAff = fichierAff.Texte(), texteDic = fichierDic.Texte();
  if (texteAff.find("SET UTF-8") == std::string_view::npos) {
    return Erreur("Dictionnaire corrompu ou non UTF-8 (pas de « SET UTF-8 »)", aff);
  }
  if (!NombreEnTete(texteDic)) {
    return Erreur("Dictionnaire corrompu (pas de nombre de mots en tête)", dic);
  }
  lex.impl_->LitVerbes(texteDic);
  if (lex.impl_->verbes.empty()) {
    return Erreur("Dictionnaire corrompu ou sans étiquettes de verbes (« po:v »)", dic);
  }
  for (VerbeLexique& v : lex.impl_->verbes) v.modele = VerbeClasse(v.infinitif).Modele();
  if (!lex.impl_->TrouveAuxiliaires())
    return Erreur("Dictionnaire sans les verbes être et avoir", dic);
  if (preparation == Preparation::Tout) {
    bool lu = false;
    std::call_once(lex.impl_->ouvre, [&] { lu = lex.impl_->OuvreHunspell(); });
    if (!lu) return Erreur("Dictionnaire corrompu (Hunspell ne le lit pas)", dic);
  }
  lex.impl_->ClassePlis();
  lex.impl_->mesures.chargement = Secondes(debut);
  if (preparation == Preparation::Tout) lex.impl_->IndexePret();
  return lex;
}

void Lexique::Impl::HunspellPret() {
  std::call_once(ouvre, [this] { OuvreHunspell(); });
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

// Opens the dictionary with Hunspell; false when Hunspell does not read it
// as a French UTF-8 dictionary.
bool Lexique::Impl::OuvreHunspell() {
  const std::string aff = chemin + ".aff", dic = chemin + ".dic";
  hunspell = std::make_unique<Hunspell>(aff.c_str(), dic.c_str());
  return hunspell->get_dict_encoding() == "UTF-8" && hunspell->spell(std::string("être")) &&
         !hunspell->analyze(std::string("aimer")).empty();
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
