/*
 * Runs reelwright-cli with malformed command lines, help and version requests and a "--"
 * separator. It compares exit status, standard output and standard error exactly. Each usage case
 * runs in a scratch folder that holds a single 200-byte a.mac of zero bytes, so any named FILE
 * exists.
 */
#include <gtest/gtest.h>

#include "res/ReelwrightVersion.h"
#include "tests/cli/CliRun.h"
#include "tests/support/Scratch.h"

struct UsageCase {
    std::vector<std::string> arguments;
    std::string expectedError;
};

// gtest prints a parameter through PrintTo, so a failing case appears as the command line it ran
// rather than as raw bytes.
void PrintTo(const UsageCase& c, std::ostream* out)
{
    *out << "reelwright-cli";
    for (const std::string& argument : c.arguments)
        *out << ' ' << argument;
}

class UsageErrors : public testing::TestWithParam<UsageCase> {};

TEST_P(UsageErrors, ExitWithTwoAndSayWhatIsWrong)
{
    ScratchFolder folder;
    // The input exists, so each expected error comes from argument checking and not from a missing
    // file.
    WriteBytes(folder / "a.mac", std::string(200, '\0'));
    const CliResult result = RunCli(GetParam().arguments, folder.Path());

    EXPECT_EQ(result.exitStatus, 2);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err,
              "reelwright-cli: " + GetParam().expectedError + "\nTry 'reelwright-cli --help' for more information.\n");
    // The folder began with only a.mac, so a count of one shows that the rejected run created no
    // output or partial file.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1) << "nothing written";
}

// An empty --into value is refused like a missing one, and "-o" as the last argument fails as a
// missing OUTPUT even after a FILE.
INSTANTIATE_TEST_SUITE_P(
    Cases, UsageErrors,
    testing::Values(UsageCase{{}, "no command given"}, UsageCase{{"show", "a.mac"}, "unknown command 'show'"},
                    UsageCase{{"info"}, "info needs at least one FILE"},
                    UsageCase{{"info", "--xml", "a.mac"}, "unknown option '--xml' for info"},
                    UsageCase{{"convert"}, "convert needs at least one FILE"},
                    UsageCase{{"convert", "a.mac", "--json"}, "unknown option '--json' for convert"},
                    UsageCase{{"convert", "a.mac", "-o"}, "-o needs an OUTPUT file"},
                    UsageCase{{"convert", "a.mac", "-o", "x", "--output", "y"}, "only one --output may be given"},
                    UsageCase{{"convert", "a.mac", "a.mac", "-o", "x"}, "-o goes with one FILE only"},
                    UsageCase{{"convert", "a.mac", "-o", "x", "--into", "out"},
                              "-o names the output itself; it does not go with --into or --template"},
                    UsageCase{{"convert", "a.mac", "--into"}, "--into needs a FOLDER"},
                    UsageCase{{"convert", "a.mac", "--into", ""}, "--into needs a FOLDER"},
                    UsageCase{{"convert", "a.mac", "--template", "{title", "--force"},
                              "the template has a \"{\" without its \"}\""},
                    UsageCase{{"convert", "a.mac", "--template", "{size}"},
                              "unknown token {size} in the template; known are {title}, {name}, {map}, {type}, "
                              "{players} and {date}"}));

TEST(Usage, HelpIsPrintedOnStandardOutput)
{
    ScratchFolder folder;
    for (const auto& arguments : std::vector<std::vector<std::string>>{{"--help"}, {"convert", "-h"}}) {
        const CliResult result = RunCli(arguments, folder.Path());
        EXPECT_EQ(result.exitStatus, 0);
        // rfind from position 0 can only match at the start, so this checks that the help text
        // begins with the info usage line.
        EXPECT_EQ(result.out.rfind("Usage: reelwright-cli info [--json] FILE...\n", 0), 0u) << result.out;
        EXPECT_EQ(result.err, "");
    }
}

TEST(Usage, VersionIsTheBuildsVersionWhereverItStands)
{
    ScratchFolder folder;
    // --version still wins when it follows a command and precedes a FILE "x" that does not exist
    // in the empty folder.
    for (const auto& arguments : std::vector<std::vector<std::string>>{{"--version"}, {"info", "--version", "x"}}) {
        const CliResult result = RunCli(arguments, folder.Path());
        EXPECT_EQ(result.exitStatus, 0);
        EXPECT_EQ(result.out, std::string("reelwright-cli ") + REELWRIGHT_VERSION + "\n");
        EXPECT_EQ(result.err, "");
    }
}

// After "--" every argument is a file, whatever it looks like.
TEST(Usage, DoubleDashEndsTheOptions)
{
    ScratchFolder folder;
    WriteBytes(folder / "--help", "not a film at all, just a file with an odd name");

    // Without "--", "--help" would be taken as the help option and no file would be read.
    const CliResult result = RunCli({"info", "--json", "--", "--help"}, folder.Path());

    EXPECT_EQ(result.exitStatus, 0) << result.err;
    // The JSON begins with the file name exactly as given and reports that it is not a film, which
    // shows the odd-named file was opened as input.
    EXPECT_EQ(result.out.rfind("{\"file\":\"--help\",\"envelope\":\"bare\",\"is_film\":false", 0), 0u) << result.out;
}
