// SPDX-License-Identifier: MIT
#include "lexique/lexique.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <hunspell.hxx>
#include <iterator>
#include <map>
#include <optional>
#include <span>
#include <sstream>
#include <tuple>
#include <unordered_map>

#include "engine/flechir.h"
#include "text/chaines.h"

namespace morvello {
namespace {

// Hunspell refuses longer words; no French form comes near either bound.
constexpr std::size_t MotMax = 100;
constexpr std::size_t TexteMax = 256;

using Horloge = std::chrono::steady_clock;
double Secondes(Horloge::time_point debut) {
  return std::chrono::duration<double>(Horloge::now() - debut).count();
}

// The small letter without its accent, for the accent-blind comparisons.
void AjoutePli(std::u32string& r, char32_t c) {
  if (c >= 'A' && c <= 'Z') c += 'a' - 'A';
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) c += 0x20;
  switch (c) {
    case U'à':
    case U'â':
    case U'ä':
    case U'á':
      c = 'a';
      break;
    case U'é':
    case U'è':
    case U'ê':
    case U'ë':
      c = 'e';
      break;
    case U'î':
    case U'ï':
    case U'í':
      c = 'i';
      break;
    case U'ô':
    case U'ö':
    case U'ó':
      c = 'o';
      break;
    case U'ù':
    case U'û':
    case U'ü':
    case U'ú':
      c = 'u';
      break;
    case U'ç':
      c = 'c';
      break;
    case U'ÿ':
      c = 'y';
      break;
    case U'ñ':
      c = 'n';
      break;
    case U'œ':
    case U'Œ':
      r += U"oe";
      return;
    case U'æ':
    case U'Æ':
      r += U"ae";
      return;
    case U'’':
    case U'ʼ':
      c = '\'';
      break;
    default:
      break;
  }
  r += c;
}

std::u32string Plie(std::string_view texte) {
  std::u32string r;
  ChaqueCaractere(texte, [&](char32_t c, std::string_view) { AjoutePli(r, c); });
  return r;
}

bool EstBlanc(char32_t c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == 0xA0; }
bool EstControle(char32_t c) { return c < 0x20 || (c >= 0x7F && c < 0xA0); }

// Small letters, one blank between words, none at the ends, and the
// typographic apostrophe as "'": "  J’AI  Aimé " gives "j'ai aimé".
std::string Normalise(std::string_view texte) {
  std::string r;
  bool blanc = false;
  ChaqueCaractere(texte, [&](char32_t c, std::string_view octets) {
    if (EstBlanc(c)) {
      blanc = !r.empty();
      return;
    }
    if (blanc) r += ' ';
    blanc = false;
    if (c == U'’' || c == U'ʼ') {
      r += '\'';
    } else {
      r += octets;
    }
  });
  return Minuscules(r);
}

// Any character that no form holds: control characters and bytes that are
// not UTF-8. Tabs and line ends count as blanks.
bool Acceptable(std::string_view texte) {
  if (texte.size() > TexteMax || !EstUtf8(texte)) return false;
  bool ok = true;
  ChaqueCaractere(texte, [&](char32_t c, std::string_view) {
    if (EstControle(c) && !EstBlanc(c)) ok = false;
  });
  return ok;
}

bool CommenceParVoyelle(std::string_view mot) {
  const std::u32string p = Plie(mot.substr(0, std::min<std::size_t>(mot.size(), 4)));
  return !p.empty() && std::u32string_view(U"aeiouy").find(p[0]) != std::u32string_view::npos;
}

// Pronominal verbs whose h is aspirated: "se hâter", not "s'hâter". Every
// other h is taken as mute ("s'habiller").
constexpr std::array<std::string_view, 16> HAspire{
    "hacher",   "haïr",    "haler",  "hâler",  "harceler", "hasarder", "hâter",     "hausser",
    "hérisser", "heurter", "hisser", "hocher", "huer",     "hurler",   "harnacher", "hanter"};

bool Elide(std::string_view infinitif) {
  if (CommenceParVoyelle(infinitif)) return true;
  return infinitif.starts_with('h') &&
         std::find(HAspire.begin(), HAspire.end(), infinitif) == HAspire.end();
}

// Optimal string alignment distance (one edit: a letter missing, added,
// changed, or two neighbours swapped), or borne + 1 when it exceeds borne.
int Distance(std::u32string_view a, std::u32string_view b, int borne) {
  const int n = static_cast<int>(a.size()), m = static_cast<int>(b.size());
  if (std::abs(n - m) > borne) return borne + 1;
  std::array<std::array<int, 40>, 3> lignes{};
  if (m >= 39) return borne + 1;
  auto* avant = &lignes[0];
  auto* prec = &lignes[1];
  auto* cour = &lignes[2];
  for (int j = 0; j <= m; ++j) (*prec)[static_cast<std::size_t>(j)] = j;
  for (int i = 1; i <= n; ++i) {
    (*cour)[0] = i;
    int mini = i;
    for (int j = 1; j <= m; ++j) {
      const auto J = static_cast<std::size_t>(j);
      const int cout = a[static_cast<std::size_t>(i - 1)] == b[J - 1] ? 0 : 1;
      int d = std::min({(*prec)[J] + 1, (*cour)[J - 1] + 1, (*prec)[J - 1] + cout});
      if (i > 1 && j > 1 && a[static_cast<std::size_t>(i - 1)] == b[J - 2] &&
          a[static_cast<std::size_t>(i - 2)] == b[J - 1]) {
        d = std::min(d, (*avant)[J - 2] + 1);
      }
      (*cour)[J] = d;
      mini = std::min(mini, d);
    }
    if (mini > borne) return borne + 1;
    std::swap(avant, prec);
    std::swap(prec, cour);
  }
  return std::min((*prec)[static_cast<std::size_t>(m)], borne + 1);
}

// The simple requests indexed for every verb: person, tense, mood.
struct Simple {
  std::uint8_t personne, temps, mode;
};
constexpr std::array<Simple, 51> Simples = [] {
  std::array<Simple, 51> r{};
  std::size_t k = 0;
  for (std::uint8_t t = 1; t <= 4; ++t)
    for (std::uint8_t p = 1; p <= 6; ++p) r[k++] = {p, t, Requete::Indicatif};
  for (std::uint8_t t : {1, 3})
    for (std::uint8_t p = 1; p <= 6; ++p) r[k++] = {p, t, Requete::Subjonctif};
  for (std::uint8_t p = 1; p <= 6; ++p) r[k++] = {p, 1, Requete::Conditionnel};
  for (std::uint8_t p : {2, 4, 5}) r[k++] = {p, 1, Requete::Imperatif};
  r[k++] = {1, 1, Requete::Infinitif};
  r[k++] = {1, 1, Requete::Participe};
  return r;
}();

// The compound tense and mood built on an auxiliary in tense `t` and mood
// `m`: the present gives the passé composé, the imperfect the
// plus-que-parfait, the subjunctive's imperfect its plus-que-parfait.
std::optional<std::pair<int, int>> Compose(int t, int m) {
  if (m == Requete::Indicatif && t >= 1 && t <= 4) return std::pair{t + 4, m};
  if (m == Requete::Subjonctif && (t == 1 || t == 3)) return std::pair{t + 4, m};
  if (m >= Requete::Conditionnel && m <= Requete::Participe && t == 1) {
    return std::pair{static_cast<int>(Requete::PasseCompose), m};
  }
  return std::nullopt;
}

bool Marqueur(std::string_view forme) {
  return forme.empty() || forme.back() == ' ' || forme == "?" ||
         forme.find("erreur") != forme.npos || forme.find('?') != forme.npos;
}

// Hunspell's tense tags, as a tense and a mood.
struct EtiquetteTemps {
  std::string_view code;
  int temps, mode;
};
constexpr std::array<EtiquetteTemps, 11> EtiquettesTemps{{
    {"ipre", Requete::Present, Requete::Indicatif},
    {"ifut", Requete::Futur, Requete::Indicatif},
    {"iimp", Requete::Imparfait, Requete::Indicatif},
    {"ipsi", Requete::PasseSimple, Requete::Indicatif},
    {"spre", Requete::Present, Requete::Subjonctif},
    {"simp", Requete::Imparfait, Requete::Subjonctif},
    {"cond", Requete::Present, Requete::Conditionnel},
    {"impe", Requete::Present, Requete::Imperatif},
    {"infi", Requete::Present, Requete::Infinitif},
    {"ppre", Requete::Present, Requete::Participe},
    {"ppas", Requete::PasseCompose, Requete::Participe},  // the bare past participle
}};
constexpr std::array<std::string_view, 6> EtiquettesPersonne{"1sg", "2sg", "3sg",
                                                             "1pl", "2pl", "3pl"};

// One reading of a word by Hunspell: the verb and its (person, tense, mood).
struct Lecture {
  std::string verbe;
  std::vector<std::tuple<int, int, int>> requetes;  // person, tense, mood
};

// Adds the tense and mood, or the person, that the code of a "po:" field
// names ("ipre", "3sg") to `temps` or `personnes`.
void LitCode(std::string_view code, std::vector<std::pair<int, int>>& temps,
             std::vector<int>& personnes) {
  // "3pl!": the third person plural that takes "-t-" when inverted.
  if (code.ends_with('!')) code.remove_suffix(1);
  for (const EtiquetteTemps& e : EtiquettesTemps) {
    if (e.code == code) temps.emplace_back(e.temps, e.mode);
  }
  for (std::size_t p = 0; p < EtiquettesPersonne.size(); ++p) {
    if (EtiquettesPersonne[p] == code) personnes.push_back(static_cast<int>(p + 1));
  }
}

// One line of Hunspell's analysis as a verb and its requests; no requests
// when the line is not a verb form.
Lecture LitAnalyse(const std::string& ligne) {
  std::istringstream mots(ligne);
  std::string mot;
  Lecture l;
  bool verbe = false;
  std::vector<std::pair<int, int>> temps;
  std::vector<int> personnes;
  while (mots >> mot) {
    if (mot.starts_with("st:")) {
      l.verbe = mot.substr(3);
    } else if (mot.starts_with("po:v")) {
      verbe = true;
    } else if (mot.starts_with("po:")) {
      LitCode(std::string_view(mot).substr(3), temps, personnes);
    }
  }
  if (!verbe || l.verbe.empty()) return l;
  for (auto [t, m] : temps) {
    if (m >= Requete::Infinitif) {
      l.requetes.emplace_back(1, t, m);
    } else {
      for (int p : personnes) l.requetes.emplace_back(p, t, m);
    }
  }
  return l;
}

std::vector<Lecture> Lectures(const std::vector<std::string>& analyses) {
  std::vector<Lecture> r;
  for (const std::string& ligne : analyses) {
    Lecture l = LitAnalyse(ligne);
    if (!l.requetes.empty()) r.push_back(std::move(l));
  }
  return r;
}

// A text read as pronouns and the words of the form: "nous nous levons" is
// subject 4, reflexive 4, {"levons"}.
struct Lecture3 {
  int sujet = 0;     // the subject's person, 0 without one
  int reflechi = 0;  // the reflexive pronoun's person (3 for "se"), 0 without
  std::vector<std::string> mots;
};

struct Pronom {
  std::string_view mot;
  int personne;
};
constexpr std::array<Pronom, 10> Sujets{{{"je", 1},
                                         {"j'", 1},
                                         {"tu", 2},
                                         {"il", 3},
                                         {"elle", 3},
                                         {"on", 3},
                                         {"nous", 4},
                                         {"vous", 5},
                                         {"ils", 6},
                                         {"elles", 6}}};
constexpr std::array<Pronom, 8> Reflechis{
    {{"me", 1}, {"m'", 1}, {"te", 2}, {"t'", 2}, {"se", 3}, {"s'", 3}, {"nous", 4}, {"vous", 5}}};

int Personne(std::span<const Pronom> table, std::string_view mot) {
  for (const Pronom& p : table) {
    if (p.mot == mot) return p.personne;
  }
  return 0;
}

// The words of a normalised text; an elided pronoun is a word of its own
// ("j'ai" gives "j'", "ai").
std::vector<std::string> Mots(std::string_view texte) {
  std::vector<std::string> r;
  std::size_t i = 0;
  while (i < texte.size()) {
    std::size_t fin = texte.find(' ', i);
    if (fin == std::string_view::npos) fin = texte.size();
    std::string_view mot = texte.substr(i, fin - i);
    while (mot.size() > 2 && mot[1] == '\'' && std::string_view("jmts").find(mot[0]) != mot.npos) {
      r.emplace_back(mot.substr(0, 2));
      mot.remove_prefix(2);
    }
    r.emplace_back(mot);
    i = fin + 1;
  }
  return r;
}

// Every way to read the pronouns in front: a subject or not, then a
// reflexive pronoun of the same person or not. "nous" and "vous" first in a
// text are subjects.
std::vector<Lecture3> LecturesPronoms(const std::vector<std::string>& mots) {
  std::vector<Lecture3> r;
  const auto ajoute = [&](int sujet, std::size_t debut) {
    r.push_back({sujet, 0, {mots.begin() + static_cast<long>(debut), mots.end()}});
    if (debut + 1 >= mots.size()) return;
    const int refl = Personne(Reflechis, mots[debut]);
    if (refl == 0) return;
    const int attendu = sujet == 6 ? 3 : sujet;
    if (sujet == 0 ? refl > 3 : refl != attendu) return;
    r.push_back({sujet, refl, {mots.begin() + static_cast<long>(debut) + 1, mots.end()}});
  };
  ajoute(0, 0);
  if (mots.size() > 1) {
    if (const int s = Personne(Sujets, mots[0]); s != 0) ajoute(s, 1);
  }
  return r;
}

bool PersonneCompatible(const Lecture3& l, int personne, int mode) {
  if (mode == Requete::Imperatif) return l.sujet == 0 && l.reflechi == 0;
  if (mode >= Requete::Infinitif) return l.sujet == 0 && (l.reflechi == 0 || l.reflechi == 3);
  if (l.sujet != 0) return l.sujet == personne;
  if (l.reflechi == 0) return true;
  return l.reflechi == 3 ? personne == 3 || personne == 6 : l.reflechi == personne;
}

}  // namespace

std::string VerbeLexique::Pronominale() const {
  return (Elide(infinitif) ? "s'" : "se ") + infinitif;
}

std::string VerbeLexique::Affichage() const {
  return pronominal == Pronominal::Seulement ? Pronominale() : infinitif;
}

Lexique::Lexique()
    : indexe_(std::make_unique<std::once_flag>()),
      ouvre_(std::make_unique<std::once_flag>()),
      verrou_(std::make_unique<std::mutex>()) {}
Lexique::Lexique(Lexique&&) noexcept = default;
Lexique& Lexique::operator=(Lexique&&) noexcept = default;
Lexique::~Lexique() = default;

std::string Lexique::CheminParDefaut() {
  const char* env = std::getenv("MORVELLO_DICTIONNAIRE");
  if (env != nullptr && *env != '\0') return env;
  return "/usr/share/hunspell/fr_FR";
}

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

// The key of a form in the index, without the reflexive pronoun that the
// participles keep ("s'amusant" is indexed as "amusant").
std::string CleIndex(const std::string& forme) {
  std::string n = Normalise(forme);
  for (std::string_view prefixe : {"se ", "s'"}) {
    if (n.starts_with(prefixe) && n.size() > prefixe.size()) return n.substr(prefixe.size());
  }
  return n;
}

}  // namespace

std::variant<Lexique, ErreurLexique> Lexique::Charge(std::string_view chemin,
                                                     Preparation preparation) {
  const auto debut = Horloge::now();
  Lexique lex;
  lex.chemin_ = chemin.empty() ? CheminParDefaut() : std::string(chemin);
  const std::string aff = lex.chemin_ + ".aff", dic = lex.chemin_ + ".dic";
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
  lex.LitVerbes(texteDic);
  if (lex.verbes_.empty()) {
    return Erreur("Dictionnaire corrompu ou sans étiquettes de verbes (« po:v »)", dic);
  }
  for (VerbeLexique& v : lex.verbes_) v.modele = VerbeClasse(v.infinitif).Modele();
  if (!lex.TrouveAuxiliaires()) return Erreur("Dictionnaire sans les verbes être et avoir", dic);
  if (preparation == Preparation::Tout) {
    bool lu = false;
    std::call_once(*lex.ouvre_, [&] { lu = lex.OuvreHunspell(); });
    if (!lu) return Erreur("Dictionnaire corrompu (Hunspell ne le lit pas)", dic);
  }
  lex.ClassePlis();
  lex.mesures_.chargement = Secondes(debut);
  if (preparation == Preparation::Tout) lex.IndexePret();
  return lex;
}

void Lexique::HunspellPret() const {
  std::call_once(*ouvre_, [this] { OuvreHunspell(); });
}

void Lexique::IndexePret() const {
  std::call_once(*indexe_, [this] {
    const auto debut = Horloge::now();
    Indexe();
    mesures_.index = Secondes(debut);
    mesures_.formes = debutsFormes_.size() - 1;
    mesures_.entrees = codes_.size();
  });
}

// Reads the verb infinitives of the .dic, after its first line (the number
// of words), into verbes_ and rangs_.
void Lexique::LitVerbes(std::string_view texte) {
  // Line by line, the first (the number of words) skipped.
  for (std::size_t debut = texte.find('\n'); debut != texte.npos && debut + 1 < texte.size();) {
    ++debut;
    const std::size_t fin = std::min(texte.find('\n', debut), texte.size());
    const std::string_view ligne = texte.substr(debut, fin - debut);
    debut = fin;
    auto lue = LigneVerbe(ligne);
    if (!lue) continue;
    const auto& [mot, e] = *lue;
    auto [it, nouveau] = rangs_.try_emplace(mot, static_cast<std::uint32_t>(verbes_.size()));
    if (nouveau) {
      VerbeLexique v;
      v.infinitif = mot;
      v.etiquette = e;
      v.groupe = e[0] - '0';
      verbes_.push_back(std::move(v));
    }
    // A verb listed twice has the uses of both lines.
    AjouteEmplois(verbes_[it->second], e, nouveau);
  }
}

// Finds être and avoir among the verbs; false when one is missing.
bool Lexique::TrouveAuxiliaires() {
  const auto etre = rangs_.find("être"), avoir = rangs_.find("avoir");
  if (etre == rangs_.end() || avoir == rangs_.end()) return false;
  etre_ = etre->second;
  avoir_ = avoir->second;
  return true;
}

// Opens the dictionary with Hunspell; false when Hunspell does not read it
// as a French UTF-8 dictionary.
bool Lexique::OuvreHunspell() const {
  const std::string aff = chemin_ + ".aff", dic = chemin_ + ".dic";
  hunspell_ = std::make_unique<Hunspell>(aff.c_str(), dic.c_str());
  return hunspell_->get_dict_encoding() == "UTF-8" && hunspell_->spell(std::string("être")) &&
         !hunspell_->analyze(std::string("aimer")).empty();
}

// Each verb folded (plis_), and the verbs sorted by it (ordrePlis_).
void Lexique::ClassePlis() {
  plis_.reserve(verbes_.size());
  for (const VerbeLexique& v : verbes_) plis_.push_back(Plie(v.infinitif));
  ordrePlis_.resize(verbes_.size());
  for (std::uint32_t i = 0; i < ordrePlis_.size(); ++i) ordrePlis_[i] = i;
  std::sort(ordrePlis_.begin(), ordrePlis_.end(), [&](std::uint32_t a, std::uint32_t b) {
    return std::tie(plis_[a], verbes_[a].infinitif) < std::tie(plis_[b], verbes_[b].infinitif);
  });
}

// The index: every simple form of every verb, and its past participle
// (singular and plural), from the rules.
void Lexique::Indexe() const {
  std::vector<FormeCode> tout;
  tout.reserve(verbes_.size() * (Simples.size() + 2));
  for (std::uint32_t i = 0; i < verbes_.size(); ++i) {
    const VerbeLexique& v = verbes_[i];
    if (const VerbeClasse vc(v.infinitif); vc.Connu()) IndexeClasse(vc, i, tout);
    // A reflexive spelling may fall in another class than the bare verb
    // ("se voir", "s'offrir", "se celer"): its own forms too.
    if (v.pronominal != Pronominal::Jamais) {
      if (const VerbeClasse vc(v.Pronominale()); vc.Connu()) IndexeClasse(vc, i, tout);
    }
  }
  std::sort(tout.begin(), tout.end(), [](const auto& a, const auto& b) {
    return std::tie(a.first, a.second.verbe, a.second.mode, a.second.temps, a.second.personne,
                    a.second.participe) < std::tie(b.first, b.second.verbe, b.second.mode,
                                                   b.second.temps, b.second.personne,
                                                   b.second.participe);
  });
  const auto memeCode = [](const auto& a, const auto& b) {
    return a.first == b.first && a.second.verbe == b.second.verbe &&
           a.second.personne == b.second.personne && a.second.temps == b.second.temps &&
           a.second.mode == b.second.mode && a.second.participe == b.second.participe;
  };
  tout.erase(std::unique(tout.begin(), tout.end(), memeCode), tout.end());
  RangeIndex(tout);
}

// Adds to `tout` the simple forms and the past participles that the rules
// give in class `vc`, as forms of the verb of rank `verbe`.
void Lexique::IndexeClasse(const VerbeClasse& vc, std::uint32_t verbe,
                           std::vector<FormeCode>& tout) {
  for (const Simple& s : Simples) {
    const std::string f = vc.Flechir(Requete{s.personne, s.temps, s.mode, Requete::Actif, false});
    if (!Marqueur(f)) tout.emplace_back(CleIndex(f), Code{verbe, s.personne, s.temps, s.mode, 0});
  }
  for (int p : {1, 4}) {
    const std::string f =
        vc.Flechir(Requete{p, Requete::PasseCompose, Requete::Infinitif, Requete::Actif, false});
    const std::size_t blanc = f.find(' ');
    if (Marqueur(f) || blanc == std::string::npos) continue;
    std::string participe = CleIndex(f.substr(blanc + 1));
    if (p == 4 && !participe.ends_with('s')) participe += 's';
    tout.emplace_back(std::move(participe), Code{verbe, static_cast<std::uint8_t>(p),
                                                 Requete::PasseCompose, Requete::Participe, 1});
  }
}

// Lays out the sorted forms of `tout`, each once, in formes_, and their
// codes in codes_.
void Lexique::RangeIndex(const std::vector<FormeCode>& tout) const {
  for (std::size_t k = 0; k < tout.size(); ++k) {
    if (k == 0 || tout[k].first != tout[k - 1].first) {
      debutsFormes_.push_back(static_cast<std::uint32_t>(formes_.size()));
      debutsCodes_.push_back(static_cast<std::uint32_t>(codes_.size()));
      formes_ += tout[k].first;
    }
    codes_.push_back(tout[k].second);
  }
  debutsFormes_.push_back(static_cast<std::uint32_t>(formes_.size()));
  debutsCodes_.push_back(static_cast<std::uint32_t>(codes_.size()));
  formes_.shrink_to_fit();
}

std::vector<Lexique::Code> Lexique::Formes(std::string_view forme) const {
  IndexePret();
  const std::size_t n = debutsFormes_.empty() ? 0 : debutsFormes_.size() - 1;
  const auto texte = [&](std::size_t k) {
    return std::string_view(formes_).substr(debutsFormes_[k],
                                            debutsFormes_[k + 1] - debutsFormes_[k]);
  };
  std::size_t bas = 0, haut = n;
  while (bas < haut) {
    const std::size_t milieu = (bas + haut) / 2;
    if (texte(milieu) < forme) {
      bas = milieu + 1;
    } else {
      haut = milieu;
    }
  }
  if (bas == n || texte(bas) != forme) return {};
  return {codes_.begin() + debutsCodes_[bas], codes_.begin() + debutsCodes_[bas + 1]};
}

std::vector<std::string> Lexique::Analyse(std::string_view mot) const {
  if (mot.empty() || mot.size() > MotMax || !EstUtf8(mot)) return {};
  HunspellPret();
  const std::lock_guard verrou(*verrou_);
  return hunspell_->analyze(std::string(mot));
}

std::vector<std::string> Lexique::SuggestionsHunspell(std::string_view mot) const {
  if (mot.empty() || mot.size() > MotMax || !EstUtf8(mot)) return {};
  HunspellPret();
  const std::lock_guard verrou(*verrou_);
  return hunspell_->suggest(std::string(mot));
}

const VerbeLexique* Lexique::Trouve(std::string_view minuscules) const {
  const auto it = rangs_.find(std::string(minuscules));
  return it == rangs_.end() ? nullptr : &verbes_[it->second];
}

namespace {

// Removes a leading "se " or "s'" from `texte`; true when there was one.
bool RetireReflechi(std::string_view& texte) {
  for (std::string_view prefixe : {"se ", "s'"}) {
    if (texte.starts_with(prefixe)) {
      texte.remove_prefix(prefixe.size());
      return true;
    }
  }
  return false;
}

}  // namespace

Connaissance Lexique::Connait(std::string_view infinitif) const {
  Connaissance r;
  if (!Acceptable(infinitif)) return r;
  const std::string n = Normalise(infinitif);
  std::string_view base = n;
  const bool reflechi = RetireReflechi(base);
  r.verbe = Trouve(base);
  if (r.verbe == nullptr) return r;
  if (VerbeClasse(infinitif).Connu()) {
    r.etat = Connaissance::Conjugue;
    return r;
  }
  r.etat = Connaissance::NonConjugue;
  // The same verb spelled as the rules expect, then its other spellings
  // (the 1990 reform's "connaitre" beside "connaître").
  std::vector<const VerbeLexique*> variantes{r.verbe};
  const std::u32string pli = Plie(r.verbe->infinitif);
  for (std::size_t i = 0; i < verbes_.size(); ++i) {
    if (plis_[i] == pli && &verbes_[i] != r.verbe) variantes.push_back(&verbes_[i]);
  }
  for (const VerbeLexique* v : variantes) {
    std::vector<std::string> graphies;
    if (reflechi) {
      graphies = {v->Pronominale(), "se " + v->infinitif};
    } else {
      graphies = {v->infinitif};
    }
    for (const std::string& g : graphies) {
      if (g != infinitif && VerbeClasse(g).Connu()) {
        r.autreGraphie = g;
        return r;
      }
    }
  }
  return r;
}

std::vector<std::string> Lexique::Suggestions(std::string_view infinitif, std::size_t max) const {
  if (max == 0 || !Acceptable(infinitif) || Connait(infinitif).etat != Connaissance::Inconnu) {
    return {};
  }
  const std::string n = Normalise(infinitif);
  std::string_view base = n;
  const bool reflechi = RetireReflechi(base);
  const std::u32string q = Plie(base);
  if (q.empty() || q.size() > 38) return {};
  std::u32string exact;
  ChaqueCaractere(base, [&](char32_t c, std::string_view) { exact += c; });

  struct Candidat {
    int distance, regles, exacte, precision;
    std::uint32_t verbe;
  };
  std::vector<Candidat> candidats;
  for (std::uint32_t i = 0; i < verbes_.size(); ++i) {
    const int d = Distance(q, plis_[i], 2);
    if (d > 2) continue;
    std::u32string e;
    ChaqueCaractere(verbes_[i].infinitif, [&](char32_t c, std::string_view) { e += c; });
    // Verbs whose auxiliaries the dictionary states are its checked,
    // common ones: they go first among equals.
    const int precision = verbes_[i].avoir || verbes_[i].etre ? 0 : 1;
    // Then the spellings that the rules conjugate ("connaître" before the
    // reformed "connaitre").
    const int regles = verbes_[i].modele.empty() ? 1 : 0;
    candidats.push_back({d, regles, Distance(exact, e, 4), precision, i});
  }
  std::sort(candidats.begin(), candidats.end(), [&](const Candidat& a, const Candidat& b) {
    return std::tie(a.distance, a.regles, a.exacte, a.precision, plis_[a.verbe],
                    verbes_[a.verbe].infinitif) < std::tie(b.distance, b.regles, b.exacte,
                                                           b.precision, plis_[b.verbe],
                                                           verbes_[b.verbe].infinitif);
  });
  std::vector<std::string> r;
  for (const Candidat& c : candidats) {
    const VerbeLexique& v = verbes_[c.verbe];
    std::string s = reflechi ? v.Pronominale() : v.Affichage();
    if (std::find(r.begin(), r.end(), s) == r.end()) r.push_back(std::move(s));
    if (r.size() == max) break;
  }
  return r;
}

std::vector<std::string> Lexique::Completions(std::string_view prefixe, std::size_t max) const {
  std::vector<std::string> r;
  if (max == 0 || !Acceptable(prefixe)) return r;
  std::string n = Normalise(prefixe);
  if (!prefixe.empty() && EstBlanc(static_cast<unsigned char>(prefixe.back())) && n == "se") {
    n = "se ";
  }
  std::string_view base = n;
  const bool reflechi = RetireReflechi(base);
  const std::u32string q = Plie(base);
  auto it =
      std::lower_bound(ordrePlis_.begin(), ordrePlis_.end(), q,
                       [&](std::uint32_t i, const std::u32string& x) { return plis_[i] < x; });
  for (; it != ordrePlis_.end() && r.size() < max; ++it) {
    if (!std::u32string_view(plis_[*it]).starts_with(q)) break;
    const VerbeLexique& v = verbes_[*it];
    if (reflechi) {
      if (v.pronominal != Pronominal::Jamais) r.push_back(v.Pronominale());
      continue;
    }
    r.push_back(v.Affichage());
    if (v.pronominal == Pronominal::Possible && r.size() < max) r.push_back(v.Pronominale());
  }
  return r;
}

namespace {

// The answers of a search, one per verb spelling, voice, mood, tense,
// person and pronoun.
using Reponses = std::map<std::tuple<std::string, int, int, int, int, bool>, ResultatRecherche>;

// The spellings of `v` to check against the rules: with the reflexive
// pronoun, elided and not, for a reflexive reading or a verb used only so.
std::vector<std::string> Graphies(const VerbeLexique& v, bool reflechi) {
  if (!reflechi && v.pronominal != Pronominal::Seulement) return {v.infinitif};
  std::vector<std::string> r{v.Pronominale()};
  if (!r[0].starts_with("se ")) r.push_back("se " + v.infinitif);
  return r;
}

// Whether the rules' form, pronouns put in front, reads the way the text
// was: the same words, and the text's pronouns, or fewer. The reflexive
// pronoun of the infinitive, which the rules leave out ("se lever" gives
// "lever"), may be typed; a participle typed alone is read without its
// auxiliary.
bool MemeForme(const std::string& regles, const Lecture3& texte, int mode, bool participeSeul) {
  for (const Lecture3& f : LecturesPronoms(Mots(Normalise(regles)))) {
    std::vector<std::string> coeur = f.mots;
    if (participeSeul) {
      if (coeur.size() != 2 || (coeur[0] != "ayant" && coeur[0] != "étant")) continue;
      coeur.erase(coeur.begin());
    }
    if (coeur != texte.mots) continue;
    if (texte.sujet != 0 && f.sujet != texte.sujet) continue;
    if (texte.reflechi != 0 && f.reflechi != texte.reflechi &&
        !(mode == Requete::Infinitif && f.reflechi == 0)) {
      continue;
    }
    return true;
  }
  return false;
}

// Request `r` of the infinitive or the participle without the subject
// pronoun, and in the first person when that gives the same form in `vc`.
Requete SansPersonne(const VerbeClasse& vc, Requete r) {
  r.pronom = false;
  if (r.personne != 1) {
    Requete un = r;
    un.personne = 1;
    if (vc.Flechir(un) == vc.Flechir(r)) r.personne = 1;
  }
  return r;
}

// Adds the answer `graphie`, `r` to `reponses`, or merges it into the one
// there: the infinitive and the participle give one answer whatever the
// person, the one whose form the rules confirm.
void Retient(Reponses& reponses, const std::string& graphie, const Requete& r,
             const VerbeClasse& vc, bool conforme, bool dictionnaire) {
  const int personne = r.mode >= Requete::Infinitif ? 0 : r.personne;
  auto [it, nouveau] =
      reponses.try_emplace(std::tuple{graphie, r.voix, r.mode, r.temps, personne, r.pronom});
  ResultatRecherche& res = it->second;
  if (nouveau || (conforme && !res.conforme)) {
    res.infinitif = graphie;
    res.requete = r;
    res.regles = vc.Flechir(r);
  }
  res.dictionnaire |= dictionnaire;
  res.conforme |= conforme;
}

// The answers sorted by infinitive, then voice, mood, tense and person.
std::vector<ResultatRecherche> Tries(Reponses& reponses) {
  std::vector<ResultatRecherche> r;
  r.reserve(reponses.size());
  for (auto& [cle, res] : reponses) r.push_back(std::move(res));
  std::sort(r.begin(), r.end(), [](const ResultatRecherche& a, const ResultatRecherche& b) {
    const auto cle = [](const ResultatRecherche& x) {
      return std::tuple{Plie(x.infinitif), x.infinitif,     x.requete.voix,
                        x.requete.mode,    x.requete.temps, x.requete.personne};
    };
    return cle(a) < cle(b);
  });
  return r;
}

}  // namespace

// One search: the readings of the text's pronouns, the candidates that the
// index and Hunspell give for the words after them, then the rules' check
// of each candidate.
struct Lexique::Recherche {
  // A candidate: a verb, a request, whether the dictionary reads the text
  // so, and the reading of the pronouns it comes from; the rules' check
  // comes after.
  struct Candidat {
    std::uint32_t verbe;
    Requete requete;
    bool dictionnaire;
    std::size_t lecture;
    bool reflechi;
  };
  // An auxiliary that a compound form may begin with.
  struct Auxiliaire {
    int personne, temps, mode;
    bool etre, dictionnaire;
  };

  Recherche(const Lexique& l, std::vector<Lecture3> lectures)
      : lexique(l), lecturesPronoms(std::move(lectures)) {}

  void TrouveCandidats();
  std::vector<ResultatRecherche> Resultats();

 private:
  const std::vector<Lecture>& Lis(const std::string& mot);
  std::optional<std::uint32_t> Rang(const std::string& verbe) const;
  void Ajoute(std::size_t l, std::uint32_t v, int p, int t, int mo, int vo, bool dico);
  void CandidatsMot(std::size_t l);
  void CandidatsComposes(std::size_t l);
  std::vector<Auxiliaire> Auxiliaires(const std::string& mot, bool passifCompose);
  std::vector<std::pair<std::uint32_t, bool>> Participes(const std::string& mot);
  void AjouteCompose(std::size_t l, const Auxiliaire& a, std::uint32_t v, int p, bool dico,
                     bool passifCompose);
  const VerbeClasse& Classe(const std::string& verbe);
  std::optional<std::size_t> GraphieConforme(const std::vector<std::string>& graphies,
                                             const Candidat& c);
  void Verifie(const Candidat& c, Reponses& reponses);

  const Lexique& lexique;
  const std::vector<Lecture3> lecturesPronoms;
  // Hunspell's readings of each word, asked once.
  std::map<std::string, std::vector<Lecture>, std::less<>> lectures;
  // The rules' class of each spelling checked, built once.
  std::map<std::string, VerbeClasse, std::less<>> classes;
  std::vector<Candidat> candidats;
};

// Hunspell's readings of `mot`, from the cache.
const std::vector<Lecture>& Lexique::Recherche::Lis(const std::string& mot) {
  auto it = lectures.find(mot);
  if (it == lectures.end()) it = lectures.emplace(mot, Lectures(lexique.Analyse(mot))).first;
  return it->second;
}

// The rank of a dictionary verb; nullopt for another word.
std::optional<std::uint32_t> Lexique::Recherche::Rang(const std::string& verbe) const {
  const VerbeLexique* v = lexique.Trouve(verbe);
  if (v == nullptr) return std::nullopt;
  return static_cast<std::uint32_t>(v - lexique.verbes_.data());
}

// Adds the candidate verb `v`, request (p, t, mo, vo), for the reading of
// the pronouns `l`, when that reading allows it.
void Lexique::Recherche::Ajoute(std::size_t l, std::uint32_t v, int p, int t, int mo, int vo,
                                bool dico) {
  const Lecture3& lp = lecturesPronoms[l];
  const bool refl = lp.reflechi != 0;
  const VerbeLexique& verbe = lexique.verbes_[v];
  if (refl && (verbe.pronominal == Pronominal::Jamais || vo == Requete::Passif)) return;
  if (!PersonneCompatible(lp, p, mo)) return;
  Requete r{p, t, mo, vo, lp.sujet != 0};
  candidats.push_back({v, r, dico, l, refl});
  // The rules give the imperative and the infinitive of a reflexive
  // verb without any pronoun ("lève", "sois levé", "lever"): such a
  // text may be the reflexive verb too, which the rules' check decides.
  if (!refl && lp.sujet == 0 && (mo == Requete::Imperatif || mo == Requete::Infinitif) &&
      verbe.pronominal == Pronominal::Possible) {
    candidats.push_back({v, r, false, l, true});
  }
}

// The candidates of each reading of the pronouns: one word, or a compound
// form.
void Lexique::Recherche::TrouveCandidats() {
  for (std::size_t l = 0; l < lecturesPronoms.size(); ++l) {
    const std::vector<std::string>& m = lecturesPronoms[l].mots;
    if (m.size() == 1) {
      CandidatsMot(l);
    } else if (m.size() == 2 || (m.size() == 3 && m[1] == "été")) {
      CandidatsComposes(l);
    }
  }
}

// The candidates of a single word: its forms in the index, then its
// readings by Hunspell.
void Lexique::Recherche::CandidatsMot(std::size_t l) {
  const std::string& mot = lecturesPronoms[l].mots[0];
  for (const Code& c : lexique.Formes(mot)) {
    Ajoute(l, c.verbe, c.personne, c.temps, c.mode, Requete::Actif, false);
  }
  for (const Lecture& lec : Lis(mot)) {
    const auto v = Rang(lec.verbe);
    if (!v) continue;
    for (auto [p, t, mo] : lec.requetes) Ajoute(l, *v, p, t, mo, Requete::Actif, true);
  }
}

// Compound tenses and the passive: an auxiliary, then a past participle;
// "été" between them for the passive of a compound tense.
void Lexique::Recherche::CandidatsComposes(std::size_t l) {
  const std::vector<std::string>& m = lecturesPronoms[l].mots;
  const bool passifCompose = m.size() == 3;
  const std::vector<Auxiliaire> aux = Auxiliaires(m[0], passifCompose);
  const std::vector<std::pair<std::uint32_t, bool>> verbes = Participes(m.back());
  for (const Auxiliaire& a : aux) {
    for (auto [v, dicoPart] : verbes) {
      // The infinitive and the participle: the singular and the plural.
      for (int p : {a.personne, a.mode >= Requete::Infinitif ? 4 : 0}) {
        if (p != 0) AjouteCompose(l, a, v, p, a.dictionnaire && dicoPart, passifCompose);
      }
    }
  }
}

// The readings of `mot` as avoir or être, from the index then from
// Hunspell; only avoir before "été".
std::vector<Lexique::Recherche::Auxiliaire> Lexique::Recherche::Auxiliaires(const std::string& mot,
                                                                            bool passifCompose) {
  std::vector<Auxiliaire> aux;
  for (const Code& c : lexique.Formes(mot)) {
    if (c.participe || (c.verbe != lexique.avoir_ && c.verbe != lexique.etre_)) continue;
    if (passifCompose && c.verbe != lexique.avoir_) continue;
    aux.push_back({c.personne, c.temps, c.mode, c.verbe == lexique.etre_, false});
  }
  for (const Lecture& lec : Lis(mot)) {
    if (lec.verbe != "avoir" && lec.verbe != "être") continue;
    if (passifCompose && lec.verbe != "avoir") continue;
    for (auto [p, t, mo] : lec.requetes) {
      if (t != Requete::PasseCompose) aux.push_back({p, t, mo, lec.verbe == "être", true});
    }
  }
  return aux;
}

// The verbs whose past participle `mot` is, from the index then from
// Hunspell, each with whether the dictionary reads it so.
std::vector<std::pair<std::uint32_t, bool>> Lexique::Recherche::Participes(const std::string& mot) {
  std::vector<std::pair<std::uint32_t, bool>> verbes;
  for (const Code& c : lexique.Formes(mot)) {
    if (c.participe) verbes.emplace_back(c.verbe, false);
  }
  for (const Lecture& lec : Lis(mot)) {
    const auto v = Rang(lec.verbe);
    if (!v) continue;
    for (auto [p, t, mo] : lec.requetes) {
      if (mo == Requete::Participe && t == Requete::PasseCompose) verbes.emplace_back(*v, true);
    }
  }
  return verbes;
}

// Adds the candidates of auxiliary `a` and the participle of verb `v` in
// person `p`: the compound tense, and the passive after être.
void Lexique::Recherche::AjouteCompose(std::size_t l, const Auxiliaire& a, std::uint32_t v, int p,
                                       bool dico, bool passifCompose) {
  const VerbeLexique& vl = lexique.verbes_[v];
  const auto compose = Compose(a.temps, a.mode);
  if (passifCompose) {
    if (compose) {
      Ajoute(l, v, p, compose->first, compose->second, Requete::Passif, dico && vl.transitifDirect);
    }
    return;
  }
  if (compose) {
    const bool refl = lecturesPronoms[l].reflechi != 0;
    const bool bonAux = a.etre ? vl.etre || refl : !refl && (vl.avoir || !vl.etre);
    Ajoute(l, v, p, compose->first, compose->second, Requete::Actif, dico && bonAux);
  }
  if (a.etre) Ajoute(l, v, p, a.temps, a.mode, Requete::Passif, dico && vl.transitifDirect);
}

// The rules' class of a spelling, from the cache.
const VerbeClasse& Lexique::Recherche::Classe(const std::string& verbe) {
  auto it = classes.find(verbe);
  if (it == classes.end()) it = classes.emplace(verbe, VerbeClasse(verbe)).first;
  return it->second;
}

// The first of the spellings whose form the rules give for the candidate
// as the text reads; nullopt when none does.
std::optional<std::size_t> Lexique::Recherche::GraphieConforme(
    const std::vector<std::string>& graphies, const Candidat& c) {
  const Lecture3& lp = lecturesPronoms[c.lecture];
  const Requete& r = c.requete;
  const bool participeSeul =
      lp.mots.size() == 1 && r.mode == Requete::Participe && r.temps == Requete::PasseCompose;
  Requete avec = r;
  avec.pronom = r.mode < Requete::Imperatif;
  for (std::size_t g = 0; g < graphies.size(); ++g) {
    if (MemeForme(Classe(graphies[g]).Flechir(avec), lp, r.mode, participeSeul)) return g;
  }
  return std::nullopt;
}

// The rules' check of a candidate, and its answer when the rules or the
// dictionary give it.
void Lexique::Recherche::Verifie(const Candidat& c, Reponses& reponses) {
  const std::vector<std::string> graphies = Graphies(lexique.verbes_[c.verbe], c.reflechi);
  const std::optional<std::size_t> conforme = GraphieConforme(graphies, c);
  if (!conforme && !c.dictionnaire) return;
  const std::string& graphie = graphies[conforme.value_or(0)];
  const VerbeClasse& vc = Classe(graphie);
  const Requete r = c.requete.mode >= Requete::Infinitif ? SansPersonne(vc, c.requete) : c.requete;
  Retient(reponses, graphie, r, vc, conforme.has_value(), c.dictionnaire);
}

// The rules' check, one answer per verb and request, sorted.
std::vector<ResultatRecherche> Lexique::Recherche::Resultats() {
  Reponses reponses;
  for (const Candidat& c : candidats) Verifie(c, reponses);
  return Tries(reponses);
}

std::vector<ResultatRecherche> Lexique::Cherche(std::string_view texte) const {
  if (!Acceptable(texte)) return {};
  const std::string normal = Normalise(texte);
  const std::vector<std::string> mots = Mots(normal);
  if (mots.empty() || mots.size() > 6) return {};
  Recherche recherche(*this, LecturesPronoms(mots));
  recherche.TrouveCandidats();
  return recherche.Resultats();
}

}  // namespace morvello
