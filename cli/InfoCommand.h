#pragma once

#include <iosfwd>

#include "cli/CommandLine.h"
#include "cli/ExitStatus.h"
#include "cli/InfoReport.h"

// Prints each file's envelope and header; a file that cannot be read is reported and the run goes on.
ExitStatus RunInfo(const InfoRequest& request, std::ostream& out, std::ostream& err);
