#pragma once

#include <iosfwd>

#include "cli/CommandLine.h"
#include "cli/ExitStatus.h"
#include "cli/InfoReport.h"

namespace film {
class StopRequest;
}  // namespace film

// Prints each file's envelope and header; a file that cannot be read is reported and the run goes on. When
// stop is asked, the run ends after the file at hand, with a last line on err saying how far it got.
ExitStatus RunInfo(const InfoRequest& request, std::ostream& out, std::ostream& err, const film::StopRequest& stop);
