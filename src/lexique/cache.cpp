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
constexpr std::uint32_t VersionFormat = 2;

// The fixed head of the file; every size is in bytes, every offset from the
// file's start.
struct Entete {
  char magie[8];
  std::uint32_t version, tailleCle;
  std::uint64_t tailleTotale, sommeVerbes, sommeIndex;
  std::uint32_t nVerbes, tailleVerbes, nFormes, tailleFormes, nCodes, etre, avoir, reserve;
};
static_assert(sizeof(Entete) == 72);
static_assert(sizeof(Code) == 8);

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
  std::string cle = std::string("morvello ") + MORVELLO_VERSION + '\n' + chemin + '\n';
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
  if (VerifieCache()) return true;
  ::munmap(carte, tailleCarte);
  carte = nullptr;
  verbes.clear();
  return false;
}

// Checks the mapped file's head, key and verbs (magic, version, sizes,
// sum) and takes its verbs; false for a file not to trust. The index's
// blocks are checked apart, by VerifieIndex, when a search first needs
// them: the verbs alone are read without touching the index's pages.
bool Lexique::Impl::VerifieCache() {
  const std::string_view octets(static_cast<const char*>(carte), tailleCarte);
  Entete e{};
  std::memcpy(&e, octets.data(), sizeof e);
  if (std::memcmp(e.magie, Magie, sizeof Magie) != 0 || e.version != VersionFormat ||
      e.tailleTotale != octets.size() || e.tailleCle != cle.size() || e.nFormes == 0) {
    return false;
  }
  const auto arrondi = [](std::uint64_t n) { return (n + 7) / 8 * 8; };
  const std::uint64_t oCle = sizeof e, oVerbes = oCle + arrondi(e.tailleCle),
                      oFormes = oVerbes + arrondi(e.tailleVerbes),
                      oDebuts = oFormes + arrondi(e.tailleFormes),
                      oCodes = oDebuts + arrondi(std::uint64_t{8} * (e.nFormes + 1)),
                      fin = oCodes + std::uint64_t{8} * e.nCodes;
  if (fin != octets.size() || Somme(octets.substr(sizeof e, oFormes - sizeof e)) != e.sommeVerbes ||
      octets.substr(oCle, e.tailleCle) != cle) {
    return false;
  }
  if (!morvello::LitVerbes(octets.substr(oVerbes, e.tailleVerbes), e.nVerbes, verbes) ||
      e.etre >= verbes.size() || e.avoir >= verbes.size()) {
    return false;
  }
  const auto* debuts = reinterpret_cast<const std::uint32_t*>(octets.data() + oDebuts);
  vueFormes = octets.substr(oFormes, e.tailleFormes);
  vueDebutsFormes = {debuts, e.nFormes + std::size_t{1}};
  vueDebutsCodes = {debuts + e.nFormes + 1, e.nFormes + std::size_t{1}};
  vueCodes = {reinterpret_cast<const Code*>(octets.data() + oCodes), e.nCodes};
  blocIndex = octets.substr(oFormes);
  sommeIndex = e.sommeIndex;
  etre = e.etre;
  avoir = e.avoir;
  return true;
}

bool Lexique::Impl::VerifieIndex() const {
  if (Somme(blocIndex) != sommeIndex) return false;
  const std::size_t n = vueDebutsFormes.size() - 1;
  // Offsets that run backwards or out of their blocks would read outside.
  for (std::size_t k = 0; k < n; ++k) {
    if (vueDebutsFormes[k] > vueDebutsFormes[k + 1] || vueDebutsCodes[k] > vueDebutsCodes[k + 1])
      return false;
  }
  if (vueDebutsFormes[n] != vueFormes.size() || vueDebutsCodes[n] != vueCodes.size()) return false;
  for (const Code& c : vueCodes) {
    if (c.verbe >= verbes.size()) return false;
  }
  return true;
}

void Lexique::Impl::EcritCache() const {
  const std::string fichier = FichierCache();
  if (fichier.empty() || vueCodes.empty()) return;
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
  e.etre = etre;
  e.avoir = avoir;
  e.tailleTotale = r.size();
  e.sommeVerbes = Somme(std::string_view(r).substr(sizeof e, debutIndex - sizeof e));
  e.sommeIndex = Somme(std::string_view(r).substr(debutIndex));
  std::memcpy(r.data(), &e, sizeof e);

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

}  // namespace morvello
