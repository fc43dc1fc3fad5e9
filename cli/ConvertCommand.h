#pragma once

#include <iosfwd>

#include "cli/CommandLine.h"
#include "cli/ExitStatus.h"

namespace film {
class StopRequest;
}  // namespace film

// Writes each MacBinary-wrapped file without its envelope, one line per file: what was written on out,
// what was refused or failed on err. The input is never overwritten. When stop is asked, the file at hand
// stops between blocks, its output discarded and no line for it, and a last line on err says how far the
// run got.
ExitStatus RunConvert(const ConvertRequest& request, std::ostream& out, std::ostream& err,
                      const film::StopRequest& stop);
