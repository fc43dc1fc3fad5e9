/*
 * Drives info over single films and odd inputs and pins its output in both forms: an aligned text
 * block, or one JSON object per line. Text tests compare whole blocks or search for lines; JSON
 * tests parse each line and check keys and values. The tests fix these rules: every file listed
 * gets an entry even when it cannot be read, and exit status 2 flags such a file while the rest
 * still print. Film texts and file names are converted to UTF-8, with control characters replaced.
 * A non-film shows only its envelope, film test and wrapper.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "tests/cli/CliFilms.h"
#include "tests/cli/CliRun.h"
#include "tests/support/BlockingNonFile.h"
#include "tests/support/HeldFile.h"
#include "tests/support/Scratch.h"
#include "tests/support/FilmBytesBuilder.h"

namespace {
// The expected block for the MacBinary netgame film, with captions right-aligned to the colon and
// the wrapper lines after the film texts. The final line counts 24 bytes of padding, which bring
// the 1000-byte data fork to 1024, a multiple of the 128 MacBinary pads forks to. "flags 0100" is
// the hex form of the JSON finder_flags 256.
const char* const CrossingAsText = "Crossing.mac\n"
                                   "      Envelope: MacBinary\n"
                                   "          Film: yes\n"
                                   "          Name: Crossing\n"
                                   "MacBinary Name: Crossing.mac\n"
                                   "           Map: Crow's Bridge\n"
                                   "  Netgame Type: Capture the Flag\n"
                                   "       Players: 2\n"
                                   "    Difficulty: Heroic\n"
                                   "         Teams: Enabled\n"
                                   "      Veterans: Enabled\n"
                                   "  Player Names: Alice, Bob\n"
                                   "       Wrapper: MacBinary II, CRC valid, data fork 1000 bytes\n"
                                   "  Wrapped Name: Crossing.mac\n"
                                   "  Type/Creator: reco/myth, flags 0100\n"
                                   "         Dates: created 2001-09-09T01:46:40Z, modified 2001-09-09T01:46:41Z\n"
                                   "24 bytes after the film (resource fork or padding) would be copied\n";

// Splits the output at newlines and parses each line on its own. A line that is not one JSON value
// makes parse throw, which fails the calling test.
std::vector<nlohmann::ordered_json> JsonLines(const std::string& out)
{
    std::vector<nlohmann::ordered_json> objects;
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);)
        objects.push_back(nlohmann::ordered_json::parse(line));
    return objects;
}
}  // namespace

TEST(Info, ShowsAFilmUnderTheDialogsCaptions)
{
    ScratchFolder folder;
    WriteBytes(folder / "Crossing.mac", NetgameFilm(film::FilmEnvelope::MacBinary));

    const CliResult result = RunCli({"info", "Crossing.mac"}, folder.Path());

    EXPECT_EQ(result.exitStatus, 0) << result.err;
    EXPECT_EQ(result.out, CrossingAsText);
    EXPECT_EQ(result.err, "");
}

TEST(Info, ShowsEnvelopeAndFilmTestOnlyForANonFilm)
{
    ScratchFolder folder;
    WriteBytes(folder / "notes.txt", "Shopping list: eggs, milk, flour, sugar and a good many more things");

    const CliResult result = RunCli({"info", "notes.txt"}, folder.Path());

    EXPECT_EQ(result.exitStatus, 0);
    EXPECT_EQ(result.out, "notes.txt\n      Envelope: bare\n          Film: no\n       Wrapper: none\n");
}

TEST(Info, AddsANoteWhenAPlayerNameWasMasked)
{
    ScratchFolder folder;
    // Sets byte 141 to 1 and writes a name at 172 whose last byte is above 127. Text output masks
    // that byte as a dash and adds a note line after the player names.
    const std::string film =
        FilmBytesBuilder::RecordedFilm(film::FilmEnvelope::Bare, "Duel").PutByte(141, 1).Put(172, "Ren\xE9").Bytes();
    WriteBytes(folder / "duel", film);

    const CliResult result = RunCli({"info", "duel"}, folder.Path());

    EXPECT_NE(result.out.find("  Player Names: Ren-\n"
                              "Extended characters in the player names are shown as dashes.\n"),
              std::string::npos)
        << result.out;
}

// A film's texts and file names come from outside: printed raw, an escape sequence would drive the
// terminal and a line break would forge a field.
TEST(Info, ShowsControlCharactersInFilmTextsAsReplacementCharacters)
{
    ScratchFolder folder;
    const std::string film =
        FilmBytesBuilder::RecordedFilm(film::FilmEnvelope::Bare, "X\x1B]0;owned\x07\nMap: Fake").Bytes();
    WriteBytes(folder / "trap", film);

    const CliResult result = RunCli({"info", "trap"}, folder.Path());

    // Each of the three control bytes becomes the three-byte UTF-8 replacement character. The
    // would-be field therefore stays on the Name line.
    EXPECT_NE(result.out.find("Name: X\xEF\xBF\xBD]0;owned\xEF\xBF\xBD\xEF\xBF\xBDMap: Fake\n"), std::string::npos)
        << result.out;
    EXPECT_EQ(result.out.find('\x1B'), std::string::npos);
}

TEST(Info, ReportsAnUnreadableFileAndGoesOn)
{
    ScratchFolder folder;
    WriteBytes(folder / "Crossing.mac", NetgameFilm(film::FilmEnvelope::MacBinary));

    // The missing file comes first and does not stop the next. Its error goes to standard error,
    // the film still prints, and exit status 2 records the failure.
    const CliResult result = RunCli({"info", "missing.mac", "Crossing.mac"}, folder.Path());

    EXPECT_EQ(result.exitStatus, 2);
    EXPECT_EQ(result.out, CrossingAsText);
    EXPECT_EQ(result.err, "missing.mac: " + (folder / "missing.mac").string() + " was not found.\n");
}

// The file is opened for exclusive use: while another program holds it, it is not read.
TEST(Info, RefusesAFilmAnotherProgramHoldsAsASharingViolation)
{
    ScratchFolder folder;
    WriteBytes(folder / "Crossing.mac", NetgameFilm(film::FilmEnvelope::MacBinary));
    WriteBytes(folder / "Held.mac", NetgameFilm(film::FilmEnvelope::MacBinary));
    // Created before the run so that Held.mac is held while info tries to read it.
    const HeldFile held(folder / "Held.mac");

    const CliResult result = RunCli({"info", "Held.mac", "Crossing.mac"}, folder.Path());

    EXPECT_EQ(result.exitStatus, 2);
    EXPECT_EQ(result.out, CrossingAsText);
    // One file yields two error lines: the sharing violation naming the full path, then a hint
    // about what may hold it.
    EXPECT_EQ(result.err, "Held.mac: A sharing violation occurred while accessing " + (folder / "Held.mac").string() +
                              ".\nHeld.mac: Another program (perhaps Reelwright's window) has the file open for "
                              "exclusive use.\n");
}

// Whatever a user points it at: nothing to decode, a header cut short, or something that is no file and
// could block a reader for ever.
TEST(Info, ReadsAnyFileWithoutHangingAndRefusesWhatIsNoFile)
{
    ScratchFolder folder;
    WriteBytes(folder / "empty", "");
    WriteBytes(folder / "zero", std::string(1, '\0'));
    // 300 is the 128-byte MacBinary header plus 172, where the first player's record begins.
    // Adding 108 reaches the second record, and the extra byte keeps only its first letter, hence
    // "Alice, B" below.
    WriteBytes(folder / "cut", NetgameFilm(film::FilmEnvelope::MacBinary).substr(0, 300 + 108 + 1));
    const std::string noFile = MakeBlockingNonFile(folder.Path());

    // "." is the scratch folder itself. It and the blocking non-file are the two inputs that are
    // no regular file, so each gives an error object and the status is 2.
    const CliResult result = RunCli({"info", "--json", "empty", "zero", "cut", noFile, "."}, folder.Path());

    EXPECT_EQ(result.exitStatus, 2);
    const auto objects = JsonLines(result.out);
    ASSERT_EQ(objects.size(), 5u);
    for (int i : {0, 1}) {
        EXPECT_EQ(objects[i]["envelope"], "macbinary") << i;  // a byte beyond the end reads as zero
        EXPECT_EQ(objects[i]["is_film"], false) << i;
    }
    // A header cut inside the player records still reads, using what is there.
    EXPECT_EQ(objects[2]["player_names"], "Alice, B");
    EXPECT_TRUE(objects[3].contains("error")) << objects[3];
    EXPECT_TRUE(objects[4].contains("error")) << objects[4];
}

TEST(InfoJson, GivesOneObjectPerFileWithExactlyTheAgreedKeys)
{
    ScratchFolder folder;
    WriteBytes(folder / "Crossing.mac", NetgameFilm(film::FilmEnvelope::MacBinary));
    // The same film without an envelope, to show the fields that only a wrapper fills.
    WriteBytes(folder / "Crossing", NetgameFilm(film::FilmEnvelope::Bare));

    const CliResult result = RunCli({"info", "--json", "Crossing.mac", "Crossing"}, folder.Path());

    ASSERT_EQ(result.exitStatus, 0) << result.err;
    const auto objects = JsonLines(result.out);
    ASSERT_EQ(objects.size(), 2u);
    // The one layer, the outermost, is the wrapper.
    const nlohmann::ordered_json crossingWrapper = {
        {"kind", "macbinary"},
        {"summary", "MacBinary II, CRC valid, data fork 1000 bytes"},
        {"version", 2},
        {"crc_ok", true},
        {"name", "Crossing.mac"},
        {"type", "reco"},
        {"creator", "myth"},
        {"finder_flags", 256},
        {"data_fork_offset", 128},
        {"data_fork_length", 1000},
        {"resource_fork_length", 0},
        {"secondary_header_length", 0},
        {"created", "2001-09-09T01:46:40Z"},
        {"modified", "2001-09-09T01:46:41Z"},
        {"bytes_after_data_fork", 24},
        {"warning", "24 bytes after the film (resource fork or padding) would be copied"}};
    // The whole object is compared, so no key may be added or left out. The film texts are as the
    // text output shows them, while header holds the raw numbers, the map tag and the player names
    // as a list.
    EXPECT_EQ(objects[0], nlohmann::ordered_json({
                              {"file", "Crossing.mac"},
                              {"envelope", "macbinary"},
                              {"is_film", true},
                              {"has_extended_characters", false},
                              {"name", "Crossing"},
                              {"macbinary_name", "Crossing.mac"},
                              {"map", "Crow's Bridge"},
                              {"netgame_type", "Capture the Flag"},
                              {"players", "2"},
                              {"difficulty", "Heroic"},
                              {"teams", "Enabled"},
                              {"veterans", "Enabled"},
                              {"player_names", "Alice, Bob"},
                              {"header",
                               {{"game_kind", 0},
                                {"netgame_type", 5},
                                {"difficulty", 3},
                                {"players", 2},
                                {"teams", true},
                                {"veterans", true},
                                {"map_tag", "crbr"},
                                {"player_names", {"Alice", "Bob"}}}},
                              {"wrapper", crossingWrapper},
                              {"layers", {crossingWrapper}},
                              {"format", 1},
                          }));
    EXPECT_EQ(objects[1]["envelope"], "bare");
    // A bare film reports its missing MacBinary name as "N/A", unlike the empty texts of a
    // non-film below.
    EXPECT_EQ(objects[1]["macbinary_name"], "N/A");
    EXPECT_EQ(objects[1]["wrapper"], nlohmann::ordered_json({{"kind", "none"}, {"summary", "none"}}));
    EXPECT_EQ(objects[1]["layers"], nlohmann::ordered_json::array());
}

TEST(InfoJson, GivesEmptyTextsForANonFilm)
{
    ScratchFolder folder;
    // A file whose envelope reads as MacBinary but which holds no film.
    WriteBytes(folder / "blank.mac", MacBinaryPattern(500));

    const CliResult result = RunCli({"info", "--json", "blank.mac"}, folder.Path());

    const auto objects = JsonLines(result.out);
    ASSERT_EQ(objects.size(), 1u);
    EXPECT_EQ(objects[0]["envelope"], "macbinary");
    EXPECT_EQ(objects[0]["is_film"], false);
    // Every text key is present with an empty string rather than left out.
    for (const char* key : {"name", "macbinary_name", "map", "netgame_type", "players", "difficulty", "teams",
                            "veterans", "player_names"})
        EXPECT_EQ(objects[0][key], "") << key;
}

// Film texts are 8-bit: shown by the program's text rule, and escaped as JSON needs.
TEST(InfoJson, ConvertsEightBitTextsAndEscapesWhatJsonNeeds)
{
    ScratchFolder folder;
    // The name carries a byte above 127, quotes, a backslash and a line break, which JSON must
    // escape. One player's name ends in byte 0xEB.
    const std::string film = FilmBytesBuilder::RecordedFilm(film::FilmEnvelope::Bare, "Caf\xE9 \"1\\2\"\n")
                                 .PutByte(141, 1)
                                 .Put(172, "Zo\xEB")
                                 .Bytes();
    WriteBytes(folder / "caf\xE9.film", film);

    const CliResult result = RunCli({"info", "--json", "caf\xE9.film"}, folder.Path());

    const auto objects = JsonLines(result.out);
    ASSERT_EQ(objects.size(), 1u);
    // The file name's 8-bit byte is converted too: 0xE9 becomes the UTF-8 pair C3 A9.
    EXPECT_EQ(objects[0]["file"], "caf\xC3\xA9.film");
    EXPECT_EQ(objects[0]["name"], "Caf\xC3\xA9 \"1\\2\"\n");
    // The top-level text masks the byte as the text output does. The header gives the converted
    // name, and player_names_hex gives the raw bytes 5a 6f eb.
    EXPECT_EQ(objects[0]["player_names"], "Zo-");
    EXPECT_EQ(objects[0]["has_extended_characters"], true);
    EXPECT_EQ(objects[0]["header"]["player_names"], nlohmann::ordered_json::array({"Zo\xC3\xAB"}));
    EXPECT_EQ(objects[0]["header"]["player_names_hex"], nlohmann::ordered_json::array({"5a6feb"}));
}

TEST(InfoJson, GivesAnErrorObjectForAFileThatCannotBeReadAndGoesOn)
{
    ScratchFolder folder;
    WriteBytes(folder / "Crossing.mac", NetgameFilm(film::FilmEnvelope::MacBinary));
    // A directory with a film-like name, which info cannot read as a file.
    std::filesystem::create_directory(folder.Path() / "folder.mac");

    const CliResult result = RunCli({"info", "--json", "missing.mac", "folder.mac", "Crossing.mac"}, folder.Path());

    EXPECT_EQ(result.exitStatus, 2);
    const auto objects = JsonLines(result.out);
    ASSERT_EQ(objects.size(), 3u);
    // An error object has exactly these three keys. Its message matches what text mode prints on
    // standard error after the file name.
    EXPECT_EQ(objects[0], nlohmann::ordered_json({{"file", "missing.mac"},
                                                  {"error", (folder / "missing.mac").string() + " was not found."},
                                                  {"format", 1}}));
    EXPECT_EQ(objects[1]["file"], "folder.mac");
    EXPECT_TRUE(objects[1]["error"].is_string());
    EXPECT_EQ(objects[1].size(), 3u);
    EXPECT_EQ(objects[2]["name"], "Crossing");
}
