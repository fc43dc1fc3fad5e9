// The tool's own output: when standard output cannot take it the run fails and says so on standard error,
// as cat does; when its reader has gone (a closed pipe) the tool ends quietly.
#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <unistd.h>

#include "tests/cli/CliFilms.h"
#include "tests/cli/posix/CliProcess.h"
#include "tests/support/Scratch.h"

namespace {

struct Command {
    std::vector<std::string> arguments;
};

void PrintTo(const Command& c, std::ostream* out)
{
    for (const std::string& argument : c.arguments)
        *out << argument << ' ';
}

class StandardOutput : public testing::TestWithParam<Command> {
protected:
    StandardOutput() { WriteBytes(m_folder / "Crossing.mac", NetgameFilm(film::FilmEnvelope::MacBinary)); }
    CliResult RunWithOutputTo(int descriptor) const
    {
        return RunCli(GetParam().arguments, m_folder.Path(), CliOptions{{}, descriptor});
    }

    ScratchFolder m_folder;
};

TEST_P(StandardOutput, ThatIsFullFailsTheRunWithAMessage)
{
    const int full = ::open("/dev/full", O_WRONLY | O_CLOEXEC);
    ASSERT_NE(full, -1);
    const CliResult result = RunWithOutputTo(full);
    ::close(full);

    EXPECT_EQ(result.exitStatus, 2);
    EXPECT_EQ(result.err, "reelwright-cli: cannot write to standard output: No space left on device\n");
}

TEST_P(StandardOutput, WhoseReaderHasGoneEndsTheRunQuietly)
{
    int ends[2];
    ASSERT_EQ(::pipe2(ends, O_CLOEXEC), 0);
    ::close(ends[0]);
    const CliResult result = RunWithOutputTo(ends[1]);
    ::close(ends[1]);

    EXPECT_EQ(result.exitStatus, 128 + SIGPIPE);
    EXPECT_EQ(result.err, "");
}

INSTANTIATE_TEST_SUITE_P(Cases, StandardOutput,
                         testing::Values(Command{{"info", "Crossing.mac"}}, Command{{"info", "--json", "Crossing.mac"}},
                                         Command{{"convert", "Crossing.mac"}}, Command{{"--help"}}));

}  // namespace
