#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace film {

class FilmInput;

// The Macintosh wrappers a film travels in. None: no wrapper this reader recognises (a bare film, or a file
// whose byte 0 is zero but whose first 128 bytes are no MacBinary header).
enum class WrapperKind { None, MacBinary, BinHex, AppleSingle, AppleDouble };

// Why a wrapper cannot be taken apart: each a name a program can test, with a text for people.
enum class WrapperFault {
    HeaderTruncated,      // the file ends inside the 128-byte MacBinary header
    NotMacBinaryHeader,   // byte 0 is zero, but the header breaks a rule every MacBinary header keeps
    ForksPastEnd,         // the header's fork lengths run past the end of the file
    BinHexNoData,         // the BinHex line is there, the ':' that starts its data is not
    BinHexBadCharacter,   // a character that BinHex never writes inside the data
    BinHexBadRepeat,      // a run-length marker with no byte before it to repeat
    BinHexBadNameLength,  // a file name of 0 or more than 63 bytes
    BinHexTruncated,      // the text ends before the forks and their checks do
    UnknownVersion,       // an AppleSingle or AppleDouble version other than 1 and 2
    EntryTablePastEnd,    // the entry table runs past the end of the file
    EntryPastEnd,         // an entry runs past the end of the file
    EntriesOverlap,       // two entries share bytes
};

struct WrapperProblem {
    WrapperFault Fault;
    std::string Text;  // names the field or entry at fault
};

// One entry of an AppleSingle or AppleDouble file.
struct WrapperEntry {
    std::uint32_t Id;
    std::uint32_t Offset;
    std::uint32_t Length;
};

// What a wrapper says about the file it carries. Texts are the raw bytes of the wrapper (Macintosh names
// are 8-bit); a field the wrapper does not have, or that lies past a fault, has no value.
struct WrapperDescription {
    WrapperKind Kind = WrapperKind::None;
    std::optional<int> Version;  // MacBinary 1, 2 or 3; BinHex 4; AppleSingle and AppleDouble 1 or 2
    std::optional<bool> CrcOk;   // MacBinary II and III: the header's; BinHex: all three
    std::optional<std::string> Name;
    std::optional<std::string> Type;
    std::optional<std::string> Creator;
    std::optional<std::uint16_t> FinderFlags;
    // Where the data fork lies in the file (not for BinHex, whose forks are encoded).
    std::optional<std::uint64_t> DataForkOffset;
    std::optional<std::uint64_t> DataForkLength;
    std::optional<std::uint64_t> ResourceForkLength;
    std::optional<std::uint16_t> SecondaryHeaderLength;  // MacBinary II and III
    std::optional<std::string> Created;                  // ISO 8601, UTC
    std::optional<std::string> Modified;
    std::vector<WrapperEntry> Entries;  // AppleSingle and AppleDouble
    std::optional<WrapperProblem> Problem;
    std::uint64_t FileLength = 0;

    // Bytes that the main dialog's rule (everything after byte 128) would copy before the data fork (a
    // secondary header) and after it (a resource fork, padding). Zero unless a MacBinary header is
    // consistent with its file.
    std::uint64_t BytesBeforeDataFork() const;
    std::uint64_t BytesAfterDataFork() const;
};

// One wrapper read from a stream of `length` bytes, from its start: a file, or the data fork of the wrapper
// around it. A MacBinary or bare stream costs no read beyond the first 2 KiB; a BinHex text is decoded whole
// (streamed, its CRCs checked), keeping the data fork's first bytes in DecodedStart for what lies inside;
// an AppleSingle or AppleDouble file is read at its header, entry table and the small entries named above.
// Every length is checked against `length` before it is used. File errors propagate.
struct WrapperLayer {
    WrapperDescription Wrapper;
    std::string DecodedStart;  // BinHex only
};
WrapperLayer ReadWrapperLayer(FilmInput& stream, std::uint64_t length);

// The same, for the wrapper alone.
WrapperDescription ReadWrapper(FilmInput& stream, std::uint64_t fileLength);

// "macbinary", "binhex", ... for programs; "MacBinary II", "BinHex 4.0", ... for people.
const char* WrapperKindKey(WrapperKind kind);
std::string WrapperKindText(const WrapperDescription& wrapper);
const char* WrapperFaultKey(WrapperFault fault);

// One line for people, e.g. "MacBinary II, CRC valid, data fork 2,000 bytes"; for an AppleDouble file
// "the Macintosh information of NAME, not a film", NAME its recorded name or else fileName without "._".
std::string WrapperSummary(const WrapperDescription& wrapper, std::string_view fileName);

}  // namespace film
