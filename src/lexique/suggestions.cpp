// SPDX-License-Identifier: MIT
// What the dictionary says of an infinitive as typed, the verbs close to a
// misspelled one, and the spellings to offer for one being typed.
#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <memory>
#include <mutex>
#include <optional>
#include <tuple>

#include "engine/flechir.h"
#include "lexique/interne.h"
#include "text/chaines.h"
#include "text/pli.h"

namespace morvello {

using namespace lexique;

Connaissance Lexique::Connait(std::string_view infinitif) const {
  const Impl& d = *impl_;
  Connaissance r;
  if (!Acceptable(infinitif)) return r;
  const std::string n = Normalise(infinitif);
  std::string_view base = n;
  const bool reflechi = RetireReflechi(base);
  r.verbe = d.Trouve(base);
  if (r.verbe == nullptr) return r;
  if (VerbeClasse(infinitif).Connu()) {
    r.etat = Connaissance::Conjugue;
    return r;
  }
  r.etat = Connaissance::NonConjugue;
  // The same verb spelled as the rules expect, then its other spellings
  // (the 1990 reform's "connaitre" beside "connaître").
  std::vector<const VerbeLexique*> variantes{r.verbe};
  const std::u32string pli = PliSansAccents(r.verbe->infinitif);
  for (std::size_t i = 0; i < d.verbes.size(); ++i) {
    if (d.plis[i] == pli && &d.verbes[i] != r.verbe) variantes.push_back(&d.verbes[i]);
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

namespace {

// How often each verb is used in everyday French, as the file of
// frequencies gives it (Lexique::CheminFrequences): sorted by the
// infinitive's bytes; a verb not there counts 0, and so does every verb
// without the file, which leaves the verbs in alphabetical order.
struct Frequence {
  std::string infinitif;
  std::uint32_t occurrences;
};
using Frequences = std::vector<Frequence>;

// The lines "infinitive<TAB>count" of `texte`; "#" starts a comment line,
// and a line of another shape is left out. The first of two lines for one
// verb counts.
Frequences LitFrequences(std::string_view texte) {
  Frequences r;
  while (!texte.empty()) {
    const std::size_t fin = std::min(texte.find('\n'), texte.size());
    std::string_view ligne = texte.substr(0, fin);
    texte.remove_prefix(std::min(fin + 1, texte.size()));
    if (!ligne.empty() && ligne.back() == '\r') ligne.remove_suffix(1);
    const std::size_t tab = ligne.find('\t');
    if (ligne.empty() || ligne.front() == '#' || tab == 0 || tab == std::string_view::npos) {
      continue;
    }
    const std::string_view nombre = ligne.substr(tab + 1);
    std::uint32_t n = 0;
    const auto [p, ec] = std::from_chars(nombre.data(), nombre.data() + nombre.size(), n);
    if (ec != std::errc{} || p != nombre.data() + nombre.size()) continue;
    r.push_back({std::string(ligne.substr(0, tab)), n});
  }
  std::stable_sort(r.begin(), r.end(), [](const Frequence& a, const Frequence& b) {
    return a.infinitif < b.infinitif;
  });
  r.erase(std::unique(
              r.begin(), r.end(),
              [](const Frequence& a, const Frequence& b) { return a.infinitif == b.infinitif; }),
          r.end());
  return r;
}

// The table in use: the file's, read at the first question, or the one
// given by ChargeFrequences. A table replaced stays alive until the
// program ends, as another thread may still be reading it.
std::atomic<const Frequences*> courante{nullptr};
std::mutex remplacees;

const Frequences& Table() {
  if (const Frequences* t = courante.load(std::memory_order_acquire)) return *t;
  static const Frequences lue = [] {
    const std::string chemin = Lexique::CheminFrequences();
    TexteFichier f;
    if (chemin.empty() || f.Ouvre(chemin) || f.Lit()) return Frequences{};
    return LitFrequences(f.Prend());
  }();
  const Frequences* attendu = nullptr;
  courante.compare_exchange_strong(attendu, &lue, std::memory_order_acq_rel);
  return *courante.load(std::memory_order_acquire);
}

std::uint32_t Occurrences(std::string_view infinitif) {
  const Frequences& t = Table();
  const auto it =
      std::lower_bound(t.begin(), t.end(), infinitif,
                       [](const Frequence& f, std::string_view x) { return f.infinitif < x; });
  return it != t.end() && it->infinitif == infinitif ? it->occurrences : 0;
}

// A regular file at `chemin`.
bool Existe(const std::string& chemin) {
  struct stat e {};
  return ::stat(chemin.c_str(), &e) == 0 && S_ISREG(e.st_mode);
}

// The folder of the running program, empty when the system does not say.
std::string DossierProgramme() {
  std::error_code ec;
  const std::filesystem::path p = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::string() : p.parent_path().string();
}

}  // namespace

std::string Lexique::CheminFrequences() {
  const char* env = std::getenv("MORVELLO_FREQUENCES");
  if (env != nullptr && *env != '\0') return Existe(env) ? std::string(env) : std::string();
  std::vector<std::string> chemins;
#ifdef MORVELLO_DONNEES
  chemins.push_back(std::string(MORVELLO_DONNEES) + "/" + std::string(FichierFrequences));
#endif
  if (const std::string d = DossierProgramme(); !d.empty()) {
    chemins.push_back(d + "/" + std::string(FichierFrequences));
    chemins.push_back(d + "/../share/morvello/" + std::string(FichierFrequences));
  }
  for (const std::string& c : chemins) {
    if (Existe(c)) return c;
  }
  return {};
}

void Lexique::ChargeFrequences(std::string_view tsv) {
  auto table = std::make_unique<Frequences>(LitFrequences(tsv));
  const std::lock_guard<std::mutex> verrou(remplacees);
  static std::vector<std::unique_ptr<Frequences>> gardees;
  courante.store(table.get(), std::memory_order_release);
  gardees.push_back(std::move(table));
}

std::uint32_t Lexique::Emplois(std::string_view infinitif) { return Occurrences(infinitif); }

namespace {

// How often `v` is used as asked: with "se" typed (`reflechi`), a verb
// used both with and without it counts a fifth of its uses (the counts do
// not tell them apart), so that "se sou" offers "se souvenir", which is
// only pronominal, before "se soutenir", eighteen times more used.
std::uint32_t EmploisDemandes(const VerbeLexique& v, bool reflechi) {
  const std::uint32_t n = Occurrences(v.infinitif);
  return reflechi && v.pronominal == Pronominal::Possible ? n / 5 : n;
}

// Whether `a` and `b` are the same letters but for one letter doubled in
// one and single in the other ("apeler" / "appeler", "courrir" / "courir").
bool DoubleLettre(std::u32string_view a, std::u32string_view b) {
  if (a.size() < b.size()) std::swap(a, b);
  if (a.size() != b.size() + 1) return false;
  std::size_t i = 0;
  while (i < b.size() && a[i] == b[i]) ++i;
  // a[i] is the letter too many: a double when it repeats its neighbour.
  const bool double_ = (i > 0 && a[i] == a[i - 1]) || (i + 1 < a.size() && a[i] == a[i + 1]);
  return double_ && a.substr(i + 1) == b.substr(i);
}

// How far `verbe` is from the typed `texte`, both folded, in quarters of
// a letter: 4 for each letter missing, added, changed, or two swapped
// ("aimre"), only 2 for the slips French spelling invites most, a letter
// doubled or not ("apeler", "courrir") and a final "e" left out or added
// ("croir", "finire"), 6 when the text is the start of the verb, its
// ending not typed ("recev", "craind"); and 2 more when the first letters
// differ, which typing seldom gets wrong ("boir" is nearer "boire" than
// "voir"). Nothing, the verb not offered, past two letters.
std::optional<int> Ecart(std::u32string_view texte, std::u32string_view verbe) {
  const int distance = DistanceEdition(texte, verbe, 2);
  const auto sansE = [](std::u32string_view a, std::u32string_view b) {
    return a.size() == b.size() + 1 && a.back() == U'e' && a.starts_with(b);
  };
  int ecart = 4 * distance;
  if (distance == 1 && (DoubleLettre(texte, verbe) || sansE(texte, verbe) || sansE(verbe, texte))) {
    ecart = 2;
  }
  if (verbe.starts_with(texte)) ecart = std::min(ecart, 6);
  if (ecart > 8) return std::nullopt;
  return ecart + (texte.front() != verbe.front() ? 2 : 0);
}

// A rare verb counts as a little farther: a quarter of a letter below
// 5,000 uses (485 verbs stand above, 1,386 above 700), half a letter
// below 700, so that "etre" offers "entrer" before "étrécir", and
// "envoier" "envoyer" before "s'envoiler".
int Rarete(std::uint32_t occurrences) {
  if (occurrences >= 5000) return 0;
  return occurrences >= 700 ? 1 : 2;
}

// A verb offered for a misspelled infinitive, and what ranks it, in order.
struct Candidat {
  int score;                  // Ecart and Rarete: the closest first
  bool horsRegles;            // the spellings the rules conjugate ("connaître") first
  bool nonPronominal;         // for "se …" typed, a verb never pronominal comes last
  int exacte;                 // then the closest with their accents ("prôner" after "promener")
  std::uint32_t occurrences;  // then the verbs most used
  bool imprecis;              // then the verbs whose auxiliaries the dictionary states
  std::uint32_t verbe;
};

}  // namespace

std::vector<std::string> Lexique::Suggestions(std::string_view infinitif, std::size_t max) const {
  const Impl& d = *impl_;
  if (max == 0 || !Acceptable(infinitif) || Connait(infinitif).etat != Connaissance::Inconnu) {
    return {};
  }
  const std::string n = Normalise(infinitif);
  std::string_view base = n;
  const bool reflechi = RetireReflechi(base);
  const std::u32string q = PliSansAccents(base);
  if (q.empty() || q.size() > 38) return {};
  std::u32string exact;
  ChaqueCaractere(base, [&](char32_t c, std::string_view) { exact += c; });

  std::vector<Candidat> candidats;
  for (std::uint32_t i = 0; i < d.verbes.size(); ++i) {
    const std::optional<int> ecart = Ecart(q, d.plis[i]);
    if (!ecart) continue;
    const VerbeLexique& v = d.verbes[i];
    std::u32string e;
    ChaqueCaractere(v.infinitif, [&](char32_t c, std::string_view) { e += c; });
    candidats.push_back({*ecart + Rarete(Occurrences(v.infinitif)), v.modele.empty(),
                         reflechi && v.pronominal == Pronominal::Jamais,
                         DistanceEdition(exact, e, 4), EmploisDemandes(v, reflechi),
                         !v.avoir && !v.etre, i});
  }
  std::sort(candidats.begin(), candidats.end(), [&](const Candidat& a, const Candidat& b) {
    return std::tie(a.score, a.horsRegles, a.nonPronominal, a.exacte, b.occurrences, a.imprecis,
                    d.plis[a.verbe], d.verbes[a.verbe].infinitif) <
           std::tie(b.score, b.horsRegles, b.nonPronominal, b.exacte, a.occurrences, b.imprecis,
                    d.plis[b.verbe], d.verbes[b.verbe].infinitif);
  });
  std::vector<std::string> r;
  for (const Candidat& c : candidats) {
    const VerbeLexique& v = d.verbes[c.verbe];
    std::string s = reflechi ? v.Pronominale() : v.Affichage();
    if (std::find(r.begin(), r.end(), s) == r.end()) r.push_back(std::move(s));
    if (r.size() == max) break;
  }
  return r;
}

std::vector<std::string> Lexique::Completions(std::string_view prefixe, std::size_t max) const {
  const Impl& d = *impl_;
  std::vector<std::string> r;
  if (max == 0 || !Acceptable(prefixe)) return r;
  std::string n = Normalise(prefixe);
  if (!prefixe.empty() && EstBlanc(static_cast<unsigned char>(prefixe.back())) && n == "se") {
    n = "se ";
  }
  std::string_view base = n;
  const bool reflechi = RetireReflechi(base);
  const std::u32string q = PliSansAccents(base);
  const auto debut =
      std::lower_bound(d.ordrePlis.begin(), d.ordrePlis.end(), q,
                       [&](std::uint32_t i, const std::u32string& x) { return d.plis[i] < x; });
  // The verbs that begin so (alphabetical), the text itself first, then the
  // most used.
  struct Offre {
    bool autre;
    std::uint32_t occurrences;
    std::uint32_t verbe;
  };
  std::vector<Offre> offres;
  for (auto it = debut; it != d.ordrePlis.end(); ++it) {
    if (!std::u32string_view(d.plis[*it]).starts_with(q)) break;
    const VerbeLexique& v = d.verbes[*it];
    if (reflechi && v.pronominal == Pronominal::Jamais) continue;
    offres.push_back({d.plis[*it] != q, EmploisDemandes(v, reflechi), *it});
  }
  std::stable_sort(offres.begin(), offres.end(), [](const Offre& a, const Offre& b) {
    return std::tie(a.autre, b.occurrences) < std::tie(b.autre, a.occurrences);
  });
  for (const Offre& o : offres) {
    if (r.size() >= max) break;
    const VerbeLexique& v = d.verbes[o.verbe];
    if (reflechi) {
      r.push_back(v.Pronominale());
      continue;
    }
    r.push_back(v.Affichage());
    if (v.pronominal == Pronominal::Possible && r.size() < max) r.push_back(v.Pronominale());
  }
  return r;
}

}  // namespace morvello
