#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "film/Wrapper.h"

namespace film {

// The 128-byte MacBinary header: each field's offset and width.
namespace MacBinaryField {
inline constexpr std::size_t HeaderLength = 128;
inline constexpr std::size_t OldVersion = 0;  // 1 byte, zero
inline constexpr std::size_t NameLength = 1;  // 1 byte, 1 to 63
inline constexpr std::size_t Name = 2;        // 63 bytes
inline constexpr std::size_t NameWidth = 63;
inline constexpr std::size_t Type = 65;                    // 4 bytes
inline constexpr std::size_t Creator = 69;                 // 4 bytes
inline constexpr std::size_t FinderFlagsHigh = 73;         // 1 byte
inline constexpr std::size_t ZeroFill74 = 74;              // 1 byte, zero
inline constexpr std::size_t ZeroFill82 = 82;              // 1 byte, zero
inline constexpr std::size_t DataForkLength = 83;          // 4 bytes
inline constexpr std::size_t ResourceForkLength = 87;      // 4 bytes
inline constexpr std::size_t Created = 91;                 // 4 bytes, seconds since 1904
inline constexpr std::size_t Modified = 95;                // 4 bytes
inline constexpr std::size_t FinderFlagsLow = 101;         // 1 byte (II and III)
inline constexpr std::size_t Signature = 102;              // 4 bytes, "mBIN" (III)
inline constexpr std::size_t SecondaryHeaderLength = 120;  // 2 bytes (II and III)
inline constexpr std::size_t WriterVersion = 122;          // 1 byte: 129 for II, 130 for III
inline constexpr std::size_t ReaderVersion = 123;          // 1 byte: the least version that reads the file
inline constexpr std::size_t Crc = 124;                    // 2 bytes, CRC-16/XMODEM of bytes 0 to 123
inline constexpr std::size_t TagWidth = 4;
inline constexpr std::size_t MaximumNameLength = 63;
inline constexpr std::uint8_t FirstCrcVersion = 129;
inline constexpr std::uint8_t Version3 = 130;
inline constexpr std::string_view Version3Signature = "mBIN";
// Forks and the secondary header each start on a 128-byte boundary.
inline constexpr std::uint64_t Block = 128;
}  // namespace MacBinaryField

// Describes the MacBinary header at the start of a file of fileLength bytes, whose first bytes (at most
// 128) are header. Kind is MacBinary when the header keeps the rules every version keeps, else None with
// the rule it breaks as the problem.
WrapperDescription DescribeMacBinary(std::string_view header, std::uint64_t fileLength);

}  // namespace film
