#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "film/Wrapper.h"

namespace film {

class FilmInput;

// AppleSingle and AppleDouble (versions 1 and 2): a header, a table of entries, and the entries' bytes.
namespace AppleSingleField {
inline constexpr std::size_t Magic = 0;        // 4 bytes
inline constexpr std::size_t Version = 4;      // 4 bytes: 0x00010000 or 0x00020000
inline constexpr std::size_t Filler = 8;       // 16 bytes: version 1 names its home file system here
inline constexpr std::size_t EntryCount = 24;  // 2 bytes
inline constexpr std::size_t HeaderLength = 26;
inline constexpr std::size_t EntryLength = 12;  // id, offset, length: 4 bytes each
inline constexpr std::uint32_t AppleSingleMagic = 0x00051600;
inline constexpr std::uint32_t AppleDoubleMagic = 0x00051607;
inline constexpr std::uint32_t Version1 = 0x00010000;
inline constexpr std::uint32_t Version2 = 0x00020000;

// Entry ids this reader reads.
inline constexpr std::uint32_t DataForkId = 1;
inline constexpr std::uint32_t ResourceForkId = 2;
inline constexpr std::uint32_t RealNameId = 3;
inline constexpr std::uint32_t FileInfoId = 7;    // version 1: dates since 1904, then attributes
inline constexpr std::uint32_t FileDatesId = 8;   // version 2: created, modified, backed up, accessed, since 2000
inline constexpr std::uint32_t FinderInfoId = 9;  // type, creator, flags first
inline constexpr std::size_t MaximumNameRead = 255;
inline constexpr std::int32_t UnknownDate = INT32_MIN;
}  // namespace AppleSingleField

// Whether the first bytes of a file are an AppleSingle or AppleDouble header's magic number.
bool HasAppleSingleMagic(std::string_view firstBytes);

// Reads the header, the entry table and the entries it describes from a file of fileLength bytes whose
// first bytes (as many as were read, up to the whole header) are header.
WrapperDescription DescribeAppleSingle(FilmInput& stream, std::string_view header, std::uint64_t fileLength);

}  // namespace film
