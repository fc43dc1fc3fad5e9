/*
 * Checks DescribeFile and WritePlannedConversion together. DescribeFile peels wrapper layers off a
 * file, outermost first, into Layers, a Summary of the film it finds and a Plan;
 * WritePlannedConversion writes that Plan to an output. Films are wrapped once, nested two or
 * three deep, and wrapped past the layer limit. Each is then converted into an output holding
 * "before", so any refusal or thrown error can be seen to leave it unchanged. ConversionChoices
 * picks either the data fork alone or the main dialog's rule of copying everything after byte 128,
 * and says whether a CRC mismatch may be passed over. Film-header reading and stopping between
 * blocks are checked here too.
 */
#include <gtest/gtest.h>

#include "film/FileDescription.h"
#include "film/FilmHeader.h"
#include "film/FilmConversion.h"
#include "film/PlannedConversion.h"
#include "film/StopRequest.h"
#include "film/Wrapper.h"
#include "film/memory/MemoryConversionOutput.h"
#include "film/memory/MemoryFilmInput.h"
#include "tests/film/FilmFixtures.h"
#include "tests/support/MacWrappers.h"
#include "tests/support/NamedCase.h"

using namespace film;

namespace {
// A two-player netgame film followed by 3000 filler bytes; every successful conversion must
// reproduce exactly these bytes.
const std::string BareFilm = NetgameFilm(FilmEnvelope::Bare, 2, {"Alice", "Bob"}).Bytes() + std::string(3000, 'f');

// With the default argument this is the bare film with a 9-byte resource fork; other bytes give a
// wrapper around something else, such as an inner wrapper or a letter.
MacFile Film(std::string dataFork = BareFilm)
{
    MacFile file;
    file.dataFork = std::move(dataFork);
    file.resourceFork = "resources";
    return file;
}

// A file inside another: its bytes are the outer wrapper's data fork.
MacFile Holding(const std::string& inner)
{
    // The outer file gets its own name, type and creator; its data fork is the inner file's bytes
    // unchanged.
    MacFile file = Film(inner);
    file.name = "Game.film.bin";
    file.type = "BINA";
    file.creator = "dMB+";
    return file;
}

struct Converted {
    FileDescription description;
    std::optional<RefusedConversion> refused;
    std::string output;
    bool inputOpen = true;
    bool outputInProgress = false;
};

// The description and the write use the same input, length and IgnoreCrc choice, so the Plan is
// written for the same bytes it was made from. The output starts as "before" so that a refusal
// shows as no change.
Converted Convert(const std::string& bytes, ConversionChoices choices = {})
{
    MemoryFilmInput input(bytes);
    Converted converted;
    converted.description = DescribeFile(input, bytes.size(), "._Game.film", {choices, false});
    MemoryConversionOutput output("before");
    converted.refused =
        WritePlannedConversion(input, bytes.size(), converted.description.Plan, "Game-f", output, choices.IgnoreCrc);
    converted.output = output.Bytes();
    converted.inputOpen = input.IsOpen();
    converted.outputInProgress = output.InProgress();
    return converted;
}

// Layers run outermost first, so a MacBinary inside BinHex gives {BinHex, MacBinary}.
std::vector<WrapperKind> KindsOf(const FileDescription& description)
{
    std::vector<WrapperKind> kinds;
    for (const WrapperDescription& layer : description.Layers)
        kinds.push_back(layer.Kind);
    return kinds;
}

const std::string MacBinary2 = MacBinaryFile(Film(), 2);
const std::string BinHex = BinHexText(Film());
}  // namespace

struct FilmWrittenCase {
    const char* what;
    std::string Bytes;
    std::vector<WrapperKind> Layers;
    // Defaults to the main dialog's rule; only the cases whose sole wrapper is MacBinary ask for
    // the data fork alone to come out as the bare film.
    bool DataForkOnly = false;
};

class FilmWritten : public testing::TestWithParam<FilmWrittenCase> {};

// Every layer comes off in one conversion, down to exactly the film, which is read as info reads it.
TEST_P(FilmWritten, IsExactlyTheFilmDescribed)
{
    // The braced choices are {DataForkOnly, IgnoreCrc}, the same order the refusal test uses for
    // its second conversion.
    const Converted converted = Convert(GetParam().Bytes, {GetParam().DataForkOnly, false});

    EXPECT_FALSE(converted.refused) << converted.refused->Reason;
    EXPECT_EQ(converted.output, BareFilm);
    EXPECT_EQ(KindsOf(converted.description), GetParam().Layers);
    EXPECT_TRUE(converted.description.Summary.IsFilm);
    // The name is "Game" in every case, including nested ones whose outer file is named
    // Game.film.bin, and the players are joined by a comma and a space.
    EXPECT_EQ(converted.description.Summary.Name, "Game");
    EXPECT_EQ(converted.description.Summary.PlayerNames, "Alice, Bob");
}

using Kinds = std::vector<WrapperKind>;
constexpr WrapperKind MacBinary = WrapperKind::MacBinary;
// Named BinHexKind because BinHex already names the encoded text above.
constexpr WrapperKind BinHexKind = WrapperKind::BinHex;
constexpr WrapperKind AppleSingle = WrapperKind::AppleSingle;

// The nested cases come out as the bare film without DataForkOnly. The byte-128 rule gives the
// whole remainder only when MacBinary is the only layer, as the next test shows.
INSTANTIATE_TEST_SUITE_P(
    Cases, FilmWritten,
    testing::Values(
        FilmWrittenCase{"MacBinary I, its data fork alone", MacBinaryFile(Film(), 1), Kinds{MacBinary}, true},
        FilmWrittenCase{"MacBinary III, its data fork alone", MacBinaryFile(Film(), 3), Kinds{MacBinary}, true},
        FilmWrittenCase{"BinHex", BinHex, Kinds{BinHexKind}},
        FilmWrittenCase{"AppleSingle", AppleSingleFile(false, 2, {{9, FinderInfo(Film())}, {1, BareFilm}}),
                        Kinds{AppleSingle}},
        FilmWrittenCase{"MacBinary inside BinHex", BinHexText(Holding(MacBinaryFile(Film(), 2))),
                        Kinds{BinHexKind, MacBinary}},
        FilmWrittenCase{"MacBinary inside AppleSingle",
                        AppleSingleFile(false, 2, {{9, FinderInfo(Film())}, {1, MacBinaryFile(Film(), 3)}}),
                        Kinds{AppleSingle, MacBinary}},
        FilmWrittenCase{"BinHex inside MacBinary", MacBinaryFile(Holding(BinHex), 2), Kinds{MacBinary, BinHexKind}},
        FilmWrittenCase{"BinHex inside BinHex", BinHexText(Holding(BinHex)), Kinds{BinHexKind, BinHexKind}},
        FilmWrittenCase{"MacBinary inside BinHex inside MacBinary",
                        MacBinaryFile(Holding(BinHexText(Holding(MacBinaryFile(Film(), 1)))), 1),
                        Kinds{MacBinary, BinHexKind, MacBinary}}),
    CaseName());

// Decoded past what its description kept of the data fork.
TEST(FilmWritten, ALongDataForkInsideBinHexIsDecodedWhole)
{
    // 300000 extra bytes make the film far longer than what its description kept, yet the output
    // must still match it byte for byte through both layers.
    const std::string film = BareFilm + std::string(300000, 'x');
    const Converted converted = Convert(BinHexText(Holding(MacBinaryFile(Film(film), 2))));

    EXPECT_FALSE(converted.refused);
    EXPECT_EQ(converted.output, film);
}

// A file's only MacBinary keeps the main dialog's rule: bytes 128 to the end, resource fork and all.
TEST(FilmWritten, AMacBinaryFileAloneGivesEverythingAfterByte128)
{
    // With MacBinary as the only layer and no DataForkOnly, the output is everything from byte 128
    // onward. Nothing is skipped before the film; after it come the data fork's padding and the
    // resource fork, all counted in BytesAfterFilm.
    const Converted converted = Convert(MacBinary2);

    EXPECT_FALSE(converted.refused);
    EXPECT_EQ(converted.output, MacBinary2.substr(128));
    EXPECT_EQ(converted.description.Plan.BytesBeforeFilm, 0u);
    EXPECT_EQ(converted.description.Plan.BytesAfterFilm, MacBinary2.size() - 128 - BareFilm.size());
}

// MacBinary II and III may put a secondary header before the data fork: the film is found after it, and
// the main dialog's rule is seen to copy it too.
TEST(FileDescription, FindsTheFilmAfterASecondaryHeader)
{
    // A 200-byte secondary header is padded to 256, a multiple of 128, so the data fork starts at
    // 128 + 256 = 384. The byte-128 rule still copies from 128, taking the header with it, and
    // BytesBeforeFilm records the 256 bytes in front of the film.
    MacFile file = Film();
    file.secondaryHeader = std::string(200, 's');
    const std::string bytes = MacBinaryFile(file, 3);

    const Converted asTheDialog = Convert(bytes);
    const Converted dataFork = Convert(bytes, {true, false});

    EXPECT_TRUE(asTheDialog.description.Summary.IsFilm);
    EXPECT_EQ(asTheDialog.description.Summary.Name, "Game");
    // The dialog reads the film at byte 128, where this file holds the secondary header instead.
    EXPECT_FALSE(asTheDialog.description.ReadWhereTheDialogReads);
    EXPECT_EQ(asTheDialog.output, bytes.substr(128));
    EXPECT_EQ(asTheDialog.description.Plan.BytesBeforeFilm, 256u);
    EXPECT_EQ(asTheDialog.description.Plan.BytesAfterFilm, bytes.size() - 384 - BareFilm.size());
    EXPECT_EQ(dataFork.output, BareFilm);
}

TEST(FileDescription, ReadsTheInnerMacBinaryNameAndKeepsTheDialogsEnvelope)
{
    // The film lies under BinHex and then MacBinary: its name comes from the inner MacBinary
    // header, and the film is reachable only by converting.
    const Converted converted = Convert(BinHexText(Holding(MacBinaryFile(Film(), 2))));

    EXPECT_EQ(converted.description.Summary.MacBinaryName, "Game.film");
    EXPECT_EQ(converted.description.Summary.Envelope, FilmEnvelope::Bare);  // a BinHex text's byte 0
    EXPECT_EQ(converted.description.Outermost().Kind, WrapperKind::BinHex);
    EXPECT_TRUE(converted.description.FilmOnlyAConversionReaches());
}

// Data inside an intact wrapper that is no film is no film, whatever wraps it.
TEST(FileDescription, AWrapperAroundSomethingElseHoldsNoFilm)
{
    // Both wrappers are intact and their data fork reads back, but it holds a letter, so neither
    // the summary nor a conversion offers a film.
    MacFile text = Film("Dear Bungie,\nplease add more maps.\n");
    text.type = "TEXT";

    for (const std::string& bytes : {BinHexText(text), AppleSingleFile(false, 2, {{1, text.dataFork}})}) {
        MemoryFilmInput input(bytes);
        const FileDescription description = DescribeFile(input, bytes.size(), "letter");

        EXPECT_FALSE(description.Summary.IsFilm);
        EXPECT_FALSE(description.FilmOnlyAConversionReaches());
    }
}

struct FilmRefusedCase {
    const char* what;
    std::string Bytes;
    ConversionRefusal Refusal;
    std::string Reason;
    bool ConvertedIgnoringCrc;
    // Defaults to true, unlike FilmWrittenCase, so most refusals are checked with the data fork
    // asked for; cases passing false check the dialog's rule instead.
    bool DataForkOnly = true;
};

class FilmRefused : public testing::TestWithParam<FilmRefusedCase> {};

// Nothing is written and the input stays open; a CRC that does not match is passed over only when asked.
TEST_P(FilmRefused, LeavesTheOutputAsItWas)
{
    const Converted converted = Convert(GetParam().Bytes, {GetParam().DataForkOnly, false});
    const Converted ignoringCrc = Convert(GetParam().Bytes, {GetParam().DataForkOnly, true});

    ASSERT_TRUE(converted.refused);
    EXPECT_EQ(converted.refused->Why, GetParam().Refusal);
    EXPECT_EQ(converted.refused->Reason, GetParam().Reason);
    EXPECT_EQ(converted.output, "before");
    EXPECT_TRUE(converted.inputOpen);
    EXPECT_FALSE(converted.outputInProgress);
    // The reason is streamed only when a refusal exists, since reading an empty optional is
    // undefined.
    EXPECT_EQ(!ignoringCrc.refused, GetParam().ConvertedIgnoringCrc)
        << (ignoringCrc.refused ? ignoringCrc.refused->Reason : "");
}

std::string WrappedTimes(int times)
{
    std::string bytes = BareFilm;
    for (int i = 0; i < times; ++i)
        bytes = MacBinaryFile(Holding(bytes), 1);
    return bytes;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FilmRefused,
    testing::Values(
        FilmRefusedCase{"a MacBinary II header whose CRC does not match", Damaged(MacBinary2, 3),
                        ConversionRefusal::CrcMismatch,
                        "The MacBinary II wrapper's CRC does not match: the file is damaged.", true},
        FilmRefusedCase{"a MacBinary I header whose forks do not fit", MacBinaryFile(Film(), 1).substr(0, 3000),
                        ConversionRefusal::Damaged,
                        "The MacBinary I wrapper is damaged: the header's forks end at byte " +
                            std::to_string(128 + (BareFilm.size() + 127) / 128 * 128 + 9) + ", the file at 3000.",
                        false},
        // Past the header, in the data fork's text; the decoder checks the data fork's CRC as it writes.
        FilmRefusedCase{"a BinHex data fork whose CRC does not match", Damaged(BinHex, BinHex.size() / 2),
                        ConversionRefusal::CrcMismatch,
                        "The BinHex 4.0 wrapper's CRC does not match: the file is damaged.", true},
        FilmRefusedCase{"a MacBinary header inside BinHex whose CRC does not match",
                        BinHexText(Holding(Damaged(MacBinary2, 3))), ConversionRefusal::CrcMismatch,
                        "The MacBinary II wrapper's CRC does not match: the file is damaged.", true, false},
        FilmRefusedCase{"a truncated BinHex file", BinHex.substr(0, BinHex.size() / 2), ConversionRefusal::Damaged,
                        "The BinHex 4.0 wrapper is damaged: the BinHex text ends before its forks do.", false},
        FilmRefusedCase{"an AppleDouble companion", AppleSingleFile(true, 2, {{9, FinderInfo(Film())}, {2, "rsrc"}}),
                        ConversionRefusal::HoldsNoFilm,
                        "This file holds no film: it is the Macintosh information of Game.film, not a film.", false,
                        false},
        FilmRefusedCase{"an AppleSingle file without a data fork", AppleSingleFile(false, 2, {{2, "rsrc"}}),
                        ConversionRefusal::NoDataFork, "This AppleSingle file holds no data fork.", false, false},
        FilmRefusedCase{"a bare film, its data fork asked for", BareFilm, ConversionRefusal::NoWrapper,
                        "This file has no Macintosh wrapper to take a data fork from.", false},
        FilmRefusedCase{"a bare film", BareFilm, ConversionRefusal::NotMacBinary,
                        "This is not a Macintosh Myth film.\n"
                        "This program requires a film from the Macintosh version of Myth for conversion.",
                        false, false},
        FilmRefusedCase{"a file whose byte 0 alone says MacBinary, its data fork asked for", std::string(400, '\0'),
                        ConversionRefusal::NoWrapper,
                        "This file has no Macintosh wrapper: the name length (byte 1) is 0, not 1 to 63.", false},
        FilmRefusedCase{"an empty file", "", ConversionRefusal::NoFilmData,
                        "This file is empty: it holds no film to write.", false, false},
        FilmRefusedCase{"a zero byte and nothing after the first 128 bytes", std::string(100, '\0'),
                        ConversionRefusal::NoFilmData,
                        "This file holds no film data: nothing follows its first 128 bytes.", false, false},
        FilmRefusedCase{"a MacBinary header alone", MacBinaryFile(Film(""), 1).substr(0, 128),
                        ConversionRefusal::NoFilmData,
                        "This file holds no film data: nothing follows its MacBinary header.", false, false},
        FilmRefusedCase{"an empty data fork inside BinHex", BinHexText(Film("")), ConversionRefusal::NoFilmData,
                        "This file holds no film data: the data fork of its BinHex 4.0 wrapper is empty.", false,
                        false},
        FilmRefusedCase{"wrappers deeper than the limit", WrappedTimes(MaximumWrapperLayers + 1),
                        ConversionRefusal::TooDeep,
                        "This file is wrapped more than 4 times over; it is not taken apart.", false, false}),
    CaseName());

TEST(FileDescription, TakesApartWrappersUpToTheLimit)
{
    // With exactly MaximumWrapperLayers MacBinary layers, all of them come off and TooDeep stays
    // false, so the limit counts the layers allowed.
    const Converted converted = Convert(WrappedTimes(MaximumWrapperLayers));

    EXPECT_EQ(converted.description.Layers.size(), MaximumWrapperLayers);
    EXPECT_FALSE(converted.description.TooDeep);
    EXPECT_EQ(converted.output, BareFilm);
}

// A file that shrank after it was described is a file error, not a short film.
TEST(PlannedConversion, RaisesTheFileErrorWhenTheInputChangedSinceItWasDescribed)
{
    // For a MacBinary file and a BinHex text alike, cutting the input to 1000 bytes after
    // describing it makes the write throw, with the output untouched and not in progress.
    for (const std::string& bytes : {MacBinary2, BinHex}) {
        MemoryFilmInput input(bytes);
        const FileDescription description = DescribeFile(input, bytes.size(), "Game");
        input.Bytes().resize(1000);
        MemoryConversionOutput output("before");

        EXPECT_ANY_THROW(WritePlannedConversion(input, bytes.size(), description.Plan, "Game-f", output, false));
        EXPECT_EQ(output.Bytes(), "before");
        EXPECT_FALSE(output.InProgress());
    }
}

TEST(FilmHeader, GivesTheStoredValuesUnmaskedAndSigned)
{
    // The same patched fixture as in the data-fork test: the 0xFF at 103 must come back as
    // NetgameType -1, and names keep their bytes and their empty entries. Here the header's place
    // is given by FilmDataOffset of the envelope.
    std::string bytes = NetgameFilm(FilmEnvelope::MacBinary, 3, {"Al\xE9", "", "Bob"})
                            .PutByte(101, 7)
                            .PutByte(103, 0xFF)
                            .PutByte(107, 0x20)
                            .Put(112, "de#1")
                            .PutByte(117, 9)
                            .Bytes();
    MemoryFilmInput input(bytes);

    const FilmHeader header = ReadFilmHeader(input, FilmDataOffset(FilmEnvelope::MacBinary));

    EXPECT_EQ(header.GameKind, 7);
    EXPECT_EQ(header.NetgameType, -1);
    EXPECT_EQ(header.Difficulty, 9);
    EXPECT_EQ(header.Players, 3);
    EXPECT_FALSE(header.Teams);
    EXPECT_TRUE(header.Veterans);
    EXPECT_EQ(header.MapTag, "de#1");
    EXPECT_EQ(header.PlayerNames, (std::vector<std::string>{"Al\xE9", "", "Bob"}));
}

// Cancel, a window closed or a signal stop a conversion between blocks, leaving no output.
TEST(PlannedConversion, StopsBetweenBlocksWhenAskedAndLeavesNothing)
{
    // A data fork of three blocks means the conversion would pass block boundaries. With the stop
    // requested before the call, it throws ConversionStopped and leaves the output as "before",
    // not in progress, with the input still open.
    const std::string bytes = MacBinaryFile(Film(std::string(3 * ConversionBlockSize, 'f')), 1);
    MemoryFilmInput input(bytes);
    const FileDescription description = DescribeFile(input, bytes.size(), "Game");
    MemoryConversionOutput output("before");
    StopRequest stop;
    stop.Request();

    EXPECT_THROW(WritePlannedConversion(input, bytes.size(), description.Plan, "Game-f", output, false, &stop),
                 ConversionStopped);
    EXPECT_EQ(output.Bytes(), "before");
    EXPECT_FALSE(output.InProgress());
    EXPECT_TRUE(input.IsOpen());
}
