// Time to decode one film's header: in memory (the decoding alone), from an open file (the decoding and
// its seeks and reads), and opening, decoding and closing a file as the command-line tool does for each
// film. The file cases run straight on the file and through the read-ahead the tool uses. Then what info
// spends on each file, in parts: reading it (summary, wrapper and, for JSON, the raw header) and writing
// its lines as text or JSON.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <unistd.h>

#include "bench/BenchFilms.h"
#include "framework/include/CFile.h"
#include "cli/InfoCommand.h"
#include "cli/InfoReport.h"
#include "film/ReadAheadFilmInput.h"
#include "film/FilmSummary.h"
#include "film/memory/MemoryFilmInput.h"
#include "filmfiles/FilmInputOnFile.h"
#include "filmfiles/OpenedFilmFile.h"

namespace {
constexpr int Players = 8;
constexpr std::size_t FilmLength = 4096;

// A film written to a temporary file for the length of the run.
class FilmOnDisk {
public:
    FilmOnDisk()
    {
        char pattern[] = "/tmp/reelwright-bench-XXXXXX";
        const int fd = ::mkstemp(pattern);
        ::close(fd);
        m_path = pattern;
        const std::string bytes = BenchFilm(film::FilmEnvelope::MacBinary, Players, FilmLength);
        std::ofstream(m_path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    ~FilmOnDisk() { std::remove(m_path.c_str()); }
    const std::string& Path() const { return m_path; }

private:
    std::string m_path;
};

const FilmOnDisk& Film()
{
    static const FilmOnDisk film;
    return film;
}

void Summarise(film::FilmInput& input, bool readAhead)
{
    film::FilmSummary summary;
    if (readAhead) {
        film::ReadAheadFilmInput reader(input);
        film::ReadFilmSummary(reader, summary);
    } else {
        film::ReadFilmSummary(input, summary);
    }
    benchmark::DoNotOptimize(summary);
}

void SummaryInMemory(benchmark::State& state)
{
    film::MemoryFilmInput file(BenchFilm(film::FilmEnvelope::MacBinary, Players, FilmLength));
    for (auto _ : state) {
        file.SeekFromStart(0);
        Summarise(file, false);
    }
}

void SummaryOfOpenFile(benchmark::State& state)
{
    CFile file;
    if (!file.Open(Film().Path().c_str(), CFile::modeRead | CFile::shareExclusive | CFile::typeBinary))
        state.SkipWithError("cannot open the film");
    FilmInputOnFile input(file);
    for (auto _ : state) {
        input.SeekFromStart(0);
        Summarise(input, state.range(0) != 0);
    }
}

void OpenSummariseAndClose(benchmark::State& state)
{
    for (auto _ : state) {
        CFile file;
        if (!file.Open(Film().Path().c_str(), CFile::modeRead | CFile::shareExclusive | CFile::typeBinary)) {
            state.SkipWithError("cannot open the film");
            break;
        }
        FilmInputOnFile input(file);
        Summarise(input, state.range(0) != 0);
    }
}
void InfoReadsAFile(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(OpenedFilmFile(Film().Path(), {{}, state.range(0) != 0}).Description());
}

void InfoWritesItsLines(benchmark::State& state)
{
    const bool json = state.range(0) != 0;
    const OpenedFilmFile file(Film().Path(), {{}, json});
    const film::FileDescription& info = file.Description();
    std::string lines;
    for (auto _ : state) {
        lines.clear();
        if (json)
            AppendSummaryAsJson(lines, Film().Path(), info);
        else
            AppendSummaryAsText(lines, Film().Path(), info);
        benchmark::DoNotOptimize(lines);
    }
}
}  // namespace

BENCHMARK(SummaryInMemory);
BENCHMARK(SummaryOfOpenFile)->ArgName("readAhead")->Arg(0)->Arg(1);
BENCHMARK(OpenSummariseAndClose)->ArgName("readAhead")->Arg(0)->Arg(1);
BENCHMARK(InfoReadsAFile)->ArgName("json")->Arg(0)->Arg(1);
BENCHMARK(InfoWritesItsLines)->ArgName("json")->Arg(0)->Arg(1);
BENCHMARK_MAIN();
