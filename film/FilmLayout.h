#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace film {

class FilmInput;

enum class FilmEnvelope { Bare, MacBinary };

namespace FilmLayout {
// Positions counted from the start of the film data, except where said otherwise.
inline constexpr std::uint64_t MacBinaryHeaderLength = 128;
inline constexpr std::uint64_t MacBinaryNameOffset = 2;  // absolute, MacBinary files only
inline constexpr std::size_t MacBinaryNameWidth = 32;

inline constexpr std::uint64_t FilmNameOffset = 0;
inline constexpr std::size_t FilmNameWidth = 32;
inline constexpr std::uint64_t TypeTagOffset = 32;
inline constexpr std::uint64_t CreatorTagOffset = 60;
inline constexpr std::size_t TagWidth = 4;
inline constexpr std::uint64_t GameKindOffset = 101;
inline constexpr std::uint64_t NetgameTypeOffset = 103;
inline constexpr std::uint64_t OptionFlagsOffset = 107;
inline constexpr std::uint64_t MapTagOffset = 112;
inline constexpr std::uint64_t DifficultyOffset = 117;
inline constexpr std::uint64_t PlayerCountOffset = 141;
inline constexpr std::uint64_t FirstPlayerRecordOffset = 172;
inline constexpr std::size_t PlayerRecordLength = 108;
inline constexpr std::size_t PlayerNameWidth = 32;
// The most player records a header can name: its count is a signed byte.
inline constexpr std::size_t MaximumPlayerRecords = 127;
// How far into a file the header readers can reach: a MacBinary film's header with the most player records.
inline constexpr std::uint64_t HeaderReach =
    MacBinaryHeaderLength + FirstPlayerRecordOffset + MaximumPlayerRecords * PlayerRecordLength;

inline constexpr std::uint8_t SinglePlayerGameKind = 2;
inline constexpr std::uint8_t TeamsFlag = 0x02;
inline constexpr std::uint8_t VeteransFlag = 0x20;
}  // namespace FilmLayout

// Reads byte 0 of a stream positioned at its start.
FilmEnvelope ClassifyEnvelope(FilmInput& stream);
std::uint64_t FilmDataOffset(FilmEnvelope envelope);
bool PassesFilmTest(std::string_view typeTag, std::string_view creatorTag);

}  // namespace film
