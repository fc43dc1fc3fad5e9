/*
 * Runs the command-line tool's convert with --into, --template, -o and --force in a scratch folder
 * and checks each printed line, the count summary, the exit status and the bytes written.
 * Templates fill fields such as {date}, {map}, {title} and {name} from the film and its file, cut
 * to the 31-character limit, and a taken name gets the next free number. Film, Counts and
 * SetModified build inputs that differ from one another, the expected summary line, and a
 * modification date for {date} to read.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

#include "tests/cli/CliFilms.h"
#include "tests/cli/CliRun.h"
#include "tests/support/Scratch.h"

namespace {
// A folder given without a separator at its end is joined to the name with the system's own.
const std::string IntoOut = std::string("out") + char(std::filesystem::path::preferred_separator);
}  // namespace

namespace fs = std::filesystem;

namespace {
// A converted output is the wrapped file minus its 128-byte header.
std::string FilmData(const std::string& macBinaryFile)
{
    return macBinaryFile.substr(128);
}

// MacBinary films that differ in their last bytes.
std::string Film(char last)
{
    // 300 copies of last after the wrapped film make each input's bytes different, so outputs of
    // different inputs can be told apart.
    return NetgameFilm(film::FilmEnvelope::MacBinary) + std::string(300, last);
}

std::string Counts(int converted, int alreadyConverted, int skipped, int failed)
{
    // The summary line printed after a batch, in the order converted, already converted, skipped,
    // failed.
    return std::to_string(converted) + " converted, " + std::to_string(alreadyConverted) + " already converted, " +
           std::to_string(skipped) + " skipped, " + std::to_string(failed) + " failed\n";
}

// Noon UTC, so the date is the same in every time zone a test machine is likely to have.
void SetModified(const fs::path& file, int year, unsigned month, unsigned day)
{
    using namespace std::chrono;
    // Whole days from the calendar date; adding 12 hours below then gives noon.
    const sys_days date = year_month_day{std::chrono::year(year), std::chrono::month(month), std::chrono::day(day)};
    // Cast to seconds first; file_clock::from_sys then maps the system time to the clock
    // last_write_time takes.
    fs::last_write_time(file, file_clock::from_sys(time_point_cast<seconds>(date + hours(12))));
}
}  // namespace

TEST(ConvertTemplate, NamesEachOutputFromTheFilmAndTheFileIntoTheFolderGiven)
{
    ScratchFolder folder;
    WriteBytes(folder / "films/Crossing.mac", NetgameFilm(film::FilmEnvelope::MacBinary));
    SetModified(folder / "films/Crossing.mac", 2026, 3, 9);
    fs::create_directory(folder / "out");

    const CliResult result = RunCli(
        {"convert", "films/Crossing.mac", "--into", "out", "--template", "{date} {map} {type} {players}p {name}"},
        folder.Path());

    // "2026-03-09 Crow's Bridge Capture the Flag 2p Crossing" cut to the game's 31 characters.
    const std::string name = "2026-03-09 Crow's Bridge Captur";
    // The cut name traced: the date and a space take 11 characters, the map and a space 14 more,
    // leaving 6 of the 31 for the type.
    EXPECT_EQ(result.exitStatus, 0) << result.err;
    // IntoOut carries the system's separator because --into was given as out with no separator of
    // its own.
    EXPECT_EQ(result.out, "films/Crossing.mac: Conversion complete. File written to " + IntoOut + name + ".\n" +
                              Counts(1, 0, 0, 0));
    // The output holds exactly the film data after the header.
    EXPECT_EQ(ReadBytes(folder / "out" / name), FilmData(NetgameFilm(film::FilmEnvelope::MacBinary)));
}

TEST(ConvertTemplate, NumbersATakenNameWithinTheLimitAndReplacesItOnlyWithForce)
{
    ScratchFolder folder;
    const std::string input = Film('a');
    WriteBytes(folder / "Game.mac", input);
    // An unrelated file already holds the plain name Game-f, so the first output is numbered.
    WriteBytes(folder / "out/Game-f", "older");

    // --into alone names outputs as the dialog proposes; a second input of the same title gets the next
    // number, and a film converted already is found where it was written.
    const CliResult first = RunCli({"convert", "Game.mac", "--into", "out/"}, folder.Path());
    // A second input of the same title, in another folder.
    WriteBytes(folder / "other/Game.film", Film('b'));
    const CliResult second = RunCli({"convert", "Game.mac", "other/Game.film", "--into", "out"}, folder.Path());

    EXPECT_EQ(first.exitStatus, 0) << first.err;
    // Given as out/ with its own separator, the folder is printed as given, with nothing added.
    EXPECT_EQ(first.out, "Game.mac: Conversion complete. File written to out/Game-f-2.\n" + Counts(1, 0, 0, 0));
    EXPECT_EQ(second.exitStatus, 0) << second.err;
    // Game.mac is recognised where the first run wrote it, Game-f-2, and the new input takes
    // Game-f-3 since Game-f and Game-f-2 are taken.
    EXPECT_EQ(second.out, "Game.mac: Already converted to " + IntoOut +
                              "Game-f-2.\nother/Game.film: Conversion complete. File written to " + IntoOut +
                              "Game-f-3.\n" + Counts(1, 1, 0, 0));
    // Without --force the unrelated Game-f is never touched.
    EXPECT_EQ(ReadBytes(folder / "out/Game-f"), "older");

    // --force replaces what was there before the run, never an output of the same run: a third input of
    // the same title is numbered instead of replacing the second's.
    const std::string otherInput = Film('c');
    WriteBytes(folder / "other/Game.film", otherInput);
    WriteBytes(folder / "third/Game.film", Film('d'));
    // Trace: Game.mac is still found at Game-f-2; other now differs from what Game-f-3 holds and,
    // with --force, takes the plain name Game-f; third cannot replace Game-f, written in this run,
    // and Game-f-2 and Game-f-3 exist, so it gets Game-f-4.
    const CliResult forced = RunCli(
        {"convert", "Game.mac", "other/Game.film", "third/Game.film", "--into", "out", "--force"}, folder.Path());
    EXPECT_EQ(forced.exitStatus, 0) << forced.err;
    EXPECT_EQ(forced.out, "Game.mac: Already converted to " + IntoOut +
                              "Game-f-2.\nother/Game.film: " + "Conversion complete. File written to " + IntoOut +
                              "Game-f.\nthird/Game.film: " + "Conversion complete. File written to " + IntoOut +
                              "Game-f-4.\n" + Counts(2, 1, 0, 0));
    EXPECT_EQ(ReadBytes(folder / "out/Game-f"), FilmData(otherInput));
    EXPECT_EQ(ReadBytes(folder / "out/Game-f-4"), FilmData(Film('d')));

    // A title of exactly 31 characters whose plain name is taken: adding -2 would make 33, so the
    // title is cut to 29 to keep the name at 31.
    const std::string longTitle(31, 'n');
    WriteBytes(folder / (longTitle + ".mac"), input);
    WriteBytes(folder / longTitle, "taken");
    // No --into: the output goes beside the input, in the folder itself.
    const CliResult numbered = RunCli({"convert", longTitle + ".mac", "--template", "{title}"}, folder.Path());
    EXPECT_EQ(numbered.out, longTitle + ".mac: Conversion complete. File written to " + std::string(29, 'n') + "-2.\n" +
                                Counts(1, 0, 0, 0));
}

TEST(ConvertTemplate, NamesOutputsBesideTheInputWhenNoFolderIsGivenAndNeverTakesTheInputsOwnName)
{
    ScratchFolder folder;
    // The input has no extension, so its title is Game, the input's own name.
    WriteBytes(folder / "films/Game", Film('a'));

    // Even with --force the tool numbers the output rather than take the input's name.
    const CliResult result = RunCli({"convert", "films/Game", "--template", "{title}", "--force"}, folder.Path());

    EXPECT_EQ(result.exitStatus, 0) << result.err;
    EXPECT_EQ(result.out, "films/Game: Conversion complete. File written to films/Game-2.\n" + Counts(1, 0, 0, 0));
    // The input is left as it was.
    EXPECT_EQ(ReadBytes(folder / "films/Game"), Film('a'));
}

TEST(ConvertTemplate, DoesNotNumberANameGivenWithO)
{
    ScratchFolder folder;
    WriteBytes(folder / "Game.mac", MacBinaryPattern(10));
    // taken exists already, and no --force is given.
    WriteBytes(folder / "taken", "x");

    const CliResult result = RunCli({"convert", "Game.mac", "-o", "taken"}, folder.Path());

    // A name given with -o is refused when taken rather than numbered: exit 1, with the full path
    // in the message.
    EXPECT_EQ(result.exitStatus, 1);
    EXPECT_EQ(result.err, "Game.mac: " + (folder / "taken").string() + " already exists; use --force to replace it.\n");
    EXPECT_EQ(ReadBytes(folder / "taken"), "x");
    // No numbered alternative was written.
    EXPECT_FALSE(fs::exists(folder / "taken-2"));
}

TEST(ConvertTemplate, ReportsAnInputThatCannotBeReadAndGoesOn)
{
    ScratchFolder folder;
    // a.mac is never created, so the first input fails.
    WriteBytes(folder / "b.mac", Film('a'));

    // {name}{title} runs the film's name and the file's title together: Crossing and b give
    // Crossingb.
    const CliResult result = RunCli({"convert", "a.mac", "b.mac", "--template", "{name}{title}"}, folder.Path());

    // The missing input makes the status 2, a file error, even though b.mac converted; the summary
    // counts it as failed.
    EXPECT_EQ(result.exitStatus, 2);
    EXPECT_EQ(result.err, "a.mac: " + (folder / "a.mac").string() + " was not found.\n");
    EXPECT_EQ(result.out, "b.mac: Conversion complete. File written to Crossingb.\n" + Counts(1, 0, 0, 1));
}

// A batch converts films in a wrapper only; a folder that is not there is said once, before anything.
TEST(ConvertTemplate, SkipsWhatIsNoWrappedFilmAndRefusesAMissingFolderAtOnce)
{
    ScratchFolder folder;
    // A bare film, a text file and one wrapped film in a single batch.
    WriteBytes(folder / "bare.film", NetgameFilm(film::FilmEnvelope::Bare));
    WriteBytes(folder / "notes.txt", "Meet at the bridge.\n");
    WriteBytes(folder / "Game.mac", Film('a'));

    // --into . puts the output in the working folder, printed as . plus the system's separator.
    const CliResult result = RunCli({"convert", "--into", ".", "bare.film", "notes.txt", "Game.mac"}, folder.Path());
    const CliResult missing = RunCli({"convert", "--into", "nowhere", "Game.mac", "bare.film"}, folder.Path());

    // Two skips and one conversion give exit 1; the summary counts 2 skipped.
    EXPECT_EQ(result.exitStatus, 1);
    EXPECT_EQ(result.err, "bare.film: Skipped: this film has no Macintosh wrapper to take off.\n"
                          "notes.txt: Skipped: this file holds no film.\n");
    EXPECT_EQ(result.out, "Game.mac: Conversion complete. File written to ." +
                              std::string(1, char(std::filesystem::path::preferred_separator)) + "Game-f.\n" +
                              Counts(1, 0, 2, 0));
    // A missing --into folder stops the run before any input: nothing on standard output, one line
    // on standard error, exit 2.
    EXPECT_EQ(missing.exitStatus, 2);
    EXPECT_EQ(missing.out, "");
    EXPECT_EQ(missing.err, "reelwright-cli: nowhere is not a folder; --into needs one.\n");
}
