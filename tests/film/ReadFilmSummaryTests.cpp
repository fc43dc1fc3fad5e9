/*
 * Checks how ReadFilmSummary decodes a film header into a FilmSummary for both the bare and
 * MacBinary envelopes. Inputs are built with FilmBytesBuilder, where Put offsets count from the
 * film's start and PutAbsolute offsets count from the file's start. The parameterised suites cover
 * player-name masking and the extended-character flag, the option flags and catalogue lookups, and
 * recognition by type and creator tags. Another suite checks that a file cut short reads its
 * missing bytes as zeros. Any file that is not recognised as a film has every text emptied.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "tests/film/FilmFixtures.h"
#include "tests/film/SummaryRecording.h"
#include "film/FilmSummary.h"
#include "film/memory/MemoryFilmInput.h"
#include "film/memory/MemoryFileError.h"

using namespace film;

using namespace std::string_literals;

namespace {

using Texts = std::vector<std::pair<SummaryText, std::string>>;

// Reads from the start of an in-memory stream with no observer, so only the resulting summary is
// checked.
FilmSummary Decode(const std::string& bytes)
{
    MemoryFilmInput stream(bytes);
    FilmSummary summary;
    ReadFilmSummary(stream, summary);
    return summary;
}

// Text returns an optional that is compared with a string here, so a text left unset fails the
// check just as a wrong value would.
void ExpectTexts(const FilmSummary& summary, const Texts& expected)
{
    for (const auto& [which, text] : expected)
        EXPECT_EQ(summary.Text(which), text) << SummaryTextName(which);
}

TEST(ReadFilmSummaryTest, DecodesEveryFieldAtItsOffsetInBothEnvelopes)
{
    for (FilmEnvelope envelope : {FilmEnvelope::Bare, FilmEnvelope::MacBinary}) {
        SCOPED_TRACE(envelope == FilmEnvelope::Bare ? "bare" : "MacBinary");
        // The same Put offsets land 128 bytes further into the file under MacBinary, because Put
        // counts from the film's start.
        FilmBytesBuilder film = NetgameFilm(envelope, 2, {"Alice", "Bob"});
        if (envelope == FilmEnvelope::MacBinary)
            film.PutAbsolute(2, "Game.film");
        // As asserted below, flags 0x22 at 107 give Teams and Veterans Enabled, tag "crbr" at 112
        // gives Crow's Bridge, 4 at 117 gives Legendary, and 5 at 103 gives Capture the Flag.
        film.PutByte(101, 0).PutByte(103, 5).PutByte(107, 0x22).Put(112, "crbr").PutByte(117, 4);

        const FilmSummary summary = Decode(film.Bytes());

        EXPECT_EQ(summary.Envelope, envelope);
        EXPECT_TRUE(summary.IsFilm);
        // The names are plain ASCII, so no masking happens and the flag stays false.
        EXPECT_FALSE(summary.HasExtendedCharacters);
        ExpectTexts(summary, {{SummaryText::Name, "Game"},
                              {SummaryText::MacBinaryName, envelope == FilmEnvelope::Bare ? "N/A" : "Game.film"},
                              {SummaryText::Map, "Crow's Bridge"},
                              {SummaryText::NetgameType, "Capture the Flag"},
                              {SummaryText::Players, "2"},
                              {SummaryText::Difficulty, "Legendary"},
                              {SummaryText::Teams, "Enabled"},
                              {SummaryText::Veterans, "Enabled"},
                              {SummaryText::PlayerNames, "Alice, Bob"}});
    }
}

struct DecodingCase {
    const char* Label;
    std::string Bytes;
    // Texts left out of Expected are not checked at all.
    Texts Expected;  // only these texts are checked
    // Expected value of the summary's extended-character flag, which is false unless a case says
    // otherwise.
    bool HasExtendedCharacters = false;
};

class DecodingTest : public testing::TestWithParam<DecodingCase> {};

TEST_P(DecodingTest, ShowsTheHeaderAsTheDialogDisplaysIt)
{
    const FilmSummary summary = Decode(GetParam().Bytes);

    // ASSERT stops the test on a non-film, whose texts would all be empty and so make every listed
    // check fail anyway.
    ASSERT_TRUE(summary.IsFilm);
    ExpectTexts(summary, GetParam().Expected);
    EXPECT_EQ(summary.HasExtendedCharacters, GetParam().HasExtendedCharacters);
}

constexpr auto Mac = FilmEnvelope::MacBinary;

// The Netgame and SinglePlayer helpers always build MacBinary films.
std::string Netgame(std::uint8_t count, const std::vector<std::string>& names)
{
    return NetgameFilm(Mac, count, names).Bytes();
}

std::string SinglePlayer(std::uint8_t count, const std::vector<std::string>& records)
{
    return SinglePlayerFilm(Mac, count, records).Bytes();
}

std::string WithOptionFlags(std::uint8_t flags)
{
    // A netgame with no players, so only the option flags at offset 107 vary between cases.
    return NetgameFilm(Mac, 0, {}).PutByte(107, flags).Bytes();
}

// The count byte is signed: 0xFF shows as -1 and 0x80 as -128, and a count of zero or below lists
// no names. Netgame names are masked: bytes from space through 'z' pass, while braces, '|', '~',
// control bytes and 0xE9 become '-' and set the flag. A byte after the name's terminating zero
// sets the flag without appearing in the name. A single-player record is shown whole, up to all
// 108 bytes, without masking, and does not set the flag even when it contains 0xE9.
INSTANTIATE_TEST_SUITE_P(
    PlayerNames, DecodingTest,
    testing::Values(
        DecodingCase{"TwoPlayers",
                     Netgame(2, {"Alice", "Bob"}),
                     {{SummaryText::Players, "2"}, {SummaryText::PlayerNames, "Alice, Bob"}}},
        DecodingCase{"FirstNameEmpty", Netgame(2, {"", "Bob"}), {{SummaryText::PlayerNames, ", Bob"}}},
        DecodingCase{
            "RecordsEvery108Bytes", Netgame(3, {"Ann", "Ben", "Cy"}), {{SummaryText::PlayerNames, "Ann, Ben, Cy"}}},
        DecodingCase{"NameFillsItsField",
                     Netgame(1, {std::string(32, 'n')}),
                     {{SummaryText::PlayerNames, std::string(32, 'n')}}},
        DecodingCase{"CountZero", Netgame(0, {"Alice"}), {{SummaryText::Players, "0"}, {SummaryText::PlayerNames, ""}}},
        DecodingCase{
            "CountNegative", Netgame(0xFF, {"Alice"}), {{SummaryText::Players, "-1"}, {SummaryText::PlayerNames, ""}}},
        DecodingCase{"ExtendedByteMasked",
                     Netgame(1, {"Al\xE9"
                                 "ce"}),
                     {{SummaryText::PlayerNames, "Al-ce"}},
                     true},
        DecodingCase{"ExtendedByteAfterNameEnd", Netgame(1, {"Bob\0\x80"s}), {{SummaryText::PlayerNames, "Bob"}}, true},
        DecodingCase{"PrintableRangePasses", Netgame(1, {" !09AZaz"}), {{SummaryText::PlayerNames, " !09AZaz"}}},
        DecodingCase{"BracesAndTildeMasked", Netgame(1, {"a{b|c}d~"}), {{SummaryText::PlayerNames, "a-b-c-d-"}}, true},
        DecodingCase{"ControlBytesMasked", Netgame(1, {"\x01x\x1F"}), {{SummaryText::PlayerNames, "-x-"}}, true},
        DecodingCase{"SingleOneRecord",
                     SinglePlayer(1, {"Captain \xE9lan, whose name runs past 32 bytes"}),
                     {{SummaryText::Players, "Single"},
                      {SummaryText::Teams, "N/A"},
                      {SummaryText::Veterans, "N/A"},
                      {SummaryText::PlayerNames, "Captain \xE9lan, whose name runs past 32 bytes"}}},
        DecodingCase{"SingleRecordFillsAll108Bytes",
                     SinglePlayer(2, {std::string(108, 'a'), "b"}),
                     {{SummaryText::PlayerNames, std::string(108, 'a') + ", b"}}},
        DecodingCase{"SingleCountZero",
                     SinglePlayer(0, {"Alone"}),
                     {{SummaryText::Players, "0"},
                      {SummaryText::Teams, "N/A"},
                      {SummaryText::Veterans, "N/A"},
                      {SummaryText::PlayerNames, ""}}},
        DecodingCase{"SingleCountNegative",
                     SinglePlayer(0x80, {"Alone"}),
                     {{SummaryText::Players, "-128"}, {SummaryText::PlayerNames, ""}}}),
    [](const auto& info) { return info.param.Label; });

// 0xDD sets every bit except 0x22, so both options stay Disabled; 0x02 alone enables Teams and
// 0x20 alone enables Veterans. The film name is not masked. The MacBinary name takes its full
// 32-byte field whatever the length byte at 1 says, and the byte at 34 lies outside it. Map tags
// match case-sensitively, so "CRBR" gives an empty map. Values outside a catalogue show as Unknown
// with the signed number, so 0xFF becomes -1. The "save" type is accepted with any creator.
INSTANTIATE_TEST_SUITE_P(
    OtherFields, DecodingTest,
    testing::Values(
        DecodingCase{
            "FlagsBoth", WithOptionFlags(0x22), {{SummaryText::Teams, "Enabled"}, {SummaryText::Veterans, "Enabled"}}},
        DecodingCase{"FlagsOthersOnly",
                     WithOptionFlags(0xDD),
                     {{SummaryText::Teams, "Disabled"}, {SummaryText::Veterans, "Disabled"}}},
        DecodingCase{
            "FlagTeams", WithOptionFlags(0x02), {{SummaryText::Teams, "Enabled"}, {SummaryText::Veterans, "Disabled"}}},
        DecodingCase{"FlagVeterans",
                     WithOptionFlags(0x20),
                     {{SummaryText::Teams, "Disabled"}, {SummaryText::Veterans, "Enabled"}}},
        DecodingCase{"FilmNameFillsItsField",
                     FilmBytesBuilder::RecordedFilm(Mac, std::string(32, 'N')).Bytes(),
                     {{SummaryText::Name, std::string(32, 'N')}}},
        DecodingCase{"FilmNameUnmasked",
                     FilmBytesBuilder::RecordedFilm(Mac, "Caf\xE9").Bytes(),
                     {{SummaryText::Name, "Caf\xE9"}}},
        DecodingCase{"MacBinaryNameIgnoresLengthByte",
                     FilmBytesBuilder::RecordedFilm(Mac, "Game")
                         .PutAbsolute(1, "\x03")
                         .PutAbsolute(2, std::string(32, 'm'))
                         .PutAbsolute(34, "x")
                         .Bytes(),
                     {{SummaryText::MacBinaryName, std::string(32, 'm')}}},
        DecodingCase{"BareHasNoMacBinaryName",
                     FilmBytesBuilder::RecordedFilm(FilmEnvelope::Bare, "Game").Bytes(),
                     {{SummaryText::Name, "Game"}, {SummaryText::MacBinaryName, "N/A"}}},
        DecodingCase{"MapInOtherCase",
                     FilmBytesBuilder::RecordedFilm(Mac, "Game").Put(112, "CRBR").Bytes(),
                     {{SummaryText::Map, ""}}},
        DecodingCase{"MapTagWithSpace",
                     FilmBytesBuilder::RecordedFilm(Mac, "Game").Put(112, "2 ba").Bytes(),
                     {{SummaryText::Map, "Ambush At Devil's Overlook"}}},
        DecodingCase{"OutOfCatalogues",
                     FilmBytesBuilder::RecordedFilm(Mac, "Game").PutByte(117, 7).PutByte(103, 0xFF).Bytes(),
                     {{SummaryText::Difficulty, "Unknown (7)"}, {SummaryText::NetgameType, "Unknown (-1)"}}},
        DecodingCase{"SinglePlayerStillNamesNetgameType",
                     SinglePlayerFilm(Mac, 1, {"Solo"}).PutByte(103, 11).PutByte(117, 0).Bytes(),
                     {{SummaryText::NetgameType, "N/A"}, {SummaryText::Difficulty, "Timid"}}},
        DecodingCase{"SaveWithAnyCreator",
                     FilmBytesBuilder(Mac).Put(0, "Saved").Put(32, "save").Put(60, "zzzz").Bytes(),
                     {{SummaryText::Name, "Saved"}}}),
    [](const auto& info) { return info.param.Label; });

struct RecognitionCase {
    const char* Label;
    std::string Bytes;
    FilmEnvelope Envelope;
    bool IsFilm;
};

class RecognitionTest : public testing::TestWithParam<RecognitionCase> {};

// A non-film must also clear the extended-character flag, even when its records hold bytes that
// would otherwise set it, as in the CapitalCreator case.
TEST_P(RecognitionTest, ReadsTagsAfterTheEnvelopeAndEmptiesEveryTextOfANonFilm)
{
    const FilmSummary summary = Decode(GetParam().Bytes);

    EXPECT_EQ(summary.Envelope, GetParam().Envelope);
    ASSERT_EQ(summary.IsFilm, GetParam().IsFilm);
    if (!summary.IsFilm) {
        EXPECT_FALSE(summary.HasExtendedCharacters);
        for (SummaryText which : AllSummaryTexts)
            EXPECT_EQ(summary.Text(which), "") << SummaryTextName(which);
    }
}

// Tags count only at 32 and 60 past the envelope, so tags placed inside a MacBinary envelope, or
// at 160 and 188 in a bare file, are not found. A zero first byte, which is an empty film name,
// makes a bare-built file read as MacBinary. "MYTH" in capitals and "rec" followed by a zero byte
// both fail to match.
INSTANTIATE_TEST_SUITE_P(
    Cases, RecognitionTest,
    testing::Values(
        RecognitionCase{"MacBinaryFilm",
                        FilmBytesBuilder(Mac).PutAbsolute(160, "reco").PutAbsolute(188, "myth").Bytes(), Mac, true},
        RecognitionCase{"BareFilm",
                        FilmBytesBuilder(FilmEnvelope::Bare)
                            .PutAbsolute(0, "G")
                            .PutAbsolute(32, "reco")
                            .PutAbsolute(60, "myth")
                            .Bytes(),
                        FilmEnvelope::Bare, true},
        RecognitionCase{"MacBinaryTagsInsideEnvelopeOnly",
                        FilmBytesBuilder(Mac).PutAbsolute(32, "reco").PutAbsolute(60, "myth").PadFilmTo(400).Bytes(),
                        Mac, false},
        RecognitionCase{"BareTagsAfter128Only",
                        FilmBytesBuilder(FilmEnvelope::Bare)
                            .PutAbsolute(0, "G")
                            .PutAbsolute(160, "reco")
                            .PutAbsolute(188, "myth")
                            .Bytes(),
                        FilmEnvelope::Bare, false},
        RecognitionCase{
            "EmptyFilmNameMakesItMacBinary",
            FilmBytesBuilder(FilmEnvelope::Bare).PutAbsolute(32, "reco").PutAbsolute(60, "myth").PadFilmTo(400).Bytes(),
            Mac, false},
        RecognitionCase{"CapitalCreator", NetgameFilm(Mac, 1, {"Al\xE9"}).Put(60, "MYTH").Bytes(), Mac, false},
        RecognitionCase{"TypeTagCutByZero", FilmBytesBuilder(Mac).Put(32, "rec\0"s).Put(60, "myth").Bytes(), Mac,
                        false}),
    [](const auto& info) { return info.param.Label; });

// A short file is not refused: what lies beyond its end reads as zero bytes.
struct ShortFileCase {
    const char* Label;
    std::string Bytes;
    Texts Expected;
};

class ShortFileTest : public testing::TestWithParam<ShortFileCase> {};

TEST_P(ShortFileTest, ReadsWhatIsMissingAsZeroBytes)
{
    // Unlike DecodingTest, this does not require the file to be a film, because the empty and
    // envelope-only files are not recognised as films.
    const FilmSummary summary = Decode(GetParam().Bytes);

    ExpectTexts(summary, GetParam().Expected);
}

// Truncates the built bytes to length, which simulates a file that ends early.
std::string Cut(const FilmBytesBuilder& film, std::size_t length)
{
    return film.Bytes().substr(0, length);
}

std::string Repeated(const std::string& text, int times)
{
    std::string result;
    for (int i = 0; i < times; ++i)
        result += text;
    return result;
}

// What a recognised film shows when every header byte after its type tag reads as zero.
const Texts AllZeroFields = {
    {SummaryText::Map, ""},           {SummaryText::NetgameType, "Body Count"},
    {SummaryText::Players, "0"},      {SummaryText::Difficulty, "Timid"},
    {SummaryText::Teams, "Disabled"}, {SummaryText::Veterans, "Disabled"},
    {SummaryText::PlayerNames, ""},
};

// Some cases and what the cut leaves. Cutting the single-player film 114 bytes in leaves only "cr"
// of the map tag, so the map is empty. That cut still keeps the netgame type and the single-player
// kind, but the count reads as 0. Records start 128 + 172 bytes in, so a cut 2 bytes into the
// second record gives "Bo" and an empty third name. A count of 127 with no records yields 127
// empty names joined by 126 separators.
INSTANTIATE_TEST_SUITE_P(
    Cases, ShortFileTest,
    testing::Values(ShortFileCase{"EmptyFile", "", {{SummaryText::Name, ""}, {SummaryText::Players, ""}}},
                    ShortFileCase{"EnvelopeOnly",
                                  std::string(128, '\0'),
                                  {{SummaryText::Name, ""}, {SummaryText::MacBinaryName, ""}}},
                    ShortFileCase{"EndsAfterTypeTag",
                                  Cut(FilmBytesBuilder(FilmEnvelope::Bare).Put(0, "Cut").Put(32, "save"), 36),
                                  AllZeroFields},
                    ShortFileCase{"EndsInsideMapTag",
                                  Cut(SinglePlayerFilm(Mac, 1, {"Solo"}).PutByte(103, 4).Put(112, "crbr"), 128 + 114),
                                  {{SummaryText::Map, ""},
                                   {SummaryText::NetgameType, "Flag Rally"},
                                   {SummaryText::Players, "0"},
                                   {SummaryText::Teams, "N/A"},
                                   {SummaryText::PlayerNames, ""}}},
                    ShortFileCase{"EndsInsideSecondRecord",
                                  Cut(NetgameFilm(Mac, 3, {"Alice", "Bobby"}), 128 + 172 + 108 + 2),
                                  {{SummaryText::Players, "3"}, {SummaryText::PlayerNames, "Alice, Bo, "}}},
                    ShortFileCase{"EndsInsideSingleRecord",
                                  Cut(SinglePlayerFilm(Mac, 1, {"Captain"}), 128 + 172 + 4),
                                  {{SummaryText::Players, "Single"}, {SummaryText::PlayerNames, "Capt"}}},
                    ShortFileCase{"CountWithNoRecords",
                                  Cut(NetgameFilm(Mac, 127, {}), 128 + 172),
                                  {{SummaryText::Players, "127"}, {SummaryText::PlayerNames, Repeated(", ", 126)}}}),
    [](const auto& info) { return info.param.Label; });

TEST(ExtendedCharacterWarningTest, IsTheProgramsText)
{
    // The warning is compared exactly, newlines included, so any change to its wording fails this
    // test.
    EXPECT_STREQ(ExtendedCharacterWarning,
                 "The player names in this file contain extended characters.\nExtended characters will be viewed as "
                 "dashes.\n\nNOTE: This does not affect the final output of the film.\nAll extended characters will "
                 "remain as they are in the original file.\n\nTo disable this warning, uncheck Character Warning.");
}

}  // namespace
