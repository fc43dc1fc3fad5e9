/*
 * Runs the command-line tool's convert on single inputs and small batches in a scratch folder,
 * checking what it prints, its exit status and the bytes it leaves. The output is the data after
 * the 128-byte MacBinary header, written by default beside the input under its title and -f, or
 * under the name given with -o, whose own name may have at most 31 characters. Refusals exit 1 and
 * change nothing, as the ConvertRefuses table checks case by case; file errors exit 2; a batch
 * goes on after either and reports the worst.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "tests/cli/CliFilms.h"
#include "tests/cli/CliRun.h"
#include "tests/cli/ConvertRefusal.h"
#include "tests/support/HeldFile.h"
#include "tests/support/MacWrappers.h"
#include "tests/support/Scratch.h"

namespace fs = std::filesystem;

namespace {
// Expected after the input's name and the offending output name.
const std::string NameTooLongMessage =
    "The Output file name must be 31 characters or less. Myth will not be able to read the file otherwise.";
// Printed for an input that is not a MacBinary file, such as a bare film.
const std::string NotMacBinaryMessage =
    "This is not a Macintosh Myth film. "
    "This program requires a film from the Macintosh version of Myth for conversion.";

std::string FilmData(const std::string& macBinaryFile)
{
    // Everything after the 128-byte header is the film data an output must hold.
    return macBinaryFile.substr(128);
}
}  // namespace

TEST(Convert, WritesTheFilmDataBesideTheInputUnderItsTitleAndF)
{
    ScratchFolder folder;
    const std::string input = MacBinaryPattern(5000);
    // Two extensions: only the last is dropped, so the title is Game.film.
    WriteBytes(folder / "films/Game.film.mac", input);

    // Run from elsewhere: the output lands beside the input, not in the working folder.
    const CliResult result = RunCli({"convert", "films/Game.film.mac"}, folder.Path());

    EXPECT_EQ(result.exitStatus, 0) << result.err;
    // The output lands in films/, named Game.film-f.
    EXPECT_EQ(result.out, "films/Game.film.mac: Conversion complete. File written to films/Game.film-f.\n");
    EXPECT_EQ(ReadBytes(folder / "films/Game.film-f"), FilmData(input));
    // The input is read, never changed.
    EXPECT_EQ(ReadBytes(folder / "films/Game.film.mac"), input);
}

TEST(Convert, CopiesEveryByteAfterTheEnvelopeWhateverTheLength)
{
    // Lengths on both sides of 1024 and one just past 3 × 1024, so a copy that loses or repeats a
    // byte at a 1024-byte edge shows.
    for (const std::size_t filmLength :
         {std::size_t{1}, std::size_t{1023}, std::size_t{1024}, std::size_t{1025}, std::size_t{3 * 1024 + 1}}) {
        ScratchFolder folder;
        const std::string input = MacBinaryPattern(filmLength);
        WriteBytes(folder / "in.mac", input);

        const CliResult result = RunCli({"convert", "in.mac", "-o", "out"}, folder.Path());

        EXPECT_EQ(result.exitStatus, 0) << filmLength << ": " << result.err;
        // FilmData gives the expected bytes, the input after its 128-byte header.
        EXPECT_EQ(ReadBytes(folder / "out"), FilmData(input)) << filmLength;
    }
}

// An empty output is no film: the tool refuses, names why, and writes nothing.
TEST(Convert, RefusesAFileWithNoFilmAfterItsEnvelope)
{
    // Three inputs with nothing after the header: an empty file, 128 zero bytes, and a real
    // MacBinary header with an empty data fork; the last two are expected to give different
    // wording.
    const struct {
        std::string bytes;
        const char* reason;
    } cases[] = {
        {"", "This file is empty: it holds no film to write."},
        {MacBinaryPattern(0), "This file holds no film data: nothing follows its first 128 bytes."},
        {MacBinaryFile(MacFile{}, 2), "This file holds no film data: nothing follows its MacBinary header."},
    };
    for (const auto& c : cases) {
        ScratchFolder folder;
        WriteBytes(folder / "in.mac", c.bytes);

        const CliResult result = RunCli({"convert", "in.mac", "-o", "out"}, folder.Path());

        EXPECT_EQ(result.exitStatus, 1) << c.reason;
        EXPECT_EQ(result.err, std::string("in.mac: ") + c.reason + "\n");
        // No output file exists after a refusal.
        EXPECT_FALSE(fs::exists(folder.Path() / "out")) << c.reason;
    }
}

// The game reads the file's own name; the folders above it may be as long as they are.
TEST(Convert, CountsOnlyTheOutputsOwnNameAgainstTheLimitOf31)
{
    // The folder's own name is longer than 31 characters; only the last part of the -o path is
    // held to the limit.
    const std::string longFolder = "a folder whose name is well over thirty-one characters/";
    const std::string name31(31, 'n');
    ScratchFolder folder;
    WriteBytes(folder / "in.mac", MacBinaryPattern(100));
    fs::create_directory(folder.Path() / longFolder);

    // 31 characters is at the limit and accepted; one more is refused.
    const CliResult accepted = RunCli({"convert", "in.mac", "-o", longFolder + name31}, folder.Path());
    const CliResult refused = RunCli({"convert", "in.mac", "-o", longFolder + name31 + "x"}, folder.Path());

    EXPECT_EQ(accepted.exitStatus, 0) << accepted.err;
    EXPECT_EQ(ReadBytes(folder / (longFolder + name31)), FilmData(MacBinaryPattern(100)));
    EXPECT_EQ(refused.exitStatus, 1);
    // The message names the output's own name as given, without the folder.
    EXPECT_EQ(refused.err, "in.mac: " + name31 + "x: " + NameTooLongMessage + "\n");
    EXPECT_FALSE(fs::exists(folder.Path() / (longFolder + name31 + "x")));
}

// The limit is in characters: 31 accented letters take 62 bytes of UTF-8 and are accepted.
TEST(Convert, CountsTheNamesCharactersNotItsBytes)
{
    // 31 letters é, each two bytes in UTF-8: 62 bytes but 31 characters.
    std::string accented31;
    for (int i = 0; i < 31; ++i)
        accented31 += "\xC3\xA9";
    ScratchFolder folder;
    WriteBytes(folder / "in.mac", MacBinaryPattern(100));

    const CliResult accepted = RunCli({"convert", "in.mac", "-o", accented31}, folder.Path());
    // One more plain letter makes 32 characters and is refused.
    const CliResult refused = RunCli({"convert", "in.mac", "-o", accented31 + "e"}, folder.Path());

    EXPECT_EQ(accepted.exitStatus, 0) << accepted.err;
    // Named as UTF-8 on every system: a narrow path means the system's code page on Windows.
    const std::u8string utf8Name(accented31.begin(), accented31.end());
    EXPECT_EQ(ReadBytes(folder.Path() / utf8Name), FilmData(MacBinaryPattern(100)));
    EXPECT_EQ(refused.exitStatus, 1);
    EXPECT_EQ(refused.err, "in.mac: " + accented31 + "e: " + NameTooLongMessage + "\n");
}

TEST_P(ConvertRefuses, AndLeavesInputAndOutputAsTheyWere)
{
    const Refusal& refusal = GetParam();
    ScratchFolder folder;
    WriteBytes(folder / "Game.mac", refusal.inputBytes);
    const std::vector<std::string> arguments = refusal.arrange(folder);
    // The folder's names before the run; the run must create and remove nothing.
    const std::set<std::string> filesBefore = FileNamesIn(folder.Path());

    const CliResult result = RunCli(arguments, folder.Path());

    EXPECT_EQ(result.exitStatus, 1) << result.err;
    EXPECT_EQ(result.out, "");
    std::string expectedError = refusal.expectedError;
    // Only the first {folder}, 8 characters long, is replaced, by the folder's path with a
    // separator: appending an empty part to /tmp/s gives /tmp/s/.
    if (const std::size_t at = expectedError.find("{folder}"); at != std::string::npos)
        expectedError.replace(at, 8, (folder.Path() / "").string());
    EXPECT_EQ(result.err, expectedError);
    // No file was added or removed.
    EXPECT_EQ(FileNamesIn(folder.Path()), filesBefore);
    // The input is byte for byte as before.
    EXPECT_EQ(ReadBytes(folder / "Game.mac"), refusal.inputBytes);
    if (refusal.existingOutput != nullptr) {
        EXPECT_EQ(ReadBytes(folder / refusal.existingOutput), refusal.existingOutputBytes);
    }
}

// A wrapped pattern with 3000 bytes of data, shared by the table and the tests below.
const std::string Wrapped = MacBinaryPattern(3000);

INSTANTIATE_TEST_SUITE_P(
    Cases, ConvertRefuses,
    testing::Values(
        Refusal{"a name of 32 characters", Wrapped,
                [](const ScratchFolder&) {
                    // 32 characters, one over the limit.
                    return std::vector<std::string>{"convert", "Game.mac", "-o", std::string(32, 'x')};
                },
                "Game.mac: " + std::string(32, 'x') + ": " + NameTooLongMessage + "\n", nullptr, ""},
        Refusal{"a bare input", "A bare film starts with its name" + std::string(300, '\0'),
                [](const ScratchFolder&) {
                    // The input starts with text, not a MacBinary header.
                    return std::vector<std::string>{"convert", "Game.mac"};
                },
                "Game.mac: " + NotMacBinaryMessage + "\n", nullptr, ""},
        Refusal{"an existing output without --force", Wrapped,
                [](const ScratchFolder& folder) {
                    // The default output exists already, and no --force is given.
                    WriteBytes(folder / "Game-f", "keep me");
                    return std::vector<std::string>{"convert", "Game.mac"};
                },
                "Game.mac: {folder}Game-f already exists; use --force to replace it.\n", "Game-f", "keep me"},
        Refusal{"the input itself as output, even with --force", Wrapped,
                [](const ScratchFolder&) {
                    // Naming the input as output is refused even with --force.
                    return std::vector<std::string>{"convert", "Game.mac", "-o", "Game.mac", "--force"};
                },
                "Game.mac: {folder}Game.mac is the input file itself; it is never overwritten.\n", "Game.mac", Wrapped},
        Refusal{"a hard link to the input as output", Wrapped,
                [](const ScratchFolder& folder) {
                    // Another name for the same file is refused too, so the check compares files,
                    // not names.
                    fs::create_hard_link(folder.Path() / "Game.mac", folder.Path() / "link");
                    return std::vector<std::string>{"convert", "Game.mac", "-o", "link", "--force"};
                },
                "Game.mac: {folder}link is the input file itself; it is never overwritten.\n", "link", Wrapped}),
    RefusalName());

TEST(Convert, ReplacesAnExistingOutputWithForce)
{
    ScratchFolder folder;
    WriteBytes(folder / "Game.mac", Wrapped);
    WriteBytes(folder / "Game-f", std::string(Wrapped.size() * 2, 'o'));  // longer: nothing of it may remain

    // --force may come before the input.
    const CliResult result = RunCli({"convert", "--force", "Game.mac"}, folder.Path());

    EXPECT_EQ(result.exitStatus, 0) << result.err;
    // Exactly the film data remains: the longer earlier file was truncated, not overwritten in
    // place.
    EXPECT_EQ(ReadBytes(folder / "Game-f"), FilmData(Wrapped));
}

// One line per file; the exit status is the worst outcome: refused 1, a file error 2.
TEST(Convert, GoesOnAfterARefusalOrAFileErrorAndReportsTheWorst)
{
    ScratchFolder folder;
    WriteBytes(folder / "a.mac", Wrapped);
    // b.film is bare, so it is refused.
    WriteBytes(folder / "b.film", "bare" + std::string(300, '\0'));
    WriteBytes(folder / "c.mac", Wrapped);

    // A refusal after a conversion gives status 1, and a-f is still written.
    const CliResult refused = RunCli({"convert", "a.mac", "b.film"}, folder.Path());
    // A missing file, then a refusal, then a good input: the file error's 2 outranks the refusal's
    // 1, and c.mac is still converted.
    const CliResult failed = RunCli({"convert", "missing.mac", "b.film", "c.mac"}, folder.Path());

    EXPECT_EQ(refused.exitStatus, 1);
    EXPECT_EQ(refused.out, "a.mac: Conversion complete. File written to a-f.\n");
    EXPECT_EQ(refused.err, "b.film: " + NotMacBinaryMessage + "\n");
    EXPECT_EQ(failed.exitStatus, 2);
    // Both lines go to standard error in input order.
    EXPECT_EQ(failed.err, "missing.mac: " + (folder / "missing.mac").string() +
                              " was not found.\nb.film: " + NotMacBinaryMessage + "\n");
    EXPECT_EQ(ReadBytes(folder / "c-f"), FilmData(Wrapped));
}

TEST(Convert, ReportsAnOutputThatCannotBeCreatedAsAFileError)
{
    ScratchFolder folder;
    WriteBytes(folder / "Game.mac", Wrapped);

    // The folder in the -o path does not exist.
    const CliResult result = RunCli({"convert", "Game.mac", "-o", "no such folder/Game-f"}, folder.Path());

    EXPECT_EQ(result.exitStatus, 2);
    // Exit 2, a file error, with the full path in the system's separators.
    EXPECT_EQ(result.err,
              "Game.mac: The name or path of " + (folder / "no such folder" / "Game-f").string() + " is not valid.\n");
    EXPECT_EQ(ReadBytes(folder / "Game.mac"), Wrapped);
}

// A folder is never replaced: with --force or without, the output's name is said to be a folder, by its
// full path, and the folder is left as it was.
TEST(Convert, SaysAnOutputNameThatIsAFolderIsAFolderWithForceOrNot)
{
    ScratchFolder folder;
    WriteBytes(folder / "Game.mac", Wrapped);
    // films is an empty folder given as the output name.
    fs::create_directory(folder.Path() / "films");
    const std::string isFolder = "Game.mac: " + (folder / "films").string() + " is a folder.\n";

    const CliResult plain = RunCli({"convert", "Game.mac", "-o", "films"}, folder.Path());
    const CliResult forced = RunCli({"convert", "--force", "Game.mac", "-o", "films"}, folder.Path());

    EXPECT_EQ(plain.exitStatus, 2);
    EXPECT_EQ(plain.err, isFolder);
    EXPECT_EQ(forced.exitStatus, 2);
    EXPECT_EQ(forced.err, isFolder);
    // The folder is still empty: nothing was written into it.
    EXPECT_TRUE(fs::is_empty(folder.Path() / "films"));
}

// The window holds the film it shows for exclusive use; at a terminal nothing says who has it, so the tool
// adds a line under the framework's text.
TEST(Convert, SaysAnotherProgramHasTheInputOpenWhenItIsHeld)
{
    ScratchFolder folder;
    WriteBytes(folder / "Game.mac", Wrapped);
    // HeldFile keeps the input held for the length of the test.
    const HeldFile held(folder / "Game.mac");

    const CliResult result = RunCli({"convert", "Game.mac"}, folder.Path());

    // The held input is a file error, exit 2, and both lines name the input.
    EXPECT_EQ(result.exitStatus, 2);
    EXPECT_EQ(result.err, "Game.mac: A sharing violation occurred while accessing " + (folder / "Game.mac").string() +
                              ".\nGame.mac: Another program (perhaps Reelwright's window) has the file open for "
                              "exclusive use.\n");
    // No output was created.
    EXPECT_FALSE(fs::exists(folder.Path() / "Game-f"));
}
