#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "film/Wrapper.h"

namespace film {

struct FileDescription;

// Why a file gives no output: each a name a program can test.
enum class ConversionRefusal {
    NotMacBinary,  // a bare file, by the main dialog's rule
    NoWrapper,     // the data fork alone was asked for, and nothing recognised holds one
    HoldsNoFilm,   // an AppleDouble file: Finder information and resource fork only
    NoDataFork,    // an AppleSingle file without a data fork entry
    Damaged,       // a wrapper's structure is at fault (WrapperProblem)
    CrcMismatch,   // a check does not match; converted anyway only when told to ignore it
    NoFilmData,    // nothing would be written: an empty file, a MacBinary header with nothing after it
    TooDeep,       // wrappers inside wrappers past MaximumWrapperLayers
};

struct RefusedConversion {
    ConversionRefusal Why;
    std::string Reason;  // for people
};

// One step from a file to the film it carries, applied to what the step before gave: part of it, or the
// data fork its BinHex text encodes.
struct ConversionStep {
    enum class Kind { Range, BinHexDataFork };
    Kind What = Kind::Range;
    std::uint64_t Offset = 0;  // Range only
    std::uint64_t Length = 0;  // Range only
};

// Which bytes a conversion writes, or why it writes none.
struct ConversionPlan {
    std::vector<ConversionStep> Steps;  // from the file inward; none when refused
    std::uint64_t Length = 0;           // the bytes written
    // What a copy by the main dialog's rule carries besides the film: a secondary header before it, a
    // resource fork or padding after it.
    std::uint64_t BytesBeforeFilm = 0;
    std::uint64_t BytesAfterFilm = 0;
    std::optional<RefusedConversion> Refused;
};

struct ConversionChoices {
    bool DataForkOnly = false;  // an outermost MacBinary's data fork alone, not bytes 128 to the end
    bool IgnoreCrc = false;     // convert a wrapper whose CRC does not match
};

// Plans the conversion of a described file: every wrapper taken off down to the film. Only a file's
// outermost MacBinary, when it holds the film itself, keeps the main dialog's rule of bytes 128 to the end
// (unless DataForkOnly); any other layer gives exactly its data fork. fileName names an AppleDouble file's
// film in its refusal when the file records no name.
ConversionPlan PlanConversion(const FileDescription& file, const ConversionChoices& choices, std::string_view fileName);

// Whether one wrapper's data fork may be taken: the refusal it already decides, or nothing.
std::optional<RefusedConversion> DataForkRefusalFor(const WrapperDescription& wrapper, std::string_view fileName,
                                                    bool ignoreCrc);

}  // namespace film
