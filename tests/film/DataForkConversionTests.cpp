/*
 * Checks ConvertDataFork, which takes the data fork out of a MacBinary, BinHex or AppleSingle
 * wrapper that ReadWrapper has already described. Each run describes the input and converts into
 * an output that already holds "before". It then records whether the input was closed and whether
 * the output was left mid-write. A conversion writes exactly the data fork and closes the input. A
 * refusal leaves "before", keeps the input open and leaves nothing in progress, while an input
 * that changed since it was described raises an error instead. A film-header read test sits
 * alongside.
 */
#include <gtest/gtest.h>

#include "film/DataForkConversion.h"
#include "film/FilmHeader.h"
#include "film/Wrapper.h"
#include "film/memory/MemoryConversionOutput.h"
#include "film/memory/MemoryFilmInput.h"
#include "tests/film/FilmFixtures.h"
#include "tests/support/MacWrappers.h"
#include "tests/support/NamedCase.h"

using namespace film;

namespace {
// A 5009-byte data fork (9 + 3000 + 2000) with a long run of 0x90, the byte BinHex uses as its run
// marker. The BinHex case must therefore decode marker runs correctly to get the film back.
MacFile Film()
{
    MacFile file;
    file.dataFork = "the film " + std::string(3000, '\x90') + std::string(2000, 'f');
    file.resourceFork = "resources";
    return file;
}

struct Converted {
    DataForkResult result;
    std::string output;
    bool inputOpen = true;
    bool outputInProgress = false;
};

// "._Game.film" is the input's file name; the AppleDouble refusal turns it into "Game.film" in its
// reason. The output name defaults to "Game-f", which is accepted.
Converted Convert(const std::string& bytes, bool ignoreCrc = false, const std::string& name = "Game-f")
{
    MemoryFilmInput input(bytes);
    const WrapperDescription wrapper = ReadWrapper(input, bytes.size());
    MemoryConversionOutput output("before");
    Converted converted;
    converted.result = ConvertDataFork(input, wrapper, "._Game.film", name, output, ignoreCrc);
    converted.output = output.Bytes();
    converted.inputOpen = input.IsOpen();
    converted.outputInProgress = output.InProgress();
    return converted;
}

}  // namespace

struct DataForkWrittenCase {
    const char* what;
    std::string Bytes;
};

class DataForkWritten : public testing::TestWithParam<DataForkWrittenCase> {};

TEST_P(DataForkWritten, IsExactlyTheFilmAndClosesTheInput)
{
    const Converted converted = Convert(GetParam().Bytes);

    // Reason is streamed only when the expectation fails, to show why a conversion was refused.
    EXPECT_FALSE(converted.result.Refusal) << converted.result.Reason;
    EXPECT_EQ(converted.output, Film().dataFork);
    EXPECT_FALSE(converted.inputOpen);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DataForkWritten,
    testing::Values(DataForkWrittenCase{"MacBinary I", MacBinaryFile(Film(), 1)},
                    DataForkWrittenCase{"MacBinary III", MacBinaryFile(Film(), 3)},
                    DataForkWrittenCase{"BinHex", BinHexText(Film())},
                    DataForkWrittenCase{"AppleSingle",
                                        AppleSingleFile(false, 2, {{9, FinderInfo(Film())}, {1, Film().dataFork}})}),
    CaseName());

struct DataForkRefusedCase {
    const char* what;
    std::string Bytes;
    DataForkRefusal Refusal;
    std::string Reason;
    bool ConvertedIgnoringCrc;
};

class DataForkRefused : public testing::TestWithParam<DataForkRefusedCase> {};

// Nothing is written and the input stays open; a CRC that does not match is passed over only when asked.
TEST_P(DataForkRefused, LeavesTheOutputAsItWas)
{
    const Converted converted = Convert(GetParam().Bytes);
    const Converted ignoringCrc = Convert(GetParam().Bytes, true);

    EXPECT_EQ(converted.result.Refusal, GetParam().Refusal);
    EXPECT_EQ(converted.result.Reason, GetParam().Reason);
    EXPECT_EQ(converted.output, "before");
    EXPECT_TRUE(converted.inputOpen);
    EXPECT_FALSE(converted.outputInProgress);
    // Only the CRC-mismatch cases become conversions when the CRC is ignored; damage, missing
    // wrappers and AppleDouble files are refused either way.
    EXPECT_EQ(!ignoringCrc.result.Refusal, GetParam().ConvertedIgnoringCrc) << ignoringCrc.result.Reason;
}

const std::string MacBinary2 = MacBinaryFile(Film(), 2);
const std::string BinHex = BinHexText(Film());

INSTANTIATE_TEST_SUITE_P(
    Cases, DataForkRefused,
    testing::Values(
        DataForkRefusedCase{"a MacBinary II header whose CRC does not match", Damaged(MacBinary2, 3),
                            DataForkRefusal::CrcMismatch,
                            "The MacBinary II wrapper's CRC does not match: the file is damaged.", true},
        DataForkRefusedCase{
            "a MacBinary I header whose forks do not fit", MacBinaryFile(Film(), 1).substr(0, 3000),
            DataForkRefusal::Damaged,
            "The MacBinary I wrapper is damaged: the header's forks end at byte 5257, the file at 3000.", false},
        // Past the header, in the data fork's text; the decoder checks the data fork's CRC as it writes.
        DataForkRefusedCase{"a BinHex data fork whose CRC does not match", Damaged(BinHex, BinHex.size() / 2),
                            DataForkRefusal::CrcMismatch,
                            "The BinHex 4.0 wrapper's CRC does not match: the file is damaged.", true},
        DataForkRefusedCase{"a truncated BinHex file", BinHex.substr(0, 500), DataForkRefusal::Damaged,
                            "The BinHex 4.0 wrapper is damaged: the BinHex text ends before its forks do.", false},
        DataForkRefusedCase{
            "an AppleDouble companion", AppleSingleFile(true, 2, {{9, FinderInfo(Film())}, {2, "rsrc"}}),
            DataForkRefusal::HoldsNoFilm,
            "This file holds no film: it is the Macintosh information of Game.film, not a film.", false},
        DataForkRefusedCase{"an AppleSingle file without a data fork", AppleSingleFile(false, 2, {{2, "rsrc"}}),
                            DataForkRefusal::NoDataFork, "This AppleSingle file holds no data fork.", false},
        DataForkRefusedCase{"a bare film", "Bare" + std::string(400, '\0'), DataForkRefusal::NoWrapper,
                            "This file has no Macintosh wrapper to take a data fork from.", false},
        DataForkRefusedCase{"a file whose byte 0 alone says MacBinary", std::string(400, '\0'),
                            DataForkRefusal::NoWrapper,
                            "This file has no Macintosh wrapper: the name length (byte 1) is 0, not 1 to 63.", false}),
    CaseName());

// A 32-character output name is refused as too long, and the output keeps "before".
TEST(DataForkConversion, RefusesAnOutputNameTheGameCannotRead)
{
    const Converted converted = Convert(MacBinary2, false, std::string(32, 'n'));

    EXPECT_EQ(converted.result.Refusal, DataForkRefusal::NameTooLong);
    EXPECT_EQ(converted.output, "before");
}

// A file that shrank after it was described is a file error, not a short film.
TEST(DataForkConversion, RaisesTheFileErrorWhenTheInputChangedSinceItWasDescribed)
{
    // Describes the full file, then cuts the input to 1000 bytes so the conversion finds fewer
    // bytes than the description promised. It must throw, leaving the output unstarted and
    // unchanged.
    MemoryFilmInput input(MacBinary2);
    const WrapperDescription wrapper = ReadWrapper(input, MacBinary2.size());
    input.Bytes().resize(1000);
    MemoryConversionOutput output("before");

    EXPECT_ANY_THROW(ConvertDataFork(input, wrapper, "Game", "Game-f", output, false));
    EXPECT_EQ(output.Bytes(), "before");
    EXPECT_FALSE(output.InProgress());
}

// The bytes come from a MacBinary-enveloped netgame fixture with three players, patched at offsets
// counted in that fixture. The 0xFF at 103 must come back as NetgameType -1, read signed. A
// non-ASCII byte in a name and an empty middle name are kept as they are.
TEST(FilmHeader, GivesTheStoredValuesUnmaskedAndSigned)
{
    std::string bytes = NetgameFilm(FilmEnvelope::MacBinary, 3, {"Al\xE9", "", "Bob"})
                            .PutByte(101, 7)
                            .PutByte(103, 0xFF)
                            .PutByte(107, 0x20)
                            .Put(112, "de#1")
                            .PutByte(117, 9)
                            .Bytes();
    MemoryFilmInput input(bytes);

    const FilmHeader header = ReadFilmHeader(input, FilmEnvelope::MacBinary);

    EXPECT_EQ(header.GameKind, 7);
    EXPECT_EQ(header.NetgameType, -1);
    EXPECT_EQ(header.Difficulty, 9);
    EXPECT_EQ(header.Players, 3);
    EXPECT_FALSE(header.Teams);
    EXPECT_TRUE(header.Veterans);
    EXPECT_EQ(header.MapTag, "de#1");
    EXPECT_EQ(header.PlayerNames, (std::vector<std::string>{"Al\xE9", "", "Bob"}));
}
