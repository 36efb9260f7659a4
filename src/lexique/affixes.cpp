// SPDX-License-Identifier: MIT
// The dictionary's own forms (affixes.h): the .aff's rules read, the .dic's
// verb entries expanded through them, each form with the fields Hunspell's
// analysis would give it. A word reads as an entry alone, an entry and a
// suffix, a prefix and an entry, or a prefix, an entry and a suffix; the
// fields are the entry's, then the suffix's.
#include "lexique/affixes.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

#include "engine/requete.h"
#include "text/chaines.h"

namespace morvello::lexique {

const std::array<EtiquetteTemps, 11> EtiquettesTemps{{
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

namespace {

constexpr std::array<std::string_view, 6> EtiquettesPersonne{"1sg", "2sg", "3sg",
                                                             "1pl", "2pl", "3pl"};

bool EstEspace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// The fields of `ligne`, split at blanks.
std::vector<std::string_view> Champs(std::string_view ligne) {
  std::vector<std::string_view> r;
  std::size_t i = 0;
  while (i < ligne.size()) {
    while (i < ligne.size() && EstEspace(ligne[i])) ++i;
    const std::size_t debut = i;
    while (i < ligne.size() && !EstEspace(ligne[i])) ++i;
    if (i > debut) r.push_back(ligne.substr(debut, i - debut));
  }
  return r;
}

// What a run of analysis fields says: its last stem, whether one field
// marks a verb, and the tenses and persons of its "po:" fields in order.
struct Morceau {
  std::optional<std::string> verbe;
  bool estVerbe = false;
  std::vector<std::pair<int, int>> temps;  // tense, mood
  std::vector<int> personnes;
};

// Adds the tense and mood, or the person, that the code of a "po:" field
// names ("ipre", "3sg") to `m`.
void LitCode(std::string_view code, Morceau& m) {
  // "3pl!": the third person plural that takes "-t-" when inverted.
  if (code.ends_with('!')) code.remove_suffix(1);
  for (const EtiquetteTemps& e : EtiquettesTemps) {
    if (e.code == code) m.temps.emplace_back(e.temps, e.mode);
  }
  for (std::size_t p = 0; p < EtiquettesPersonne.size(); ++p) {
    if (EtiquettesPersonne[p] == code) m.personnes.push_back(static_cast<int>(p + 1));
  }
}

// Reads the fields of `texte`, each converted by `sortie` first (Hunspell's
// OCONV applies to its whole answer).
Morceau LitChamps(std::string_view texte, const std::vector<Conversion>& sortie) {
  Morceau m;
  for (std::string_view brut : Champs(texte)) {
    const std::string champ = sortie.empty() ? std::string(brut) : Convertit(brut, sortie);
    if (champ.starts_with("st:")) {
      m.verbe = champ.substr(3);
    } else if (champ.starts_with("po:v")) {
      m.estVerbe = true;
    } else if (champ.starts_with("po:")) {
      LitCode(std::string_view(champ).substr(3), m);
    }
  }
  return m;
}

// The requests of an entry's fields followed by an affix's: each tense with
// each person, one request for the infinitive and the participles.
std::vector<std::tuple<int, int, int>> Requetes(const Morceau& a, const Morceau* b) {
  std::vector<std::pair<int, int>> temps = a.temps;
  std::vector<int> personnes = a.personnes;
  if (b != nullptr) {
    temps.insert(temps.end(), b->temps.begin(), b->temps.end());
    personnes.insert(personnes.end(), b->personnes.begin(), b->personnes.end());
  }
  std::vector<std::tuple<int, int, int>> r;
  for (auto [t, m] : temps) {
    if (m >= Requete::Infinitif) {
      r.emplace_back(1, t, m);
    } else {
      for (int p : personnes) r.emplace_back(p, t, m);
    }
  }
  return r;
}

// A character class of a condition: any character, a set, or its
// complement.
struct Classe {
  bool tout = false, sauf = false;
  std::u32string lettres;
  bool Contient(char32_t c) const {
    return tout || (lettres.find(c) != std::u32string::npos) != sauf;
  }
};

std::u32string Caracteres(std::string_view texte) {
  std::u32string r;
  ChaqueCaractere(texte, [&](char32_t c, std::string_view) { r += c; });
  return r;
}

// An affix rule's condition, read once.
struct Condition {
  std::vector<Classe> classes;

  static Condition Lit(std::string_view texte) {
    Condition r;
    if (texte == ".") return r;
    const std::u32string c = Caracteres(texte);
    for (std::size_t i = 0; i < c.size(); ++i) {
      Classe k;
      if (c[i] == U'.') {
        k.tout = true;
      } else if (c[i] == U'[') {
        ++i;
        if (i < c.size() && c[i] == U'^') {
          k.sauf = true;
          ++i;
        }
        for (; i < c.size() && c[i] != U']'; ++i) k.lettres += c[i];
      } else {
        k.lettres = c[i];
      }
      r.classes.push_back(std::move(k));
    }
    return r;
  }

  bool Remplie(std::u32string_view mot, bool debut) const {
    if (mot.size() < classes.size()) return false;
    const std::size_t decale = debut ? 0 : mot.size() - classes.size();
    for (std::size_t k = 0; k < classes.size(); ++k) {
      if (!classes[k].Contient(mot[decale + k])) return false;
    }
    return true;
  }
};

using Drapeau = std::uint32_t;
enum class GenreDrapeaux : std::uint8_t { Octet, Long, Utf8, Nombre };

// The flags of `texte` as FLAG says they are written.
std::vector<Drapeau> LitDrapeaux(std::string_view texte, GenreDrapeaux genre) {
  std::vector<Drapeau> r;
  switch (genre) {
    case GenreDrapeaux::Long:
      for (std::size_t i = 0; i + 1 < texte.size(); i += 2) {
        r.push_back(static_cast<unsigned char>(texte[i]) << 8U |
                    static_cast<unsigned char>(texte[i + 1]));
      }
      break;
    case GenreDrapeaux::Nombre:
      for (std::size_t i = 0; i < texte.size();) {
        Drapeau n = 0;
        for (; i < texte.size() && texte[i] >= '0' && texte[i] <= '9'; ++i)
          n = std::min<Drapeau>(n * 10 + static_cast<Drapeau>(texte[i] - '0'), 65535);
        r.push_back(n);
        i = texte.find(',', i);
        if (i != std::string_view::npos) ++i;
      }
      break;
    case GenreDrapeaux::Utf8:
      ChaqueCaractere(texte, [&](char32_t c, std::string_view) { r.push_back(c); });
      break;
    case GenreDrapeaux::Octet:
      for (const char c : texte) r.push_back(static_cast<unsigned char>(c));
      break;
  }
  return r;
}

bool A(const std::vector<Drapeau>& drapeaux, Drapeau d) {
  return d != 0 && std::find(drapeaux.begin(), drapeaux.end(), d) != drapeaux.end();
}

// One rule of a PFX or SFX group.
struct Regle {
  Drapeau drapeau = 0;
  std::string retrait, ajout, condition;
  Condition lue;
  std::vector<Drapeau> suite;
  Morceau champs;
  // Its continuation classes hold NEEDAFFIX, CIRCUMFIX.
  bool besoin = false, circonfixe = false;
  // A prefix left out: its fields name a stem or a request, or it adds
  // letters and only goes inside compounds (ONLYINCOMPOUND).
  bool ecarte = false;
};

struct Groupe {
  bool prefixe = false, croise = false;
  std::vector<Regle> regles;
};

// What the .aff says that the expansion uses.
struct Aff {
  GenreDrapeaux genre = GenreDrapeaux::Octet;
  Drapeau besoin = 0, interdit = 0, circonfixe = 0, composition = 0;
  bool sansReste = false;
  std::vector<Conversion> entree, sortie;
  std::unordered_map<Drapeau, Groupe> groupes;
  // Fields of an affix that name a stem or a verb: every entry must then be
  // expanded, not only those whose own fields name a dictionary verb.
  bool affixeParle = false;

  Drapeau Un(std::string_view texte) const {
    const std::vector<Drapeau> d = LitDrapeaux(texte, genre);
    return d.empty() ? 0 : d[0];
  }
};

// The text of `ligne` from its field `n` on, blanks inside kept.
std::string_view Reste(std::string_view ligne, std::size_t n) {
  std::size_t i = 0;
  for (std::size_t k = 0; k < n; ++k) {
    while (i < ligne.size() && EstEspace(ligne[i])) ++i;
    while (i < ligne.size() && !EstEspace(ligne[i])) ++i;
  }
  while (i < ligne.size() && EstEspace(ligne[i])) ++i;
  return ligne.substr(i);
}

// Reads a rule line `c` (PFX or SFX, flag, strip, append[/classes],
// condition, fields) of group `g` into it.
void LitRegle(Aff& aff, Groupe& g, const std::vector<std::string_view>& c, std::string_view ligne) {
  Regle r;
  r.drapeau = aff.Un(c[1]);
  r.retrait = c[2] == "0" ? "" : std::string(c[2]);
  const std::size_t barre = c[3].find('/');
  r.ajout = c[3].substr(0, barre);
  if (r.ajout == "0") r.ajout.clear();
  if (barre != std::string_view::npos) r.suite = LitDrapeaux(c[3].substr(barre + 1), aff.genre);
  r.condition = c[4];
  r.lue = Condition::Lit(c[4]);
  r.champs = LitChamps(Reste(ligne, 5), aff.sortie);
  r.ecarte =
      r.champs.verbe || r.champs.estVerbe || !r.champs.temps.empty() || !r.champs.personnes.empty();
  aff.affixeParle |= r.champs.verbe || r.champs.estVerbe;
  g.regles.push_back(std::move(r));
}

// Reads an option line `c` of the .aff, when the expansion uses it.
void LitOption(Aff& aff, const std::vector<std::string_view>& c) {
  const std::string_view mot = c[0];
  if (mot == "FLAG" && c.size() > 1) {
    aff.genre = c[1] == "long"    ? GenreDrapeaux::Long
                : c[1] == "UTF-8" ? GenreDrapeaux::Utf8
                : c[1] == "num"   ? GenreDrapeaux::Nombre
                                  : GenreDrapeaux::Octet;
  } else if (mot == "FULLSTRIP") {
    aff.sansReste = true;
  } else if ((mot == "ICONV" || mot == "OCONV") && c.size() == 3) {
    (mot == "ICONV" ? aff.entree : aff.sortie).push_back({std::string(c[1]), std::string(c[2])});
  } else if (c.size() > 1) {
    // The flags that give an entry or an affix a property.
    const std::pair<std::string_view, Drapeau Aff::*> drapeaux[] = {
        {"NEEDAFFIX", &Aff::besoin},
        {"PSEUDOROOT", &Aff::besoin},
        {"FORBIDDENWORD", &Aff::interdit},
        {"CIRCUMFIX", &Aff::circonfixe},
        {"ONLYINCOMPOUND", &Aff::composition}};
    for (const auto& [nom, membre] : drapeaux) {
      if (mot == nom) aff.*membre = aff.Un(c[1]);
    }
  }
}

// Reads the .aff's lines that the expansion uses. A group's head gives its
// rule count; only the lines there are read, whatever the count says.
Aff LitAff(std::string_view texte) {
  Aff aff;
  Groupe* groupe = nullptr;
  std::string_view drapeau;
  std::size_t restantes = 0;
  for (std::size_t debut = 0; debut < texte.size();) {
    const std::size_t fin = std::min(texte.find('\n', debut), texte.size());
    const std::string_view ligne = texte.substr(debut, fin - debut);
    debut = fin + 1;
    const std::vector<std::string_view> c = Champs(ligne);
    if (c.empty()) continue;
    const std::string_view mot = c[0];
    if ((mot == "PFX" || mot == "SFX") && c.size() >= 4) {
      if (restantes > 0 && c[1] == drapeau && (mot == "PFX") == groupe->prefixe && c.size() >= 5) {
        --restantes;
        LitRegle(aff, *groupe, c, ligne);
        continue;
      }
      restantes = 0;
      if (c[3].find_first_not_of("0123456789") != std::string_view::npos) continue;
      groupe = &aff.groupes[aff.Un(c[1])];
      drapeau = c[1];
      groupe->prefixe = mot == "PFX";
      groupe->croise = c[2] == "Y";
      for (const char chiffre : c[3]) {
        restantes = std::min<std::size_t>(restantes * 10 + static_cast<std::size_t>(chiffre - '0'),
                                          texte.size());
      }
      continue;
    }
    restantes = 0;
    LitOption(aff, c);
  }
  // The flags may come after the rules that use them: the classes once all
  // is read.
  for (auto& [d, g] : aff.groupes) {
    for (Regle& r : g.regles) {
      r.besoin = A(r.suite, aff.besoin);
      r.circonfixe = A(r.suite, aff.circonfixe);
      r.ecarte |= g.prefixe && !r.ajout.empty() && A(r.suite, aff.composition);
    }
  }
  return aff;
}

// An entry of the .dic: the word, its flags and its fields, split as
// Hunspell splits the line.
struct Entree {
  std::string_view mot, drapeaux, champs;
};

Entree LitEntree(std::string_view ligne) {
  if (ligne.ends_with('\r')) ligne.remove_suffix(1);
  // The fields begin at the first "xx:" after a blank, or after a tab.
  std::size_t champs = std::string_view::npos;
  for (std::size_t p = ligne.find(':'); p != std::string_view::npos; p = ligne.find(':', p + 1)) {
    if (p > 3 && (ligne[p - 3] == ' ' || ligne[p - 3] == '\t')) {
      std::size_t d = p - 3;
      while (d > 0 && (ligne[d - 1] == ' ' || ligne[d - 1] == '\t')) --d;
      if (d > 0) champs = d + 1;
      break;
    }
  }
  if (const std::size_t tab = ligne.find('\t'); tab != std::string_view::npos && tab + 1 < champs)
    champs = tab + 1;
  Entree e;
  std::string_view tete = ligne;
  if (champs != std::string_view::npos) {
    e.champs = ligne.substr(champs);
    tete = ligne.substr(0, champs - 1);
  }
  // A slash at the start belongs to the word; "\/" is a slash of the word
  // (such words are no verbs, and keep their backslash here).
  std::size_t barre = tete.find('/', 1);
  while (barre != std::string_view::npos && tete[barre - 1] == '\\')
    barre = tete.find('/', barre + 1);
  e.mot = tete.substr(0, barre);
  if (barre != std::string_view::npos) e.drapeaux = tete.substr(barre + 1);
  return e;
}

// The expansion of the .dic's verb entries.
class Depliage {
 public:
  Depliage(const Aff& aff, const std::unordered_map<std::string, std::uint32_t>& verbes,
           std::size_t essaisMax)
      : aff_(aff), verbes_(verbes), essaisMax_(essaisMax) {}

  void Lit(const Entree& e);
  Deplie Fin();
  // Whether the expansion passed its cap, and stopped.
  bool Trop() const { return essais_ > essaisMax_; }

 private:
  void Suffixes(std::string_view mot, const Morceau& champs, const std::vector<Drapeau>& drapeaux);
  std::uint32_t Bit(Drapeau d, const Regle& p);
  std::uint32_t Bits(const std::vector<Drapeau>& groupes, const Regle* s);
  void Ajoute(std::string_view texte, const Morceau& entree, const Morceau* affixe, bool seule,
              std::uint32_t prefixes);

  const Aff& aff_;
  const std::unordered_map<std::string, std::uint32_t>& verbes_;
  // The bit of each prefix group, with or without NEEDAFFIX and CIRCUMFIX
  // in its rules' classes; the rules of each.
  std::vector<std::tuple<Drapeau, bool, bool>> bits_;
  std::vector<Prefixe> prefixes_;
  // The bits that each suffix's own classes allow.
  std::unordered_map<const Regle*, std::uint32_t> suites_;
  std::string textes_;
  std::vector<FormeDictionnaire> formes_;
  // The affix rules tried and the forms made so far, against the cap.
  std::size_t essais_ = 0;
  std::size_t essaisMax_;
};

// The bit of prefix rule `p` of group `d`, made at its first use; 0 when
// 32 are taken.
std::uint32_t Depliage::Bit(Drapeau d, const Regle& p) {
  const std::tuple cle{d, p.besoin, p.circonfixe};
  auto it = std::find(bits_.begin(), bits_.end(), cle);
  if (it == bits_.end()) {
    if (bits_.size() == 32) return 0;
    bits_.push_back(cle);
    it = bits_.end() - 1;
    const auto bit = static_cast<std::uint8_t>(bits_.size() - 1);
    for (const Regle& r : aff_.groupes.at(d).regles) {
      if (r.besoin == p.besoin && r.circonfixe == p.circonfixe && !r.ecarte)
        prefixes_.push_back({r.ajout, r.retrait, r.condition, bit});
    }
  }
  return std::uint32_t{1} << (it - bits_.begin());
}

// The bits of the prefixes of `groupes` that may come before an entry
// alone (s null) or with suffix `s`.
std::uint32_t Depliage::Bits(const std::vector<Drapeau>& groupes, const Regle* s) {
  std::uint32_t r = 0;
  for (Drapeau d : groupes) {
    const auto g = aff_.groupes.find(d);
    if (g == aff_.groupes.end() || !g->second.prefixe) continue;
    if (s != nullptr && !g->second.croise) continue;
    for (const Regle& p : g->second.regles) {
      // Alone, a prefix may not need another affix; with a suffix, one of
      // the two may not, and both or neither are circumfixes.
      const bool permis =
          s == nullptr ? !p.besoin : (!p.besoin || !s->besoin) && p.circonfixe == s->circonfixe;
      if (permis && !p.ecarte) r |= Bit(d, p);
    }
  }
  return r;
}

void Depliage::Ajoute(std::string_view texte, const Morceau& entree, const Morceau* affixe,
                      bool seule, std::uint32_t prefixes) {
  if ((!seule && prefixes == 0) || texte.size() > 255) return;
  const std::optional<std::string>& v =
      affixe != nullptr && affixe->verbe ? affixe->verbe : entree.verbe;
  if (!v || !(entree.estVerbe || (affixe != nullptr && affixe->estVerbe))) return;
  const auto rang = verbes_.find(*v);
  if (rang == verbes_.end()) return;
  // The forms' offsets are 32 bits wide.
  if (textes_.size() + texte.size() > UINT32_MAX) essais_ = essaisMax_ + 1;
  if (Trop()) return;
  const auto debut = static_cast<std::uint32_t>(textes_.size());
  bool ecrit = false;
  for (const auto& [p, t, m] : Requetes(entree, affixe)) {
    if (!ecrit) textes_ += texte;
    ecrit = true;
    ++essais_;
    formes_.push_back({debut, static_cast<std::uint8_t>(texte.size()), rang->second,
                       static_cast<std::uint8_t>(p), static_cast<std::uint8_t>(t),
                       static_cast<std::uint8_t>(m), seule, prefixes});
  }
}

void Depliage::Lit(const Entree& e) {
  // Hunspell names the stem after the word unless the fields hold one.
  Morceau champs = LitChamps(e.champs, aff_.sortie);
  if (e.champs.find("st:") == std::string_view::npos) {
    champs.verbe = aff_.sortie.empty() ? std::string(e.mot) : Convertit(e.mot, aff_.sortie);
  }
  if (!aff_.affixeParle &&
      (!champs.estVerbe || !champs.verbe || !verbes_.contains(*champs.verbe))) {
    return;
  }
  const std::vector<Drapeau> drapeaux = LitDrapeaux(e.drapeaux, aff_.genre);
  const bool seule =
      !A(drapeaux, aff_.besoin) && !A(drapeaux, aff_.interdit) && !A(drapeaux, aff_.composition);
  Ajoute(e.mot, champs, nullptr, seule, Bits(drapeaux, nullptr));
  Suffixes(e.mot, champs, drapeaux);
}

// The forms of the entry `mot` with each suffix of its flags, and the
// prefixes that may come before each: those of the entry's flags, which
// depend on the suffix only through NEEDAFFIX and CIRCUMFIX, and those of
// the suffix's classes.
void Depliage::Suffixes(std::string_view mot, const Morceau& champs,
                        const std::vector<Drapeau>& drapeaux) {
  std::array<std::optional<std::uint32_t>, 4> parEntree;
  const auto prefixes = [&](const Regle& s) {
    auto& r = parEntree[static_cast<std::size_t>(s.besoin) * 2 + s.circonfixe];
    if (!r) r = Bits(drapeaux, &s);
    auto it = suites_.find(&s);
    if (it == suites_.end()) it = suites_.emplace(&s, Bits(s.suite, &s)).first;
    return *r | it->second;
  };
  const std::u32string lettres = Caracteres(mot);
  std::string forme;
  for (Drapeau d : drapeaux) {
    const auto g = aff_.groupes.find(d);
    if (g == aff_.groupes.end() || g->second.prefixe) continue;
    for (const Regle& s : g->second.regles) {
      if (++essais_ > essaisMax_) return;
      // A suffix that needs another affix comes only with a prefix, and
      // only when it adds nothing (Hunspell's analysis).
      if (!mot.ends_with(s.retrait) || !s.lue.Remplie(lettres, false) ||
          A(s.suite, aff_.composition) || (s.besoin && !s.ajout.empty()) ||
          (mot.size() == s.retrait.size() && !aff_.sansReste)) {
        continue;
      }
      forme.assign(mot.substr(0, mot.size() - s.retrait.size()));
      forme += s.ajout;
      Ajoute(forme, champs, &s.champs, !s.besoin && !s.circonfixe,
             g->second.croise ? prefixes(s) : 0);
    }
  }
}

Deplie Depliage::Fin() {
  Deplie r;
  r.trop = Trop();
  if (r.trop) return r;
  r.textes = std::move(textes_);
  r.formes = std::move(formes_);
  r.lecteur.prefixes = std::move(prefixes_);
  r.lecteur.entree = aff_.entree;
  r.lecteur.sansReste = aff_.sansReste;
  return r;
}

}  // namespace

Lecture LitAnalyse(std::string_view ligne) {
  const Morceau m = LitChamps(ligne, {});
  Lecture l;
  l.verbe = m.verbe.value_or("");
  if (m.estVerbe && !l.verbe.empty()) l.requetes = Requetes(m, nullptr);
  return l;
}

bool RemplitCondition(std::string_view condition, std::string_view mot, bool debut) {
  return Condition::Lit(condition).Remplie(Caracteres(mot), debut);
}

std::string Convertit(std::string_view mot, const std::vector<Conversion>& table) {
  std::string r;
  for (std::size_t i = 0; i < mot.size();) {
    const Conversion* meilleure = nullptr;
    for (const Conversion& c : table) {
      if (!c.de.empty() && mot.substr(i).starts_with(c.de) &&
          (meilleure == nullptr || c.de.size() > meilleure->de.size())) {
        meilleure = &c;
      }
    }
    if (meilleure == nullptr) {
      r += mot[i++];
    } else {
      r += meilleure->vers;
      i += meilleure->de.size();
    }
  }
  return r;
}

Deplie DeplieDictionnaire(std::string_view aff, std::string_view dic,
                          const std::unordered_map<std::string, std::uint32_t>& verbes,
                          std::size_t essaisMax) {
  const Aff lu = LitAff(aff);
  Depliage d(lu, verbes, essaisMax);
  // Line by line, the first (the number of words) skipped.
  for (std::size_t debut = dic.find('\n');
       debut != std::string_view::npos && debut + 1 < dic.size();) {
    ++debut;
    const std::size_t fin = std::min(dic.find('\n', debut), dic.size());
    const std::string_view ligne = dic.substr(debut, fin - debut);
    debut = fin;
    if (!ligne.empty()) d.Lit(LitEntree(ligne));
    if (d.Trop()) break;
  }
  return d.Fin();
}

}  // namespace morvello::lexique
