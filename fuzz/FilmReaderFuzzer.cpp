// Feeds arbitrary bytes to the film reader, and to the conversion when they classify as MacBinary.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "film/FilmConversion.h"
#include "film/FilmSummary.h"
#include "film/memory/MemoryConversionOutput.h"
#include "film/memory/MemoryFilmInput.h"

using namespace film;

namespace {

constexpr SummaryText AllTexts[] = {SummaryText::Name,       SummaryText::MacBinaryName, SummaryText::Map,
                                    SummaryText::NetgameType, SummaryText::Players,      SummaryText::Difficulty,
                                    SummaryText::Teams,      SummaryText::Veterans,      SummaryText::PlayerNames};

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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    MemoryFilmInput input(bytes);
    FilmSummary summary;
    ReadFilmSummary(input, summary);
    CheckSummary(bytes, summary);
    if (summary.Envelope == FilmEnvelope::MacBinary)
        CheckConversion(bytes, input);
    return 0;
}
