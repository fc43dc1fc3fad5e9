// A run over many files that signals stop at a moment nobody chose: only whole outputs are left, and a
// signal the program handles leaves each with its line, then a line saying how far the run got, and ends
// the program as the signal would have. Repeated at many random moments, on the scratch folder's file
// system and on FAT through FUSE, so that the moments between making a name and recording it for removal,
// or moving it and forgetting it, are hit too: two signals at once end the program there.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <random>
#include <sstream>
#include <thread>
#include <unistd.h>
#include <vector>

#include "tests/cli/CliFilms.h"
#include "tests/cli/posix/CliProcess.h"
#include "tests/support/FilmBytesBuilder.h"
#include "tests/support/MacWrappers.h"
#include "tests/support/NamedCase.h"
#include "tests/support/Scratch.h"
#include "tests/support/TextLines.h"
#include "tests/support/posix/FatFileSystem.h"

namespace fs = std::filesystem;

namespace {

using Names = std::set<std::string>;
using Clock = std::chrono::steady_clock;

std::string SignalName(int signal)
{
    switch (signal) {
    case SIGTERM: return "SIGTERM";
    case SIGINT: return "SIGINT";
    case SIGHUP: return "SIGHUP";
    default: return "SIGKILL";
    }
}

// How a run is ended: one signal that the program handles, two at once (the second ends it at once), or
// SIGKILL, which nothing catches.
struct Ending {
    std::vector<int> signals;

    bool Handled() const { return signals.size() == 1 && signals[0] != SIGKILL; }
    std::string Text() const
    {
        std::string text = SignalName(signals[0]);
        for (std::size_t i = 1; i < signals.size(); ++i)
            text += " and " + SignalName(signals[i]);
        return text;
    }
};

const Ending Handled[] = {{{SIGTERM}}, {{SIGINT}}, {{SIGHUP}}};
const Ending Twice{{SIGTERM, SIGINT}};
const Ending Killed{{SIGKILL}};

std::string FirstLines(const std::vector<std::string>& lines, std::size_t count)
{
    std::string text;
    for (std::size_t i = 0; i < count; ++i)
        text += lines[i] + '\n';
    return text;
}

std::string InterruptedLine(int signal, std::size_t finished, std::size_t total)
{
    return "reelwright-cli: interrupted by " + SignalName(signal) + " after " + std::to_string(finished) + " of " +
           std::to_string(total) + " files\n";
}

// Waits until the program handles SIGTERM, so that it is the program that is interrupted, not the start of
// a process.
void WaitUntilHandling(pid_t pid)
{
    const auto giveUp = Clock::now() + std::chrono::seconds(20);
    while (Clock::now() < giveUp) {
        std::ifstream status("/proc/" + std::to_string(pid) + "/status");
        for (std::string line; std::getline(status, line);) {
            unsigned long long caught = 0;
            if (std::sscanf(line.c_str(), "SigCgt: %llx", &caught) == 1 && (caught >> (SIGTERM - 1) & 1) != 0)
                return;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    FAIL() << "the program never began handling SIGTERM";
}

bool HasUnnamedFiles(const fs::path& folder)
{
    const int fd = ::open(folder.c_str(), O_TMPFILE | O_WRONLY, 0600);
    if (fd == -1)
        return false;
    ::close(fd);
    return true;
}

// MacBinary films of different lengths, with a pattern in which a byte lost or moved shows, so that an
// output holding another film's bytes or a cut one shows; with spanningBlocks every eighth spans two copy
// blocks, so that a signal also comes in the middle of a file.
struct Films {
    std::vector<std::string> arguments;
    std::vector<std::string> outputNames;
    std::vector<std::string> expected;  // each output's bytes

    Films(const fs::path& folder, int count, bool spanningBlocks)
    {
        for (int i = 0; i < count; ++i) {
            char name[16];
            std::snprintf(name, sizeof name, "film-%04d", i);
            const std::size_t length = spanningBlocks && i % 8 == 7 ? 256 * 1024 + 1000 + i : 1000 + 37 * i;
            MacFile file;
            file.dataFork = FilmBytesBuilder::RecordedFilm(film::FilmEnvelope::Bare, name)
                                .Put(1024, MacBinaryPattern(length).substr(128))
                                .Bytes();
            const std::string wrapped = MacBinaryFile(file, 2);
            WriteBytes(folder / (std::string(name) + ".mac"), wrapped);
            arguments.push_back(std::string(name) + ".mac");
            outputNames.push_back(std::string(name) + "-f");
            expected.push_back(wrapped.substr(128));
        }
    }
};

// A run left to finish: its output, which every interrupted run's must begin with, and how long it took.
struct WholeRun {
    std::string out;
    std::chrono::microseconds took;
};

// Timed as the interrupted runs are, from the moment it handles signals.
WholeRun RunWhole(const std::vector<std::string>& arguments, const fs::path& folder)
{
    CliProcess cli(arguments, folder);
    WaitUntilHandling(cli.Pid());
    const auto began = Clock::now();
    const CliResult result = cli.Wait();
    const auto took = std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - began);
    EXPECT_EQ(result.exitStatus, 0) << result.err;
    return {result.out, took};
}

// Runs the program over `total` files `runs` times, ended in turn by each of `endings` at a random moment
// within the whole run's time. A handled signal's run must print the whole run's first lines, one for each
// file finished, then the line that says how far it got, and end with the signal's status. Hands `check`
// each run's number of files finished, when its lines say it; stops at the first run that fails.
void InterruptAtRandomMoments(const std::vector<std::string>& arguments, const fs::path& folder, const WholeRun& whole,
                              std::size_t total, const std::vector<Ending>& endings, int runs,
                              const std::function<void(std::optional<std::size_t> finished)>& check)
{
    const std::vector<std::string> wholeLines = Lines(whole.out);
    const unsigned seed = std::random_device{}();
    std::mt19937 random(seed);
    std::uniform_int_distribution<long> moment(0, whole.took.count());
    for (int run = 0; run < runs && !testing::Test::HasFailure(); ++run) {
        const Ending& ending = endings[static_cast<std::size_t>(run) % endings.size()];
        const std::chrono::microseconds delay(moment(random));
        SCOPED_TRACE("run " + std::to_string(run) + " (seed " + std::to_string(seed) + "): " + ending.Text() +
                     " after " + std::to_string(delay.count()) + " us of a " + std::to_string(whole.took.count()) +
                     " us run");

        CliProcess cli(arguments, folder);
        WaitUntilHandling(cli.Pid());
        std::this_thread::sleep_for(delay);
        for (const int signal : ending.signals)
            ::kill(cli.Pid(), signal);
        const CliResult result = cli.Wait();

        if (!ending.Handled()) {
            // Of two signals at once, either may be handled first; both may come after the run's end.
            const bool ended = result.exitStatus == 128 + ending.signals.back() ||
                               result.exitStatus == 128 + ending.signals.front() ||
                               (result.exitStatus == 0 && result.out == whole.out);
            EXPECT_TRUE(ended) << result.exitStatus << "\n" << result.err;
            check(std::nullopt);
        } else if (result.out == whole.out && result.err.empty()) {
            // The signal came after the run's last line: the run is whole, and still ended by the signal.
            check(total);
        } else {
            const int signal = ending.signals[0];
            const std::size_t finished = Lines(result.out).size();
            ASSERT_LE(finished, total) << result.out;
            EXPECT_EQ(result.out, FirstLines(wholeLines, finished));
            EXPECT_EQ(result.err, InterruptedLine(signal, finished, total));
            EXPECT_EQ(result.exitStatus, 128 + signal);
            check(finished);
        }
    }
}

// Empties a folder of outputs for the next run. The folder itself stays: fusefat refuses to remove a
// folder that has held many files.
void RemoveFilesIn(const fs::path& folder)
{
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        fs::remove(entry.path());
}

// A file removed while still open is renamed .fuse_hidden... by FUSE, and removed once the kernel tells
// the file system it was closed, which may come just after the program ended.
void WaitForClosedFilesToGo(const fs::path& folder)
{
    const auto giveUp = Clock::now() + std::chrono::seconds(5);
    for (;;) {
        bool hidden = false;
        for (const std::string& name : FileNamesIn(folder))
            hidden = hidden || name.starts_with(".fuse_hidden");
        if (!hidden || Clock::now() > giveUp)
            return;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

struct Place : NamedCase {
    bool fat;
    int films;  // few on FAT: fusefat leaves a stray entry when a rename crosses a folder's first cluster
};

class ConvertStoppedBySignal : public testing::TestWithParam<Place> {};

TEST_P(ConvertStoppedBySignal, LeavesOnlyWholeOutputsEachWithItsLine)
{
    const Place& place = GetParam();
    ScratchFolder folder;
    std::optional<FatFileSystem> fat;
    fs::path outputs = folder / "out";
    if (place.fat) {
        fat.emplace(folder.Path());
        if (!fat->Mounted())
            GTEST_SKIP() << fat->WhyNot();
        outputs = fat->Folder() / "out";
    }
    fs::create_directories(outputs);
    const Films films(folder.Path(), place.films, true);
    std::vector<std::string> arguments{"convert", "--into", outputs.string()};
    arguments.insert(arguments.end(), films.arguments.begin(), films.arguments.end());
    std::vector<Ending> endings(std::begin(Handled), std::end(Handled));
    endings.push_back(Twice);
    // Only an output with no name goes with a process killed outright.
    if (HasUnnamedFiles(outputs))
        endings.push_back(Killed);

    // Each film's line, then the batch's counts.
    const WholeRun whole = RunWhole(arguments, folder.Path());
    ASSERT_EQ(Lines(whole.out).size(), films.arguments.size() + 1);
    ASSERT_EQ(FileNamesIn(outputs), Names(films.outputNames.begin(), films.outputNames.end()));
    RemoveFilesIn(outputs);

    InterruptAtRandomMoments(
        arguments, folder.Path(), whole, films.arguments.size(), endings, 50, [&](std::optional<std::size_t> finished) {
            if (place.fat)
                WaitForClosedFilesToGo(outputs);
            // The outputs of the films taken in order, each whole, as many as lines say; nothing else.
            const Names present = FileNamesIn(outputs);
            const std::size_t count = std::min(present.size(), films.outputNames.size());
            EXPECT_EQ(present, Names(films.outputNames.begin(), films.outputNames.begin() + count));
            for (std::size_t i = 0; i < count; ++i) {
                if (present.contains(films.outputNames[i])) {
                    const std::string bytes = ReadBytes(outputs / films.outputNames[i]);
                    EXPECT_TRUE(bytes == films.expected[i]) << films.outputNames[i] << " holds " << bytes.size()
                                                            << " bytes, not its film's " << films.expected[i].size();
                }
            }
            if (finished) {
                EXPECT_EQ(present.size(), *finished);
            }
            RemoveFilesIn(outputs);
        });
}

INSTANTIATE_TEST_SUITE_P(Places, ConvertStoppedBySignal,
                         testing::Values(Place{{"the scratch folder's file system"}, false, 32},
                                         Place{{"FAT through FUSE"}, true, 24}),
                         CaseName());

// info stops between files too, and keeps the lines of those it read.
TEST(InfoStoppedBySignal, KeepsTheLinesOfTheFilesItRead)
{
    ScratchFolder folder;
    const Films films(folder.Path(), 800, false);
    std::vector<std::string> arguments{"info", "--json"};
    arguments.insert(arguments.end(), films.arguments.begin(), films.arguments.end());

    const WholeRun whole = RunWhole(arguments, folder.Path());
    ASSERT_EQ(Lines(whole.out).size(), films.arguments.size());

    InterruptAtRandomMoments(arguments, folder.Path(), whole, films.arguments.size(),
                             {std::begin(Handled), std::end(Handled)}, 15, [](std::optional<std::size_t>) {});
}

}  // namespace
