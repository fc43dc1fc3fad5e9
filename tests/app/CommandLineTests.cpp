// The program's command line as a shell meets it: --help, --version and mistakes are answered on the
// terminal, without a display and without a window.
#include <QProcess>
#include <QThread>
#include <csignal>
#include <fstream>
#include <gtest/gtest.h>
#include <string>

#include "res/ReelwrightVersion.h"
#include "tests/support/NamedCase.h"
#include "tests/support/Scratch.h"

namespace {

struct ProgramRun {
    int exitCode;
    std::string out, err;
};

// The built program in an environment with no display at all.
ProgramRun RunWithoutDisplay(const QStringList& arguments)
{
    QProcess program;
    QProcessEnvironment bare;
    bare.insert("PATH", "/usr/bin:/bin");
    program.setProcessEnvironment(bare);
    program.start(QStringLiteral(REELWRIGHT_PROGRAM), arguments);
    EXPECT_TRUE(program.waitForFinished(20000));
    return {program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1,
            program.readAllStandardOutput().toStdString(), program.readAllStandardError().toStdString()};
}

struct Answer : NamedCase {
    QStringList arguments;
    int exitCode;
    std::string outStart;  // the start of standard output
    std::string err;
};

class CommandLineAnswers : public testing::TestWithParam<Answer> {};

TEST_P(CommandLineAnswers, ComeWithoutADisplay)
{
    const ProgramRun run = RunWithoutDisplay(GetParam().arguments);
    EXPECT_EQ(run.exitCode, GetParam().exitCode);
    EXPECT_EQ(run.out.rfind(GetParam().outStart, 0), 0u) << run.out;
    EXPECT_EQ(run.out.empty(), GetParam().outStart.empty()) << run.out;
    EXPECT_EQ(run.err, GetParam().err);
}

const std::string kUsage = "Usage: reelwright [FILE]\n       reelwright FOLDER | FILE FILE... | --browse\n       "
                           "reelwright --help | --version\n";
const std::string kVersion = std::string("reelwright ") + REELWRIGHT_VERSION + "\n";
std::string Mistake(const std::string& what)
{
    return "reelwright: " + what + "\nTry 'reelwright --help' for more information.\n";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CommandLineAnswers,
    testing::Values(
        Answer{{"Help"}, {"--help"}, 0, kUsage, ""}, Answer{{"ShortHelp"}, {"-h"}, 0, kUsage, ""},
        Answer{{"HelpWinsOverAMistake"}, {"a", "b", "--bogus", "--help"}, 0, kUsage, ""},
        Answer{{"Version"}, {"--version"}, 0, kVersion, ""},
        Answer{{"VersionWithAFilm"}, {"film.mac", "--version"}, 0, kVersion, ""},
        Answer{{"BrowseWithAFile"}, {"--browse", "a.mac"}, 2, "", Mistake("--browse takes no FILE")},
        Answer{{"UnknownOption"}, {"--bogus", "a.mac"}, 2, "", Mistake("unknown option '--bogus'")},
        Answer{{"QtOptionsAreNotTaken"}, {"-platform", "offscreen"}, 2, "", Mistake("unknown option '-platform'")}),
    CaseName());

// A film after "--" may begin with "-"; without a display that is as far as the program gets.
TEST(CommandLine, FilmAfterDoubleDashNeedsTheDisplay)
{
    const ProgramRun run = RunWithoutDisplay({"--", "--help"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find("display"), std::string::npos) << run.err;
}

// The signal mask of one kind (SigCgt: caught, SigIgn: ignored) that /proc gives for a process.
unsigned long long SignalMask(qint64 pid, const std::string& kind)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with(kind + ":"))
            return std::stoull(line.substr(kind.size() + 1), nullptr, 16);
    return 0;
}

bool Has(unsigned long long mask, int signal)
{
    return (mask >> (signal - 1)) & 1;
}

// A logout (SIGHUP) or shutdown (SIGTERM) during a conversion: the dialog removes its unfinished output
// as the command-line tool does (whose tests end real conversions so), and a file-size limit is a full
// disk, not the end of the program.
TEST(CommandLine, TheDialogRemovesUnfinishedOutputsWhenASignalEndsIt)
{
    ScratchFolder config;
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    environment.insert("XDG_CONFIG_HOME", QString::fromStdString(config.Path().string()));
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(REELWRIGHT_PROGRAM), {});
    ASSERT_TRUE(program.waitForStarted(20000));
    unsigned long long caught = 0;
    for (int i = 0; i < 200 && !Has(caught, SIGTERM); ++i) {
        QThread::msleep(50);
        caught = SignalMask(program.processId(), "SigCgt");
    }
    const unsigned long long ignored = SignalMask(program.processId(), "SigIgn");
    program.kill();
    program.waitForFinished(20000);

    for (const int signal : {SIGINT, SIGTERM, SIGHUP})
        EXPECT_TRUE(Has(caught, signal)) << "signal " << signal;
    EXPECT_TRUE(Has(ignored, SIGXFSZ));
}

}  // namespace
