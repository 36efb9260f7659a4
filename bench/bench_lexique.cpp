// SPDX-License-Identifier: MIT
// Figures of the verb dictionary, each measured in one run:
//   - load time, index build time, and the process's memory (RSS) before
//     and after loading;
//   - the search by form over the rules' forms of the dictionary verbs:
//     how many are found back with their request, and the time per search;
//   - suggestions for damaged infinitives (a letter missing, added,
//     changed, two swapped, or the accents dropped): how often the intended
//     verb is among the first five, ours beside Hunspell's own suggest over
//     the same words, and the speed ratio.
//
//   bench_lexique [--pas K] [--mots N] [--dictionnaire CHEMIN]
//     --pas K   search the forms of one dictionary verb in K (default 10; 1: all)
//     --mots N  damaged infinitives (default 100; Hunspell takes ~0.3 s each)
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <random>
#include <string>
#include <vector>

#include "engine/flechir.h"
#include "lexique/lexique.h"
#include "text/chaines.h"

using namespace morvello;

namespace {

using Horloge = std::chrono::steady_clock;
double Depuis(Horloge::time_point t) {
  return std::chrono::duration<double>(Horloge::now() - t).count();
}

long RssKo() {
  std::ifstream f("/proc/self/status");
  std::string ligne;
  while (std::getline(f, ligne)) {
    if (ligne.starts_with("VmRSS:")) return std::stol(ligne.substr(6));
  }
  return -1;
}

bool Marqueur(const std::string& f) {
  return f.empty() || f.back() == ' ' || f.find('?') != f.npos || f.find("erreur") != f.npos;
}

std::vector<char32_t> Caracteres(std::string_view s) {
  std::vector<char32_t> r;
  ChaqueCaractere(s, [&](char32_t c, std::string_view) { r.push_back(c); });
  return r;
}

std::string Utf8(const std::vector<char32_t>& cs) {
  std::string r;
  for (char32_t c : cs) AjouteLettre(r, c);
  return r;
}

// One typing mistake in `mot`, drawn by `alea`.
std::string Abime(std::string_view mot, std::mt19937& alea) {
  static constexpr std::u32string_view Lettres = U"abcdefghijklmnopqrstuvwxyzéè";
  static constexpr std::u32string_view Accentuees = U"àâäéèêëîïôöùûüç";
  static constexpr std::u32string_view Nues = U"aaaeeeeiioouuuc";
  auto cs = Caracteres(mot);
  const auto tirage = [&](std::size_t n) {
    return std::uniform_int_distribution<std::size_t>(0, n - 1)(alea);
  };
  const bool accents = std::any_of(
      cs.begin(), cs.end(), [](char32_t c) { return Accentuees.find(c) != Accentuees.npos; });
  switch (tirage(accents ? 5 : 4)) {
    case 0:
      cs.erase(cs.begin() + static_cast<long>(tirage(cs.size())));
      break;
    case 1:
      cs.insert(cs.begin() + static_cast<long>(tirage(cs.size() + 1)),
                Lettres[tirage(Lettres.size())]);
      break;
    case 2:
      cs[tirage(cs.size())] = Lettres[tirage(Lettres.size())];
      break;
    case 3: {
      const std::size_t i = tirage(cs.size() - 1);
      std::swap(cs[i], cs[i + 1]);
      break;
    }
    default:
      for (char32_t& c : cs) {
        if (const auto k = Accentuees.find(c); k != Accentuees.npos) c = Nues[k];
      }
  }
  return Utf8(cs);
}

}  // namespace

int main(int argc, char** argv) {
  std::size_t pas = 10, nombreMots = 100;
  std::string chemin;
  for (int i = 1; i + 1 < argc; i += 2) {
    if (std::strcmp(argv[i], "--pas") == 0) pas = std::max(1UL, std::stoul(argv[i + 1]));
    if (std::strcmp(argv[i], "--mots") == 0) nombreMots = std::stoul(argv[i + 1]);
    if (std::strcmp(argv[i], "--dictionnaire") == 0) chemin = argv[i + 1];
  }

  // Memory and time to load.
  (void)Flechir("aimer", 1, 1, 1, 1, true);
  const long rssAvant = RssKo();
  const auto debut = Horloge::now();
  auto charge = Lexique::Charge(chemin);
  const double total = Depuis(debut);
  if (auto* e = std::get_if<ErreurLexique>(&charge)) {
    std::cerr << e->Message(e->fichier) << '\n';
    return 2;
  }
  const Lexique& lex = std::get<Lexique>(charge);
  const long rssApres = RssKo();
  const auto& m = lex.Statistiques();
  std::printf("Dictionnaire %s : %zu verbes\n", lex.Chemin().c_str(), lex.Verbes().size());
  std::printf(
      "Chargement %.3f s (lecture et Hunspell %.3f s, index %.3f s : %zu formes, %zu entrées)\n",
      total, m.chargement, m.index, m.formes, m.entrees);
  std::printf("Mémoire (RSS) : %ld Mo sans le lexique, %ld Mo avec (+%ld Mo)\n", rssAvant / 1024,
              rssApres / 1024, (rssApres - rssAvant) / 1024);

  // The rules' forms of every pas-th verb, searched back.
  std::size_t formes = 0, trouvees = 0;
  std::vector<double> durees;
  for (std::size_t i = 0; i < lex.Verbes().size(); i += pas) {
    const VerbeLexique& v = lex.Verbes()[i];
    if (v.modele.empty()) continue;
    std::vector<std::string> infinitifs{v.Affichage()};
    if (v.pronominal == Pronominal::Possible) infinitifs.push_back(v.Pronominale());
    for (const std::string& inf : infinitifs) {
      // Each distinct form once, with every request that gives it.
      std::vector<std::pair<std::string, Requete>> demandes;
      for (int voix = 1; voix <= 2; ++voix)
        for (int mode = 1; mode <= 6; ++mode)
          for (int temps = 1; temps <= 8; ++temps)
            for (int p = 1; p <= 6; ++p) {
              const Requete q{p, temps, mode, voix, mode < Requete::Imperatif};
              std::string f = Flechir(inf, q);
              if (!Marqueur(f)) demandes.emplace_back(std::move(f), q);
            }
      std::sort(demandes.begin(), demandes.end(),
                [](const auto& a, const auto& b) { return a.first < b.first; });
      for (std::size_t k = 0; k < demandes.size();) {
        const std::string& f = demandes[k].first;
        const auto t = Horloge::now();
        const auto r = lex.Cherche(f);
        const double d = Depuis(t);
        durees.push_back(d);
        for (; k < demandes.size() && demandes[k].first == f; ++k) {
          const Requete& q = demandes[k].second;
          ++formes;
          trouvees += std::any_of(r.begin(), r.end(), [&](const ResultatRecherche& x) {
            return x.infinitif == inf && x.conforme && x.requete.voix == q.voix &&
                   x.requete.mode == q.mode && x.requete.temps == q.temps &&
                   (q.mode >= Requete::Infinitif ? Flechir(inf, x.requete) == f
                                                 : x.requete.personne == q.personne);
          });
        }
      }
    }
  }
  std::printf(
      "Formes des règles retrouvées avec leur requête : %zu / %zu (%.3f %%), un verbe sur %zu\n",
      trouvees, formes, 100.0 * static_cast<double>(trouvees) / static_cast<double>(formes), pas);
  // The median and the slowest percent: single slow searches here are the
  // machine's other work, not the search.
  std::sort(durees.begin(), durees.end());
  double somme = 0;
  for (double d : durees) somme += d;
  std::printf(
      "Recherche : %.1f µs par forme en moyenne, médiane %.1f µs, 99 %% sous %.1f µs "
      "(%zu recherches)\n",
      1e6 * somme / static_cast<double>(durees.size()), 1e6 * durees[durees.size() / 2],
      1e6 * durees[durees.size() * 99 / 100], durees.size());

  // Damaged infinitives: ours and Hunspell's suggestions over the same words.
  std::mt19937 alea(12);
  std::vector<std::pair<std::string, std::string>> mots;  // damaged, intended
  while (mots.size() < nombreMots) {
    const VerbeLexique& v =
        lex.Verbes()[std::uniform_int_distribution<std::size_t>(0, lex.Verbes().size() - 1)(alea)];
    std::string abime = Abime(v.infinitif, alea);
    if (lex.Connait(abime).etat != Connaissance::Inconnu) continue;
    mots.emplace_back(std::move(abime), v.infinitif);
  }
  const auto contient = [](const std::vector<std::string>& s, const std::string& voulu) {
    const auto fin = s.begin() + static_cast<long>(std::min<std::size_t>(5, s.size()));
    return std::any_of(s.begin(), fin, [&](const std::string& x) {
      return x == voulu || x == "s'" + voulu || x == "se " + voulu;
    });
  };
  std::size_t nous = 0, eux = 0;
  double tempsNous = 0, tempsEux = 0;
  for (const auto& [abime, voulu] : mots) {
    auto t = Horloge::now();
    nous += contient(lex.Suggestions(abime, 5), voulu);
    tempsNous += Depuis(t);
    t = Horloge::now();
    eux += contient(lex.SuggestionsHunspell(abime), voulu);
    tempsEux += Depuis(t);
  }
  if (mots.empty()) return 0;
  const double n = static_cast<double>(mots.size());
  std::printf("Suggestions pour %zu infinitifs abîmés, le verbe voulu parmi les cinq premières :\n",
              mots.size());
  std::printf(
      "  Morvello %.1f %% en %.3f ms par mot ; Hunspell suggest %.1f %% en %.1f ms par mot\n",
      100.0 * static_cast<double>(nous) / n, 1e3 * tempsNous / n,
      100.0 * static_cast<double>(eux) / n, 1e3 * tempsEux / n);
  std::printf("  Morvello est %.0f fois plus rapide\n", tempsEux / tempsNous);
  return 0;
}
