// SPDX-License-Identifier: MIT
// The reader's inside: the verbs whose infinitive holds "en" or "y". Not
// installed.
#pragma once

#include <string_view>
#include <vector>

#include "lecture/lecture.h"

namespace morvello::lecture {

// A reading of the plain verb with the pronoun "en" or "y" (and the
// reflexive one) becomes the reading of the verb whose infinitive holds
// them, when the dictionary marks it so (s'en aller, en vouloir: "e" in
// position 5 of its tag), or is joined by it for a few that it does not
// mark (y avoir, s'en faire).
void Idiomes(const Lexique& lexique, std::vector<Lecture>& lectures);

// Whether `infinitif`, in small letters ("s'en aller", "en vouloir", "y
// avoir"), is one of those verbs: the plain verb is the dictionary's and
// the idiom one the reader names.
bool EstIdiome(const Lexique& lexique, std::string_view infinitif);

}  // namespace morvello::lecture
