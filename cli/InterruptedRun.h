#pragma once

#include <cstddef>
#include <ostream>

#include "framework/include/Interruption.h"

// The last line of a run over many files that an interruption stopped: every file finished has had its
// line, and this one says how far the run got. The program then ends as the interruption would have.
inline void ReportInterruption(std::ostream& err, std::size_t finished, std::size_t total)
{
    err << "reelwright-cli: interrupted by " << InterruptionName() << " after " << finished << " of " << total
        << (total == 1 ? " file" : " files") << '\n';
}
