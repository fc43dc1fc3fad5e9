#include "film/FilmHeader.h"

#include "film/FilmFieldReading.h"
#include "film/FilmInput.h"

namespace film {

FilmHeader ReadFilmHeader(FilmInput& stream, FilmEnvelope envelope)
{
    using namespace FilmLayout;
    const std::uint64_t data = FilmDataOffset(envelope);
    const auto byteAt = [&](std::uint64_t offset) { return ReadFieldAt(stream, data + offset, 1); };

    FilmHeader header;
    header.GameKind = static_cast<std::uint8_t>(byteAt(GameKindOffset)[0]);
    header.NetgameType = FieldSignedByte(byteAt(NetgameTypeOffset));
    header.Difficulty = FieldSignedByte(byteAt(DifficultyOffset));
    header.Players = FieldSignedByte(byteAt(PlayerCountOffset));
    const auto flags = static_cast<std::uint8_t>(byteAt(OptionFlagsOffset)[0]);
    header.Teams = (flags & TeamsFlag) != 0;
    header.Veterans = (flags & VeteransFlag) != 0;
    header.MapTag = FieldText(ReadFieldAt(stream, data + MapTagOffset, TagWidth));
    // A single-player film's record is one text; a netgame record begins with a 32-byte name.
    const std::size_t nameWidth = header.GameKind == SinglePlayerGameKind ? PlayerRecordLength : PlayerNameWidth;
    for (int record = 0; record < header.Players; ++record)
        header.PlayerNames.push_back(
            FieldText(ReadFieldAt(stream, data + FirstPlayerRecordOffset + record * PlayerRecordLength, nameWidth)));
    return header;
}

}  // namespace film
