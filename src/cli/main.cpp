// SPDX-License-Identifier: MIT
// flechir: the engine from a shell, one form, a stream of requests, or whole
// conjugation tables.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "cli/options.h"
#include "engine/classement.h"
#include "engine/flexf.h"
#include "engine/tableau.h"
#include "text/chaines.h"

namespace {

constexpr int SortieInvalide = 2;
constexpr int SortieEcriture = 1;

int Erreur(std::string_view message) {
  std::fprintf(stderr, "flechir : %.*s\nEssayez « flechir --help ».\n",
               static_cast<int>(message.size()), message.data());
  return SortieInvalide;
}

bool Ecrit(std::string_view texte) {
  return std::fwrite(texte.data(), 1, texte.size(), stdout) == texte.size();
}

// Hands out the lines of a file, read in large blocks. A line longer than
// the block grows it to fit, so memory stays bounded by the longest line.
class LecteurLignes {
 public:
  explicit LecteurLignes(std::FILE* f) : f_(f), tampon_(1 << 16) {}

  // The next line, without its newline; false at the end of the input.
  bool Suivante(std::string_view& ligne) {
    while (true) {
      const char* debut = tampon_.data() + pos_;
      if (const void* nl = std::memchr(tampon_.data() + vu_, '\n', fin_ - vu_)) {
        const auto n = static_cast<std::size_t>(static_cast<const char*>(nl) - debut);
        ligne = std::string_view(debut, n);
        pos_ += n + 1;
        vu_ = pos_;
        return true;
      }
      if (fin_de_fichier_) {
        if (pos_ == fin_) return false;
        ligne = std::string_view(debut, fin_ - pos_);
        pos_ = vu_ = fin_;
        return true;
      }
      const std::size_t reste = fin_ - pos_;
      std::memmove(tampon_.data(), debut, reste);
      pos_ = 0;
      vu_ = fin_ = reste;
      if (fin_ == tampon_.size()) tampon_.resize(tampon_.size() * 2);
      const std::size_t lu = std::fread(tampon_.data() + fin_, 1, tampon_.size() - fin_, f_);
      fin_ += lu;
      if (lu == 0) fin_de_fichier_ = true;
    }
  }

 private:
  std::FILE* f_;
  std::vector<char> tampon_;
  std::size_t pos_ = 0;  // start of the next line
  std::size_t vu_ = 0;   // searched for a newline up to here
  std::size_t fin_ = 0;  // end of the bytes read
  bool fin_de_fichier_ = false;
};

// Streams the requests of standard input, one form per line; stops at the
// first bad line, after the forms of the lines before it.
int Lot() {
  LecteurLignes lecteur(stdin);
  std::string sortie;
  constexpr std::size_t Bloc = 1 << 16;
  sortie.reserve(2 * Bloc);
  const auto vide = [&sortie] {
    const bool ok = Ecrit(sortie);
    sortie.clear();
    return ok;
  };
  long numero = 0;
  int code = 0;
  std::string erreur;
  std::string verbe;
  const morvello::RegleClasse* regle = nullptr;
  bool regleConnue = false;  // `regle` is the class of `verbe`
  for (std::string_view texte; lecteur.Suivante(texte);) {
    ++numero;
    if (texte.ends_with('\r')) texte.remove_suffix(1);
    // Batches list the forms of one verb together: a line of the same verb
    // as the one before needs no new check of its verb.
    auto requete = regleConnue ? morvello::cli::AnalyseLigneMemeVerbe(texte, verbe)
                               : std::nullopt;
    const bool memeVerbe = requete.has_value();
    if (!memeVerbe) requete = morvello::cli::AnalyseLigne(texte, erreur);
    if (!requete) {
      if (!vide() || std::fflush(stdout) != 0) {
        code = SortieEcriture;
        break;
      }
      std::fprintf(stderr, "flechir : ligne %ld : %s\n", numero, erreur.c_str());
      code = SortieInvalide;
      break;
    }
    // Classify each verb once, then answer as Flechir does (the line is
    // already checked as UTF-8).
    if (!memeVerbe && (!regleConnue || requete->verbe != verbe)) {
      verbe = requete->verbe;
      regle = morvello::Classer(verbe);
      regleConnue = true;
    }
    if (regle == nullptr) {
      sortie += '?';
    } else {
      sortie += regle->flechir(verbe, requete->personne, requete->temps, requete->mode,
                               requete->voix, requete->pronom);
    }
    sortie.push_back('\n');
    if (sortie.size() >= Bloc && !vide()) {
      code = SortieEcriture;
      break;
    }
  }
  if (code != SortieEcriture && (!vide() || std::fflush(stdout) != 0)) code = SortieEcriture;
  if (code == SortieEcriture) std::fprintf(stderr, "flechir : erreur d'écriture\n");
  if (code == 0 && std::ferror(stdin)) {
    std::fprintf(stderr, "flechir : erreur de lecture de l'entrée standard\n");
    code = SortieEcriture;
  }
  return code;
}

// One object per table, keys in the order of the table; a missing form is
// null, and so is the person of the infinitive and the participle.
nlohmann::ordered_json EnJson(const morvello::Tableau& t) {
  using json = nlohmann::ordered_json;
  const auto libelle = [](const auto& table, int i) {
    return json(table[static_cast<std::size_t>(i)]);
  };
  json r{{"verbe", t.verbe}, {"connu", t.connu}};
  if (!t.connu) {
    r["message"] = morvello::MessageInconnu(t.verbe);
    return r;
  }
  r["auxiliaire"] = t.auxiliaire;
  r["modele"] = t.modele;
  r["pronom"] = t.pronom;
  json voix = json::array();
  for (const morvello::VoixTableau& v : t.voix) {
    json modes = json::array();
    for (const morvello::ModeTableau& m : v.modes) {
      json temps = json::array();
      for (const morvello::TempsTableau& tt : m.temps) {
        json formes = json::array();
        for (const morvello::CaseTableau& c : tt.cases) {
          formes.push_back(
              {{"personne", m.personnel ? libelle(morvello::Personnes, c.personne) : json()},
               {"forme", c.existe ? json(c.forme) : json()}});
        }
        temps.push_back({{"temps", tt.titre}, {"indice", tt.temps}, {"formes", formes}});
      }
      modes.push_back(
          {{"mode", libelle(morvello::Modes, m.mode)}, {"indice", m.mode}, {"temps", temps}});
    }
    voix.push_back({{"voix", libelle(morvello::Voix, v.voix)},
                    {"indice", v.voix},
                    {"absence", v.absence.empty() ? json() : json(v.absence)},
                    {"modes", modes}});
  }
  r["voix"] = voix;
  return r;
}

std::string Rendu(const morvello::Tableau& t, morvello::cli::Format format) {
  switch (format) {
    case morvello::cli::Format::Tsv:
      return morvello::TableauTsv(t);
    case morvello::cli::Format::Json:
      // The verb is checked as UTF-8 before it gets here; replacing bad bytes
      // keeps dump from throwing all the same.
      return EnJson(t).dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) +
             "\n";
    case morvello::cli::Format::Html:
      return morvello::TableauHtml(t);
    case morvello::cli::Format::Texte:
      break;
  }
  return morvello::TableauTexte(t);
}

// Writes the table of every verb, those of standard input in place of "-",
// one after the other; an HTML page is opened before the first and closed
// after the last, even when a bad line stops the run.
int Tableaux(const morvello::cli::Commande& commande) {
  static char tampon[1 << 16];
  std::setvbuf(stdout, tampon, _IOFBF, sizeof tampon);
  using morvello::cli::Format;
  const Format format = commande.format;
  bool ok = true;
  if (format == Format::Html) ok = Ecrit(morvello::DebutHtml("Conjugaison"));
  if (format == Format::Tsv) ok = Ecrit(morvello::EnteteTsv());
  bool premier = true;
  const auto affiche = [&](std::string_view verbe) {
    // Text tables are set apart by a blank line.
    if (format == Format::Texte && !premier) ok = ok && Ecrit("\n");
    premier = false;
    ok = ok && Ecrit(Rendu(morvello::Conjugue(verbe, commande.requete.pronom), format));
  };
  int code = 0;
  char* ligne = nullptr;
  std::size_t capacite = 0;
  for (const std::string& verbe : commande.verbes) {
    if (!ok || code != 0) break;
    if (verbe != "-") {
      affiche(verbe);
      continue;
    }
    long numero = 0;
    for (ssize_t lu; ok && (lu = getline(&ligne, &capacite, stdin)) != -1;) {
      ++numero;
      std::string_view texte(ligne, static_cast<std::size_t>(lu));
      if (texte.ends_with('\n')) texte.remove_suffix(1);
      if (texte.ends_with('\r')) texte.remove_suffix(1);
      if (!morvello::EstUtf8(texte)) {
        std::fflush(stdout);
        std::fprintf(stderr, "flechir : ligne %ld : UTF-8 invalide\n", numero);
        code = SortieInvalide;
        break;
      }
      // A blank line is no verb: a word list may hold some.
      if (texte.find_first_not_of(" \t\f\v") == std::string_view::npos) continue;
      affiche(texte);
    }
  }
  std::free(ligne);
  if (format == Format::Html) ok = ok && Ecrit(morvello::FinHtml());
  if (std::fflush(stdout) != 0) ok = false;
  if (!ok) {
    std::fprintf(stderr, "flechir : erreur d'écriture\n");
    return SortieEcriture;
  }
  return code;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string_view> arguments(argv + 1, argv + argc);
  const auto analyse = morvello::cli::AnalyseArguments(arguments);
  if (!analyse.commande) return Erreur(analyse.erreur);
  const auto& commande = *analyse.commande;
  switch (commande.action) {
    case morvello::cli::Action::Aide:
      return Ecrit(morvello::cli::Aide()) && std::fflush(stdout) == 0 ? 0 : SortieEcriture;
    case morvello::cli::Action::Version:
      return Ecrit("flechir (Morvello) " MORVELLO_VERSION "\n") && std::fflush(stdout) == 0
                 ? 0
                 : SortieEcriture;
    case morvello::cli::Action::Lot:
      return Lot();
    case morvello::cli::Action::Tableau:
      return Tableaux(commande);
    case morvello::cli::Action::Forme:
      break;
  }
  const auto& r = commande.requete;
  std::string forme = morvello::Flechir(r.verbe, r.personne, r.temps, r.mode, r.voix, r.pronom);
  forme.push_back('\n');
  return Ecrit(forme) && std::fflush(stdout) == 0 ? 0 : SortieEcriture;
}
