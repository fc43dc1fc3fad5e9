/*
 * Reads a film header's values by seeking to filmOffset plus each field's offset. Every field is
 * read into one buffer on the stack. Each field's view points into that buffer and is overwritten
 * by the next read, so it is converted or copied at once.
 */
#include "film/FilmHeader.h"

#include <algorithm>
#include <array>

#include "film/FilmFieldReading.h"
#include "film/FilmInput.h"

namespace film {

FilmHeader ReadFilmHeader(FilmInput& stream, std::uint64_t filmOffset)
{
    using namespace FilmLayout;
    std::array<char, PlayerRecordLength> buffer;  // the widest field: a single-player record
    const auto fieldAt = [&](std::uint64_t offset, std::size_t width) {
        stream.SeekFromStart(filmOffset + offset);
        // Each width is at most PlayerRecordLength, the buffer's size.
        return ReadFieldInto(stream, {buffer.data(), width});
    };
    const auto byteAt = [&](std::uint64_t offset) { return fieldAt(offset, 1); };

    FilmHeader header;
    // byteAt gives a one-byte view, so [0] is that byte, and it is zero when the file ended first.
    header.GameKind = static_cast<std::uint8_t>(byteAt(GameKindOffset)[0]);
    header.NetgameType = FieldSignedByte(byteAt(NetgameTypeOffset));
    header.Difficulty = FieldSignedByte(byteAt(DifficultyOffset));
    header.Players = FieldSignedByte(byteAt(PlayerCountOffset));
    const auto flags = static_cast<std::uint8_t>(byteAt(OptionFlagsOffset)[0]);
    header.Teams = (flags & TeamsFlag) != 0;
    header.Veterans = (flags & VeteransFlag) != 0;
    header.MapTag = FieldText(fieldAt(MapTagOffset, TagWidth));
    // A single-player film's record is one text; a netgame record begins with a 32-byte name.
    const std::size_t nameWidth = header.GameKind == SinglePlayerGameKind ? PlayerRecordLength : PlayerNameWidth;
    // A negative stored count reserves nothing, and the loop below then runs zero times.
    header.PlayerNames.reserve(static_cast<std::size_t>(std::max<std::int8_t>(header.Players, 0)));
    for (int record = 0; record < header.Players; ++record)
        header.PlayerNames.emplace_back(
            FieldText(fieldAt(FirstPlayerRecordOffset + record * PlayerRecordLength, nameWidth)));
    return header;
}

}  // namespace film
