#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "film/FilmFieldReading.h"
#include "film/FilmInput.h"
#include "film/FilmSummary.h"
#include "film/GameCatalogues.h"

namespace film {

namespace {

using namespace FilmLayout;

// Only netgame player names are masked: a non-zero byte outside 32..122 when taken as signed becomes
// a dash. Returns whether any byte was masked, counting bytes after the name's end too.
bool MaskExtendedCharacters(std::span<char> field)
{
    int maskedBytes = 0;
    for (char& byte : field) {
        const auto value = static_cast<std::int8_t>(byte);
        const bool extended = value != 0 && (value < 32 || value > 122);
        byte = extended ? '-' : byte;
        maskedBytes += extended;
    }
    return maskedBytes > 0;
}

const char* FlagText(std::uint8_t flags, std::uint8_t flag)
{
    return (flags & flag) != 0 ? "Enabled" : "Disabled";
}

// Reads the fields in one fixed order and reports every text as it is set, so that what was decoded
// before a file error stays in the summary (and on screen). Fields are read into one buffer of the decoder's:
// a folder of films is read thousands at a time.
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
        const FilmEnvelope envelope = ClassifyEnvelope(m_stream);
        DecodeAt(envelope, FilmDataOffset(envelope));
    }

    void DecodeAt(FilmEnvelope envelope, std::uint64_t filmOffset)
    {
        m_summary = FilmSummary{};
        m_summary.Envelope = envelope;
        m_dataOffset = filmOffset;
        // Its own copy: the type tag is read next into the same field buffer.
        const std::string creatorTag(FieldText(ReadFilmField(CreatorTagOffset, TagWidth)));
        const std::string_view typeTag = FieldText(ReadFilmField(TypeTagOffset, TagWidth));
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
        if (m_summary.Envelope == FilmEnvelope::MacBinary) {
            m_stream.SeekFromStart(MacBinaryNameOffset);
            Set(SummaryText::MacBinaryName, FieldText(NextField(MacBinaryNameWidth)));
        } else {
            Set(SummaryText::MacBinaryName, "N/A");
        }

        const std::int8_t playerCount = FieldSignedByte(ReadFilmField(PlayerCountOffset, 1));
        const bool singlePlayer =
            static_cast<std::uint8_t>(ReadFilmField(GameKindOffset, 1)[0]) == SinglePlayerGameKind;
        Set(SummaryText::Players, std::to_string(playerCount));

        const auto optionFlags = static_cast<std::uint8_t>(ReadFilmField(OptionFlagsOffset, 1)[0]);
        Set(SummaryText::Veterans, FlagText(optionFlags, VeteransFlag));
        Set(SummaryText::Teams, FlagText(optionFlags, TeamsFlag));

        m_stream.SeekFromStart(m_dataOffset + FirstPlayerRecordOffset);
        Set(SummaryText::PlayerNames,
            singlePlayer ? ReadSinglePlayerNames(playerCount) : ReadNetgamePlayerNames(playerCount));

        Set(SummaryText::Difficulty, DifficultyName(FieldSignedByte(ReadFilmField(DifficultyOffset, 1))));
        Set(SummaryText::Map, FindMapTitle(FieldText(ReadFilmField(MapTagOffset, TagWidth))).value_or(""));
        Set(SummaryText::NetgameType, NetgameTypeName(FieldSignedByte(ReadFilmField(NetgameTypeOffset, 1))));
    }

    // A single-player record is shown whole up to its first zero byte, unmasked. The names come joined by
    // ", ".
    std::string ReadSinglePlayerNames(std::int8_t playerCount)
    {
        std::string names;
        if (playerCount >= 1)
            Set(SummaryText::Players, "Single");
        for (int record = 0; record < playerCount; ++record)
            AddName(names, record, FieldText(NextField(PlayerRecordLength)));
        Set(SummaryText::Teams, "N/A");
        Set(SummaryText::Veterans, "N/A");
        return names;
    }

    std::string ReadNetgamePlayerNames(std::int8_t playerCount)
    {
        std::string names;
        for (int record = 0; record < playerCount; ++record) {
            const std::string_view field = NextField(PlayerNameWidth);
            std::span<char> name(m_field.data(), field.size());
            if (MaskExtendedCharacters(name))
                m_summary.HasExtendedCharacters = true;
            AddName(names, record, FieldText(field));
            m_stream.SeekFromCurrent(static_cast<std::int64_t>(PlayerRecordLength - PlayerNameWidth));
        }
        return names;
    }

    static void AddName(std::string& names, int record, std::string_view name)
    {
        if (record > 0)
            names += ", ";
        names += name;
    }

    void ClearTexts()
    {
        for (SummaryText which : {SummaryText::Name, SummaryText::MacBinaryName, SummaryText::Map,
                                  SummaryText::NetgameType, SummaryText::Players, SummaryText::Difficulty,
                                  SummaryText::Teams, SummaryText::Veterans, SummaryText::PlayerNames})
            Set(which, "");
    }

    std::string_view ReadFilmField(std::uint64_t filmOffset, std::size_t width)
    {
        m_stream.SeekFromStart(m_dataOffset + filmOffset);
        return NextField(width);
    }

    // The field at the stream's position, in the decoder's buffer until the next field is read.
    std::string_view NextField(std::size_t width) { return ReadFieldInto(m_stream, {m_field.data(), width}); }

    void Set(SummaryText which, std::string_view text) { Set(which, std::string(text)); }
    void Set(SummaryText which, const char* text) { Set(which, std::string(text)); }
    void Set(SummaryText which, std::string text)
    {
        std::optional<std::string>& slot = m_summary.Text(which);
        slot = std::move(text);
        if (m_observer != nullptr)
            m_observer->OnTextSet(which, *slot);
    }

    FilmInput& m_stream;
    FilmSummary& m_summary;
    FilmSummaryObserver* m_observer;
    std::uint64_t m_dataOffset = 0;
    std::array<char, PlayerRecordLength> m_field;  // the widest field read: a single-player record
};

}  // namespace

void ReadFilmSummary(FilmInput& stream, FilmSummary& summary, FilmSummaryObserver* observer)
{
    SummaryDecoder(stream, summary, observer).Decode();
}

void ReadFilmSummaryAt(FilmInput& stream, FilmEnvelope envelope, std::uint64_t filmOffset, FilmSummary& summary)
{
    SummaryDecoder(stream, summary, nullptr).DecodeAt(envelope, filmOffset);
}

}  // namespace film
