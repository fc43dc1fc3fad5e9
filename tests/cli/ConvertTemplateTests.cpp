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
std::string FilmData(const std::string& macBinaryFile)
{
    return macBinaryFile.substr(128);
}

// Noon UTC, so the date is the same in every time zone a test machine is likely to have.
void SetModified(const fs::path& file, int year, unsigned month, unsigned day)
{
    using namespace std::chrono;
    const sys_days date = year_month_day{std::chrono::year(year), std::chrono::month(month), std::chrono::day(day)};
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
    EXPECT_EQ(result.exitStatus, 0) << result.err;
    EXPECT_EQ(result.out, "films/Crossing.mac: Conversion complete. File written to " + IntoOut + name + ".\n");
    EXPECT_EQ(ReadBytes(folder / "out" / name), FilmData(NetgameFilm(film::FilmEnvelope::MacBinary)));
}

TEST(ConvertTemplate, NumbersATakenNameWithinTheLimitAndReplacesItOnlyWithForce)
{
    ScratchFolder folder;
    const std::string input = MacBinaryPattern(300);
    WriteBytes(folder / "Game.mac", input);
    WriteBytes(folder / "out/Game-f", "older");

    // --into alone names outputs as the dialog proposes; a second run and a second input of the same title
    // get the next numbers.
    const CliResult first = RunCli({"convert", "Game.mac", "--into", "out/"}, folder.Path());
    WriteBytes(folder / "other/Game.film", input);
    const CliResult second = RunCli({"convert", "Game.mac", "other/Game.film", "--into", "out"}, folder.Path());

    EXPECT_EQ(first.exitStatus, 0) << first.err;
    EXPECT_EQ(first.out, "Game.mac: Conversion complete. File written to out/Game-f-2.\n");
    EXPECT_EQ(second.exitStatus, 0) << second.err;
    EXPECT_EQ(second.out, "Game.mac: Conversion complete. File written to " + IntoOut +
                              "Game-f-3.\nother/Game.film: Conversion complete. File written to " + IntoOut +
                              "Game-f-4.\n");
    EXPECT_EQ(ReadBytes(folder / "out/Game-f"), "older");

    // --force replaces what was there before the run, never an output of the same run: the second input of
    // the same title is numbered instead of replacing the first's.
    const std::string otherInput = MacBinaryPattern(400);
    WriteBytes(folder / "other/Game.film", otherInput);
    const CliResult forced =
        RunCli({"convert", "Game.mac", "other/Game.film", "--into", "out", "--force"}, folder.Path());
    EXPECT_EQ(forced.exitStatus, 0) << forced.err;
    EXPECT_EQ(forced.out, "Game.mac: Conversion complete. File written to " + IntoOut +
                              "Game-f.\nother/Game.film: Conversion complete. File written to " + IntoOut +
                              "Game-f-5.\n");
    EXPECT_EQ(ReadBytes(folder / "out/Game-f"), FilmData(input));
    EXPECT_EQ(ReadBytes(folder / "out/Game-f-5"), FilmData(otherInput));

    const std::string longTitle(31, 'n');
    WriteBytes(folder / (longTitle + ".mac"), input);
    WriteBytes(folder / longTitle, "taken");
    const CliResult numbered = RunCli({"convert", longTitle + ".mac", "--template", "{title}"}, folder.Path());
    EXPECT_EQ(numbered.out, longTitle + ".mac: Conversion complete. File written to " + std::string(29, 'n') + "-2.\n");
}

TEST(ConvertTemplate, NamesOutputsBesideTheInputWhenNoFolderIsGivenAndNeverTakesTheInputsOwnName)
{
    ScratchFolder folder;
    WriteBytes(folder / "films/Game", MacBinaryPattern(10));

    const CliResult result = RunCli({"convert", "films/Game", "--template", "{title}"}, folder.Path());

    EXPECT_EQ(result.exitStatus, 0) << result.err;
    EXPECT_EQ(result.out, "films/Game: Conversion complete. File written to films/Game-2.\n");
    EXPECT_EQ(ReadBytes(folder / "films/Game"), MacBinaryPattern(10));
}

TEST(ConvertTemplate, DoesNotNumberANameGivenWithO)
{
    ScratchFolder folder;
    WriteBytes(folder / "Game.mac", MacBinaryPattern(10));
    WriteBytes(folder / "taken", "x");

    const CliResult result = RunCli({"convert", "Game.mac", "-o", "taken"}, folder.Path());

    EXPECT_EQ(result.exitStatus, 1);
    EXPECT_EQ(result.err, "Game.mac: " + (folder / "taken").string() + " already exists; use --force to replace it.\n");
    EXPECT_EQ(ReadBytes(folder / "taken"), "x");
    EXPECT_FALSE(fs::exists(folder / "taken-2"));
}

TEST(ConvertTemplate, ReportsAnInputThatCannotBeReadAndGoesOn)
{
    ScratchFolder folder;
    WriteBytes(folder / "b.mac", MacBinaryPattern(10));

    const CliResult result = RunCli({"convert", "a.mac", "b.mac", "--template", "{name}{title}"}, folder.Path());

    EXPECT_EQ(result.exitStatus, 2);
    EXPECT_EQ(result.err, "a.mac: " + (folder / "a.mac").string() + " was not found.\n");
    EXPECT_EQ(result.out, "b.mac: Conversion complete. File written to b.\n");
}
