#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "film/FilmConversion.h"
#include "film/memory/MemoryConversionOutput.h"
#include "film/memory/MemoryFileError.h"
#include "film/memory/MemoryFilmInput.h"

using namespace film;

namespace {

// Bytes whose every position holds a different pattern from its neighbours, so a block copied twice,
// dropped or shifted shows in the output.
std::string PatternBytes(std::size_t length)
{
    std::string bytes(length, '\0');
    for (std::size_t i = 0; i < length; ++i)
        bytes[i] = static_cast<char>((i * 7 + i / 251) & 0xFF);
    return bytes;
}

struct BlockCase {
    std::size_t InputLength;
    std::vector<std::size_t> ExpectedWrites;
};

void PrintTo(const BlockCase& c, std::ostream* out)
{
    *out << c.InputLength << " bytes";
}

class ConvertBlocksTest : public testing::TestWithParam<BlockCase> {};

TEST_P(ConvertBlocksTest, CopiesEverythingAfterTheEnvelopeInWholeBlocks)
{
    const std::string input = PatternBytes(GetParam().InputLength);
    MemoryFilmInput in(input);
    MemoryConversionOutput out;

    EXPECT_EQ(ConvertFilm(in, FilmEnvelope::MacBinary, "Game-f", out), ConversionResult::Converted);

    EXPECT_EQ(out.WriteLengths(), GetParam().ExpectedWrites);
    EXPECT_EQ(out.Bytes(), input.size() > 128 ? input.substr(128) : "");
    EXPECT_EQ(out.CreatedName(), "Game-f");
    EXPECT_FALSE(in.IsOpen());
    EXPECT_FALSE(out.IsOpen());
}

INSTANTIATE_TEST_SUITE_P(Cases, ConvertBlocksTest,
                         testing::Values(BlockCase{0, {}}, BlockCase{127, {}}, BlockCase{128, {}}, BlockCase{129, {1}},
                                         BlockCase{128 + 1023, {1023}}, BlockCase{128 + 1024, {1024}},
                                         BlockCase{128 + 1025, {1024, 1}}, BlockCase{128 + 3 * 1024, {1024, 1024, 1024}},
                                         BlockCase{128 + 3 * 1024 + 1, {1024, 1024, 1024, 1}}));

TEST(ConvertFilmTest, KeepsCopyingAfterAShortRead)
{
    const std::string input = PatternBytes(128 + 2500);
    MemoryFilmInput in(input);
    in.LimitReadLength(700);
    MemoryConversionOutput out;

    ConvertFilm(in, FilmEnvelope::MacBinary, "Game-f", out);

    EXPECT_EQ(out.Bytes(), input.substr(128));
}

TEST(ConvertFilmTest, StartsAtByte128WhereverTheInputStands)
{
    const std::string input = PatternBytes(128 + 300);
    MemoryFilmInput in(input);
    in.SeekFromStart(350);
    MemoryConversionOutput out;

    ConvertFilm(in, FilmEnvelope::MacBinary, "Game-f", out);

    EXPECT_EQ(out.Bytes(), input.substr(128));
}

struct RefusalCase {
    const char* Label;
    std::string OutputName;
    FilmEnvelope Envelope;
    ConversionResult Expected;
};

class ConvertRefusalTest : public testing::TestWithParam<RefusalCase> {};

// A leftover output from a failed conversion stays as it is too: a refusal touches no file.
TEST_P(ConvertRefusalTest, RefusesWithoutTouchingEitherFile)
{
    MemoryFilmInput in(PatternBytes(2000));
    in.SeekFromStart(57);
    MemoryConversionOutput out;
    out.Create("left over");

    EXPECT_EQ(ConvertFilm(in, GetParam().Envelope, GetParam().OutputName, out), GetParam().Expected);

    EXPECT_TRUE(in.IsOpen());
    EXPECT_EQ(in.Position(), 57u);
    EXPECT_TRUE(out.IsOpen());
    EXPECT_EQ(out.CreatedName(), "left over");
}

constexpr auto Mac = FilmEnvelope::MacBinary;
constexpr auto Bare = FilmEnvelope::Bare;

INSTANTIATE_TEST_SUITE_P(
    Cases, ConvertRefusalTest,
    testing::Values(RefusalCase{"ThirtyTwoBytes", std::string(32, 'n'), Mac, ConversionResult::NameTooLong},
                    RefusalCase{"FolderPartCounts", "films/" + std::string(26, 'n'), Mac, ConversionResult::NameTooLong},
                    RefusalCase{"BlanksCount", " " + std::string(30, 'n') + " ", Mac, ConversionResult::NameTooLong},
                    RefusalCase{"BytesNotCharacters", std::string(15, 'n') + std::string(16, '\xE9') + "n", Mac,
                                ConversionResult::NameTooLong},
                    RefusalCase{"NameCheckedBeforeEnvelope", std::string(32, 'n'), Bare, ConversionResult::NameTooLong},
                    RefusalCase{"Bare", "Game-f", Bare, ConversionResult::NotMacBinary},
                    RefusalCase{"BareWithLongestName", std::string(31, 'n'), Bare, ConversionResult::NotMacBinary}),
    [](const auto& info) { return info.param.Label; });

TEST(ConvertFilmTest, AcceptsNamesUpTo31BytesAsTyped)
{
    for (const std::string& name : {std::string(31, 'n'), " " + std::string(29, 'n') + " ", std::string()}) {
        MemoryFilmInput in(PatternBytes(200));
        MemoryConversionOutput out;

        EXPECT_EQ(ConvertFilm(in, Mac, name, out), ConversionResult::Converted);
        EXPECT_EQ(out.CreatedName(), name);
    }
}

TEST(ConvertFilmTest, ClosedInputFailsBeforeAnyOutputExistsAndLeftoverOutputIsClosed)
{
    MemoryFilmInput in(PatternBytes(200));
    in.Close();
    MemoryConversionOutput out;
    out.Create("left over");

    EXPECT_THROW(ConvertFilm(in, Mac, "Game-f", out), MemoryFileError);

    EXPECT_FALSE(out.IsOpen());
    EXPECT_EQ(out.CreatedName(), "left over");
}

TEST(ConvertFilmTest, FailedCreationLeavesInputOpen)
{
    MemoryFilmInput in(PatternBytes(200));
    MemoryConversionOutput out;
    out.FailAfter(MemoryConversionOutput::Operation::Create, 0);

    EXPECT_THROW(ConvertFilm(in, Mac, "Game-f", out), MemoryFileError);

    EXPECT_TRUE(in.IsOpen());
    EXPECT_FALSE(out.IsOpen());
}

struct CopyFailureCase {
    const char* Label;
    bool FailRead;  // else the write fails
    std::size_t SuccessfulCalls;
    std::size_t BytesWritten;
};

class ConvertCopyFailureTest : public testing::TestWithParam<CopyFailureCase> {};

TEST_P(ConvertCopyFailureTest, LeavesBothFilesOpenWithWhatWasCopied)
{
    const std::string input = PatternBytes(128 + 3000);
    MemoryFilmInput in(input);
    MemoryConversionOutput out;
    if (GetParam().FailRead)
        in.FailAfter(MemoryFilmInput::Operation::Read, GetParam().SuccessfulCalls);
    else
        out.FailAfter(MemoryConversionOutput::Operation::Write, GetParam().SuccessfulCalls);

    EXPECT_THROW(ConvertFilm(in, Mac, "Game-f", out), MemoryFileError);

    EXPECT_TRUE(in.IsOpen());
    EXPECT_TRUE(out.IsOpen());
    EXPECT_EQ(out.Bytes(), input.substr(128, GetParam().BytesWritten));
}

INSTANTIATE_TEST_SUITE_P(Cases, ConvertCopyFailureTest,
                         testing::Values(CopyFailureCase{"FirstRead", true, 0, 0},
                                         CopyFailureCase{"ThirdRead", true, 2, 2048},
                                         CopyFailureCase{"FirstWrite", false, 0, 0},
                                         CopyFailureCase{"SecondWrite", false, 1, 1024}),
                         [](const auto& info) { return info.param.Label; });

struct MessageCase {
    const char* Label;
    ConversionResult Result;
    std::string OutputName;
    std::string Expected;
};

class ConversionMessageTest : public testing::TestWithParam<MessageCase> {};

TEST_P(ConversionMessageTest, GivesTheProgramsText)
{
    EXPECT_EQ(ConversionMessage(GetParam().Result, GetParam().OutputName), GetParam().Expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ConversionMessageTest,
    testing::Values(
        MessageCase{"Converted", ConversionResult::Converted, "Game-f", "Conversion complete.\n\nFile written to Game-f."},
        MessageCase{"ConvertedNameAsTyped", ConversionResult::Converted, " out/Game ",
                    "Conversion complete.\n\nFile written to  out/Game ."},
        MessageCase{"NameTooLong", ConversionResult::NameTooLong, "Game-f",
                    "The Output file name must be 31 characters or less.\nMyth will not be able to read the file otherwise."},
        MessageCase{"NotMacBinary", ConversionResult::NotMacBinary, "Game-f",
                    "This is not a Macintosh Myth film.\nThis program requires a film from the Macintosh version of Myth "
                    "for conversion."}),
    [](const auto& info) { return info.param.Label; });

}  // namespace
