// SPDX-License-Identifier: MIT
// Any bytes as a dictionary's .aff and .dic (the input cut at its first NUL
// byte; the .dic alone without one) expanded for a few verbs, under a small
// cap. The forms must lie inside their text and name a verb.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

#include "lexique/affixes.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::unordered_map<std::string, std::uint32_t> verbes{
      {"aimer", 0}, {"être", 1}, {"avoir", 2}, {"finir", 3}};
  const std::string_view entree(reinterpret_cast<const char*>(data), size);
  const std::size_t nul = entree.find('\0');
  const std::string_view aff =
      nul == std::string_view::npos ? std::string_view() : entree.substr(0, nul);
  const std::string_view dic = nul == std::string_view::npos ? entree : entree.substr(nul + 1);
  const morvello::lexique::Deplie d =
      morvello::lexique::DeplieDictionnaire(aff, dic, verbes, std::size_t{1} << 16);
  for (const morvello::lexique::FormeDictionnaire& f : d.formes) {
    if (f.debut + std::size_t{f.taille} > d.textes.size() || f.verbe >= verbes.size())
      __builtin_trap();
  }
  if (d.trop && !d.formes.empty()) __builtin_trap();
  return 0;
}
