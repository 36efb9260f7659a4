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
#include <span>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "cli/options.h"
#include "engine/flechir.h"

#if defined(__linux__)
#include <pthread.h>
#include <sched.h>
#endif
#if defined(__unix__) || defined(__APPLE__)
#include <sys/uio.h>
#include <unistd.h>

#include <cerrno>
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

// How long the second thread with nothing to do keeps watching for work
// before it sleeps: in a virtual machine a processor put to sleep can take
// milliseconds to wake, longer than most waits here.
constexpr std::chrono::microseconds Patience{1000};
// How long the main thread waits for a run that the second thread answers
// before it answers the run itself: a run takes some 30 µs, but the host
// of a virtual machine may take a processor away for milliseconds.
constexpr std::chrono::microseconds Relais{200};

// What both threads write (a lock, counters) is kept away from what one
// writes for every line: a cache line that two processors write in turn
// goes back and forth between them.
constexpr std::size_t LigneDeCache = 64;

// Room for bytes, not set before they are read.
struct Tampon {
  // Makes the room `n` bytes, keeping the first `garde` ones.
  void Prepare(std::size_t n, std::size_t garde) {
    if (n == taille) return;
    auto nouveaux = std::make_unique_for_overwrite<char[]>(n);
    if (garde > 0) std::memcpy(nouveaux.get(), octets.get(), garde);
    octets = std::move(nouveaux);
    taille = n;
  }
  std::unique_ptr<char[]> octets;
  std::size_t taille = 0;
};

// Hands out standard input in blocks of whole lines: each line of a block
// ends with a newline, except the last line of the input when it has none.
// A line longer than a block grows its buffer to fit, so memory stays
// bounded by the longest line.
class LecteurBlocs {
 public:
  explicit LecteurBlocs(std::FILE* f) : f_(f) {}
  // The next block, read into `tampon`; false at the end of the input or on
  // a read error (Erreur tells which). The buffer of the block before stays
  // as it was: the line begun after that block is copied from it.
  bool Suivant(Tampon& tampon, std::string_view& bloc);
  bool Erreur() const { return std::ferror(f_) != 0; }

 private:
  void Remplit(Tampon& tampon);
  std::FILE* f_;
  std::string_view reste_;  // the line begun after the last block
  std::size_t fin_ = 0;     // end of the bytes read into the buffer
  bool fin_de_fichier_ = false;
};

// Reads until the buffer is full or the input ends.
void LecteurBlocs::Remplit(Tampon& tampon) {
  while (!fin_de_fichier_ && fin_ < tampon.taille) {
    const std::size_t lu = std::fread(tampon.octets.get() + fin_, 1, tampon.taille - fin_, f_);
    fin_ += lu;
    if (lu == 0) fin_de_fichier_ = true;
  }
}

bool LecteurBlocs::Suivant(Tampon& tampon, std::string_view& bloc) {
  // A buffer grown for a long line goes back to the usual size once that
  // line is done.
  tampon.Prepare(std::max(Bloc, reste_.size()), 0);
  if (!reste_.empty()) std::memcpy(tampon.octets.get(), reste_.data(), reste_.size());
  fin_ = reste_.size();
  std::size_t pos = 0;  // end of the block
  while (true) {
    Remplit(tampon);
    if (fin_de_fichier_) {
      pos = fin_;
      break;
    }
    if (const std::size_t nl = std::string_view(tampon.octets.get(), fin_).rfind('\n');
        nl != std::string_view::npos) {
      pos = nl + 1;
      break;
    }
    tampon.Prepare(tampon.taille * 2, fin_);
  }
  bloc = std::string_view(tampon.octets.get(), pos);
  reste_ = std::string_view(tampon.octets.get() + pos, fin_ - pos);
  return pos > 0;
}

// The answers to a run of lines.
struct Reponse {
  std::string sortie;                 // one form per line, each with its newline
  long lues = 0;                      // lines answered
  std::optional<std::string> erreur;  // what is wrong with the line after them
};

// Answers runs of lines one after the other, for one thread. Batches list
// the forms of one verb together: the verb is classified once for a run of
// lines, and a line of the same verb needs no new check of it.
class Repondeur {
 public:
  // Answers `lignes` up to the first bad one, into Reponses(); what was
  // there before is dropped, but not its room.
  void Traite(std::string_view lignes) {
    std::string& sortie = reponse_.sortie;
    sortie.clear();
    sortie.reserve(lignes.size());  // the usual size of the answers
    reponse_.erreur.reset();
    const char* p = lignes.data();
    const char* const fin = p + lignes.size();
    long lues = 0;
    Requete requete;
    for (; p != fin; ++lues) {
      if (!MemeVerbe(p, fin, requete) && !Lit(p, fin, requete)) {
        reponse_.erreur = erreur_;
        break;
      }
      verbe_->Fleche(requete, forme_);
      sortie += forme_;
      sortie += '\n';
    }
    reponse_.lues = lues;
  }
  // The answers of the last run, on this thread's side: the runs that two
  // threads answer side by side do not share their cache lines.
  Reponse& Reponses() { return reponse_; }

 private:
  // The request of the line at `p` when it is the verb of the line before
  // and five one-digit fields, found without looking for its end first: `p`
  // moves to the next line. False for any other line.
  bool MemeVerbe(const char*& p, const char* fin, Requete& requete) const {
    if (!verbe_) return false;
    const std::size_t n = verbe_->Verbe().size() + 10;  // "\tP\tT\tM\tV\tN"
    const auto reste = static_cast<std::size_t>(fin - p);
    std::size_t saut = n;  // to the next line
    if (reste < n) return false;
    if (reste > n) {
      if (p[n] == '\n') {
        saut = n + 1;
      } else if (p[n] == '\r' && reste > n + 1 && p[n + 1] == '\n') {
        saut = n + 2;
      } else {
        return false;
      }
    }
    if (!AnalyseLigneMemeVerbe(std::string_view(p, n), verbe_->Verbe(), requete)) return false;
    p += saut;
    return true;
  }
  // The request of the line at `p`, which becomes the verb of the lines
  // after it; `p` moves to the next line. False for a bad line.
  bool Lit(const char*& p, const char* fin, Requete& requete) {
    const auto* nl =
        static_cast<const char*>(std::memchr(p, '\n', static_cast<std::size_t>(fin - p)));
    const char* const finLigne = nl != nullptr ? nl : fin;
    std::string_view texte(p, static_cast<std::size_t>(finLigne - p));
    p = nl != nullptr ? nl + 1 : fin;
    if (texte.ends_with('\r')) texte.remove_suffix(1);
    const auto ligne = AnalyseLigne(texte, erreur_);
    if (!ligne) return false;
    if (!verbe_ || ligne->verbe != verbe_->Verbe()) verbe_.emplace(ligne->verbe);
    requete = ligne->requete;
    return true;
  }
  std::optional<VerbeClasse> verbe_;  // the verb of the last line
  std::string forme_;
  std::string erreur_;
  Reponse reponse_;
};

// A run of whole lines of a block.
struct Tranche {
  std::string_view lignes;
  Reponse reponse;
  bool faite = false;  // answered (under the lock of Partage)
};

// A block in its buffer, cut in runs, and how far the threads are with it.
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
      tranches[nombre].lignes = bloc.substr(0, n);
      tranches[nombre++].faite = false;
      bloc.remove_prefix(n);
    }
  }
  Tampon entree;
  std::vector<Tranche> tranches;  // kept from a block to the next, for their room
  std::size_t nombre = 0;         // the runs of this block
  // Under the lock of Partage:
  std::size_t prises = 0;    // runs taken
  std::size_t finies = 0;    // runs answered
  std::size_t dedans = 0;    // threads answering one of its runs
  bool offert = false;       // its runs are on offer
  std::exception_ptr echec;  // what answering one threw (std::bad_alloc)
};

// Three blocks: the one being written, the one read after it, and one
// whose last run the second thread may still be answering when the main
// thread has answered it too.
using Ouvrages = std::array<Ouvrage, 3>;

// A run taken by a thread.
struct Prise {
  Ouvrage* ouvrage = nullptr;
  std::size_t indice = 0;
  std::string_view lignes;
};

void Pause() {
#if defined(__x86_64__) || defined(__i386__)
  __builtin_ia32_pause();
#endif
}

// A lock for a few instructions, taken by watching rather than sleeping:
// a thread that sleeps on a taken std::mutex puts its processor to sleep,
// which in a virtual machine takes milliseconds to wake.
class Verrou {
 public:
  void lock() {
    for (unsigned tours = 1; pris_.test_and_set(std::memory_order_acquire); ++tours) {
      if (tours % 64 == 0) {
        std::this_thread::yield();
      } else {
        Pause();
      }
    }
  }
  void unlock() { pris_.clear(std::memory_order_release); }

 private:
  std::atomic_flag pris_;
};

// The blocks on offer, at most two, whose runs each thread takes one at a
// time, the oldest block first: a thread never waits for the other to end
// a block while the next one is there to answer.
class alignas(LigneDeCache) Partage {
 public:
  // A block for the next one, neither on offer nor still read by a thread.
  // There is always one: one block is on offer, and the second thread reads
  // at most one other.
  Ouvrage& Libre(Ouvrages& ouvrages) {
    const std::lock_guard<Verrou> verrou(m_);
    for (Ouvrage& o : ouvrages) {
      if (!o.offert && o.dedans == 0) return o;
    }
    return ouvrages.back();
  }
  // Offers the runs of `o`, just cut, after those of the block before.
  void Offre(Ouvrage& o) {
    {
      const std::lock_guard<Verrou> verrou(m_);
      o.offert = true;
      offerts_[nombre_++] = &o;
    }
    Signale();
  }
  // Answers runs on offer until every run of `o`, the oldest block, is
  // answered, then withdraws it; throws again what answering one threw.
  void Termine(Repondeur& r, Ouvrage& o);
  // Answers runs on offer, and waits for more, until Arrete.
  void Sert(Repondeur& r);
  void Arrete() {
    {
      const std::lock_guard<Verrou> verrou(m_);
      arret_ = true;
    }
    Signale();
  }

 private:
  Prise Prend();
  static Prise Double(Ouvrage& o);
  void Repond(Repondeur& r, Prise p);
  void AttendChangement(unsigned vu, std::chrono::steady_clock::time_point limite, bool dort);
  void Signale() {
    version_.fetch_add(1, std::memory_order_release);
    version_.notify_all();
  }
  Verrou m_;
  std::array<Ouvrage*, 2> offerts_{};
  std::size_t nombre_ = 0;  // blocks on offer
  bool arret_ = false;
  std::atomic<unsigned> version_{0};  // changes with the state above
};

// The oldest block with a run not taken, and that run; none when there is
// none. Under the lock.
Prise Partage::Prend() {
  for (std::size_t n = 0; n < nombre_; ++n) {
    if (Ouvrage* o = offerts_[n]; o->prises < o->nombre) {
      ++o->dedans;
      const std::size_t i = o->prises++;
      return {o, i, o->tranches[i].lignes};
    }
  }
  return {};
}

// A run of `o`, every run of which is taken, that another thread is still
// answering; none when that run holds a long line, whose answer takes long
// anyway and would be made twice, its memory with it. Under the lock.
Prise Partage::Double(Ouvrage& o) {
  for (std::size_t i = 0; i < o.nombre; ++i) {
    if (!o.tranches[i].faite && o.tranches[i].lignes.size() <= 2 * Morceau) {
      ++o.dedans;
      return {&o, i, o.tranches[i].lignes};
    }
  }
  return {};
}

// Answers the run `p`. The first answer of a run is kept: a run answered
// twice gives the same lines.
void Partage::Repond(Repondeur& r, Prise p) {
  std::exception_ptr echec;
  try {
    r.Traite(p.lignes);
  } catch (...) {
    echec = std::current_exception();
  }
  {
    const std::lock_guard<Verrou> verrou(m_);
    Ouvrage& o = *p.ouvrage;
    Tranche& t = o.tranches[p.indice];
    --o.dedans;
    if (!t.faite) {
      t.faite = true;
      ++o.finies;
      if (echec) o.echec = echec;
      std::swap(t.reponse, r.Reponses());
    }
  }
  Signale();
}

void Partage::Termine(Repondeur& r, Ouvrage& o) {
  auto depuis = std::chrono::steady_clock::now();  // the last run answered here
  while (true) {
    const unsigned vu = version_.load(std::memory_order_acquire);
    Prise p;
    {
      const std::lock_guard<Verrou> verrou(m_);
      if (o.finies == o.nombre) break;
      p = Prend();
      if (p.ouvrage == nullptr && std::chrono::steady_clock::now() - depuis >= Relais) {
        p = Double(o);
      }
    }
    if (p.ouvrage == nullptr) {
      AttendChangement(vu, depuis + Relais, false);
      continue;
    }
    Repond(r, p);
    depuis = std::chrono::steady_clock::now();
  }
  const std::lock_guard<Verrou> verrou(m_);
  offerts_[0] = offerts_[1];
  --nombre_;
  o.offert = false;
  if (o.echec) std::rethrow_exception(o.echec);
}

void Partage::Sert(Repondeur& r) {
  while (true) {
    const unsigned vu = version_.load(std::memory_order_acquire);
    Prise p;
    {
      const std::lock_guard<Verrou> verrou(m_);
      if (arret_) return;
      p = Prend();
    }
    if (p.ouvrage == nullptr) {
      AttendChangement(vu, std::chrono::steady_clock::now() + Patience, true);
    } else {
      Repond(r, p);
    }
  }
}

// Waits for the state to change after version `vu`, or until `limite`;
// past `limite`, a thread that may sleep (`dort`) sleeps until the change.
// The main thread only waits for runs being answered, and does not sleep;
// the second thread may wait for the input. Watching gives up the processor
// now and then, to a thread that shares it.
void Partage::AttendChangement(unsigned vu, std::chrono::steady_clock::time_point limite,
                               bool dort) {
  for (unsigned tours = 1; version_.load(std::memory_order_acquire) == vu; ++tours) {
    if (std::chrono::steady_clock::now() < limite) {
      if (tours % 64 == 0) {
        std::this_thread::yield();
      } else {
        Pause();
      }
    } else if (dort) {
      version_.wait(vu, std::memory_order_acquire);
    } else {
      return;
    }
  }
}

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
// it is destroyed.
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

// Writes `morceaux` to standard output, in order, with as few calls as the
// system allows; false on a write error.
bool Ecrit(std::span<const std::string_view> morceaux) {
#if defined(__unix__) || defined(__APPLE__)
  // The answers go from their buffers to the system in one call a block,
  // not copied first into the stream's buffer.
  std::array<iovec, 64> v;
  while (!morceaux.empty()) {
    std::size_t n = 0;
    for (; n < v.size() && n < morceaux.size(); ++n) {
      v[n] = {const_cast<char*>(morceaux[n].data()), morceaux[n].size()};
    }
    std::size_t i = 0;  // the first piece not wholly written
    while (i < n) {
      const ssize_t ecrits = ::writev(STDOUT_FILENO, v.data() + i, static_cast<int>(n - i));
      if (ecrits < 0 && errno == EINTR) continue;
      if (ecrits <= 0) return false;  // nothing written of what is left: an error
      auto reste = static_cast<std::size_t>(ecrits);
      while (i < n && reste >= v[i].iov_len) reste -= v[i++].iov_len;
      if (i < n) {
        v[i].iov_base = static_cast<char*>(v[i].iov_base) + reste;
        v[i].iov_len -= reste;
      }
    }
    morceaux = morceaux.subspan(n);
  }
  return true;
#else
  for (const std::string_view m : morceaux) {
    if (std::fwrite(m.data(), 1, m.size(), stdout) != m.size()) return false;
  }
  return std::fflush(stdout) == 0;
#endif
}

// Writes the answers of `o`, whose lines follow line `numero` of the input,
// and counts them in `numero`. nullopt to go on; otherwise the exit status,
// after the message of a bad line or of a write error.
std::optional<int> Rend(const Ouvrage& o, long& numero, std::vector<std::string_view>& morceaux) {
  morceaux.clear();
  const std::string* erreur = nullptr;
  for (std::size_t i = 0; i < o.nombre && erreur == nullptr; ++i) {
    const Reponse& r = o.tranches[i].reponse;
    numero += r.lues;
    if (!r.sortie.empty()) morceaux.emplace_back(r.sortie);
    if (r.erreur) erreur = &*r.erreur;
  }
  if (!Ecrit(morceaux)) return ErreurEcriture();
  if (erreur == nullptr) return std::nullopt;
  std::fprintf(stderr, "flechir : ligne %ld : %s\n", numero + 1, erreur->c_str());
  return SortieInvalide;
}

}  // namespace

int Lot() {
  // Blocks are read straight into their buffers, in one call each; the
  // answers of a block are written from theirs (Ecrit).
  std::setvbuf(stdin, nullptr, _IONBF, 0);
  const Processeurs processeurs;
  LecteurBlocs entree(stdin);
  Repondeur repondeur;
  Partage partage;
  Ouvrages ouvrages;
  std::optional<FilSecond> second;  // started by the first block worth it
  // Reads the next block into `o` and offers its runs; false at the end of
  // the input.
  const auto lit = [&](Ouvrage& o) {
    std::string_view bloc;
    if (!entree.Suivant(o.entree, bloc)) return false;
    const bool partager = processeurs.Deux() && bloc.size() >= Seuil;
    o.Decoupe(bloc, partager ? Morceau : bloc.size());
    if (partager && !second) second.emplace(partage, processeurs);
    partage.Offre(o);
    return true;
  };
  long numero = 0;                         // lines written
  std::vector<std::string_view> morceaux;  // the answers of a block, run by run
  Ouvrage* o = &partage.Libre(ouvrages);
  for (bool suivant = lit(*o); suivant;) {
    // The next block is read and offered while the second thread answers
    // this one.
    Ouvrage& apres = partage.Libre(ouvrages);
    suivant = lit(apres);
    partage.Termine(repondeur, *o);
    if (auto code = Rend(*o, numero, morceaux)) return *code;
    o = &apres;
  }
  if (entree.Erreur()) {
    std::fprintf(stderr, "flechir : erreur de lecture de l'entrée standard\n");
    return SortieEcriture;
  }
  return 0;
}

}  // namespace morvello::cli
