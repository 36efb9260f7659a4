// SPDX-License-Identifier: MIT
#include "image.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <optional>
#include <vector>

#include "lexique/format.h"

namespace morvello::web {
namespace {

namespace format = lexique::format;

// Turns a dictionary image into its shipped form and back. Replie checks the image, then writes
// the magic and a run of length-prefixed streams: the bytes before the forms, the reader, three
// streams of forms, the numbers of codes, the columns of code bytes, the prefixes. Deplie reads
// the same streams in the same order, so the two change together. Both take the layout from Place,
// which needs only the head, and Deplie can therefore size its output before it has the rest. An
// empty string is the one sign of failure in either direction.
constexpr std::string_view Magie = "MORVWEB2";
// Bytes in one code, and so also the number of column streams in the shipped form.
constexpr std::size_t TailleCode = format::TailleCode;
// The French dictionary's image is 10 MB; a damaged size asks no more.
constexpr std::uint64_t TailleMax = std::uint64_t{64} << 20;

// Copied with memcpy because `k` need not be aligned. Nothing is bounds-checked here: the caller
// makes sure that `k` + 4 lies within `s`.
std::uint32_t U32(std::string_view s, std::size_t k) {
  std::uint32_t v = 0;
  std::memcpy(&v, s.data() + k, sizeof v);
  return v;
}

// Where the blocks of an image lie, from its head (lexique/format.h).
struct Blocs {
  std::uint64_t total = 0;
  std::uint32_t formes = 0, codes = 0;
  std::uint64_t debutFormes = 0, tailleFormes = 0, debuts = 0, debutCodes = 0, prefixes = 0,
                lecteur = 0;
};

// `tete` may be the whole image or just its beginning, so the announced total is not compared with
// its size here; Replie does that itself.
std::optional<Blocs> Place(std::string_view tete) {
  if (tete.size() < sizeof(format::Entete)) return std::nullopt;
  const format::Entete e = format::LitEntete(tete);
  if (std::memcmp(e.magie, format::Magie, sizeof e.magie) != 0 || e.version != format::Version) {
    return std::nullopt;
  }
  const format::Blocs p(e);
  Blocs b;
  b.total = e.tailleTotale;
  b.formes = e.nFormes;
  b.codes = e.nCodes;
  b.tailleFormes = e.tailleFormes;
  b.debutFormes = p.formes;
  b.debuts = p.debuts;
  b.debutCodes = p.codes;
  b.prefixes = p.prefixes;
  b.lecteur = p.lecteur;
  // The cap comes before any allocation of that size in Deplie, and the blocks computed from the
  // counts must end exactly at the announced total.
  if (b.total > TailleMax || p.fin != b.total) return std::nullopt;
  return b;
}

// `v`, under 2^32, as the u32 at `k`.
void EcritU32(std::string& s, std::uint64_t k, std::uint64_t v) {
  const auto u = static_cast<std::uint32_t>(v);
  std::memcpy(s.data() + k, &u, sizeof u);
}

void AjouteU32(std::string& s, std::uint32_t v) {
  s.append(reinterpret_cast<const char*>(&v), sizeof v);
}

// Seven bits per byte, lowest first, the high bit set on each byte but the last: 300 gives AC 02,
// and 0 still takes one byte.
void AjouteVarint(std::string& s, std::uint32_t v) {
  for (; v >= 0x80; v >>= 7) s.push_back(static_cast<char>((v & 0x7F) | 0x80));
  s.push_back(static_cast<char>(v));
}

void AjouteFlux(std::string& s, std::string_view flux) {
  AjouteU32(s, static_cast<std::uint32_t>(flux.size()));
  s.append(flux);
}

// Reads a shipped form, never past its end: after a failed read, every
// read fails.
class Lecture {
 public:
  explicit Lecture(std::string_view s) : s_(s) {}
  bool Bon() const { return bon_; }
  bool Fini() const { return bon_ && k_ == s_.size(); }
  std::string_view Octets(std::uint64_t n) {
    // `k_` never passes the end, so the subtraction cannot wrap, whereas `k_ + n` might for a huge
    // `n`.
    if (!bon_ || n > s_.size() - k_) {
      bon_ = false;
      return {};
    }
    const std::string_view r = s_.substr(k_, n);
    k_ += n;
    return r;
  }
  std::uint32_t U32() {
    const std::string_view o = Octets(4);
    return bon_ ? web::U32(o, 0) : 0;
  }
  // When the length cannot be read, U32 gives 0, and Octets still fails because `bon_` is already
  // false.
  std::string_view Flux() { return Octets(U32()); }
  std::uint32_t Varint() {
    std::uint32_t v = 0;
    // Five bytes carry 35 bits, enough for any u32; a fifth byte that still announces another
    // makes the read fail.
    for (int decalage = 0; decalage < 35; decalage += 7) {
      const std::string_view o = Octets(1);
      if (!bon_) return 0;
      const auto c = static_cast<unsigned char>(o[0]);
      v |= static_cast<std::uint32_t>(c & 0x7F) << decalage;
      if ((c & 0x80) == 0) return v;
    }
    bon_ = false;
    return 0;
  }

 private:
  std::string_view s_;
  std::size_t k_ = 0;
  bool bon_ = true;
};

// The offsets of the forms and of their codes, checked: each list starts
// at 0, never runs backwards and ends where its block ends.
bool DebutsValides(std::string_view image, const Blocs& b) {
  for (int liste = 0; liste < 2; ++liste) {
    // The two lists follow each other, each with one more offset than there are forms: with 3
    // forms, the second starts 16 bytes after the first.
    const std::uint64_t base = b.debuts + std::uint64_t{4} * (b.formes + 1) * liste;
    const std::uint64_t fin = liste == 0 ? b.tailleFormes : b.codes;
    std::uint32_t avant = 0;
    for (std::uint32_t i = 0; i <= b.formes; ++i) {
      const std::uint32_t v = U32(image, base + std::uint64_t{4} * i);
      if ((i == 0 && v != 0) || v < avant || v > fin) return false;
      avant = v;
    }
    if (avant != fin) return false;
  }
  return true;
}

// `liste` is 0 for the forms' offsets, 1 for those of their codes. `i` may equal the number of
// forms: that last offset closes the final form.
std::uint32_t Debut(std::string_view image, const Blocs& b, int liste, std::uint32_t i) {
  return U32(image, b.debuts + std::uint64_t{4} * ((b.formes + std::uint64_t{1}) * liste + i));
}

// The forms front-coded, in three streams: the bytes each shares with the
// previous form, the length of its rest, the rests end to end.
std::array<std::string, 3> FormesPliees(std::string_view image, const Blocs& b) {
  std::array<std::string, 3> flux;
  std::string_view avant;
  for (std::uint32_t i = 0; i < b.formes; ++i) {
    const std::string_view forme = image.substr(b.debutFormes + Debut(image, b, 0, i),
                                                Debut(image, b, 0, i + 1) - Debut(image, b, 0, i));
    // Compared byte by byte, so the cut may fall inside a UTF-8 character; unfolding joins the
    // bytes again. After "aimer", "aimera" gives 5, 1 and "a".
    std::size_t commun = 0;
    while (commun < avant.size() && commun < forme.size() && avant[commun] == forme[commun]) {
      ++commun;
    }
    AjouteVarint(flux[0], static_cast<std::uint32_t>(commun));
    AjouteVarint(flux[1], static_cast<std::uint32_t>(forme.size() - commun));
    flux[2].append(forme.substr(commun));
    avant = forme;
  }
  return flux;
}

// Writes the forms back into `image` and their offsets; false when the
// streams do not make exactly the forms the head announces.
bool DeplieFormes(std::string& image, const Blocs& b, Lecture& communs, Lecture& longueurs,
                  Lecture& restes) {
  std::uint64_t k = 0;  // where the next form goes, in the forms' block
  // Start of the previous form, so `k - avant` is its length. It is 0 for the first form, which
  // can therefore share nothing.
  std::uint64_t avant = 0;
  for (std::uint32_t i = 0; i < b.formes; ++i) {
    const std::uint32_t commun = communs.Varint();
    const std::string_view reste = restes.Octets(longueurs.Varint());
    // Both lengths are checked before any write: the shared part fits in the previous form, and
    // the new form fits in what is left of the block.
    if (!communs.Bon() || !longueurs.Bon() || !restes.Bon() || commun > k - avant ||
        commun + reste.size() > b.tailleFormes - k) {
      return false;
    }
    char* d = image.data() + b.debutFormes + k;
    // The beginning is copied from the form just rebuilt in `image`, so the forms must be unfolded
    // in order.
    std::memmove(d, image.data() + b.debutFormes + avant, commun);
    std::memcpy(d + commun, reste.data(), reste.size());
    EcritU32(image, b.debuts + std::uint64_t{4} * i, k);
    avant = k;
    k += commun + reste.size();
  }
  EcritU32(image, b.debuts + std::uint64_t{4} * b.formes, k);
  return k == b.tailleFormes;
}

// The offsets of each form's codes, from their numbers.
bool DeplieNombres(std::string& image, const Blocs& b, Lecture& nombres) {
  std::uint64_t k = 0;
  const std::uint64_t base = b.debuts + std::uint64_t{4} * (b.formes + 1);
  // One more offset is written than numbers are read: 2, 0, 3 become 0, 2, 2, 5.
  for (std::uint32_t i = 0; i <= b.formes; ++i) {
    EcritU32(image, base + std::uint64_t{4} * i, k);
    if (i < b.formes) k += nombres.Varint();
    if (!nombres.Bon() || k > b.codes) return false;
  }
  return k == b.codes;
}

}  // namespace

std::string Replie(std::string_view image) {
  const std::optional<Blocs> b = Place(image);
  // The order matters: DebutsValides reads the offsets unchecked, so the size must first be known
  // to match the layout.
  if (!b || b->total != image.size() || !DebutsValides(image, *b)) return {};
  std::string r(Magie);
  AjouteFlux(r, image.substr(0, b->debutFormes));
  AjouteFlux(r, image.substr(b->lecteur));
  for (const std::string& flux : FormesPliees(image, *b)) AjouteFlux(r, flux);
  std::string nombres;
  for (std::uint32_t i = 0; i < b->formes; ++i) {
    // Never negative, since DebutsValides has refused offsets that run backwards.
    AjouteVarint(nombres, Debut(image, *b, 1, i + 1) - Debut(image, *b, 1, i));
  }
  AjouteFlux(r, nombres);
  // One buffer serves for all the columns; each pass overwrites every byte of it.
  std::string colonne(b->codes, '\0');
  for (std::size_t octet = 0; octet < TailleCode; ++octet) {
    for (std::uint32_t i = 0; i < b->codes; ++i)
      colonne[i] = image[b->debutCodes + i * TailleCode + octet];
    AjouteFlux(r, colonne);
  }
  AjouteFlux(r, image.substr(b->prefixes, b->codes));
  return r;
}

std::string Deplie(std::string_view replie) {
  Lecture l(replie);
  if (l.Octets(Magie.size()) != Magie) return {};
  const std::string_view debut = l.Flux();
  const std::optional<Blocs> b = Place(debut);
  // The stream must stop exactly where its own head places the forms, or the copy below would not
  // fit the layout.
  if (!l.Bon() || !b || debut.size() != b->debutFormes) return {};
  const std::string_view lecteur = l.Flux();
  if (!l.Bon() || lecteur.size() != b->total - b->lecteur) return {};
  std::string image(b->total, '\0');
  std::memcpy(image.data(), debut.data(), debut.size());
  std::memcpy(image.data() + b->lecteur, lecteur.data(), lecteur.size());
  // Declarators are initialised from left to right, so the streams are taken in the order Replie
  // wrote them.
  Lecture communs(l.Flux()), longueurs(l.Flux()), restes(l.Flux()), nombres(l.Flux());
  // `l` is tested first because a failed Flux yields an empty Lecture that looks good by itself.
  // The Fini calls then refuse streams with bytes left over.
  if (!l.Bon() || !DeplieFormes(image, *b, communs, longueurs, restes) ||
      !DeplieNombres(image, *b, nombres) || !communs.Fini() || !longueurs.Fini() ||
      !restes.Fini() || !nombres.Fini()) {
    return {};
  }
  for (std::size_t octet = 0; octet < TailleCode; ++octet) {
    const std::string_view colonne = l.Flux();
    if (!l.Bon() || colonne.size() != b->codes) return {};
    for (std::uint32_t i = 0; i < b->codes; ++i)
      image[b->debutCodes + i * TailleCode + octet] = colonne[i];
  }
  const std::string_view prefixes = l.Flux();
  // Fini also refuses anything after the last stream.
  if (!l.Fini() || prefixes.size() != b->codes) return {};
  std::memcpy(image.data() + b->prefixes, prefixes.data(), prefixes.size());
  return image;
}

}  // namespace morvello::web
