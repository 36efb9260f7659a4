// SPDX-License-Identifier: MIT
// The dictionary's index image as the page and the package ship it. The
// image (docs/index-dictionnaire.md, src/lexique/format.h) is ten megabytes, under
// three once gzipped: its forms, sorted, share long beginnings, and its
// offsets and codes are 32-bit words that a general compressor reads badly.
// The shipped form keeps the head, key and verbs blocks and the reader as
// they are, and writes the forms front-coded
// (the length shared with the previous form, then the rest), each form's
// number of codes instead of the offsets, and the codes' bytes one column
// at a time: a tenth of the size once gzipped. Unfolded, it is the image
// again, byte for byte, which Lexique::DepuisImage then checks (its sums).
#pragma once

#include <string>
#include <string_view>

namespace morvello::web {

// The shipped form of `image`; empty when `image` is no whole image of
// the format of lexique/format.h (its blocks do not fit its size, its offsets run backwards).
std::string Replie(std::string_view image);

// The image that `replie` was made from; empty when `replie` is not a
// whole shipped form (any byte may be damaged: nothing is read outside it).
std::string Deplie(std::string_view replie);

}  // namespace morvello::web
