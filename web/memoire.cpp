// SPDX-License-Identifier: MIT
// The module's operator new and delete. The engine's strings are small and
// short-lived (a stem, an ending, a form, most under 32 bytes), and
// dlmalloc's bins cost much more per block in WebAssembly than a free list:
// blocks of up to 128 bytes come from pages that each hold one size, and a
// freed block goes back to the free list of its size. Larger blocks, aligned
// ones and all once the pages are taken go to malloc. The module has one
// thread.
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <new>

namespace {

constexpr std::size_t Pas = 16;           // block sizes, and their alignment, are multiples of it
constexpr std::size_t NombreTailles = 8;  // 16, 32... 128 bytes
constexpr std::size_t TaillePage = 4096;
constexpr std::size_t NombrePages = 256;  // 1 MiB for the small blocks
constexpr std::size_t TailleZone = TaillePage * NombrePages;

// The blocks of one size: freed ones, then the rest of its last page.
struct Taille {
  void* libres = nullptr;
  char* suite = nullptr;
  char* finPage = nullptr;
};

std::array<Taille, NombreTailles> Tailles;
alignas(Pas) std::array<char, TailleZone> Zone;  // the pages
std::size_t PagesPrises = 0;
std::array<unsigned char, NombrePages> TailleDePage;  // index into Tailles

bool DansZone(const void* p) {
  const auto a = reinterpret_cast<std::uintptr_t>(p);
  const auto z = reinterpret_cast<std::uintptr_t>(Zone.data());
  return a >= z && a < z + TailleZone;
}

// A new page for blocks of size index `t`; false when none is left.
bool NouvellePage(std::size_t t) {
  if (PagesPrises == NombrePages) return false;
  TailleDePage[PagesPrises] = static_cast<unsigned char>(t);
  Tailles[t].suite = Zone.data() + PagesPrises * TaillePage;
  Tailles[t].finPage = Tailles[t].suite + TaillePage;
  ++PagesPrises;
  return true;
}

void* PetitBloc(std::size_t t) {
  Taille& taille = Tailles[t];
  if (void* p = taille.libres) {
    taille.libres = *static_cast<void**>(p);
    return p;
  }
  const std::size_t octets = (t + 1) * Pas;
  if (static_cast<std::size_t>(taille.finPage - taille.suite) < octets && !NouvellePage(t)) {
    return nullptr;
  }
  void* p = taille.suite;
  taille.suite += octets;
  return p;
}

void* Alloue(std::size_t n) {
  if (n == 0) n = 1;
  if (n <= NombreTailles * Pas) {
    if (void* p = PetitBloc((n - 1) / Pas)) return p;
  }
  void* p = std::malloc(n);
  if (p == nullptr) std::abort();  // no exceptions in the module
  return p;
}

void Libere(void* p) {
  if (!DansZone(p)) {
    std::free(p);
    return;
  }
  const auto page = static_cast<std::size_t>(static_cast<char*>(p) - Zone.data()) / TaillePage;
  Taille& taille = Tailles[TailleDePage[page]];
  *static_cast<void**>(p) = taille.libres;
  taille.libres = p;
}

}  // namespace

// Out of line: inlined into every string operation, they would add nearly a
// quarter to the module's size for little speed.
[[gnu::noinline]] void* operator new(std::size_t n) { return Alloue(n); }
[[gnu::noinline]] void* operator new[](std::size_t n) { return Alloue(n); }
[[gnu::noinline]] void operator delete(void* p) noexcept { Libere(p); }
[[gnu::noinline]] void operator delete[](void* p) noexcept { Libere(p); }
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept { Libere(p); }
[[gnu::noinline]] void operator delete[](void* p, std::size_t) noexcept { Libere(p); }
