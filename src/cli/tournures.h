// SPDX-License-Identifier: MIT
// flechir's tournures (--negation, --interrogation, --feminin, -p elle,
// -p elles, -p on): single forms, tables in every format, batches.
#pragma once

#include <string>
#include <string_view>

#include "rendu/rendu.h"
#include "tournures/tournures.h"

namespace morvello::cli {

// The table of `verbe` in `tournure`, rendered in `format`, the tournure
// named as each format names its fields: a line "Forme négative, féminin."
// under the header of a text table; a second TSV field "tournure"
// ("négative, féminin", as EnteteTsvTourne heads it); a first JSON key
// "tournure": {"negation":true,"interrogation":false,"feminin":true}. The
// HTML section is the plain one (its page's title names the tournure:
// TitreTourne). Written whole, not tense by tense.
std::string TableauTourne(const VerbeClasse& verbe, bool pronom, FormatTableau format,
                          const Tournure& tournure);
// The TSV header line with the field "tournure" after "verbe".
std::string EnteteTsvTourne();
// `titre` followed by the tournure: "Conjugaison : aimer — forme négative,
// féminin".
std::string TitreTourne(std::string_view titre, const Tournure& tournure);

// flechir --lot with `tournure` for every line: the lines as AnalyseLigne
// reads them, one answer of Tourne per line, in order; stops at the first
// bad line, after the answers of the lines before it. 0, or the exit status
// after a message on standard error (2 for a bad line, 1 for a read or
// write error).
int LotTourne(const Tournure& tournure);

}  // namespace morvello::cli
