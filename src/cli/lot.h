// SPDX-License-Identifier: MIT
// flechir --lot: a stream of requests, one form per line.
#pragma once

namespace morvello::cli {

// Answers the requests of standard input (AnalyseLigne), one form per line
// on standard output, in the order of the lines; on a machine of more than
// one core a large input is answered by two threads. Stops at the first bad
// line, after the forms of the lines before it. 0, or the exit status after
// a message on standard error: 2 for a bad line, 1 for a read or write
// error.
int Lot();

}  // namespace morvello::cli
