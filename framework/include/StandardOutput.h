#pragma once

#include <ostream>
#include <string>

// Standard output for a command-line program, as a stream that remembers why a write failed, so that the
// program can tell output that was lost (a full disk: an error to report) from a reader that went away
// (a closed pipe: the program ends quietly, as it does when the pipe's signal ends it).
std::ostream& StandardOutput();

// Writes out what StandardOutput still holds. Returns true when everything written to it arrived; false
// otherwise, with `problem` saying why, or left empty when the reader went away.
bool FlushStandardOutput(std::string& problem);
