// SPDX-License-Identifier: MIT
#include "cli/lot.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "cli/options.h"
#include "engine/flechir.h"

#if defined(__linux__)
#include <pthread.h>
#include <sched.h>
#endif

namespace morvello::cli {
namespace {

constexpr int SortieInvalide = 2;
constexpr int SortieEcriture = 1;

// Standard input is read in blocks of Bloc bytes (more for a longer line). A
// block of at least Seuil bytes is cut in runs of about Morceau bytes that
// two threads share; a smaller one is a single run. The buffers are small:
// in a virtual machine, the first write to each page of memory is slow.
constexpr std::size_t Bloc = 1 << 16;
constexpr std::size_t Seuil = 1 << 15;
constexpr std::size_t Morceau = 1 << 13;

// How long a thread with nothing to do keeps watching for work before it
// sleeps: in a virtual machine a processor put to sleep can take
// milliseconds to wake, longer than most waits here.
constexpr std::chrono::microseconds Patience{1000};

// Hands out standard input in blocks of whole lines: each line of a block
// ends with a newline, except the last line of the input when it has none.
// Two buffers take turns, so that a block stays readable while the next one
// is read. A line longer than a block grows its buffer to fit, so memory
// stays bounded by the longest line.
class LecteurBlocs {
 public:
  explicit LecteurBlocs(std::FILE* f) : f_(f) {}
  // The next block; false at the end of the input or on a read error
  // (Erreur tells which). The block before it stays as it was.
  bool Suivant(std::string_view& bloc);
  bool Erreur() const { return std::ferror(f_) != 0; }

 private:
  // Room for bytes, not set before they are read.
  struct Tampon {
    std::unique_ptr<char[]> octets;
    std::size_t taille = 0;
    void Prepare(std::size_t n, std::size_t garde);
  };
  void Remplit(Tampon& tampon);
  std::FILE* f_;
  std::array<Tampon, 2> tampons_;
  std::size_t courant_ = 0;  // the buffer of the last block
  std::size_t pos_ = 0;      // end of the last block in it
  std::size_t fin_ = 0;      // end of the bytes read into it
  bool fin_de_fichier_ = false;
};

// Makes the room `n` bytes, keeping the first `garde` ones.
void LecteurBlocs::Tampon::Prepare(std::size_t n, std::size_t garde) {
  if (n == taille) return;
  auto nouveaux = std::make_unique_for_overwrite<char[]>(n);
  if (garde > 0) std::memcpy(nouveaux.get(), octets.get(), garde);
  octets = std::move(nouveaux);
  taille = n;
}

// Reads until the buffer is full or the input ends.
void LecteurBlocs::Remplit(Tampon& tampon) {
  while (!fin_de_fichier_ && fin_ < tampon.taille) {
    const std::size_t lu = std::fread(tampon.octets.get() + fin_, 1, tampon.taille - fin_, f_);
    fin_ += lu;
    if (lu == 0) fin_de_fichier_ = true;
  }
}

bool LecteurBlocs::Suivant(std::string_view& bloc) {
  const Tampon& avant = tampons_[courant_];
  courant_ ^= 1;
  Tampon& tampon = tampons_[courant_];
  // The line begun after the last block starts this one. A buffer grown for
  // a long line goes back to the usual size once that line is done.
  const std::size_t reste = fin_ - pos_;
  tampon.Prepare(std::max(Bloc, reste), 0);
  if (reste > 0) std::memcpy(tampon.octets.get(), avant.octets.get() + pos_, reste);
  pos_ = 0;
  fin_ = reste;
  while (true) {
    Remplit(tampon);
    if (fin_de_fichier_) {
      pos_ = fin_;
      break;
    }
    if (const std::size_t nl = std::string_view(tampon.octets.get(), fin_).rfind('\n');
        nl != std::string_view::npos) {
      pos_ = nl + 1;
      break;
    }
    tampon.Prepare(tampon.taille * 2, fin_);
  }
  bloc = std::string_view(tampon.octets.get(), pos_);
  return pos_ > 0;
}

// A run of whole lines of the input and their answers.
struct Tranche {
  std::string_view lignes;
  std::string sortie;                 // one form per line, each with its newline
  long lues = 0;                      // lines answered
  std::optional<std::string> erreur;  // what is wrong with the line after them
};

// Answers the lines of a Tranche after another. Batches list the forms of
// one verb together: the verb is classified once for a run of lines, and a
// line of the same verb needs no new check of it.
class Repondeur {
 public:
  // Answers the lines of `t` up to the first bad one.
  void Traite(Tranche& t) {
    // Lines are answered into a string of this thread: the runs that two
    // threads answer side by side share their cache lines.
    std::string sortie = std::move(t.sortie);
    sortie.clear();
    sortie.reserve(t.lignes.size());  // the usual size of the answers
    t.erreur.reset();
    const char* p = t.lignes.data();
    const char* const fin = p + t.lignes.size();
    long lues = 0;
    for (; p != fin; ++lues) {
      auto requete = MemeVerbe(p, fin);
      if (!requete) requete = Lit(p, fin);
      if (!requete) {
        t.erreur = erreur_;
        break;
      }
      verbe_->Fleche(*requete, forme_);
      sortie += forme_;
      sortie += '\n';
    }
    t.sortie = std::move(sortie);
    t.lues = lues;
  }

 private:
  // The request of the line at `p` when it is the verb of the line before
  // and five one-digit fields, found without looking for its end first: `p`
  // moves to the next line. nullopt for any other line.
  std::optional<Requete> MemeVerbe(const char*& p, const char* fin) const {
    if (!verbe_) return std::nullopt;
    const std::size_t n = verbe_->Verbe().size() + 10;  // "\tP\tT\tM\tV\tN"
    const auto reste = static_cast<std::size_t>(fin - p);
    std::size_t saut = n;  // to the next line
    if (reste < n) return std::nullopt;
    if (reste > n) {
      if (p[n] == '\n') {
        saut = n + 1;
      } else if (p[n] == '\r' && reste > n + 1 && p[n + 1] == '\n') {
        saut = n + 2;
      } else {
        return std::nullopt;
      }
    }
    const auto ligne = AnalyseLigneMemeVerbe(std::string_view(p, n), verbe_->Verbe());
    if (!ligne) return std::nullopt;
    p += saut;
    return ligne->requete;
  }
  // The request of the line at `p`, which becomes the verb of the lines
  // after it; `p` moves to the next line. nullopt for a bad line.
  std::optional<Requete> Lit(const char*& p, const char* fin) {
    const auto* nl =
        static_cast<const char*>(std::memchr(p, '\n', static_cast<std::size_t>(fin - p)));
    const char* const finLigne = nl != nullptr ? nl : fin;
    std::string_view texte(p, static_cast<std::size_t>(finLigne - p));
    p = nl != nullptr ? nl + 1 : fin;
    if (texte.ends_with('\r')) texte.remove_suffix(1);
    const auto ligne = AnalyseLigne(texte, erreur_);
    if (!ligne) return std::nullopt;
    if (!verbe_ || ligne->verbe != verbe_->Verbe()) verbe_.emplace(ligne->verbe);
    return ligne->requete;
  }
  std::optional<VerbeClasse> verbe_;  // the verb of the last line
  std::string forme_;
  std::string erreur_;
};

// What both threads write (a lock, counters) is kept away from what one
// writes for every line: a cache line that two processors write in turn
// goes back and forth between them.
constexpr std::size_t LigneDeCache = 64;

// A block cut in runs, and how far the threads are with them.
struct alignas(LigneDeCache) Ouvrage {
  // Cuts `bloc` in runs of whole lines of at least `morceau` bytes (the
  // last one may be shorter), none taken yet.
  void Decoupe(std::string_view bloc, std::size_t morceau) {
    nombre = 0;
    prises = 0;
    finies = 0;
    echec = nullptr;
    while (!bloc.empty()) {
      const std::size_t nl = bloc.find('\n', std::min(morceau, bloc.size()) - 1);
      const std::size_t n = nl == std::string_view::npos ? bloc.size() : nl + 1;
      if (nombre == tranches.size()) tranches.emplace_back();
      tranches[nombre++].lignes = bloc.substr(0, n);
      bloc.remove_prefix(n);
    }
  }
  std::vector<Tranche> tranches;  // kept from a block to the next, for their room
  std::size_t nombre = 0;         // the runs of this block
  // Under the lock of Partage once the block is offered:
  std::size_t prises = 0;    // runs taken
  std::size_t finies = 0;    // runs answered
  std::exception_ptr echec;  // what answering one threw (std::bad_alloc)
};

void Pause() {
#if defined(__x86_64__) || defined(__i386__)
  __builtin_ia32_pause();
#endif
}

// The blocks on offer, at most two, whose runs each thread takes one at a
// time, the oldest block first: a thread never waits for the other to end
// a block while the next one is there to answer.
class alignas(LigneDeCache) Partage {
 public:
  // Offers the runs of `o`, just cut, after those of the block before.
  void Offre(Ouvrage& o) {
    {
      const std::lock_guard verrou(m_);
      offerts_[nombre_++] = &o;
    }
    Signale();
  }
  // Answers runs on offer until every run of `o`, the oldest block, is
  // answered, then withdraws it; throws again what answering one threw.
  void Termine(Repondeur& r, Ouvrage& o) {
    Aide(r, [&] { return o.finies == o.nombre; });
    const std::lock_guard verrou(m_);
    offerts_[0] = offerts_[1];
    --nombre_;
    if (o.echec) std::rethrow_exception(o.echec);
  }
  // Answers runs on offer, and waits for more, until Arrete.
  void Sert(Repondeur& r) {
    Aide(r, [&] { return arret_; });
  }
  void Arrete() {
    {
      const std::lock_guard verrou(m_);
      arret_ = true;
    }
    Signale();
  }

 private:
  // Answers runs on offer until `fini` (read under the lock) is true; when
  // no run is left to take, watches for a change a while, then sleeps until
  // one.
  template <typename Fini>
  void Aide(Repondeur& r, Fini fini) {
    while (true) {
      const unsigned vu = version_.load(std::memory_order_acquire);
      Ouvrage* o = nullptr;
      std::size_t i = 0;
      {
        const std::lock_guard verrou(m_);
        if (fini()) return;
        o = Prend(i);
      }
      if (o != nullptr) {
        Repond(r, *o, i);
      } else {
        AttendChangement(vu);
      }
    }
  }
  // The oldest block with a run not taken, and that run in `i`; null when
  // there is none. Under the lock.
  Ouvrage* Prend(std::size_t& i) {
    for (std::size_t n = 0; n < nombre_; ++n) {
      if (Ouvrage* o = offerts_[n]; o->prises < o->nombre) {
        i = o->prises++;
        return o;
      }
    }
    return nullptr;
  }
  void Repond(Repondeur& r, Ouvrage& o, std::size_t i) {
    std::exception_ptr echec;
    try {
      r.Traite(o.tranches[i]);
    } catch (...) {
      echec = std::current_exception();
    }
    {
      const std::lock_guard verrou(m_);
      ++o.finies;
      if (echec) o.echec = echec;
    }
    Signale();
  }
  void AttendChangement(unsigned vu) {
    const auto limite = std::chrono::steady_clock::now() + Patience;
    while (version_.load(std::memory_order_acquire) == vu) {
      if (std::chrono::steady_clock::now() < limite) {
        Pause();
      } else {
        version_.wait(vu, std::memory_order_acquire);
      }
    }
  }
  void Signale() {
    version_.fetch_add(1, std::memory_order_release);
    version_.notify_all();
  }
  std::mutex m_;
  std::array<Ouvrage*, 2> offerts_{};
  std::size_t nombre_ = 0;  // blocks on offer
  bool arret_ = false;
  std::atomic<unsigned> version_{0};  // changes with the state above
};

// The processors for a second thread. Linux in a virtual machine may keep a
// new thread for milliseconds on the processor of the thread that made it,
// the two taking turns there: where it can, the second thread is placed on
// another processor than the main one.
class Processeurs {
 public:
  // Made by the main thread, on the processor it runs on.
  Processeurs() {
#if defined(__linux__)
    const int principal = sched_getcpu();
    if (principal >= 0 && sched_getaffinity(0, sizeof autres_, &autres_) == 0) {
      CPU_CLR(principal, &autres_);
      connus_ = true;
      deux_ = deux_ && CPU_COUNT(&autres_) > 0;
    }
#endif
  }
  // True when a second thread can run beside the main one.
  bool Deux() const { return deux_; }
  // Moves `fil` off the processor of the main thread.
  void Place([[maybe_unused]] std::thread& fil) const {
#if defined(__linux__)
    if (connus_) pthread_setaffinity_np(fil.native_handle(), sizeof autres_, &autres_);
#endif
  }

 private:
  bool deux_ = std::thread::hardware_concurrency() > 1;
#if defined(__linux__)
  cpu_set_t autres_{};
  bool connus_ = false;
#endif
};

// The second thread: answers runs on offer, with its own Repondeur, until
// it is destroyed. Each thread keeps what it writes for every line on its
// own stack, away from the cache lines of the other.
class FilSecond {
 public:
  FilSecond(Partage& partage, const Processeurs& processeurs)
      : partage_(partage), fil_([this] { Boucle(); }) {
    processeurs.Place(fil_);
  }
  FilSecond(const FilSecond&) = delete;
  FilSecond& operator=(const FilSecond&) = delete;
  ~FilSecond() {
    partage_.Arrete();
    fil_.join();
  }

 private:
  void Boucle() {
    Repondeur repondeur;
    partage_.Sert(repondeur);
  }
  Partage& partage_;
  std::thread fil_;  // last: it starts once the rest is made
};

int ErreurEcriture() {
  std::fprintf(stderr, "flechir : erreur d'écriture\n");
  return SortieEcriture;
}

// Writes the answers of `o`, whose lines follow line `numero` of the input,
// and counts them in `numero`. nullopt to go on; otherwise the exit status,
// after the message of a bad line or of a write error.
std::optional<int> Rend(const Ouvrage& o, long& numero) {
  for (std::size_t i = 0; i < o.nombre; ++i) {
    const Tranche& t = o.tranches[i];
    numero += t.lues;
    if (std::fwrite(t.sortie.data(), 1, t.sortie.size(), stdout) != t.sortie.size()) {
      return ErreurEcriture();
    }
    if (!t.erreur) continue;
    if (std::fflush(stdout) != 0) return ErreurEcriture();
    std::fprintf(stderr, "flechir : ligne %ld : %s\n", numero + 1, t.erreur->c_str());
    return SortieInvalide;
  }
  return std::nullopt;
}

}  // namespace

int Lot() {
  static char tampon[1 << 16];
  std::setvbuf(stdout, tampon, _IOFBF, sizeof tampon);
  const Processeurs processeurs;
  LecteurBlocs entree(stdin);
  Repondeur repondeur;
  Partage partage;
  std::array<Ouvrage, 2> ouvrages;
  std::optional<FilSecond> second;  // started by the first block worth it
  // Reads the next block into `o` and offers its runs; false at the end of
  // the input.
  const auto lit = [&](Ouvrage& o) {
    std::string_view bloc;
    if (!entree.Suivant(bloc)) return false;
    const bool partager = processeurs.Deux() && bloc.size() >= Seuil;
    o.Decoupe(bloc, partager ? Morceau : bloc.size());
    if (partager && !second) second.emplace(partage, processeurs);
    partage.Offre(o);
    return true;
  };
  long numero = 0;  // lines written
  bool suivant = lit(ouvrages[0]);
  for (std::size_t k = 0; suivant; ++k) {
    Ouvrage& o = ouvrages[k % 2];
    // The next block is read and offered while the second thread answers
    // this one; the buffer of the block before them both is free again.
    suivant = lit(ouvrages[(k + 1) % 2]);
    partage.Termine(repondeur, o);
    if (auto code = Rend(o, numero)) return *code;
  }
  if (std::fflush(stdout) != 0) return ErreurEcriture();
  if (entree.Erreur()) {
    std::fprintf(stderr, "flechir : erreur de lecture de l'entrée standard\n");
    return SortieEcriture;
  }
  return 0;
}

}  // namespace morvello::cli
