#include <gtest/gtest.h>

#include "film/BinHexDecoder.h"
#include "film/Wrapper.h"
#include "film/memory/MemoryFilmInput.h"
#include "tests/support/MacWrappers.h"
#include "tests/support/NamedCase.h"

using namespace film;

namespace {
// Bytes the run-length encoding changes: runs, the marker byte alone and in a run.
MacFile Film()
{
    MacFile file;
    file.dataFork = "film" + std::string(300, '\0') + "\x90\x90\x90 x" + std::string(5, 'a') + "\x90" + "end";
    file.resourceFork = "resources";
    return file;
}

struct Decoded {
    WrapperDescription wrapper;
    std::string dataFork;
};

Decoded Decode(const std::string& text, std::size_t pieceLength)
{
    Decoded decoded;
    BinHexDecoder decoder([&](const char* bytes, std::size_t count) { decoded.dataFork.append(bytes, count); });
    for (std::size_t at = 0; at < text.size() && decoder.Feed(std::string_view(text).substr(at, pieceLength));
         at += pieceLength) {}
    decoder.Finish();
    decoded.wrapper = decoder.Description();
    return decoded;
}

std::string Replaced(std::string text, std::size_t at, char c)
{
    text[at] = c;
    return text;
}
}  // namespace

// However the text is cut into pieces, the same file comes out.
TEST(BinHexWrapper, DecodesTheHeaderAndForksStreamedInPiecesOfAnyLength)
{
    const MacFile film = Film();
    const std::string text = "From: someone\nSubject: a film\n\n" + BinHexText(film) + "-- \nsignature\n";
    for (const std::size_t piece : {std::size_t{1}, std::size_t{7}, std::size_t{64}, text.size()}) {
        const Decoded decoded = Decode(text, piece);

        EXPECT_EQ(decoded.wrapper.Kind, WrapperKind::BinHex) << piece;
        EXPECT_FALSE(decoded.wrapper.Problem) << piece << ": " << decoded.wrapper.Problem->Text;
        EXPECT_EQ(decoded.wrapper.CrcOk, true) << piece;
        EXPECT_EQ(decoded.dataFork, film.dataFork) << piece;
        EXPECT_EQ(decoded.wrapper.Name, "Game.film");
        EXPECT_EQ(decoded.wrapper.Type, "reco");
        EXPECT_EQ(decoded.wrapper.Creator, "myth");
        EXPECT_EQ(decoded.wrapper.FinderFlags, 0x0100);
        EXPECT_EQ(decoded.wrapper.DataForkLength, film.dataFork.size());
        EXPECT_EQ(decoded.wrapper.ResourceForkLength, film.resourceFork.size());
    }
}

TEST(BinHexWrapper, IsFoundByReadWrapperAndSummarised)
{
    const std::string text = BinHexText(Film());
    MemoryFilmInput input(text);

    const WrapperDescription wrapper = ReadWrapper(input, text.size());

    EXPECT_EQ(wrapper.Kind, WrapperKind::BinHex);
    EXPECT_EQ(wrapper.FileLength, text.size());
    EXPECT_EQ(WrapperSummary(wrapper, "Game.hqx"),
              "BinHex 4.0, CRCs valid, data fork 318 bytes, resource fork 9 bytes");
}

// A changed character changes the decoded bytes; which CRC sees it depends on where it lies.
TEST(BinHexWrapper, ReportsACrcThatDoesNotMatchWithoutAProblem)
{
    const std::string text = BinHexText(Film());
    const std::size_t dataStart = text.find(':') + 1;
    for (const std::size_t at : {dataStart + 2, dataStart + 40, text.size() - 8}) {
        const std::string damaged = Replaced(text, at, text[at] == 'A' ? 'B' : 'A');

        const Decoded decoded = Decode(damaged, 4096);

        EXPECT_EQ(decoded.wrapper.CrcOk, false) << at;
    }
}

struct BinHexFaultCase {
    const char* what;
    std::string Text;
    WrapperFault Fault;
};

class BinHexFault : public testing::TestWithParam<BinHexFaultCase> {};

TEST_P(BinHexFault, IsNamedAndStopsTheDecoding)
{
    const Decoded decoded = Decode(GetParam().Text, 100);

    EXPECT_EQ(decoded.wrapper.Kind, WrapperKind::BinHex);
    ASSERT_TRUE(decoded.wrapper.Problem);
    EXPECT_EQ(decoded.wrapper.Problem->Fault, GetParam().Fault);
    EXPECT_FALSE(decoded.wrapper.CrcOk.value_or(false));
}

const std::string Good = BinHexText(Film());
const std::string Line = "(This file must be converted with BinHex 4.0)\n";

INSTANTIATE_TEST_SUITE_P(
    Cases, BinHexFault,
    testing::Values(
        BinHexFaultCase{"cut in its data", Good.substr(0, Good.size() / 2), WrapperFault::BinHexTruncated},
        BinHexFaultCase{"closed early", Good.substr(0, Good.size() / 2) + ":\n", WrapperFault::BinHexTruncated},
        BinHexFaultCase{"a line of garbage",
                        Good.substr(0, Line.size() + 66) + "<html>garbage!</html>\n" + Good.substr(Line.size() + 66),
                        WrapperFault::BinHexBadCharacter},
        BinHexFaultCase{"no data after the line", Line + "\nplain words\n", WrapperFault::BinHexNoData},
        BinHexFaultCase{"the line alone", Line, WrapperFault::BinHexNoData},
        // "N!8!" decodes to 0x90 0x05 0x00: a run of five with nothing before it.
        BinHexFaultCase{"a repeat marker first", Line + ":N!8!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!:\n",
                        WrapperFault::BinHexBadRepeat},
        // "!!" gives a zero name length.
        BinHexFaultCase{"a name of no length", Line + ":!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!:\n",
                        WrapperFault::BinHexBadNameLength}),
    CaseName());
