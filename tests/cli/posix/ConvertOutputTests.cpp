// What convert guarantees of its output whatever stops it: no file under the final name that is not
// complete and on disk, the previous file intact, no temporary file left, and no link followed. Each runs
// with the file layer's first choices and again with the kernel refusing them, so the fallbacks (a named
// temporary file, link and unlink instead of the no-replace rename) are held to the same.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <thread>
#include <unistd.h>

#include "tests/cli/CliFilms.h"
#include "tests/cli/posix/CliProcess.h"
#include "tests/support/NamedCase.h"
#include "tests/support/Scratch.h"
#include "tests/support/posix/SmallFileSystem.h"

namespace fs = std::filesystem;

namespace {
using Names = std::set<std::string>;

struct FileLayerCase : NamedCase {
    RefusedCalls refused;
};

const auto FileLayers = testing::Values(
    FileLayerCase{{"unnamed files"}, {}}, FileLayerCase{{"named temporary files"}, {.unnamedFiles = true}},
    FileLayerCase{{"named temporary files and no no-replace rename"}, {.unnamedFiles = true, .noReplaceRename = true}},
    FileLayerCase{{"unnamed files linked through proc"}, {.linkByDescriptor = true}},
    FileLayerCase{{"named temporary files, no no-replace rename and no hard links (FAT through FUSE)"},
                  {.unnamedFiles = true, .noReplaceRename = true, .hardLinks = true}});

std::string FilmData(const std::string& macBinaryFile)
{
    return macBinaryFile.substr(128);
}

class ConvertOutput : public testing::TestWithParam<FileLayerCase> {
protected:
    CliOptions Options() const { return {GetParam().refused}; }
};

TEST_P(ConvertOutput, OntoAFullFileSystemLeavesThePreviousOutputAndNoTemporaryFile)
{
    ScratchFolder folder;
    SmallFileSystem small(folder / "small", 256 * 1024);
    if (!small.Mounted())
        GTEST_SKIP() << "mounting a tmpfs is not permitted here";
    WriteBytes(folder / "Game.mac", MacBinaryPattern(1024 * 1024));
    WriteBytes(folder / "small/Game-f", "the previous output");

    const CliResult result = RunCli({"convert", "--force", "Game.mac", "-o", "small/Game-f"}, folder.Path(), Options());

    EXPECT_EQ(result.exitStatus, 2);
    EXPECT_EQ(result.err, "Game.mac: The disk is full; " + (folder / "small/Game-f").string() +
                              " could not be written completely.\n");
    EXPECT_EQ(ReadBytes(folder / "small/Game-f"), "the previous output");
    EXPECT_EQ(FileNamesIn(folder / "small"), Names{"Game-f"});
}

// Waits until the program has written some of its output, into a file of `folder` that is not `finalName`.
void WaitUntilCopying(pid_t pid, const fs::path& folder, const fs::path& finalName)
{
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    const std::string inFolder = folder.string() + "/";
    while (std::chrono::steady_clock::now() < giveUp) {
        std::error_code gone;  // descriptors come and go while we look
        for (const fs::directory_entry& fd : fs::directory_iterator("/proc/" + std::to_string(pid) + "/fd", gone)) {
            const std::string target = fs::read_symlink(fd.path(), gone).string();
            if (!gone && target.starts_with(inFolder) && target != finalName.string() &&
                fs::file_size(fd.path(), gone) > 0 && !gone)
                return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    FAIL() << "the conversion never began writing";
}

struct Interruption : NamedCase {
    RefusedCalls refused;
    int signal;
};

class ConvertInterrupted : public testing::TestWithParam<Interruption> {};

TEST_P(ConvertInterrupted, LeavesThePreviousOutputAndNoTemporaryFile)
{
    const Interruption& interruption = GetParam();
    ScratchFolder folder;
    // A sparse input, so the copy runs long without taking the disk: it is surely still running when the
    // signal comes.
    WriteBytes(folder / "Game.mac", "");
    fs::resize_file(folder / "Game.mac", std::uintmax_t{1} << 30);
    WriteBytes(folder / "out/Game-f", "the previous output");

    CliProcess cli({"convert", "--force", "Game.mac", "-o", "out/Game-f"}, folder.Path(), {interruption.refused});
    WaitUntilCopying(cli.Pid(), folder / "out", folder / "out/Game-f");
    if (interruption.refused.unnamedFiles) {
        // Named so that one left by a power cut says what it is.
        EXPECT_EQ(FileNamesIn(folder / "out"), (Names{".Game-f.reelwright-partial", "Game-f"}));
    }
    ::kill(cli.Pid(), interruption.signal);
    const CliResult result = cli.Wait();

    EXPECT_EQ(result.exitStatus, 128 + interruption.signal) << result.err;
    if (interruption.signal != SIGKILL) {
        // Handled: the file stopped half way is not finished, and the run says how far it got.
        EXPECT_EQ(result.err, std::string("reelwright-cli: interrupted by SIG") + sigabbrev_np(interruption.signal) +
                                  " after 0 of 1 file\n");
    }
    EXPECT_EQ(ReadBytes(folder / "out/Game-f"), "the previous output");
    EXPECT_EQ(FileNamesIn(folder / "out"), Names{"Game-f"});
}

// Only outputs with no name vanish by themselves at SIGKILL, which nothing can catch: that is why the file
// layer makes them where it can, and why a named temporary file is not tried with SIGKILL here.
INSTANTIATE_TEST_SUITE_P(
    Cases, ConvertInterrupted,
    testing::Values(Interruption{{"unnamed files, SIGINT"}, {}, SIGINT},
                    Interruption{{"unnamed files, SIGTERM"}, {}, SIGTERM},
                    Interruption{{"unnamed files, SIGKILL"}, {}, SIGKILL},
                    Interruption{{"named temporary files, SIGINT"}, {.unnamedFiles = true}, SIGINT},
                    Interruption{{"named temporary files, SIGTERM"}, {.unnamedFiles = true}, SIGTERM},
                    Interruption{{"named temporary files, SIGHUP"}, {.unnamedFiles = true}, SIGHUP}),
    CaseName());

// What the system says is said: a read-only file system is read-only, not a denied access, and the
// message names the full path. (A folder at the output's name is the shared suite's.)
TEST(ConvertOutputName, OnAReadOnlyFileSystemIsReportedAsSuch)
{
    ScratchFolder folder;
    WriteBytes(folder / "Game.mac", MacBinaryPattern(3000));
    SmallFileSystem readOnly(folder / "stick", 64 * 1024, true);
    if (!readOnly.Mounted())
        GTEST_SKIP() << "mounting a tmpfs is not permitted here";

    const CliResult onReadOnly = RunCli({"convert", "Game.mac", "-o", "stick/Game-f"}, folder.Path(), {});

    EXPECT_EQ(onReadOnly.exitStatus, 2);
    EXPECT_EQ(onReadOnly.err, "Game.mac: " + (folder / "stick/Game-f").string() +
                                  " cannot be written: the file system is read-only.\n");
}

// A file-size limit stops a write as a full disk does: the same error, and nothing left behind.
TEST_P(ConvertOutput, PastTheFileSizeLimitReportsAFullDiskAndLeavesNothing)
{
    ScratchFolder folder;
    WriteBytes(folder / "Game.mac", MacBinaryPattern(1024 * 1024));
    WriteBytes(folder / "Game-f", "the previous output");
    CliOptions options = Options();
    options.fileSizeLimit = 64 * 1024;

    const CliResult result = RunCli({"convert", "--force", "Game.mac"}, folder.Path(), options);

    EXPECT_EQ(result.exitStatus, 2) << result.err;
    EXPECT_EQ(result.err,
              "Game.mac: The disk is full; " + (folder / "Game-f").string() + " could not be written completely.\n");
    EXPECT_EQ(ReadBytes(folder / "Game-f"), "the previous output");
    EXPECT_EQ(FileNamesIn(folder.Path()), (Names{"Game-f", "Game.mac"}));
}

TEST_P(ConvertOutput, NeverFollowsASymbolicLinkAtTheOutputName)
{
    ScratchFolder folder;
    const std::string input = MacBinaryPattern(3000);
    WriteBytes(folder / "Game.mac", input);
    WriteBytes(folder / "elsewhere/target", "not yours");
    fs::create_symlink(folder / "elsewhere/target", folder / "Game-f");

    const CliResult refused = RunCli({"convert", "Game.mac"}, folder.Path(), Options());
    EXPECT_EQ(refused.exitStatus, 1);
    EXPECT_EQ(refused.err,
              "Game.mac: " + (folder / "Game-f").string() + " already exists; use --force to replace it.\n");
    EXPECT_TRUE(fs::is_symlink(folder / "Game-f"));

    const CliResult replaced = RunCli({"convert", "--force", "Game.mac"}, folder.Path(), Options());
    EXPECT_EQ(replaced.exitStatus, 0) << replaced.err;
    EXPECT_FALSE(fs::is_symlink(folder / "Game-f"));
    EXPECT_EQ(ReadBytes(folder / "Game-f"), FilmData(input));

    EXPECT_EQ(ReadBytes(folder / "elsewhere/target"), "not yours");
    EXPECT_EQ(FileNamesIn(folder.Path()), (Names{"Game-f", "Game.mac", "elsewhere"}));
}

// Without --force, of two conversions to one name exactly one wins, whichever of them reaches the name
// first, and the other says so; the name then holds the winner's film whole.
TEST_P(ConvertOutput, TwoConversionsToOneNameGiveOneSuccessAndOneRefusal)
{
    const std::string films[] = {MacBinaryPattern(4 << 20), MacBinaryPattern((4 << 20) + 1)};
    for (int round = 0; round < 5; ++round) {
        ScratchFolder folder;
        WriteBytes(folder / "a.mac", films[0]);
        WriteBytes(folder / "b.mac", films[1]);

        CliProcess first({"convert", "a.mac", "-o", "out"}, folder.Path(), Options());
        CliProcess second({"convert", "b.mac", "-o", "out"}, folder.Path(), Options());
        const CliResult results[] = {first.Wait(), second.Wait()};

        const int winner = results[0].exitStatus == 0 ? 0 : 1;
        const CliResult& won = results[winner];
        const CliResult& lost = results[1 - winner];
        EXPECT_EQ(won.exitStatus, 0) << won.err;
        EXPECT_EQ(lost.exitStatus, 1) << "round " << round << ": " << lost.err;
        EXPECT_EQ(lost.err, std::string(winner == 0 ? "b.mac" : "a.mac") + ": " + (folder / "out").string() +
                                " already exists; use --force to replace it.\n");
        EXPECT_EQ(ReadBytes(folder / "out"), FilmData(films[winner]));
        EXPECT_EQ(FileNamesIn(folder.Path()), (Names{"a.mac", "b.mac", "out"}));
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, ConvertOutput, FileLayers, CaseName());

}  // namespace
