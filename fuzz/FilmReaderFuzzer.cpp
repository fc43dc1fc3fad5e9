// Feeds arbitrary bytes to the film reader, to the conversion when they classify as MacBinary, and to the
// file's description and its planned conversion, as they are and behind a BinHex line, an AppleSingle
// header and a MacBinary header (alone and around a BinHex line), so that every wrapper's reader meets
// them, and wrappers inside wrappers down to the depth the description stops at.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "film/BinHexDecoder.h"
#include "film/FileDescription.h"
#include "film/FilmConversion.h"
#include "film/FilmHeader.h"
#include "film/FilmLayout.h"
#include "film/FilmSummary.h"
#include "film/PlannedConversion.h"
#include "film/Wrapper.h"
#include "film/memory/MemoryConversionOutput.h"
#include "film/memory/MemoryFilmInput.h"

using namespace film;

namespace {

// Each check builds a MemoryFilmInput over the bytes, runs one reader and passes the result to
// Require, whose abort is what libFuzzer records. CheckSummary judges both ReadFilmSummary's
// result and DescribeFile's summary, so the two readers must agree on envelope and empty texts.
// The entry point hands its input to CheckConversion after ReadFilmSummary has read it, so the
// conversion must work on an input already read once. AllTexts lists the texts CheckSummary walks,
// and a text left out of it goes unchecked.
constexpr SummaryText AllTexts[] = {SummaryText::Name,        SummaryText::MacBinaryName, SummaryText::Map,
                                    SummaryText::NetgameType, SummaryText::Players,       SummaryText::Difficulty,
                                    SummaryText::Teams,       SummaryText::Veterans,      SummaryText::PlayerNames};

// The sanitizers find memory faults; this finds wrong results, which libFuzzer reports as a crash.
void Require(bool condition, const char* what)
{
    if (!condition) {
        std::fprintf(stderr, "film reader fuzzer: %s\n", what);
        std::abort();
    }
}

void CheckSummary(const std::string& bytes, const FilmSummary& summary)
{
    // An empty file, or one whose first byte is zero, must classify as MacBinary, since a
    // MacBinary header begins with a zero version byte; any other first byte means Bare.
    const bool zeroFirst = bytes.empty() || bytes[0] == '\0';
    Require(summary.Envelope == (zeroFirst ? FilmEnvelope::MacBinary : FilmEnvelope::Bare), "wrong envelope");
    for (SummaryText which : AllTexts) {
        Require(summary.Text(which).has_value(), "a text was left unset");
        if (!summary.IsFilm)
            Require(summary.Text(which)->empty(), "a text of a file that is not a film is not empty");
    }
    Require(summary.IsFilm || !summary.HasExtendedCharacters, "extended characters reported for a non-film");
}

void CheckConversion(const std::string& bytes, MemoryFilmInput& input)
{
    MemoryConversionOutput output;
    // The input was classified as MacBinary, so the conversion must succeed and write everything
    // after the 128-byte header. A file shorter than 128 bytes converts to nothing, because min
    // caps the substr start at the file's size.
    const ConversionResult result = ConvertFilm(input, FilmEnvelope::MacBinary, "Game-f", output);
    Require(result == ConversionResult::Converted, "conversion refused");
    Require(output.Bytes() == bytes.substr(std::min<std::size_t>(bytes.size(), 128)),
            "output differs from the input after its envelope");
    Require(!input.IsOpen() && !output.InProgress(), "a file was left open");
}

// Whatever the reader accepts lies inside the file, and converting it writes exactly what was planned.
void CheckDescription(const std::string& bytes)
{
    MemoryFilmInput input(bytes);
    const FileDescription file = DescribeFile(input, bytes.size(), "._Game", {{false, true}, true});
    const WrapperDescription& wrapper = file.Outermost();
    Require(wrapper.FileLength == bytes.size(), "wrong file length");
    Require(file.Layers.size() <= MaximumWrapperLayers, "more layers than the limit");
    // Bounds are demanded only of a wrapper that reports no problem.
    if (wrapper.DataForkOffset && !wrapper.Problem)
        Require(*wrapper.DataForkOffset + *wrapper.DataForkLength <= bytes.size(), "a data fork past the end accepted");
    for (const WrapperEntry& entry : wrapper.Entries)
        Require(wrapper.Problem || std::uint64_t{entry.Offset} + entry.Length <= bytes.size(),
                "an entry past the end accepted");
    Require(wrapper.BytesBeforeDataFork() + wrapper.BytesAfterDataFork() <= bytes.size(),
            "more bytes beside the data fork than in the file");
    // WrapperSummary's result is discarded; the call only has to run on each layer without a
    // fault.
    for (const WrapperDescription& layer : file.Layers)
        WrapperSummary(layer, "._Game");
    CheckSummary(bytes, file.Summary);
    // A plan is refused exactly when it has no steps.
    Require(file.Plan.Refused.has_value() == file.Plan.Steps.empty(), "a plan both refused and with steps");

    // The output starts with known text, so a refused conversion can be seen to have written
    // nothing.
    MemoryConversionOutput output("before");
    const auto refused = WritePlannedConversion(input, bytes.size(), file.Plan, "Game-f", output, true);
    Require(!output.InProgress(), "an output was left in progress");
    if (refused) {
        Require(output.Bytes() == "before", "a refused conversion wrote");
        return;
    }
    Require(output.Bytes().size() == file.Plan.Length && file.Plan.Length > 0, "wrote other than was planned");
    // Steps is not empty here, because a plan that is not refused has steps by the check above.
    const ConversionStep& first = file.Plan.Steps.front();
    // When the whole plan is one range copy, the output must be exactly that slice of the input.
    if (file.Plan.Steps.size() == 1 && first.What == ConversionStep::Kind::Range)
        Require(output.Bytes() == bytes.substr(first.Offset, first.Length), "wrong range written");
}

// A MacBinary I header whose data fork is inner.
std::string MacBinaryAround(const std::string& inner)
{
    std::string header(128, '\0');
    // Byte 1 holds the name's length, 4 for "Game", whose bytes fill offsets 2 to 5.
    header[1] = 4;
    header.replace(2, 4, "Game");
    const auto length = static_cast<std::uint32_t>(inner.size());
    // The data fork length goes big-endian at offset 83: a 300-byte inner string gives 00 00 01
    // 2C.
    for (int byte = 0; byte < 4; ++byte)
        header[83 + byte] = static_cast<char>(length >> (24 - 8 * byte));
    return header + inner;
}

// The BinHex decoder gives the same, fed whole or a byte at a time.
void CheckBinHexPieces(const std::string& text)
{
    std::string whole;
    std::string pieces;
    BinHexDecoder all([&](const char* data, std::size_t count) { whole.append(data, count); });
    BinHexDecoder bytewise([&](const char* data, std::size_t count) { pieces.append(data, count); });
    all.Feed(text);
    all.Finish();
    // Feeding stops at the first byte the decoder rejects, as a caller streaming the file would
    // stop.
    for (const char c : text)
        if (!bytewise.Feed(std::string_view(&c, 1)))
            break;
    bytewise.Finish();
    Require(whole == pieces, "BinHex decoded differently in pieces");
    Require(all.Description().CrcOk == bytewise.Description().CrcOk, "BinHex CRC verdicts differ in pieces");
    // The decoded data may fall short of the header's fork length but never exceed it; with no
    // header, nothing may be decoded at all.
    Require(whole.size() <= all.Description().DataForkLength.value_or(0), "more data fork than the header says");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    MemoryFilmInput input(bytes);
    FilmSummary summary;
    ReadFilmSummary(input, summary);
    CheckSummary(bytes, summary);
    if (summary.IsFilm) {
        // A fresh input is read from the envelope's data offset; only faults in ReadFilmHeader
        // matter, not its result.
        MemoryFilmInput again(bytes);
        ReadFilmHeader(again, FilmDataOffset(summary.Envelope));
    }
    if (summary.Envelope == FilmEnvelope::MacBinary)
        CheckConversion(bytes, input);

    CheckDescription(bytes);
    // The marker line and colon put the raw bytes where BinHex text begins.
    const std::string binHex = "(This file must be converted with BinHex 4.0)\n:" + bytes;
    CheckDescription(binHex);
    CheckBinHexPieces(binHex);
    CheckDescription(std::string("\x00\x05\x16\x00\x00\x02\x00\x00", 8) + bytes);
    CheckDescription(std::string("\x00\x05\x16\x07\x00\x01\x00\x00", 8) + bytes);
    CheckDescription(MacBinaryAround(bytes));
    CheckDescription(MacBinaryAround(binHex));
    return 0;
}
