// SPDX-License-Identifier: MIT
// The compact index file: the dictionary's verbs and the index of forms,
// written once into the user's cache folder and mapped read-only at the
// next loadings. docs/index-dictionnaire.md describes the format.
#include <dirent.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <new>

#include "lexique/format.h"
#include "lexique/interne.h"
#include "text/chaines.h"

// A hash of the sources that make the index (the rules and the lexicon),
// taken when the build is configured: an index made by other code is
// never read.
#ifndef MORVELLO_EMPREINTE
#define MORVELLO_EMPREINTE "0"
#endif

namespace morvello {

using namespace lexique;

namespace {

using format::Blocs;
using format::Entete;
using format::Somme;

constexpr std::string_view Empreinte = "morvello " MORVELLO_EMPREINTE "\n";
// Another key's index file, or a temporary, untouched for this long is
// removed when an index file is written.
constexpr std::time_t Anciennete = 5 * 60;
static_assert(sizeof(Code) == format::TailleCode);

void Ajoute(std::string& r, const void* p, std::size_t n) {
  r.append(static_cast<const char*>(p), n);
}

void Aligne(std::string& r) { r.resize((r.size() + 7) / 8 * 8, '\0'); }

// One verb: groupe, uses, pronominal use, the lengths of the infinitive,
// the tag and the model, then their bytes.
void AjouteVerbe(std::string& r, const VerbeLexique& v) {
  const std::uint8_t emplois =
      static_cast<std::uint8_t>(v.intransitif | v.transitifDirect << 1 | v.transitifIndirect << 2 |
                                v.impersonnel << 3 | v.avoir << 4 | v.etre << 5);
  const std::uint8_t t[6] = {
      static_cast<std::uint8_t>(v.groupe),           emplois,
      static_cast<std::uint8_t>(v.pronominal),       static_cast<std::uint8_t>(v.infinitif.size()),
      static_cast<std::uint8_t>(v.etiquette.size()), static_cast<std::uint8_t>(v.modele.size())};
  Ajoute(r, t, sizeof t);
  r += v.infinitif;
  r += v.etiquette;
  r += v.modele;
}

// Whether a verb's string read from an index is UTF-8 without control
// characters, as every string the .dic gives is.
bool Propre(std::string_view s) {
  return EstUtf8(s) && std::none_of(s.begin(), s.end(), [](char c) {
           return static_cast<unsigned char>(c) < 0x20 || c == 0x7f;
         });
}

// Reads the verbs of `octets` into `verbes`; false when they do not fit.
bool LitVerbes(std::string_view octets, std::uint32_t n, std::vector<VerbeLexique>& verbes) {
  // Each verb takes six bytes at least: a count that cannot fit reserves
  // nothing.
  if (n > octets.size() / 6) return false;
  verbes.reserve(n);
  std::size_t i = 0;
  for (std::uint32_t k = 0; k < n; ++k) {
    if (i + 6 > octets.size()) return false;
    const auto octet = [&](std::size_t j) { return static_cast<std::uint8_t>(octets[i + j]); };
    const std::size_t li = octet(3), le = octet(4), lm = octet(5);
    if (i + 6 + li + le + lm > octets.size() || octet(2) > 2 || octet(0) > 3) return false;
    VerbeLexique v;
    v.groupe = octet(0);
    const std::uint8_t e = octet(1);
    v.intransitif = (e & 1) != 0;
    v.transitifDirect = (e & 2) != 0;
    v.transitifIndirect = (e & 4) != 0;
    v.impersonnel = (e & 8) != 0;
    v.avoir = (e & 16) != 0;
    v.etre = (e & 32) != 0;
    v.pronominal = static_cast<Pronominal>(octet(2));
    v.infinitif = octets.substr(i + 6, li);
    v.etiquette = octets.substr(i + 6 + li, le);
    v.modele = std::string(octets.substr(i + 6 + li + le, lm));
    if (v.infinitif.empty() || !Propre(v.infinitif) || !Propre(v.etiquette) || !Propre(v.modele)) {
      return false;
    }
    verbes.push_back(std::move(v));
    i += 6 + li + le + lm;
  }
  return i == octets.size();
}

// The reader of words (affixes.h) and the masks: four counts (FULLSTRIP,
// masks, conversions, prefixes), the masks, each conversion as two
// strings, each prefix as its bit and three strings; a string is its size
// and its bytes.
void AjouteNombre(std::string& r, std::uint32_t n) { Ajoute(r, &n, sizeof n); }
void AjouteChaine(std::string& r, std::string_view s) {
  AjouteNombre(r, static_cast<std::uint32_t>(s.size()));
  r += s;
}

std::string BlocLecteur(const Lecteur& l, const std::vector<std::uint32_t>& masques) {
  std::string r;
  for (const std::size_t n :
       {std::size_t{l.sansReste}, masques.size(), l.entree.size(), l.prefixes.size()}) {
    AjouteNombre(r, static_cast<std::uint32_t>(n));
  }
  for (const std::uint32_t m : masques) AjouteNombre(r, m);
  for (const Conversion& c : l.entree) {
    AjouteChaine(r, c.de);
    AjouteChaine(r, c.vers);
  }
  for (const Prefixe& p : l.prefixes) {
    AjouteNombre(r, p.bit);
    AjouteChaine(r, p.ajout);
    AjouteChaine(r, p.retrait);
    AjouteChaine(r, p.condition);
  }
  return r;
}

// Reads bytes from the front, never past their end.
class Curseur {
 public:
  explicit Curseur(std::string_view octets) : octets_(octets) {}
  bool Nombre(std::uint32_t& n) {
    if (octets_.size() < sizeof n) return false;
    std::memcpy(&n, octets_.data(), sizeof n);
    octets_.remove_prefix(sizeof n);
    return true;
  }
  bool Chaine(std::string& s) {
    std::uint32_t n = 0;
    if (!Nombre(n) || n > octets_.size()) return false;
    s = octets_.substr(0, n);
    octets_.remove_prefix(n);
    return true;
  }
  bool Fini() const { return octets_.empty(); }

 private:
  std::string_view octets_;
};

// Reads a block that BlocLecteur wrote; false when it does not parse to
// its exact end.
bool LitLecteur(std::string_view octets, Lecteur& l, std::vector<std::uint32_t>& masques) {
  Curseur c(octets);
  std::uint32_t sansReste = 0, nMasques = 0, nConversions = 0, nPrefixes = 0;
  if (!c.Nombre(sansReste) || !c.Nombre(nMasques) || !c.Nombre(nConversions) ||
      !c.Nombre(nPrefixes) || sansReste > 1 || nMasques == 0 || nMasques > 256) {
    return false;
  }
  l.sansReste = sansReste == 1;
  masques.assign(nMasques, 0);
  for (std::uint32_t& m : masques) {
    if (!c.Nombre(m)) return false;
  }
  for (std::uint32_t k = 0; k < nConversions; ++k) {
    Conversion v;
    if (!c.Chaine(v.de) || !c.Chaine(v.vers)) return false;
    l.entree.push_back(std::move(v));
  }
  for (std::uint32_t k = 0; k < nPrefixes; ++k) {
    Prefixe p;
    std::uint32_t bit = 0;
    if (!c.Nombre(bit) || bit >= 32 || !c.Chaine(p.ajout) || !c.Chaine(p.retrait) ||
        !c.Chaine(p.condition)) {
      return false;
    }
    p.bit = static_cast<std::uint8_t>(bit);
    l.prefixes.push_back(std::move(p));
  }
  return c.Fini();
}

}  // namespace

namespace {

// Whether `etat` is the user's own and no one else may write it.
bool APart(const struct stat& etat) {
  return etat.st_uid == ::geteuid() && (etat.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

// The cache folder, made 0700 when missing; false when it cannot be made
// or is not the user's own folder (a link, another's, writable by others).
bool DossierPret(const std::string& dossier) {
  std::error_code erreur;
  std::filesystem::create_directories(std::filesystem::path(dossier).parent_path(), erreur);
  if (::mkdir(dossier.c_str(), 0700) != 0 && errno != EEXIST) return false;
  struct stat etat {};
  return ::lstat(dossier.c_str(), &etat) == 0 && S_ISDIR(etat.st_mode) && APart(etat);
}

// Removes from `dossier` the index files of other keys, the keys of other
// files' identities (cle-*) and the temporaries left by runs that died, once untouched for
// Anciennete: the user's own regular files only, links left alone.
void Nettoie(const std::string& dossier, std::string_view garde, std::string_view gardeCle) {
  DIR* d = ::opendir(dossier.c_str());
  if (d == nullptr) return;
  const std::time_t maintenant = std::time(nullptr);
  while (const dirent* e = ::readdir(d)) {
    const std::string_view nom = e->d_name;
    const bool index = nom.starts_with("index-") && nom.find(".bin") != std::string_view::npos;
    if (!(index || nom.starts_with("cle-")) || nom == garde || nom == gardeCle) continue;
    struct stat etat {};
    if (::fstatat(::dirfd(d), e->d_name, &etat, AT_SYMLINK_NOFOLLOW) == 0 &&
        S_ISREG(etat.st_mode) && etat.st_uid == ::geteuid() &&
        maintenant - etat.st_mtime > Anciennete) {
      ::unlinkat(::dirfd(d), e->d_name, 0);
    }
  }
  ::closedir(d);
}

// Writes `octets` to `fichier` beside it (mkstemp: a new file, 0600, no
// link followed), then renames it: a reader sees the old file or the whole
// new one, and two runs at once each write their own. False when it could
// not.
bool EcritEntier(const std::string& fichier, std::string_view octets) {
  std::string temporaire = fichier + ".XXXXXX";
  const int fd = ::mkstemp(temporaire.data());
  if (fd < 0) return false;
  bool ok = true;
  for (std::size_t fait = 0; ok && fait < octets.size();) {
    const ssize_t n = ::write(fd, octets.data() + fait, octets.size() - fait);
    ok = n > 0 || (n < 0 && errno == EINTR);
    if (n > 0) fait += static_cast<std::size_t>(n);
  }
  ok = ::close(fd) == 0 && ok;
  if (!ok || std::rename(temporaire.c_str(), fichier.c_str()) != 0) {
    ::unlink(temporaire.c_str());
    return false;
  }
  return true;
}

// The 64-bit FNV-1a hash of `texte`, as a file name's `prefixe`-hex-`suffixe`.
std::string NomHache(const char* prefixe, std::string_view texte, const char* suffixe) {
  std::uint64_t h = 14695981039346656037ULL;
  for (const char c : texte) h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ULL;
  char nom[48];
  std::snprintf(nom, sizeof nom, "/%s%016llx%s", prefixe, static_cast<unsigned long long>(h),
                suffixe);
  return nom;
}

}  // namespace

namespace lexique {

std::string IdentiteFichiers(const struct stat& aff, const struct stat& dic) {
  // A file changed in this very second may change again within the same
  // timestamp (file times are coarse): its identity is not trusted to stand
  // for its contents. Any later change has another time.
  const std::time_t maintenant = std::time(nullptr);
  std::string r(Empreinte);
  for (const struct stat* etat : {&aff, &dic}) {
    if (etat->st_ctim.tv_sec >= maintenant || etat->st_mtim.tv_sec >= maintenant) return {};
    char ligne[160];
    std::snprintf(ligne, sizeof ligne, "%llu %llu %lld %lld.%09ld %lld.%09ld\n",
                  static_cast<unsigned long long>(etat->st_dev),
                  static_cast<unsigned long long>(etat->st_ino),
                  static_cast<long long>(etat->st_size),
                  static_cast<long long>(etat->st_mtim.tv_sec), etat->st_mtim.tv_nsec,
                  static_cast<long long>(etat->st_ctim.tv_sec), etat->st_ctim.tv_nsec);
    r += ligne;
  }
  return r;
}

std::string DossierCache() {
  const char* xdg = std::getenv("XDG_CACHE_HOME");
  if (xdg != nullptr && xdg[0] == '/') return std::string(xdg) + "/morvello";
  const char* home = std::getenv("HOME");
  if (home != nullptr && home[0] == '/') return std::string(home) + "/.cache/morvello";
  return {};
}

std::string CleCache(std::string_view aff, std::string_view dic) {
  std::string cle(Empreinte);
  for (const std::string_view texte : {aff, dic}) {
    char ligne[48];
    std::snprintf(ligne, sizeof ligne, "%zu %016llx\n", texte.size(),
                  static_cast<unsigned long long>(Somme(texte)));
    cle += ligne;
  }
  return cle;
}

}  // namespace lexique

std::string Lexique::Impl::FichierCache() const {
  const std::string dossier = DossierCache();
  if (dossier.empty() || cle.empty()) return {};
  return dossier + NomHache("index-", cle, ".bin");
}

std::string Lexique::Impl::FichierIdentite() const {
  const std::string dossier = DossierCache();
  if (dossier.empty() || identite.empty()) return {};
  return dossier + NomHache("cle-", identite, "");
}

bool Lexique::Impl::LitCleConnue() {
  const std::string fichier = FichierIdentite();
  if (fichier.empty()) return false;
  const int fd = ::open(fichier.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW);
  if (fd < 0) return false;
  struct stat etat {};
  std::string texte;
  const bool lu =
      ::fstat(fd, &etat) == 0 && S_ISREG(etat.st_mode) && APart(etat) && LitEntier(fd, 4096, texte);
  ::close(fd);
  // The identity in full, then a key of this code.
  if (!lu || !texte.starts_with(identite)) return false;
  texte.erase(0, identite.size());
  if (!texte.starts_with(Empreinte)) return false;
  cle = std::move(texte);
  return true;
}

void Lexique::Impl::EcritIdentite() const {
  const std::string fichier = FichierIdentite();
  if (fichier.empty() || cle.empty() || !DossierPret(DossierCache())) return;
  EcritEntier(fichier, identite + cle);
}

namespace {
constexpr std::size_t GrandePage = std::size_t{2} << 20;
}  // namespace

void Lexique::Impl::Rend::operator()(char* debut) const {
  if (debut != nullptr) ::munmap(debut, taille);
}

// Ten megabytes read into fresh memory would fault page by page, which
// costs more than the read itself; memory of its own, in large pages where
// the system gives them, takes the file in a few faults.
bool Lexique::Impl::Reserve(std::size_t taille) {
  const std::size_t arrondie = (taille + GrandePage - 1) / GrandePage * GrandePage;
  void* debut =
      ::mmap(nullptr, arrondie, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (debut == MAP_FAILED) return false;
  ::madvise(debut, arrondie, MADV_HUGEPAGE);
  contenu = std::unique_ptr<char[], Rend>(static_cast<char*>(debut), Rend{arrondie});
  return true;
}

bool Lexique::Impl::LitCache() {
  const std::string fichier = FichierCache();
  if (fichier.empty()) return false;
  const int fd = ::open(fichier.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW);
  if (fd < 0) return false;
  // Read whole into memory: the file may be truncated or rewritten while
  // the program runs, which a mapping would turn into a crash. The buffer
  // is left unfilled before the read (ten megabytes zeroed for nothing
  // would cost as much as the read).
  struct stat etat {};
  bool lu = ::fstat(fd, &etat) == 0 && S_ISREG(etat.st_mode) && APart(etat) &&
            static_cast<std::uint64_t>(etat.st_size) <= 4 * Lexique::FichierMax;
  const std::size_t taille = lu ? static_cast<std::size_t>(etat.st_size) : 0;
  if (lu) lu = Reserve(taille + 1);
  std::size_t fait = 0;
  for (bool fin = false; lu && !fin;) {
    const ssize_t n = ::read(fd, contenu.get() + fait, taille + 1 - fait);
    if (n < 0 && errno == EINTR) continue;
    lu = n >= 0;
    fin = n == 0;
    if (n > 0) fait += static_cast<std::size_t>(n);
  }
  ::close(fd);
  // A file that changed size while read is not used.
  if (lu && fait == taille && Verifie(std::string_view(contenu.get(), taille), true)) return true;
  contenu.reset();
  verbes.clear();
  lecteur = {};
  masques.clear();
  return false;
}

// Checks the offsets and codes of the index in place; the number of
// faults, counted rather than tested one by one.
std::size_t Lexique::Impl::FautesIndex() const {
  const std::size_t n = vueDebutsFormes.size() - 1;
  // Offsets that run backwards or out of their blocks would read outside;
  // so would a code naming no verb or no mask.
  std::size_t fautes = static_cast<std::size_t>(vueDebutsFormes[n] != vueFormes.size()) +
                       static_cast<std::size_t>(vueDebutsCodes[n] != vueCodes.size()) +
                       static_cast<std::size_t>(vueDebutsFormes[0] != 0 || vueDebutsCodes[0] != 0);
  for (std::size_t k = 0; k < n; ++k) {
    fautes += static_cast<std::size_t>(vueDebutsFormes[k] > vueDebutsFormes[k + 1]) +
              static_cast<std::size_t>(vueDebutsCodes[k] > vueDebutsCodes[k + 1]);
  }
  const std::size_t nVerbes = verbes.size(), nMasques = masques.size();
  for (std::size_t k = 0; k < vueCodes.size(); ++k) {
    const Code& c = vueCodes[k];
    fautes += static_cast<std::size_t>(c.verbe >= nVerbes) +
              static_cast<std::size_t>(c.personne > 6) +
              static_cast<std::size_t>(c.temps == 0 || c.temps > 8) +
              static_cast<std::size_t>(c.mode == 0 || c.mode > 6) +
              static_cast<std::size_t>(c.genre > 7) +
              static_cast<std::size_t>(vuePrefixesCodes[k] >= nMasques);
  }
  return fautes;
}

// Checks a whole index image (magic, version, sizes, key, sum, verbs,
// reader, offsets, codes) and takes it; false for an image not to trust.
bool Lexique::Impl::Verifie(std::string_view octets, bool toutLaCle) {
  if (octets.size() < sizeof(Entete)) return false;
  const Entete e = format::LitEntete(octets);
  if (std::memcmp(e.magie, format::Magie, sizeof e.magie) != 0 || e.version != format::Version ||
      e.tailleTotale != octets.size() || e.nFormes == 0 || e.nCodes == 0) {
    return false;
  }
  const Blocs b(e);
  if (b.fin != octets.size() || Somme(octets.substr(sizeof e)) != e.somme) return false;
  const std::string_view saCle = octets.substr(b.cle, e.tailleCle);
  if (toutLaCle ? saCle != cle : !saCle.starts_with(Empreinte)) return false;
  cle = saCle;
  if (!morvello::LitVerbes(octets.substr(b.verbes, e.tailleVerbes), e.nVerbes, verbes) ||
      e.etre >= verbes.size() || e.avoir >= verbes.size() ||
      !LitLecteur(octets.substr(b.lecteur, e.tailleLecteur), lecteur, masques)) {
    return false;
  }
  const auto* debuts = reinterpret_cast<const std::uint32_t*>(octets.data() + b.debuts);
  vueFormes = octets.substr(b.formes, e.tailleFormes);
  vueDebutsFormes = {debuts, e.nFormes + std::size_t{1}};
  vueDebutsCodes = {debuts + e.nFormes + 1, e.nFormes + std::size_t{1}};
  vueCodes = {reinterpret_cast<const Code*>(octets.data() + b.codes), e.nCodes};
  vuePrefixesCodes = {reinterpret_cast<const std::uint8_t*>(octets.data() + b.prefixes), e.nCodes};
  etre = e.etre;
  avoir = e.avoir;
  if (FautesIndex() == 0) return true;
  vueFormes = {};
  vueDebutsFormes = {};
  vueDebutsCodes = {};
  vueCodes = {};
  vuePrefixesCodes = {};
  return false;
}

std::string Lexique::Impl::Image() const {
  if (vueCodes.empty()) return {};
  std::string r(sizeof(Entete), '\0');
  Entete e{};
  std::memcpy(e.magie, format::Magie, sizeof e.magie);
  e.version = format::Version;
  e.tailleCle = static_cast<std::uint32_t>(cle.size());
  r += cle;
  Aligne(r);
  const std::size_t debutVerbes = r.size();
  for (const VerbeLexique& v : verbes) AjouteVerbe(r, v);
  e.nVerbes = static_cast<std::uint32_t>(verbes.size());
  e.tailleVerbes = static_cast<std::uint32_t>(r.size() - debutVerbes);
  Aligne(r);
  r += vueFormes;
  e.tailleFormes = static_cast<std::uint32_t>(vueFormes.size());
  Aligne(r);
  e.nFormes = static_cast<std::uint32_t>(vueDebutsFormes.size() - 1);
  Ajoute(r, vueDebutsFormes.data(), vueDebutsFormes.size_bytes());
  Ajoute(r, vueDebutsCodes.data(), vueDebutsCodes.size_bytes());
  Aligne(r);
  Ajoute(r, vueCodes.data(), vueCodes.size_bytes());
  e.nCodes = static_cast<std::uint32_t>(vueCodes.size());
  Ajoute(r, vuePrefixesCodes.data(), vuePrefixesCodes.size_bytes());
  Aligne(r);
  const std::string lecture = BlocLecteur(lecteur, masques);
  r += lecture;
  e.tailleLecteur = static_cast<std::uint32_t>(lecture.size());
  Aligne(r);
  e.etre = etre;
  e.avoir = avoir;
  e.tailleTotale = r.size();
  e.somme = Somme(std::string_view(r).substr(sizeof e));
  std::memcpy(r.data(), &e, sizeof e);
  return r;
}

void Lexique::Impl::EcritCache() const {
  const std::string fichier = FichierCache();
  if (fichier.empty() || vueCodes.empty()) return;
  const std::string dossier = DossierCache();
  if (!DossierPret(dossier)) return;
  const std::string r = Image();
  if (r.empty()) return;
  if (!EcritEntier(fichier, r)) return;
  EcritIdentite();
  const std::string gardeCle = FichierIdentite();
  Nettoie(dossier, std::string_view(fichier).substr(dossier.size() + 1),
          gardeCle.empty() ? std::string_view()
                           : std::string_view(gardeCle).substr(dossier.size() + 1));
}

std::string Lexique::Image() const try {
  impl_->IndexePret();
  return impl_->Image();
} catch (const std::bad_alloc&) {
  return {};
}

std::variant<Lexique, ErreurLexique> Lexique::DepuisImage(std::string octets) try {
  const auto debut = Horloge::now();
  Lexique lex;
  Impl& d = *lex.impl_;
  d.image = std::move(octets);
  const bool entier = d.Verifie(d.image, false);
  for (std::uint32_t i = 0; entier && i < d.verbes.size(); ++i)
    d.rangs.try_emplace(d.verbes[i].infinitif, i);
  if (!entier || !d.TrouveAuxiliaires()) {
    return ErreurLexique{
        ErreurLexique::Corrompu, "Index du dictionnaire corrompu ou d'une autre version", {}, {}};
  }
  d.ClassePlis();
  d.mesures.chargement = Secondes(debut);
  d.mesures.formes = d.vueDebutsFormes.size() - 1;
  d.mesures.entrees = d.vueCodes.size();
  return lex;
} catch (const std::bad_alloc&) {
  return ErreurLexique{ErreurLexique::Memoire, "mémoire insuffisante", {}, {}};
}

}  // namespace morvello
