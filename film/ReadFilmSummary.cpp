#include <cstdint>
#include <string>
#include <vector>

#include "film/FilmFieldReading.h"
#include "film/FilmInput.h"
#include "film/FilmSummary.h"
#include "film/GameCatalogues.h"

namespace film {

namespace {

using namespace FilmLayout;

// Only netgame player names are masked: a non-zero byte outside 32..122 when taken as signed becomes
// a dash. Returns whether any byte was masked, counting bytes after the name's end too.
bool MaskExtendedCharacters(std::string& field)
{
    bool masked = false;
    for (char& byte : field) {
        const auto value = static_cast<std::int8_t>(byte);
        if (value != 0 && (value < 32 || value > 122)) {
            byte = '-';
            masked = true;
        }
    }
    return masked;
}

std::string JoinNames(const std::vector<std::string>& names)
{
    std::string joined;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (i > 0)
            joined += ", ";
        joined += names[i];
    }
    return joined;
}

const char* FlagText(std::uint8_t flags, std::uint8_t flag)
{
    return (flags & flag) != 0 ? "Enabled" : "Disabled";
}

// Reads the fields in one fixed order and reports every text as it is set, so that what was decoded
// before a file error stays in the summary (and on screen).
class SummaryDecoder {
public:
    SummaryDecoder(FilmInput& stream, FilmSummary& summary, FilmSummaryObserver* observer)
        : m_stream(stream), m_summary(summary), m_observer(observer)
    {
    }

    void Decode()
    {
        // A reused summary must not pass off the previous file's texts as set by this one.
        m_summary = FilmSummary{};
        m_summary.Envelope = ClassifyEnvelope(m_stream);
        m_dataOffset = FilmDataOffset(m_summary.Envelope);
        const std::string creatorTag = FieldText(ReadFilmField(CreatorTagOffset, TagWidth));
        const std::string typeTag = FieldText(ReadFilmField(TypeTagOffset, TagWidth));
        if (m_observer != nullptr)
            m_observer->OnEnvelopeKnown(m_summary.Envelope);

        m_summary.IsFilm = PassesFilmTest(typeTag, creatorTag);
        m_summary.HasExtendedCharacters = false;
        if (m_summary.IsFilm)
            DecodeFilm();
        else
            ClearTexts();
    }

private:
    void DecodeFilm()
    {
        Set(SummaryText::Name, FieldText(ReadFilmField(FilmNameOffset, FilmNameWidth)));
        Set(SummaryText::MacBinaryName, m_summary.Envelope == FilmEnvelope::MacBinary
                                            ? FieldText(ReadFieldAt(m_stream, MacBinaryNameOffset, MacBinaryNameWidth))
                                            : "N/A");

        const std::int8_t playerCount = FieldSignedByte(ReadFilmField(PlayerCountOffset, 1));
        const bool singlePlayer =
            static_cast<std::uint8_t>(ReadFilmField(GameKindOffset, 1)[0]) == SinglePlayerGameKind;
        Set(SummaryText::Players, std::to_string(playerCount));

        const auto optionFlags = static_cast<std::uint8_t>(ReadFilmField(OptionFlagsOffset, 1)[0]);
        Set(SummaryText::Veterans, FlagText(optionFlags, VeteransFlag));
        Set(SummaryText::Teams, FlagText(optionFlags, TeamsFlag));

        m_stream.SeekFromStart(m_dataOffset + FirstPlayerRecordOffset);
        const std::vector<std::string> names =
            singlePlayer ? ReadSinglePlayerNames(playerCount) : ReadNetgamePlayerNames(playerCount);
        Set(SummaryText::PlayerNames, JoinNames(names));

        Set(SummaryText::Difficulty, DifficultyName(FieldSignedByte(ReadFilmField(DifficultyOffset, 1))));
        Set(SummaryText::Map, FindMapTitle(FieldText(ReadFilmField(MapTagOffset, TagWidth))).value_or(""));
        Set(SummaryText::NetgameType, NetgameTypeName(FieldSignedByte(ReadFilmField(NetgameTypeOffset, 1))));
    }

    // A single-player record is shown whole up to its first zero byte, unmasked.
    std::vector<std::string> ReadSinglePlayerNames(std::int8_t playerCount)
    {
        std::vector<std::string> names;
        if (playerCount >= 1)
            Set(SummaryText::Players, "Single");
        for (int record = 0; record < playerCount; ++record)
            names.push_back(FieldText(ReadField(m_stream, PlayerRecordLength)));
        Set(SummaryText::Teams, "N/A");
        Set(SummaryText::Veterans, "N/A");
        return names;
    }

    std::vector<std::string> ReadNetgamePlayerNames(std::int8_t playerCount)
    {
        std::vector<std::string> names;
        for (int record = 0; record < playerCount; ++record) {
            std::string name = ReadField(m_stream, PlayerNameWidth);
            if (MaskExtendedCharacters(name))
                m_summary.HasExtendedCharacters = true;
            names.push_back(FieldText(name));
            m_stream.SeekFromCurrent(static_cast<std::int64_t>(PlayerRecordLength - PlayerNameWidth));
        }
        return names;
    }

    void ClearTexts()
    {
        for (SummaryText which : {SummaryText::Name, SummaryText::MacBinaryName, SummaryText::Map,
                                  SummaryText::NetgameType, SummaryText::Players, SummaryText::Difficulty,
                                  SummaryText::Teams, SummaryText::Veterans, SummaryText::PlayerNames})
            Set(which, "");
    }

    std::string ReadFilmField(std::uint64_t filmOffset, std::size_t width)
    {
        return ReadFieldAt(m_stream, m_dataOffset + filmOffset, width);
    }

    void Set(SummaryText which, const std::string& text)
    {
        m_summary.Text(which) = text;
        if (m_observer != nullptr)
            m_observer->OnTextSet(which, text);
    }

    FilmInput& m_stream;
    FilmSummary& m_summary;
    FilmSummaryObserver* m_observer;
    std::uint64_t m_dataOffset = 0;
};

}  // namespace

void ReadFilmSummary(FilmInput& stream, FilmSummary& summary, FilmSummaryObserver* observer)
{
    SummaryDecoder(stream, summary, observer).Decode();
}

}  // namespace film
