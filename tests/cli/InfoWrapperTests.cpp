/*
 * Checks what info reports of films inside Macintosh wrappers: the wrapper fields in JSON, the
 * texts of the film inside, and the reason a damaged wrapper cannot be taken apart. The helpers
 * build a MacFile named Evening, with a film as data fork and a 9-byte resource fork. They wrap it
 * as BinHex, MacBinary, AppleSingle or AppleDouble, write it to a scratch folder, and run info as
 * text and through InfoJson. The envelope stays the verdict of byte 0, while the wrapper object
 * and the film texts come from the decoded data fork.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "tests/cli/CliFilms.h"
#include "tests/cli/CliRun.h"
#include "tests/support/FilmBytesBuilder.h"
#include "tests/support/MacWrappers.h"
#include "tests/support/NamedCase.h"
#include "tests/support/Scratch.h"

namespace {
using Json = nlohmann::ordered_json;

MacFile Film()
{
    MacFile file;
    file.name = "Evening";
    file.dataFork = NetgameFilm(film::FilmEnvelope::Bare);
    file.resourceFork = "resources";
    return file;
}

// Runs info --json on one file and parses its single object. The status check does not stop the
// test, so a failed run's empty output then makes parse throw.
Json InfoJson(const ScratchFolder& folder, const std::string& name)
{
    const CliResult result = RunCli({"info", "--json", name}, folder.Path());
    EXPECT_EQ(result.exitStatus, 0) << result.err;
    return Json::parse(result.out);
}
}  // namespace

struct WrapperCase {
    const char* what;
    std::string bytes;
    Json expected;  // the fields of the wrapper object checked
};

class InfoWrapper : public testing::TestWithParam<WrapperCase> {};

TEST_P(InfoWrapper, IsReportedInTheJsonObject)
{
    ScratchFolder folder;
    // The same ._ name serves every case. The AppleDouble summary names the film it describes from
    // the file name with the ._ prefix removed, Evening here.
    WriteBytes(folder / "._Evening", GetParam().bytes);

    const Json line = InfoJson(folder, "._Evening");

    // Only the keys a case lists are checked, so a case can pin a few fields and leave the rest.
    for (const auto& [key, value] : GetParam().expected.items())
        EXPECT_EQ(line["wrapper"][key], value) << key << " in " << line["wrapper"];
}

const std::string BinHexFilm = BinHexText(Film());
// The offset just past the second newline, where the third line starts.
const std::size_t ThirdLine = BinHexFilm.find('\n', BinHexFilm.find('\n') + 1) + 1;

// A MacBinary II file of an otherwise default MacFile, so that only its type code varies.
std::string MacBinaryOfType(const std::string& type)
{
    MacFile file;
    file.type = type;
    return MacBinaryFile(file, 2);
}

// For MacBinary I, 24 bytes pad the 1000-byte data fork to 1024, and the 9-byte resource fork is
// padded to 128, giving 24 + 128. In AppleSingle, the 26-byte header and two 12-byte entry
// descriptors come before the 32 bytes of Finder information, which puts the data fork at 82. The
// AppleDouble entries follow the same layout. A type byte above 127 is shown converted to UTF-8,
// with type_hex keeping the raw bytes.
INSTANTIATE_TEST_SUITE_P(
    Cases, InfoWrapper,
    testing::Values(
        WrapperCase{"BinHex",
                    BinHexFilm,
                    {{"kind", "binhex"},
                     {"version", 4},
                     {"crc_ok", true},
                     {"name", "Evening"},
                     {"data_fork_length", 1000},
                     {"resource_fork_length", 9}}},
        // A line that is not BinHex text is passed over, as mail and web pages leave them.
        WrapperCase{"BinHex with a line of garbage",
                    BinHexFilm.substr(0, ThirdLine) + "<p>garbage</p>\n" + BinHexFilm.substr(ThirdLine),
                    {{"kind", "binhex"}, {"crc_ok", true}, {"data_fork_length", 1000}}},
        WrapperCase{
            "MacBinary I with its resource fork",
            MacBinaryFile(Film(), 1),
            {{"kind", "macbinary"}, {"version", 1}, {"data_fork_length", 1000}, {"bytes_after_data_fork", 24 + 128}}},
        WrapperCase{"AppleSingle",
                    AppleSingleFile(false, 2, {{9, FinderInfo(Film())}, {1, Film().dataFork}}),
                    {{"kind", "applesingle"}, {"version", 2}, {"type", "reco"}, {"data_fork_offset", 26 + 24 + 32}}},
        WrapperCase{"AppleDouble",
                    AppleSingleFile(true, 2, {{9, FinderInfo(Film())}, {2, "rsrc"}}),
                    {{"kind", "appledouble"},
                     {"summary", "the Macintosh information of Evening, not a film"},
                     {"entries", Json::array({{{"id", 9}, {"offset", 50}, {"length", 32}},
                                              {{"id", 2}, {"offset", 82}, {"length", 4}}})}}},
        WrapperCase{"a type that is not UTF-8",
                    MacBinaryOfType("\xA5rec"),
                    {{"type", "\xC2\xA5rec"}, {"type_hex", "a5726563"}}}),
    CaseName());

// The companion of a film zipped on a Mac: byte 0 is zero, so the dialog's rule calls it MacBinary.
TEST(InfoText, SaysAnAppleDoubleCompanionIsTheInformationOfItsFilm)
{
    ScratchFolder folder;
    WriteBytes(folder / "__MACOSX/._Evening", AppleSingleFile(true, 2, {{9, FinderInfo(Film())}, {2, "rsrc"}}));

    const CliResult result = RunCli({"info", "__MACOSX/._Evening"}, folder.Path());

    // The companion shows no film texts. Its wrapper line names the film, and the type/creator
    // line comes from its Finder information entry.
    EXPECT_EQ(result.out, "__MACOSX/._Evening\n"
                          "      Envelope: MacBinary\n"
                          "          Film: no\n"
                          "       Wrapper: the Macintosh information of Evening, not a film\n"
                          "  Type/Creator: reco/myth, flags 0100\n");
}

// The nine texts of a film as info prints them: the lines from "Name:" to "Player Names:".
namespace {
std::string NineTexts(const std::string& block)
{
    // With ten leading spaces, this matches only the film's own Name caption, not MacBinary Name
    // or Wrapped Name, which end in the same word.
    const std::size_t from = block.find("          Name:");
    const std::size_t to = block.find('\n', block.find("  Player Names:"));
    // Empty when either caption is missing; the test requires the bare film's result to be
    // non-empty.
    return from == std::string::npos || to == std::string::npos ? "" : block.substr(from, to + 1 - from);
}

// A film whose player count reaches past the 2 KiB a MacBinary film is read in, and past a BinHex piece of
// the data fork, so the wrapped film's header is read whole from the decoded bytes.
MacFile CrowdFilm()
{
    MacFile file = Film();
    FilmBytesBuilder bytes = FilmBytesBuilder::RecordedFilm(film::FilmEnvelope::Bare, "Crowd");
    // Writes 127 at byte 141 and a name into each 108-byte record from 172. The last record
    // therefore ends at 172 + 127 × 108 = 13888, far past 2048.
    bytes.PutByte(141, 127).Put(112, "crbr");
    for (int record = 0; record < 127; ++record)
        bytes.Put(172 + record * 108, "Player " + std::to_string(record + 1));
    bytes.PadFilmTo(20000);
    file.dataFork = bytes.Bytes();
    return file;
}
}  // namespace

struct WrappedFilmCase {
    const char* what;
    std::string bytes;
    MacFile film;
    const char* envelope;  // the main dialog's byte-0 verdict, which stays
    const char* wrapperLine;
};

class InfoOfAWrappedFilm : public testing::TestWithParam<WrappedFilmCase> {};

// What conversion would write is decoded: the texts are those of the bare film.
TEST_P(InfoOfAWrappedFilm, ShowsTheTextsOfTheFilmInside)
{
    const WrappedFilmCase& c = GetParam();
    ScratchFolder folder;
    WriteBytes(folder / "wrapped", c.bytes);
    // The data fork alone, as the bare reference whose texts the wrapped file must match.
    WriteBytes(folder / "bare", c.film.dataFork);

    const CliResult wrapped = RunCli({"info", "wrapped"}, folder.Path());
    const CliResult bare = RunCli({"info", "bare"}, folder.Path());

    EXPECT_EQ(wrapped.exitStatus, 0) << wrapped.err;
    EXPECT_NE(NineTexts(bare.out), "");
    EXPECT_EQ(NineTexts(wrapped.out), NineTexts(bare.out));
    EXPECT_NE(wrapped.out.find(std::string("      Envelope: ") + c.envelope + "\n          Film: yes\n"),
              std::string::npos)
        << wrapped.out;
    EXPECT_NE(wrapped.out.find(std::string("       Wrapper: ") + c.wrapperLine + "\n"), std::string::npos)
        << wrapped.out;

    const Json wrappedJson = InfoJson(folder, "wrapped");
    const Json bareJson = InfoJson(folder, "bare");
    // JSON has only two envelope words, so the text's "MacBinary" appears here as "macbinary".
    EXPECT_EQ(wrappedJson["envelope"], c.envelope == std::string("bare") ? "bare" : "macbinary");
    EXPECT_EQ(wrappedJson["is_film"], true);
    for (const char* key : {"name", "macbinary_name", "map", "players", "player_names", "header"})
        EXPECT_EQ(wrappedJson[key], bareJson[key]) << key;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, InfoOfAWrappedFilm,
    testing::Values(WrappedFilmCase{"BinHex", BinHexFilm, Film(), "bare",
                                    "BinHex 4.0, CRCs valid, data fork 1000 bytes, resource fork 9 bytes"},
                    WrappedFilmCase{"BinHex whose resource fork CRC does not match",
                                    Damaged(BinHexFilm, BinHexFilm.rfind(':') - 6), Film(), "bare",
                                    "BinHex 4.0, CRCs do not match, data fork 1000 bytes, resource fork 9 bytes"},
                    WrappedFilmCase{"BinHex of 127 players", BinHexText(CrowdFilm()), CrowdFilm(), "bare",
                                    "BinHex 4.0, CRCs valid, data fork 20000 bytes, resource fork 9 bytes"},
                    WrappedFilmCase{"AppleSingle 2",
                                    AppleSingleFile(false, 2, {{9, FinderInfo(Film())}, {1, Film().dataFork}}), Film(),
                                    "MacBinary", "AppleSingle 2, data fork 1000 bytes"},
                    WrappedFilmCase{"AppleSingle 1 of 127 players",
                                    AppleSingleFile(false, 1, {{1, CrowdFilm().dataFork}, {2, "rsrc"}}), CrowdFilm(),
                                    "MacBinary", "AppleSingle 1, data fork 20000 bytes, resource fork 4 bytes"}),
    CaseName());

struct DamagedWrapperCase {
    const char* what;
    std::string bytes;
    const char* problem;
};

class InfoOfADamagedWrapper : public testing::TestWithParam<DamagedWrapperCase> {};

// No film is made up from a wrapper that cannot be taken apart: the reason is named instead.
TEST_P(InfoOfADamagedWrapper, NamesTheReasonAndShowsNoFilm)
{
    ScratchFolder folder;
    WriteBytes(folder / "wrapped", GetParam().bytes);

    const CliResult text = RunCli({"info", "wrapped"}, folder.Path());
    const Json json = InfoJson(folder, "wrapped");

    // A damaged wrapper is reported rather than treated as an error, so the status stays 0.
    EXPECT_EQ(text.exitStatus, 0) << text.err;
    EXPECT_NE(text.out.find("          Film: no\n"), std::string::npos) << text.out;
    EXPECT_NE(text.out.find(", damaged: "), std::string::npos) << text.out;
    EXPECT_EQ(json["is_film"], false);
    // No header object at all, rather than one read from undecoded bytes.
    EXPECT_FALSE(json.contains("header"));
    EXPECT_EQ(json["wrapper"]["problem"], GetParam().problem);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, InfoOfADamagedWrapper,
    testing::Values(DamagedWrapperCase{"BinHex cut in its data fork", BinHexFilm.substr(0, BinHexFilm.size() / 2),
                                       "binhex_truncated"},
                    DamagedWrapperCase{"AppleSingle whose data fork runs past the end",
                                       AppleSingleFile(false, 2, {{1, Film().dataFork}}).substr(0, 600),
                                       "entry_past_end"}),
    CaseName());
