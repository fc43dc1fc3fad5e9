/*
 * Derives counts and texts from a WrapperDescription: how many bytes of a MacBinary file lie
 * before and after its data fork, keys and names for wrapper kinds and faults, and a one-line
 * summary. The fork counts use the header's offsets only when ConsistentMacBinary holds. The
 * switches throw std::invalid_argument for a value outside the enums.
 */
#include "film/Wrapper.h"

#include <stdexcept>

#include "film/FilmLayout.h"

namespace film {

namespace {
bool ConsistentMacBinary(const WrapperDescription& wrapper)
{
    // A CRC that is unknown, as with MacBinary I, still counts as consistent; only a mismatch
    // rules the wrapper out.
    return wrapper.Kind == WrapperKind::MacBinary && !wrapper.Problem && wrapper.CrcOk != false;
}
}  // namespace

std::uint64_t WrapperDescription::BytesBeforeDataFork() const
{
    // The bytes between the header's end and the fork, that is, the secondary header; a fork that
    // starts right after the header gives 0.
    return ConsistentMacBinary(*this) ? *DataForkOffset - FilmLayout::MacBinaryHeaderLength : 0;
}

std::uint64_t WrapperDescription::BytesAfterDataFork() const
{
    if (!ConsistentMacBinary(*this))
        return 0;
    const std::uint64_t dataEnd = *DataForkOffset + *DataForkLength;
    // Only trailing bytes count; a file shorter than the fork's end gives 0, not a wrapped
    // difference. E.g. a length of 5000 with the fork ending at 3000 gives 2000.
    return FileLength > dataEnd ? FileLength - dataEnd : 0;
}

const char* WrapperKindKey(WrapperKind kind)
{
    switch (kind) {
    case WrapperKind::None: return "none";
    case WrapperKind::MacBinary: return "macbinary";
    case WrapperKind::BinHex: return "binhex";
    case WrapperKind::AppleSingle: return "applesingle";
    case WrapperKind::AppleDouble: return "appledouble";
    }
    // Reached only for a value outside the enumerators, e.g. one cast from an integer.
    throw std::invalid_argument("WrapperKindKey: not a wrapper kind");
}

std::string WrapperKindText(const WrapperDescription& wrapper)
{
    const std::string version = wrapper.Version ? std::to_string(*wrapper.Version) : "";
    switch (wrapper.Kind) {
    case WrapperKind::None: return "none";
    case WrapperKind::MacBinary:
        // Any version other than 1 or 2, including none, reads as III.
        return std::string("MacBinary ") + (version == "1" ? "I" : version == "2" ? "II" : "III");
    case WrapperKind::BinHex: return "BinHex 4.0";
    case WrapperKind::AppleSingle: return version.empty() ? "AppleSingle" : "AppleSingle " + version;
    case WrapperKind::AppleDouble: return version.empty() ? "AppleDouble" : "AppleDouble " + version;
    }
    throw std::invalid_argument("WrapperKindText: not a wrapper kind");
}

const char* WrapperFaultKey(WrapperFault fault)
{
    switch (fault) {
    case WrapperFault::HeaderTruncated: return "header_truncated";
    case WrapperFault::NotMacBinaryHeader: return "not_macbinary_header";
    case WrapperFault::ForksPastEnd: return "forks_past_end";
    case WrapperFault::BinHexNoData: return "binhex_no_data";
    case WrapperFault::BinHexBadCharacter: return "binhex_bad_character";
    case WrapperFault::BinHexBadRepeat: return "binhex_bad_repeat";
    case WrapperFault::BinHexBadNameLength: return "binhex_bad_name_length";
    case WrapperFault::BinHexTruncated: return "binhex_truncated";
    case WrapperFault::UnknownVersion: return "unknown_version";
    case WrapperFault::EntryTablePastEnd: return "entry_table_past_end";
    case WrapperFault::EntryPastEnd: return "entry_past_end";
    case WrapperFault::EntriesOverlap: return "entries_overlap";
    }
    throw std::invalid_argument("WrapperFaultKey: not a wrapper fault");
}

std::string WrapperSummary(const WrapperDescription& wrapper, std::string_view fileName)
{
    if (wrapper.Kind == WrapperKind::None)
        return wrapper.Problem ? "no MacBinary header: " + wrapper.Problem->Text : "none";
    if (wrapper.Kind == WrapperKind::AppleDouble) {
        std::string name = wrapper.Name.value_or(std::string(fileName));
        // Only a name taken from the file name loses its "._" prefix; a recorded name is used as
        // it is.
        if (!wrapper.Name && name.starts_with("._"))
            name.erase(0, 2);
        return "the Macintosh information of " + name + ", not a film";
    }
    std::string line = WrapperKindText(wrapper);
    // A damaged wrapper's line ends at the fault, and its CRC and forks are not reported.
    if (wrapper.Problem)
        return line + ", damaged: " + wrapper.Problem->Text;
    line.reserve(96);  // built in place: info writes one a file
    const bool binHex = wrapper.Kind == WrapperKind::BinHex;
    // An unset CrcOk adds nothing; BinHex speaks of several CRCs because it checks all three.
    if (wrapper.CrcOk)
        line += *wrapper.CrcOk ? (binHex ? ", CRCs valid" : ", CRC valid")
                               : (binHex ? ", CRCs do not match" : ", CRC does not match");
    if (wrapper.DataForkLength)
        line.append(", data fork ").append(std::to_string(*wrapper.DataForkLength)).append(" bytes");
    else
        line += ", no data fork";
    // An empty resource fork goes unmentioned, unlike a missing data fork.
    if (wrapper.ResourceForkLength.value_or(0) > 0)
        line.append(", resource fork ").append(std::to_string(*wrapper.ResourceForkLength)).append(" bytes");
    return line;
}

}  // namespace film
