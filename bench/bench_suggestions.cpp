// SPDX-License-Identifier: MIT
// The suggestions and the completion of the verb dictionary over the verbs
// most used (data/frequences-verbes.inc), in one run:
//   - each of these infinitives damaged in every way of five (the accents
//     stripped, a letter dropped, a letter doubled, two neighbours swapped,
//     the ending -er, -ir, -re or -oir cut): how often the verb is among
//     the first five suggestions, by kind of damage;
//   - the letters typed before the verb is among the first five offers of
//     the completion, on average, and the share reached within four;
//   - the time of one call of each, as the window makes one per key, beside
//     Hunspell's own suggest over some of the same damaged words.
//
//   bench_suggestions [--verbes N] [--hunspell N] [--dictionnaire CHEMIN] [--echecs]
//     --verbes N    the N verbs most used (default 300)
//     --hunspell N  damaged words also given to Hunspell (default 60; about
//                   0.1 s each)
//     --echecs      list the damaged words whose verb is not offered
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "lexique/lexique.h"
#include "text/chaines.h"

using namespace morvello;

namespace {

using Horloge = std::chrono::steady_clock;
double Depuis(Horloge::time_point t) {
  return std::chrono::duration<double>(Horloge::now() - t).count();
}

std::u32string Caracteres(std::string_view s) {
  std::u32string r;
  ChaqueCaractere(s, [&](char32_t c, std::string_view) { r += c; });
  return r;
}

std::string Utf8(std::u32string_view cs) {
  std::string r;
  for (char32_t c : cs) AjouteLettre(r, c);
  return r;
}

// The five kinds of damage.
constexpr std::array<std::string_view, 5> Genres{"accents ôtés", "lettre omise", "lettre doublée",
                                                 "lettres interverties", "terminaison coupée"};

// Every damaged spelling of `mot` of kind `genre`.
std::vector<std::string> Abimes(std::string_view mot, std::size_t genre) {
  static constexpr std::u32string_view Accentuees = U"àâäéèêëîïôöùûüç";
  static constexpr std::u32string_view Nues = U"aaaeeeeiioouuuc";
  const std::u32string cs = Caracteres(mot);
  std::vector<std::string> r;
  switch (genre) {
    case 0: {
      std::u32string nu = cs;
      for (char32_t& c : nu) {
        if (const auto k = Accentuees.find(c); k != Accentuees.npos) c = Nues[k];
      }
      if (nu != cs) r.push_back(Utf8(nu));
      break;
    }
    case 1:
      for (std::size_t i = 0; i < cs.size(); ++i)
        r.push_back(Utf8(cs.substr(0, i) + cs.substr(i + 1)));
      break;
    case 2:
      for (std::size_t i = 0; i < cs.size(); ++i)
        r.push_back(Utf8(cs.substr(0, i + 1) + cs.substr(i)));
      break;
    case 3:
      for (std::size_t i = 0; i + 1 < cs.size(); ++i) {
        std::u32string s = cs;
        std::swap(s[i], s[i + 1]);
        if (s != cs) r.push_back(Utf8(s));
      }
      break;
    default:
      for (std::u32string_view fin : {U"oir", U"er", U"ir", U"re"}) {
        if (cs.size() > fin.size() + 1 && std::u32string_view(cs).ends_with(fin)) {
          r.push_back(Utf8(cs.substr(0, cs.size() - fin.size())));
          break;
        }
      }
  }
  std::sort(r.begin(), r.end());
  r.erase(std::unique(r.begin(), r.end()), r.end());
  return r;
}

// `texte` followed by blanks up to `largeur` characters.
std::string Colonne(std::string_view texte, std::size_t largeur) {
  std::string r(texte);
  for (std::size_t n = Caracteres(texte).size(); n < largeur; ++n) r += ' ';
  return r;
}

// Whether `offres` hold the verb `v` in one of its spellings.
bool Offert(const std::vector<std::string>& offres, const VerbeLexique& v) {
  return std::any_of(offres.begin(), offres.end(), [&](const std::string& o) {
    return o == v.infinitif || o == v.Affichage() || o == v.Pronominale();
  });
}

struct Durees {
  std::vector<double> d;
  void Ajoute(double s) { d.push_back(s); }
  double Moyenne() const {
    double somme = 0;
    for (double x : d) somme += x;
    return d.empty() ? 0 : somme / static_cast<double>(d.size());
  }
  void Affiche(const char* quoi) {
    if (d.empty()) return;
    std::sort(d.begin(), d.end());
    double somme = 0;
    for (double x : d) somme += x;
    std::printf(
        "  %s : %.3f ms par appel en moyenne, médiane %.3f ms, le plus lent %.3f ms (%zu appels)\n",
        quoi, 1e3 * somme / static_cast<double>(d.size()), 1e3 * d[d.size() / 2], 1e3 * d.back(),
        d.size());
  }
};

}  // namespace

int main(int argc, char** argv) {
  std::size_t nombre = 300, hunspell = 60;
  std::string chemin;
  bool echecs = false;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--verbes") == 0 && i + 1 < argc) nombre = std::stoul(argv[++i]);
    if (std::strcmp(argv[i], "--hunspell") == 0 && i + 1 < argc) hunspell = std::stoul(argv[++i]);
    if (std::strcmp(argv[i], "--dictionnaire") == 0 && i + 1 < argc) chemin = argv[++i];
    if (std::strcmp(argv[i], "--echecs") == 0) echecs = true;
  }
  auto charge = Lexique::Charge(chemin, Lexique::Preparation::Verbes);
  if (auto* e = std::get_if<ErreurLexique>(&charge)) {
    std::cerr << e->Message(e->fichier) << '\n';
    return 2;
  }
  const Lexique& lex = std::get<Lexique>(charge);

  // The verbs most used that the dictionary lists.
  std::vector<const VerbeLexique*> verbes;
  for (const VerbeLexique& v : lex.Verbes()) {
    if (Lexique::Emplois(v.infinitif) > 0) verbes.push_back(&v);
  }
  std::stable_sort(verbes.begin(), verbes.end(), [](const VerbeLexique* a, const VerbeLexique* b) {
    return Lexique::Emplois(a->infinitif) > Lexique::Emplois(b->infinitif);
  });
  if (verbes.size() > nombre) verbes.resize(nombre);

  std::printf("Les %zu verbes les plus employés\n", verbes.size());
  std::array<std::size_t, Genres.size()> trouves{}, essais{};
  Durees suggestions, completions;
  std::vector<std::pair<std::string, const VerbeLexique*>> pourHunspell;
  for (const VerbeLexique* v : verbes) {
    for (std::size_t g = 0; g < Genres.size(); ++g) {
      for (const std::string& abime : Abimes(v->infinitif, g)) {
        if (lex.Connait(abime).etat != Connaissance::Inconnu) continue;
        const auto t = Horloge::now();
        const auto offres = lex.Suggestions(abime, 5);
        suggestions.Ajoute(Depuis(t));
        ++essais[g];
        // Every hundredth word, for Hunspell.
        if (essais[g] % 100 == 1 && pourHunspell.size() < hunspell)
          pourHunspell.emplace_back(abime, v);
        if (Offert(offres, *v)) {
          ++trouves[g];
        } else if (echecs) {
          std::printf("    %s (%s) :", abime.c_str(), v->infinitif.c_str());
          for (const std::string& o : offres) std::printf(" %s,", o.c_str());
          std::printf("\n");
        }
      }
    }
  }
  std::size_t tousTrouves = 0, tousEssais = 0;
  std::printf("Suggestions, le verbe parmi les cinq premières :\n");
  for (std::size_t g = 0; g < Genres.size(); ++g) {
    std::printf(
        "  %s %5.1f %% (%zu / %zu)\n", Colonne(Genres[g], 22).c_str(),
        essais[g] ? 100.0 * static_cast<double>(trouves[g]) / static_cast<double>(essais[g]) : 0.0,
        trouves[g], essais[g]);
    tousTrouves += trouves[g];
    tousEssais += essais[g];
  }
  std::printf("  %s %5.1f %% (%zu / %zu)\n", Colonne("en tout", 22).c_str(),
              100.0 * static_cast<double>(tousTrouves) / static_cast<double>(tousEssais),
              tousTrouves, tousEssais);

  // Completion: the letters typed before the verb is among the first five.
  std::size_t lettres = 0, enQuatre = 0;
  for (const VerbeLexique* v : verbes) {
    const std::u32string cs = Caracteres(v->infinitif);
    std::size_t k = 1;
    for (; k <= cs.size(); ++k) {
      const auto t = Horloge::now();
      const auto offres = lex.Completions(Utf8(cs.substr(0, k)), 5);
      completions.Ajoute(Depuis(t));
      if (Offert(offres, *v)) break;
    }
    if (k > cs.size() && echecs)
      std::printf("    jamais parmi les cinq : %s\n", v->infinitif.c_str());
    k = std::min(k, cs.size());
    lettres += k;
    enQuatre += k <= 4;
  }
  std::printf(
      "Complétion : %.2f lettres tapées en moyenne avant que le verbe soit parmi les cinq "
      "premières offres ; %.1f %% des verbes en quatre lettres ou moins\n",
      static_cast<double>(lettres) / static_cast<double>(verbes.size()),
      100.0 * static_cast<double>(enQuatre) / static_cast<double>(verbes.size()));
  // The same words, ours and Hunspell's suggest, side by side.
  Durees nous, eux;
  std::size_t nousTrouves = 0, euxTrouves = 0;
  for (const auto& [abime, v] : pourHunspell) {
    auto t = Horloge::now();
    nousTrouves += Offert(lex.Suggestions(abime, 5), *v);
    nous.Ajoute(Depuis(t));
    t = Horloge::now();
    auto offres = lex.SuggestionsHunspell(abime);
    eux.Ajoute(Depuis(t));
    offres.resize(std::min<std::size_t>(offres.size(), 5));
    euxTrouves += Offert(offres, *v);
  }
  std::printf("Temps d'un appel :\n");
  suggestions.Affiche("Suggestions");
  completions.Affiche("Completions");
  if (!pourHunspell.empty()) {
    const double n = static_cast<double>(pourHunspell.size());
    std::printf(
        "Sur %zu de ces mots : Suggestions %.1f %% en %.3f ms par mot, Hunspell suggest "
        "%.1f %% en %.1f ms par mot (le premier appel, qui ouvre Hunspell, compris)\n",
        pourHunspell.size(), 100.0 * static_cast<double>(nousTrouves) / n, nous.Moyenne() * 1e3,
        100.0 * static_cast<double>(euxTrouves) / n, eux.Moyenne() * 1e3);
  }
  return 0;
}
