// SPDX-License-Identifier: MIT
// The compact index file: the dictionary's verbs and the index of forms,
// written once into the user's cache folder and mapped read-only at the
// next loadings. docs/index-dictionnaire.md describes the format.
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <new>

#include "lexique/interne.h"

#ifndef MORVELLO_VERSION
#define MORVELLO_VERSION "0"
#endif

namespace morvello {

using namespace lexique;

namespace {

constexpr char Magie[8] = {'M', 'O', 'R', 'V', 'I', 'D', 'X', '\n'};
constexpr std::uint32_t VersionFormat = 3;
constexpr std::string_view Version = "morvello " MORVELLO_VERSION "\n";

// The fixed head of the file; every size is in bytes, every offset from the
// file's start.
struct Entete {
  char magie[8];
  std::uint32_t version, tailleCle;
  std::uint64_t tailleTotale, sommeVerbes, sommeIndex;
  std::uint32_t nVerbes, tailleVerbes, nFormes, tailleFormes, nCodes, etre, avoir, tailleLecteur;
};
static_assert(sizeof(Entete) == 72);
static_assert(sizeof(Code) == 8);

std::uint64_t Arrondi(std::uint64_t n) { return (n + 7) / 8 * 8; }

// Where each block of a file whose head is `e` begins, and where it ends.
struct Blocs {
  std::uint64_t cle, verbes, ordre, formes, debuts, codes, prefixes, lecteur, fin;
  explicit Blocs(const Entete& e)
      : cle(sizeof(Entete)),
        verbes(cle + Arrondi(e.tailleCle)),
        ordre(verbes + Arrondi(e.tailleVerbes)),
        formes(ordre + Arrondi(std::uint64_t{4} * e.nVerbes)),
        debuts(formes + Arrondi(e.tailleFormes)),
        codes(debuts + Arrondi(std::uint64_t{8} * (std::uint64_t{e.nFormes} + 1))),
        prefixes(codes + std::uint64_t{8} * e.nCodes),
        lecteur(prefixes + Arrondi(e.nCodes)),
        fin(lecteur + Arrondi(e.tailleLecteur)) {}
};

// Adds 64-bit words, rotated, over the bytes after the head: enough to
// catch a damaged or truncated file, fast enough to check at each start.
std::uint64_t Somme(std::string_view octets) {
  std::uint64_t s = 0x6d6f7276656c6c6fULL;
  std::size_t i = 0;
  for (; i + 8 <= octets.size(); i += 8) {
    std::uint64_t mot = 0;
    std::memcpy(&mot, octets.data() + i, 8);
    s = ((s << 7) | (s >> 57)) ^ (mot * 0x9E3779B97F4A7C15ULL);
  }
  for (; i < octets.size(); ++i) s = s * 131 + static_cast<unsigned char>(octets[i]);
  return s;
}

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

// Reads the verbs of `octets` into `verbes`; false when they do not fit.
bool LitVerbes(std::string_view octets, std::uint32_t n, std::vector<VerbeLexique>& verbes) {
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
    v.modele = octets.substr(i + 6 + li + le, lm);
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

namespace lexique {

std::string DossierCache() {
  const char* xdg = std::getenv("XDG_CACHE_HOME");
  if (xdg != nullptr && xdg[0] == '/') return std::string(xdg) + "/morvello";
  const char* home = std::getenv("HOME");
  if (home != nullptr && home[0] == '/') return std::string(home) + "/.cache/morvello";
  return {};
}

std::string CleCache(const std::string& chemin, const struct stat& aff, const struct stat& dic) {
  std::string cle = std::string(Version) + chemin + '\n';
  for (const struct stat* s : {&aff, &dic}) {
    cle += std::to_string(s->st_dev) + ' ' + std::to_string(s->st_ino) + ' ' +
           std::to_string(s->st_size) + ' ' + std::to_string(s->st_mtim.tv_sec) + '.' +
           std::to_string(s->st_mtim.tv_nsec) + '\n';
  }
  return cle;
}

}  // namespace lexique

std::string Lexique::Impl::FichierCache() const {
  const std::string dossier = DossierCache();
  if (dossier.empty() || cle.empty()) return {};
  // Named by the version and the path alone: a dictionary updated in place
  // replaces its old file instead of leaving it behind. The whole key,
  // files' identity included, is checked inside.
  std::uint64_t h = 14695981039346656037ULL;
  for (const char c : std::string_view(cle).substr(0, cle.find('\n', cle.find('\n') + 1))) {
    h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ULL;
  }
  char nom[40];
  std::snprintf(nom, sizeof nom, "/index-%016llx.bin", static_cast<unsigned long long>(h));
  return dossier + nom;
}

bool Lexique::Impl::LitCache() {
  const std::string fichier = FichierCache();
  if (fichier.empty()) return false;
  const int fd = ::open(fichier.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return false;
  struct stat etat {};
  void* p = MAP_FAILED;
  if (::fstat(fd, &etat) == 0 && S_ISREG(etat.st_mode) &&
      static_cast<std::uint64_t>(etat.st_size) >= sizeof(Entete) &&
      static_cast<std::uint64_t>(etat.st_size) <= 4 * Lexique::FichierMax) {
    p = ::mmap(nullptr, static_cast<std::size_t>(etat.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
  }
  ::close(fd);
  if (p == MAP_FAILED) return false;
  carte = p;
  tailleCarte = static_cast<std::size_t>(etat.st_size);
  if (VerifieEntete(std::string_view(static_cast<const char*>(carte), tailleCarte), true))
    return true;
  ::munmap(carte, tailleCarte);
  carte = nullptr;
  verbes.clear();
  return false;
}

// Checks an index image's head, key and verbs (magic, version, sizes, sum)
// and takes its verbs; false for an image not to trust. The index's
// blocks are checked apart, by VerifieIndex, when a search first needs
// them: the verbs alone are read without touching the index's pages.
bool Lexique::Impl::VerifieEntete(std::string_view octets, bool toutLaCle) {
  if (octets.size() < sizeof(Entete)) return false;
  Entete e{};
  std::memcpy(&e, octets.data(), sizeof e);
  if (std::memcmp(e.magie, Magie, sizeof Magie) != 0 || e.version != VersionFormat ||
      e.tailleTotale != octets.size() || e.nFormes == 0 || e.tailleCle > octets.size()) {
    return false;
  }
  const Blocs b(e);
  const std::string_view saCle = octets.substr(b.cle, e.tailleCle);
  if (b.fin != octets.size() || (toutLaCle ? saCle != cle : !saCle.starts_with(Version)) ||
      Somme(octets.substr(sizeof e, b.formes - sizeof e)) != e.sommeVerbes) {
    return false;
  }
  cle = saCle;
  if (!morvello::LitVerbes(octets.substr(b.verbes, e.tailleVerbes), e.nVerbes, verbes) ||
      e.etre >= verbes.size() || e.avoir >= verbes.size()) {
    return false;
  }
  // The verbs in accent-blind order: each once.
  std::vector<std::uint32_t> ordre(e.nVerbes);
  std::memcpy(ordre.data(), octets.data() + b.ordre, ordre.size() * sizeof ordre[0]);
  std::vector<bool> vus(ordre.size());
  for (const std::uint32_t i : ordre) {
    if (i >= vus.size() || vus[i]) return false;
    vus[i] = true;
  }
  ordrePlis = std::move(ordre);
  const auto* debuts = reinterpret_cast<const std::uint32_t*>(octets.data() + b.debuts);
  vueFormes = octets.substr(b.formes, e.tailleFormes);
  vueDebutsFormes = {debuts, e.nFormes + std::size_t{1}};
  vueDebutsCodes = {debuts + e.nFormes + 1, e.nFormes + std::size_t{1}};
  vueCodes = {reinterpret_cast<const Code*>(octets.data() + b.codes), e.nCodes};
  vuePrefixesCodes = {reinterpret_cast<const std::uint8_t*>(octets.data() + b.prefixes), e.nCodes};
  blocLecteur = octets.substr(b.lecteur, e.tailleLecteur);
  blocIndex = octets.substr(b.formes);
  sommeIndex = e.sommeIndex;
  etre = e.etre;
  avoir = e.avoir;
  return true;
}

bool Lexique::Impl::VerifieIndex() {
  if (Somme(blocIndex) != sommeIndex || !LitLecteur(blocLecteur, lecteur, masques)) return false;
  const std::size_t n = vueDebutsFormes.size() - 1;
  // Offsets that run backwards or out of their blocks would read outside;
  // so would a code naming no verb or no mask. Every one is looked at, the
  // faults counted rather than tested one by one.
  std::size_t fautes = 0;
  for (std::size_t k = 0; k < n; ++k) {
    fautes += static_cast<std::size_t>(vueDebutsFormes[k] > vueDebutsFormes[k + 1]) +
              static_cast<std::size_t>(vueDebutsCodes[k] > vueDebutsCodes[k + 1]);
  }
  if (fautes != 0 || vueDebutsFormes[n] != vueFormes.size() ||
      vueDebutsCodes[n] != vueCodes.size()) {
    return false;
  }
  const std::size_t nVerbes = verbes.size(), nMasques = masques.size();
  for (std::size_t k = 0; k < vueCodes.size(); ++k) {
    const Code& c = vueCodes[k];
    fautes += static_cast<std::size_t>(c.verbe >= nVerbes) +
              static_cast<std::size_t>(c.personne > 6) + static_cast<std::size_t>(c.temps > 8) +
              static_cast<std::size_t>(c.mode > 6) +
              static_cast<std::size_t>(vuePrefixesCodes[k] >= nMasques);
  }
  return fautes == 0;
}

std::string Lexique::Impl::Image() const {
  if (ordrePlis.size() != verbes.size()) return {};
  std::string r(sizeof(Entete), '\0');
  Entete e{};
  std::memcpy(e.magie, Magie, sizeof Magie);
  e.version = VersionFormat;
  e.tailleCle = static_cast<std::uint32_t>(cle.size());
  r += cle;
  Aligne(r);
  const std::size_t debutVerbes = r.size();
  for (const VerbeLexique& v : verbes) AjouteVerbe(r, v);
  e.nVerbes = static_cast<std::uint32_t>(verbes.size());
  e.tailleVerbes = static_cast<std::uint32_t>(r.size() - debutVerbes);
  Aligne(r);
  Ajoute(r, ordrePlis.data(), ordrePlis.size() * sizeof ordrePlis[0]);
  Aligne(r);
  const std::size_t debutIndex = r.size();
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
  e.sommeVerbes = Somme(std::string_view(r).substr(sizeof e, debutIndex - sizeof e));
  e.sommeIndex = Somme(std::string_view(r).substr(debutIndex));
  std::memcpy(r.data(), &e, sizeof e);
  return r;
}

void Lexique::Impl::EcritCache() const {
  const std::string fichier = FichierCache();
  if (fichier.empty() || vueCodes.empty()) return;
  const std::string r = Image();
  if (r.empty()) return;
  // Written beside, then renamed: a reader sees the old file or the whole
  // new one, and two first runs at once each write their own.
  std::error_code erreur;
  std::filesystem::create_directories(std::filesystem::path(fichier).parent_path(), erreur);
  std::string temporaire = fichier + ".XXXXXX";
  const int fd = ::mkstemp(temporaire.data());
  if (fd < 0) return;
  bool ok = true;
  for (std::size_t fait = 0; ok && fait < r.size();) {
    const ssize_t n = ::write(fd, r.data() + fait, r.size() - fait);
    ok = n > 0;
    if (ok) fait += static_cast<std::size_t>(n);
  }
  ok = ::close(fd) == 0 && ok;
  if (!ok || std::rename(temporaire.c_str(), fichier.c_str()) != 0) ::unlink(temporaire.c_str());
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
  bool entier = d.VerifieEntete(d.image, false);
  for (std::uint32_t i = 0; entier && i < d.verbes.size(); ++i)
    d.rangs.try_emplace(d.verbes[i].infinitif, i);
  // The index is checked now, once, and never made again from files.
  std::call_once(d.indexe, [&] {
    try {
      entier = entier && d.VerifieIndex();
    } catch (const std::bad_alloc&) {
      d.memoire = true;
    }
  });
  if (d.memoire) throw std::bad_alloc();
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
