#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "film/Wrapper.h"

namespace film {

class ConversionInput;
class ConversionOutput;

enum class DataForkRefusal {
    NameTooLong,  // the output name is longer than the game reads
    NoWrapper,    // nothing recognised around the film
    HoldsNoFilm,  // an AppleDouble file: Finder information and resource fork only
    NoDataFork,   // an AppleSingle file without a data fork entry
    Damaged,      // the wrapper's structure is at fault (WrapperProblem)
    CrcMismatch,  // a check does not match; converted anyway only when told to ignore it
};

struct DataForkResult {
    std::optional<DataForkRefusal> Refusal;  // none: written
    std::string Reason;                      // for a refusal, a message for people
};

// The refusal that wrapper's description already decides, before any file is touched; nothing when the
// conversion may go ahead.
std::optional<DataForkResult> DataForkRefusalFor(const WrapperDescription& wrapper, std::string_view fileName,
                                                 const std::string& outputName, bool ignoreCrc);

// Writes exactly the data fork that wrapper (read from this input by ReadWrapper) describes into a new
// file named outputName: copied from where it lies in a MacBinary or AppleSingle file, decoded again from
// a BinHex file (whose CRCs are checked on the way; a mismatch discards the output unless ignoreCrc).
// The input is closed once the output is complete. fileName names an AppleDouble file's film in its
// refusal when the file records no name. File errors propagate as the file layer's exceptions.
DataForkResult ConvertDataFork(ConversionInput& input, const WrapperDescription& wrapper, std::string_view fileName,
                               const std::string& outputName, ConversionOutput& output, bool ignoreCrc);

}  // namespace film
