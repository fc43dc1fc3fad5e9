/*
 * Tests ConvertFilm, which copies the bytes after a MacBinary film's 128-byte header into a newly
 * created output in blocks of ConversionBlockSize. It also tests ConversionMessage, which turns
 * each ConversionResult into text. In-memory doubles record each write, the name the output was
 * created under and whether an output is still in progress, and they keep the bytes the output
 * held before. A refusal must leave both files untouched. A failure after the output is created
 * must drop that output, bring back the previous bytes and leave the input open.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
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

constexpr std::size_t Block = ConversionBlockSize;
// The output's name holds these bytes before each conversion, and tests that expect no output
// compare against them to prove they were kept.
const std::string PreviousOutput = "what the output's name held before";

std::string Repeated(const std::string& text, int times)
{
    std::string repeated;
    for (int i = 0; i < times; ++i)
        repeated += text;
    return repeated;
}

struct BlockCase {
    std::size_t InputLength;
    // The length of each Write call in order, empty when nothing follows the 128-byte header.
    std::vector<std::size_t> ExpectedWrites;
};

// Lets GoogleTest show a case by its input length in failure messages.
void PrintTo(const BlockCase& c, std::ostream* out)
{
    *out << c.InputLength << " bytes";
}

class ConvertBlocksTest : public testing::TestWithParam<BlockCase> {};

TEST_P(ConvertBlocksTest, CopiesEverythingAfterTheEnvelopeInWholeBlocks)
{
    const std::string input = PatternBytes(GetParam().InputLength);
    MemoryFilmInput in(input);
    MemoryConversionOutput out(PreviousOutput);

    EXPECT_EQ(ConvertFilm(in, FilmEnvelope::MacBinary, "Game-f", out), ConversionResult::Converted);

    // Every write is one whole block except the last, which carries the remainder, so a 129-byte
    // input gives one 1-byte write.
    EXPECT_EQ(out.WriteLengths(), GetParam().ExpectedWrites);
    // An input of 128 bytes or fewer has nothing after the header, so the output is created under
    // its name but left empty.
    EXPECT_EQ(out.Bytes(), input.size() > 128 ? input.substr(128) : "");
    EXPECT_EQ(out.CreatedName(), "Game-f");
    EXPECT_FALSE(out.InProgress());
    EXPECT_FALSE(in.IsOpen());
}

// For example, 128 + 3 * Block + 1 bytes give three full writes and one of 1 byte, and 128 + Block
// - 1 gives a single write one byte short of a block.
INSTANTIATE_TEST_SUITE_P(Cases, ConvertBlocksTest,
                         testing::Values(BlockCase{0, {}}, BlockCase{127, {}}, BlockCase{128, {}}, BlockCase{129, {1}},
                                         BlockCase{128 + Block - 1, {Block - 1}}, BlockCase{128 + Block, {Block}},
                                         BlockCase{128 + Block + 1, {Block, 1}},
                                         BlockCase{128 + 3 * Block + 1, {Block, Block, Block, 1}}));

TEST(ConvertFilmTest, KeepsCopyingAfterAShortRead)
{
    const std::string input = PatternBytes(128 + 2500);
    MemoryFilmInput in(input);
    // Each read returns at most 700 bytes, so the 2500 data bytes arrive in several short reads,
    // and the copy must not stop at the first short one.
    in.LimitReadLength(700);
    MemoryConversionOutput out;

    ConvertFilm(in, FilmEnvelope::MacBinary, "Game-f", out);

    EXPECT_EQ(out.Bytes(), input.substr(128));
}

TEST(ConvertFilmTest, StartsAtByte128WhereverTheInputStands)
{
    const std::string input = PatternBytes(128 + 300);
    MemoryFilmInput in(input);
    // The stream stands at 350, past the header, so ConvertFilm has to place itself at byte 128
    // and not read from wherever it finds the input.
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

TEST_P(ConvertRefusalTest, RefusesWithoutTouchingEitherFile)
{
    MemoryFilmInput in(PatternBytes(2000));
    // A nonzero position shows that a refusal neither moves nor closes the input.
    in.SeekFromStart(57);
    MemoryConversionOutput out(PreviousOutput);

    EXPECT_EQ(ConvertFilm(in, GetParam().Envelope, GetParam().OutputName, out), GetParam().Expected);

    EXPECT_TRUE(in.IsOpen());
    EXPECT_EQ(in.Position(), 57u);
    // An empty created name means the output was never begun.
    EXPECT_EQ(out.CreatedName(), "");
    EXPECT_EQ(out.Bytes(), PreviousOutput);
}

constexpr auto Mac = FilmEnvelope::MacBinary;
constexpr auto Bare = FilmEnvelope::Bare;

// Each too-long case totals 32 counted characters: "films/" is 6 bytes plus 26, the two blanks
// bring 30 up to 32, and 15 + 16 + 1 single bytes count one each. A bare input with a 32-byte name
// still gets NameTooLong, so the name is checked before the envelope, while a 31-byte name on a
// bare input passes that check and gets NotMacBinary.
INSTANTIATE_TEST_SUITE_P(
    Cases, ConvertRefusalTest,
    testing::Values(
        RefusalCase{"ThirtyTwoBytes", std::string(32, 'n'), Mac, ConversionResult::NameTooLong},
        RefusalCase{"FolderPartCounts", "films/" + std::string(26, 'n'), Mac, ConversionResult::NameTooLong},
        RefusalCase{"BlanksCount", " " + std::string(30, 'n') + " ", Mac, ConversionResult::NameTooLong},
        RefusalCase{"EightBitCharacters", std::string(15, 'n') + std::string(16, '\xE9') + "n", Mac,
                    ConversionResult::NameTooLong},
        // Not UTF-8 ("\xE9\xA9" is "é©" in Windows-1252): each byte counts, a continuation byte too.
        RefusalCase{"ThirtyTwoBytesNotUtf8", Repeated("\xE9\xA9", 16), Mac, ConversionResult::NameTooLong},
        RefusalCase{"ThirtyTwoUtf8Characters", Repeated("\xC3\xA9", 32), Mac, ConversionResult::NameTooLong},
        RefusalCase{"NameCheckedBeforeEnvelope", std::string(32, 'n'), Bare, ConversionResult::NameTooLong},
        RefusalCase{"Bare", "Game-f", Bare, ConversionResult::NotMacBinary},
        RefusalCase{"BareWithLongestName", std::string(31, 'n'), Bare, ConversionResult::NotMacBinary}),
    [](const auto& info) { return info.param.Label; });

// The limit counts characters: 31 accented letters in UTF-8 (62 bytes), or a mix of UTF-8 and 8-bit bytes.
TEST(ConvertFilmTest, AcceptsNamesUpTo31CharactersAsTyped)
{
    // Besides the 62-byte case, an empty name is accepted, blanks around the name are kept in the
    // created name, and 31 four-byte sequences (124 bytes) still count as 31.
    for (const std::string& name :
         {std::string(31, 'n'), " " + std::string(29, 'n') + " ", std::string(), Repeated("\xC3\xA9", 31),
          Repeated("\xE2\x82\xAC", 30) + "\xE9", Repeated("\xF0\x9F\x8E\xAC", 31)}) {
        // Each name gets a fresh input and output because a conversion closes its input.
        MemoryFilmInput in(PatternBytes(200));
        MemoryConversionOutput out;

        EXPECT_EQ(ConvertFilm(in, Mac, name, out), ConversionResult::Converted);
        EXPECT_EQ(out.CreatedName(), name);
    }
}

TEST(ConvertFilmTest, ClosedInputFailsBeforeAnyOutputIsBegun)
{
    MemoryFilmInput in(PatternBytes(200));
    in.Close();
    MemoryConversionOutput out(PreviousOutput);

    // A closed input throws MemoryFileError before Create is called, so the output has no name and
    // keeps its previous bytes.
    EXPECT_THROW(ConvertFilm(in, Mac, "Game-f", out), MemoryFileError);

    EXPECT_EQ(out.CreatedName(), "");
    EXPECT_EQ(out.Bytes(), PreviousOutput);
}

TEST(ConvertFilmTest, FailedCreationLeavesInputOpenAndThePreviousOutput)
{
    MemoryFilmInput in(PatternBytes(200));
    MemoryConversionOutput out(PreviousOutput);
    // Zero successful calls are allowed, so the very first Create throws.
    out.FailAfter(MemoryConversionOutput::Operation::Create, 0);

    EXPECT_THROW(ConvertFilm(in, Mac, "Game-f", out), MemoryFileError);

    // Creation failed before any copying, so the input is still open and nothing is left in
    // progress.
    EXPECT_TRUE(in.IsOpen());
    EXPECT_FALSE(out.InProgress());
    EXPECT_EQ(out.Bytes(), PreviousOutput);
}

// An input that another program shortens or lengthens while the copy reads it.
class ChangingInput : public MemoryFilmInput {
public:
    ChangingInput(std::string bytes, std::size_t newLength) : MemoryFilmInput(std::move(bytes)), m_newLength(newLength)
    {
    }

    // After every read the stored bytes are resized to m_newLength, either cut or padded with 'g',
    // so the input's length changes while the copy is running.
    std::size_t Read(void* buffer, std::size_t count) override
    {
        const std::size_t got = MemoryFilmInput::Read(buffer, count);
        Bytes().resize(m_newLength, 'g');
        return got;
    }

private:
    std::size_t m_newLength;
};

struct CopyFailureCase {
    const char* Label;
    // Builds the input from CopiedBytes. arrangeOutput is null when only the input is meant to
    // fail.
    std::function<std::unique_ptr<MemoryFilmInput>(const std::string& bytes)> input;
    std::function<void(MemoryConversionOutput&)> arrangeOutput;
};

// 128 + 3 * Block + 10 bytes: a steady copy makes four writes (Block, Block, Block, 10), so
// SecondWrite fails mid-copy.
const std::string CopiedBytes = PatternBytes(128 + 3 * Block + 10);

std::unique_ptr<MemoryFilmInput> FailingRead(std::size_t successfulCalls)
{
    auto input = std::make_unique<MemoryFilmInput>(CopiedBytes);
    // The first successfulCalls reads succeed and the next one throws.
    input->FailAfter(MemoryFilmInput::Operation::Read, successfulCalls);
    return input;
}

std::unique_ptr<MemoryFilmInput> Changing(std::size_t newLength)
{
    return std::make_unique<ChangingInput>(CopiedBytes, newLength);
}

std::unique_ptr<MemoryFilmInput> Steady()
{
    return std::make_unique<MemoryFilmInput>(CopiedBytes);
}

void Failing(MemoryConversionOutput& out, MemoryConversionOutput::Operation operation, std::size_t successfulCalls)
{
    out.FailAfter(operation, successfulCalls);
}

class ConvertCopyFailureTest : public testing::TestWithParam<CopyFailureCase> {};

// Whatever stops the copy, the output is dropped and the previous one stays; the input stays open for
// another try.
TEST_P(ConvertCopyFailureTest, DiscardsTheOutputAndKeepsTheInputOpen)
{
    const auto in = GetParam().input(CopiedBytes);
    MemoryConversionOutput out(PreviousOutput);
    if (GetParam().arrangeOutput)
        GetParam().arrangeOutput(out);

    EXPECT_THROW(ConvertFilm(*in, Mac, "Game-f", out), MemoryFileError);

    EXPECT_TRUE(in->IsOpen());
    // The output had already been created under its name when the copy stopped, yet nothing stays
    // in progress and the previous bytes are back.
    EXPECT_EQ(out.CreatedName(), "Game-f");
    EXPECT_FALSE(out.InProgress());
    EXPECT_EQ(out.Bytes(), PreviousOutput);
}

using Output = MemoryConversionOutput::Operation;

// ThirdRead lets two reads through. InputShortened ends the input 5 bytes into the second block.
// InputCutWhereTheCopyStands ends it at 128 + Block, the end of the first block. InputLengthened
// adds one 'g' byte. Each must still be treated as a failure.
INSTANTIATE_TEST_SUITE_P(
    Cases, ConvertCopyFailureTest,
    testing::Values(CopyFailureCase{"FirstRead", [](auto&) { return FailingRead(0); }, nullptr},
                    CopyFailureCase{"ThirdRead", [](auto&) { return FailingRead(2); }, nullptr},
                    CopyFailureCase{"FirstWrite", [](auto&) { return Steady(); },
                                    [](auto& out) { Failing(out, Output::Write, 0); }},
                    CopyFailureCase{"SecondWrite", [](auto&) { return Steady(); },
                                    [](auto& out) { Failing(out, Output::Write, 1); }},
                    CopyFailureCase{"Completion", [](auto&) { return Steady(); },
                                    [](auto& out) { Failing(out, Output::Complete, 0); }},
                    CopyFailureCase{"InputShortened", [](auto&) { return Changing(128 + Block + 5); }, nullptr},
                    CopyFailureCase{"InputCutWhereTheCopyStands", [](auto&) { return Changing(128 + Block); }, nullptr},
                    CopyFailureCase{"InputLengthened", [](auto& bytes) { return Changing(bytes.size() + 1); },
                                    nullptr}),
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

// The name goes into the text unchanged: " out/Game " leaves two blanks after "to" and one before
// the full stop.
INSTANTIATE_TEST_SUITE_P(
    Cases, ConversionMessageTest,
    testing::Values(
        MessageCase{"Converted", ConversionResult::Converted, "Game-f",
                    "Conversion complete.\n\nFile written to Game-f."},
        MessageCase{"ConvertedNameAsTyped", ConversionResult::Converted, " out/Game ",
                    "Conversion complete.\n\nFile written to  out/Game ."},
        MessageCase{
            "NameTooLong", ConversionResult::NameTooLong, "Game-f",
            "The Output file name must be 31 characters or less.\nMyth will not be able to read the file otherwise."},
        MessageCase{
            "NotMacBinary", ConversionResult::NotMacBinary, "Game-f",
            "This is not a Macintosh Myth film.\nThis program requires a film from the Macintosh version of Myth "
            "for conversion."}),
    [](const auto& info) { return info.param.Label; });

}  // namespace
