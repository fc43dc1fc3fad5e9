#include <gtest/gtest.h>

#include <string>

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

// Film() and 1,200 bytes more that do not repeat: some thirty lines of text.
MacFile LongerFilm()
{
    MacFile file = Film();
    for (int i = 0; i < 1200; ++i)
        file.dataFork += static_cast<char>(i * 7 % 251);
    return file;
}

// The text with `inserted` put in after its line number `line` (0: the BinHex line), or at its start.
std::string WithLinesAfter(const std::string& text, std::size_t line, const std::string& inserted)
{
    std::size_t at = 0;
    for (std::size_t i = 0; i < line; ++i)
        at = text.find('\n', at) + 1;
    return text.substr(0, at) + inserted + text.substr(at);
}

std::string WithLineEnds(const std::string& text, const std::string& end)
{
    std::string changed;
    for (const char c : text)
        changed += c == '\n' ? end : std::string(1, c);
    return changed;
}

// The data written on one line, as a tool that breaks no lines writes it.
std::string OnOneLine(const std::string& text)
{
    const std::size_t data = text.find('\n') + 1;
    std::string line;
    for (const char c : text.substr(data))
        if (c != '\n')
            line += c;
    return text.substr(0, data) + line + "\n";
}

// The text with every line after the BinHex line, its data too, quoted as a mail reply quotes it.
std::string DataQuoted(const std::string& text)
{
    const std::size_t data = text.find('\n') + 1;
    std::string quoted = text.substr(0, data);
    for (std::size_t at = data; at < text.size(); at = text.find('\n', at) + 1)
        quoted += "> " + text.substr(at, text.find('\n', at) + 1 - at);
    return quoted;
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

struct LenientCase : NamedCase {
    std::string Text;
};

class BinHexAsMailLeavesIt : public testing::TestWithParam<LenientCase> {};

const std::string Longer = BinHexText(LongerFilm());
const std::string Mail = "From: someone@example.org\nSubject: a film\n\n";
const std::string CutHere = "--- cut here ---\n";
const std::string Quote = "> Is this the film you wanted?\n>\n";

// Lines that are not BinHex text are skipped whole; the lines that are still decode to the same bytes,
// and damage to them still shows in a CRC.
TEST_P(BinHexAsMailLeavesIt, DecodesTheSameFileAndStillSeesDamage)
{
    const std::string& text = GetParam().Text;
    for (const std::size_t piece : {std::size_t{1}, std::size_t{64}, text.size()}) {
        const Decoded decoded = Decode(text, piece);

        ASSERT_FALSE(decoded.wrapper.Problem) << piece << ": " << decoded.wrapper.Problem->Text;
        EXPECT_EQ(decoded.wrapper.CrcOk, true) << piece;
        EXPECT_EQ(decoded.dataFork, LongerFilm().dataFork) << piece;
    }

    const std::string dataLine =
        Longer.substr(Longer.find('\n', Longer.find(':')) + 1, 64);  // the second, in the data fork
    const Decoded damaged = Decode(Damaged(text, text.find(dataLine) + 10), 4096);

    EXPECT_FALSE(damaged.wrapper.Problem);
    EXPECT_EQ(damaged.wrapper.CrcOk, false);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BinHexAsMailLeavesIt,
    testing::Values(LenientCase{{"as written"}, Longer},
                    LenientCase{{"under mail headers and between cut marks"}, Mail + CutHere + Longer + CutHere},
                    LenientCase{{"with a blank line, a quote and a cut mark before its data"},
                                WithLinesAfter(Longer, 1, "\n" + Quote + CutHere)},
                    LenientCase{{"with quotes and blank lines inside its data"},
                                WithLinesAfter(WithLinesAfter(Longer, 9, "\n\n"), 3, Quote)},
                    LenientCase{{"with a mail header inside its data"},
                                WithLinesAfter(Longer, 5, "Date: Sun, 9 Sep 2001\n")},
                    LenientCase{{"with blanks after each line"}, WithLineEnds(Longer, " \t\n")},
                    LenientCase{{"with CRLF line ends"}, WithLineEnds(Mail + WithLinesAfter(Longer, 4, Quote), "\r\n")},
                    LenientCase{{"with CR line ends"}, WithLineEnds(Mail + WithLinesAfter(Longer, 4, Quote), "\r")},
                    LenientCase{{"on one line longer than a line is held"}, OnOneLine(Longer)},
                    LenientCase{{"with no line end after its closing colon"}, Longer.substr(0, Longer.size() - 1)}),
    CaseName());

// The BinHex line is looked for where it starts, wherever it ends; the decoder finds it at any offset.
TEST(BinHexWrapper, IsFoundWhenItsLineStartsWithinTheFirst2KiB)
{
    for (const auto& [start, found] : {std::pair<std::size_t, bool>{0, true},
                                       {2040, true},
                                       {BinHexLineSearchStart - 1, true},
                                       {BinHexLineSearchStart, false}}) {
        const std::string text = (start > 0 ? std::string(start - 1, 'x') + "\n" : "") + BinHexText(Film());

        EXPECT_EQ(HasBinHexLine(std::string_view(text).substr(0, BinHexLineSearchReach)), found) << start;
        const Decoded decoded = Decode(text, 1000);
        EXPECT_FALSE(decoded.wrapper.Problem) << start;
        EXPECT_EQ(decoded.dataFork, Film().dataFork) << start;
    }
}

struct BinHexFaultCase : NamedCase {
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
        BinHexFaultCase{{"cut in its data"}, Good.substr(0, Good.size() / 2), WrapperFault::BinHexTruncated},
        BinHexFaultCase{{"closed early"}, Good.substr(0, Good.size() / 2) + ":\n", WrapperFault::BinHexTruncated},
        // One character outside the alphabet makes its line no BinHex text: the line is lost, the forks short.
        BinHexFaultCase{{"a data line with a space in it"},
                        Replaced(Good, Line.size() + 66 + 20, ' '),
                        WrapperFault::BinHexTruncated},
        BinHexFaultCase{{"a line too long to hold with a character not BinHex"},
                        Replaced(OnOneLine(Longer), Line.size() + 1500, '<'),
                        WrapperFault::BinHexBadCharacter},
        BinHexFaultCase{{"no data after the line"}, Line + "\nplain words\n", WrapperFault::BinHexNoData},
        BinHexFaultCase{{"the line alone"}, Line, WrapperFault::BinHexNoData},
        BinHexFaultCase{{"its data all quoted"}, DataQuoted(Good), WrapperFault::BinHexNoData},
        // "N!8!" decodes to 0x90 0x05 0x00: a run of five with nothing before it.
        BinHexFaultCase{{"a repeat marker first"},
                        Line + ":N!8!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!:\n",
                        WrapperFault::BinHexBadRepeat},
        // "!!" gives a zero name length.
        BinHexFaultCase{{"a name of no length"},
                        Line + ":!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!:\n",
                        WrapperFault::BinHexBadNameLength}),
    CaseName());
