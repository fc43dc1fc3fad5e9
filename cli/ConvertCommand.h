#pragma once

#include <iosfwd>

#include "cli/CommandLine.h"
#include "cli/ExitStatus.h"

// Writes each MacBinary-wrapped file without its envelope, one line per file: what was written on out,
// what was refused or failed on err. The input is never overwritten.
ExitStatus RunConvert(const ConvertRequest& request, std::ostream& out, std::ostream& err);
