/*
 * Runs the command-line convert on films wrapped for the Macintosh and checks what it writes, what
 * it prints and what it refuses. Each test writes bytes built by the wrapper helpers into a
 * scratch folder, runs the tool there, and compares the output files, messages and exit status. A
 * MacBinary file is copied from byte 128 onwards unless --data-fork asks for the data fork alone.
 * BinHex and AppleSingle are decoded to their data fork without being asked. A damaged wrapper is
 * refused with status 1 and nothing written, and only a CRC mismatch converts once --ignore-crc is
 * given.
 */
#include <gtest/gtest.h>

#include "tests/cli/CliFilms.h"
#include "tests/cli/CliRun.h"
#include "tests/support/MacWrappers.h"
#include "tests/support/NamedCase.h"
#include "tests/support/Scratch.h"

namespace {
// A bare netgame film as data fork plus a short resource fork, so that a whole-file copy and a
// data-fork-only copy give different bytes.
MacFile Film()
{
    MacFile file;
    file.dataFork = NetgameFilm(film::FilmEnvelope::Bare);
    file.resourceFork = "resources";
    return file;
}

}  // namespace

// Without the new option a MacBinary file converts as the dialog converts it, resource fork and all.
TEST(ConvertWrapper, CopiesFromByte128ToTheEndUnlessOnlyTheDataForkIsAskedFor)
{
    ScratchFolder folder;
    // The forks come after the 128-byte version 2 header. A copy from byte 128 to the end
    // therefore carries the resource fork and padding as well as the film.
    const std::string input = MacBinaryFile(Film(), 2);
    WriteBytes(folder / "Game.mac", input);

    const CliResult whole = RunCli({"convert", "Game.mac", "-o", "whole"}, folder.Path());
    const CliResult dataFork = RunCli({"convert", "Game.mac", "--data-fork", "-o", "data"}, folder.Path());

    EXPECT_EQ(whole.exitStatus, 0) << whole.err;
    EXPECT_EQ(ReadBytes(folder / "whole"), input.substr(128));
    EXPECT_EQ(dataFork.exitStatus, 0) << dataFork.err;
    EXPECT_EQ(dataFork.out, "Game.mac: Conversion complete. File written to data.\n");
    EXPECT_EQ(ReadBytes(folder / "data"), Film().dataFork);
}

struct WrapperDecodedCase {
    const char* what;
    std::string bytes;
};

class ConvertDecodes : public testing::TestWithParam<WrapperDecodedCase> {};

TEST_P(ConvertDecodes, TheDataForkWithoutBeingAsked)
{
    ScratchFolder folder;
    WriteBytes(folder / "Game.hqx", GetParam().bytes);

    // With no -o the output name is derived from the input: Game.hqx gives Game-f, as the check
    // below expects.
    const CliResult result = RunCli({"convert", "Game.hqx"}, folder.Path());

    EXPECT_EQ(result.exitStatus, 0) << result.err;
    EXPECT_EQ(ReadBytes(folder / "Game-f"), Film().dataFork);
}

INSTANTIATE_TEST_SUITE_P(Cases, ConvertDecodes,
                         testing::Values(WrapperDecodedCase{"BinHex", BinHexText(Film())},
                                         WrapperDecodedCase{"AppleSingle",
                                                            AppleSingleFile(false, 1, {{1, Film().dataFork}})}),
                         CaseName());

struct WrapperRefusedCase {
    const char* what;
    std::string bytes;
    std::vector<std::string> options;
    std::string message;
    // Whether the second run, with --ignore-crc added, is expected to end with status 0.
    bool convertedIgnoringCrc;
};

class ConvertWrapperRefuses : public testing::TestWithParam<WrapperRefusedCase> {};

TEST_P(ConvertWrapperRefuses, WithTheReasonAndWritesNothing)
{
    ScratchFolder folder;
    WriteBytes(folder / "Game.mac", GetParam().bytes);
    std::vector<std::string> arguments{"convert", "Game.mac"};
    arguments.insert(arguments.end(), GetParam().options.begin(), GetParam().options.end());

    const CliResult refused = RunCli(arguments, folder.Path());
    EXPECT_EQ(refused.exitStatus, 1);
    EXPECT_EQ(refused.err, "Game.mac: " + GetParam().message + "\n");
    // The folder still holds only the input, so a refused file leaves no partial output behind.
    EXPECT_EQ(FileNamesIn(folder.Path()), std::set<std::string>{"Game.mac"});

    // The same arguments run again. Only the cases whose sole fault is a CRC then convert; a
    // structural fault still fails.
    arguments.push_back("--ignore-crc");
    const CliResult ignoring = RunCli(arguments, folder.Path());
    EXPECT_EQ(ignoring.exitStatus == 0, GetParam().convertedIgnoringCrc) << ignoring.err;
}

// Built once at namespace scope because several cases below slice or damage the same bytes.
const std::string MacBinary2 = MacBinaryFile(Film(), 2);
const std::string BinHex = BinHexText(Film());
const std::string CrcHint = " Use --ignore-crc to convert it anyway.";

INSTANTIATE_TEST_SUITE_P(
    Cases, ConvertWrapperRefuses,
    testing::Values(
        WrapperRefusedCase{"a MacBinary II header whose CRC does not match",
                           Damaged(MacBinary2, 70),
                           {"--data-fork"},
                           "The MacBinary II wrapper's CRC does not match: the file is damaged." + CrcHint,
                           true},
        WrapperRefusedCase{"a MacBinary I header whose forks run past the end",
                           MacBinaryFile(Film(), 1).substr(0, 1000),
                           {"--data-fork"},
                           "The MacBinary I wrapper is damaged: the header's forks end at byte 1161, the file at 1000.",
                           false},
        WrapperRefusedCase{"a file that only byte 0 calls MacBinary",
                           std::string(1, '\0') + "not a header" + std::string(400, 'x'),
                           {"--data-fork"},
                           "This file has no Macintosh wrapper: the name length (byte 1) is 110, not 1 to 63.",
                           false},
        WrapperRefusedCase{"a BinHex file whose CRC does not match",
                           Damaged(BinHex, BinHex.size() / 2),
                           {},
                           "The BinHex 4.0 wrapper's CRC does not match: the file is damaged." + CrcHint,
                           true},
        WrapperRefusedCase{"a truncated BinHex file",
                           BinHex.substr(0, BinHex.size() - 20),
                           {},
                           "The BinHex 4.0 wrapper is damaged: the BinHex text ends before its forks do.",
                           false},
        WrapperRefusedCase{"an AppleDouble companion",
                           AppleSingleFile(true, 2, {{9, FinderInfo(Film())}, {2, "rsrc"}}),
                           {},
                           "This file holds no film: it is the Macintosh information of Game.mac, not a film.",
                           false}),
    CaseName());
