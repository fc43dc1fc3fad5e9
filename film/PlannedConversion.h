#pragma once

#include <optional>
#include <string>

#include "film/ConversionPlan.h"

namespace film {

class ConversionInput;
class ConversionOutput;
class StopRequest;

// Writes the bytes the plan names, read from input (the file it was made from, still open), into a new
// file named outputName through output; the input stays open, the caller's to close. A BinHex step is
// decoded again, its checks made on the way: a fault, or a CRC that does not match unless ignoreCrc,
// discards the output and is returned as the refusal. A file whose length is no longer fileLength, or
// that gives fewer bytes than planned, raises the input's file error; other file errors propagate too.
// stop, when given, is asked between blocks (RangeCopy.h).
std::optional<RefusedConversion> WritePlannedConversion(ConversionInput& input, std::uint64_t fileLength,
                                                        const ConversionPlan& plan, const std::string& outputName,
                                                        ConversionOutput& output, bool ignoreCrc,
                                                        const StopRequest* stop = nullptr);

}  // namespace film
