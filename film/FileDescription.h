#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "film/ConversionPlan.h"
#include "film/FilmHeader.h"
#include "film/FilmSummary.h"
#include "film/Wrapper.h"

namespace film {

class FilmInput;

// How many wrappers are taken off one inside another (a film in MacBinary in BinHex is two). A file
// wrapped deeper is refused rather than unwrapped without end.
inline constexpr std::size_t MaximumWrapperLayers = 4;

// Everything the program tells of one file, read once: what the command-line tool prints, the browser
// lists, and a conversion writes.
struct FileDescription {
    std::uint64_t FileLength = 0;
    // The wrappers, outermost first; empty when none is recognised.
    std::vector<WrapperDescription> Layers;
    // With no layer, what was found instead (a zero byte 0 with no MacBinary header behind it says why).
    WrapperDescription Unwrapped;
    // Another wrapper lies inside the last of MaximumWrapperLayers.
    bool TooDeep = false;
    // The film inside every layer; its Envelope is the main dialog's verdict on the file itself (byte 0).
    FilmSummary Summary;
    // Whether the film was read where the main dialog reads it (after byte 128 or from byte 0 of the file).
    bool ReadWhereTheDialogReads = true;
    std::optional<FilmHeader> Header;  // the film's raw values, when asked for and a film
    ConversionPlan Plan;

    // The outermost layer, or what was found instead.
    const WrapperDescription& Outermost() const { return Layers.empty() ? Unwrapped : Layers.front(); }

    // A film that the main dialog's own reading of the file does not reach: only a conversion gives it.
    bool FilmOnlyAConversionReaches() const { return Summary.IsFilm && !ReadWhereTheDialogReads; }
};

struct DescriptionChoices {
    ConversionChoices Conversion;  // what the plan is made for
    bool WithHeader = false;
};

// The wrappers one inside another, outermost first: "BinHex 4.0 → MacBinary II" (UTF-8).
std::string LayersText(const FileDescription& file);

// Describes the stream of a file of fileLength bytes, from its start. fileName (the file's own name) names
// an AppleDouble file's film. File errors propagate.
FileDescription DescribeFile(FilmInput& stream, std::uint64_t fileLength, std::string_view fileName,
                             const DescriptionChoices& choices = {});

}  // namespace film
