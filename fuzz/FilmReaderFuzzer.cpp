// Feeds arbitrary bytes to the film reader, to the conversion when they classify as MacBinary, and to the
// wrapper reader and the data fork's conversion, as they are and behind a BinHex line and an AppleSingle
// header, so that every wrapper's reader meets them.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "film/BinHexDecoder.h"
#include "film/DataForkConversion.h"
#include "film/FilmBytesInput.h"
#include "film/FilmConversion.h"
#include "film/FilmHeader.h"
#include "film/FilmLayout.h"
#include "film/FilmSummary.h"
#include "film/Wrapper.h"
#include "film/memory/MemoryConversionOutput.h"
#include "film/memory/MemoryFilmInput.h"

using namespace film;

namespace {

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
    const ConversionResult result = ConvertFilm(input, FilmEnvelope::MacBinary, "Game-f", output);
    Require(result == ConversionResult::Converted, "conversion refused");
    Require(output.Bytes() == bytes.substr(std::min<std::size_t>(bytes.size(), 128)),
            "output differs from the input after its envelope");
    Require(!input.IsOpen() && !output.InProgress(), "a file was left open");
}

// Whatever the reader accepts lies inside the file, and converting it writes exactly the data fork.
void CheckWrapper(const std::string& bytes)
{
    MemoryFilmInput input(bytes);
    const WrapperDescription wrapper = ReadWrapper(input, bytes.size());
    Require(wrapper.FileLength == bytes.size(), "wrong file length");
    if (wrapper.DataForkOffset && !wrapper.Problem)
        Require(*wrapper.DataForkOffset + *wrapper.DataForkLength <= bytes.size(), "a data fork past the end accepted");
    for (const WrapperEntry& entry : wrapper.Entries)
        Require(wrapper.Problem || std::uint64_t{entry.Offset} + entry.Length <= bytes.size(),
                "an entry past the end accepted");
    Require(wrapper.BytesAfterDataFork() <= bytes.size(), "more bytes after the data fork than in the file");
    WrapperSummary(wrapper, "._Game");

    MemoryConversionOutput output;
    const DataForkResult result = ConvertDataFork(input, wrapper, "Game", "Game-f", output, true);
    Require(!output.InProgress(), "an output was left in progress");

    // The film info decodes from a BinHex or AppleSingle file begins as the data fork conversion writes.
    MemoryFilmInput again(bytes);
    const WrapperAndFilm withFilm = ReadWrapperAndFilm(again, bytes.size());
    Require(withFilm.Wrapper.Kind == wrapper.Kind &&
                withFilm.Wrapper.Problem.has_value() == wrapper.Problem.has_value(),
            "the wrapper read differently with its film");
    if (withFilm.FilmStart) {
        Require(!result.Refusal && output.Bytes().substr(0, FilmLayout::HeaderReach) == *withFilm.FilmStart,
                "the film's start is not the data fork's");
        FilmBytesInput film(*withFilm.FilmStart);
        FilmSummary inner;
        ReadFilmSummary(film, inner);
    }
    if (result.Refusal)
        return;
    Require(wrapper.Kind != WrapperKind::None && wrapper.Kind != WrapperKind::AppleDouble && !wrapper.Problem,
            "converted what should be refused");
    if (wrapper.DataForkOffset)
        Require(output.Bytes() == bytes.substr(*wrapper.DataForkOffset, *wrapper.DataForkLength), "wrong data fork");
    else
        Require(output.Bytes().size() == wrapper.DataForkLength, "a decoded data fork of the wrong length");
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
    for (const char c : text)
        if (!bytewise.Feed(std::string_view(&c, 1)))
            break;
    bytewise.Finish();
    Require(whole == pieces, "BinHex decoded differently in pieces");
    Require(all.Description().CrcOk == bytewise.Description().CrcOk, "BinHex CRC verdicts differ in pieces");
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
        MemoryFilmInput again(bytes);
        ReadFilmHeader(again, summary.Envelope);
    }
    if (summary.Envelope == FilmEnvelope::MacBinary)
        CheckConversion(bytes, input);

    CheckWrapper(bytes);
    const std::string binHex = "(This file must be converted with BinHex 4.0)\n:" + bytes;
    CheckWrapper(binHex);
    CheckBinHexPieces(binHex);
    CheckWrapper(std::string("\x00\x05\x16\x00\x00\x02\x00\x00", 8) + bytes);
    CheckWrapper(std::string("\x00\x05\x16\x07\x00\x01\x00\x00", 8) + bytes);
    return 0;
}
