#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "tests/cli/CliFilms.h"
#include "tests/cli/CliRun.h"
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
    WriteBytes(folder / "._Evening", GetParam().bytes);

    const Json line = InfoJson(folder, "._Evening");

    for (const auto& [key, value] : GetParam().expected.items())
        EXPECT_EQ(line["wrapper"][key], value) << key << " in " << line["wrapper"];
}

const std::string BinHexFilm = BinHexText(Film());
const std::size_t ThirdLine = BinHexFilm.find('\n', BinHexFilm.find('\n') + 1) + 1;

std::string MacBinaryOfType(const std::string& type)
{
    MacFile file;
    file.type = type;
    return MacBinaryFile(file, 2);
}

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
        WrapperCase{"BinHex with a line of garbage",
                    BinHexFilm.substr(0, ThirdLine) + "<p>garbage</p>\n" + BinHexFilm.substr(ThirdLine),
                    {{"kind", "binhex"},
                     {"problem", "binhex_bad_character"},
                     {"problem_text", "line 3 holds a character that is not BinHex"}}},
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

    EXPECT_EQ(result.out, "__MACOSX/._Evening\n"
                          "      Envelope: MacBinary\n"
                          "          Film: no\n"
                          "       Wrapper: the Macintosh information of Evening, not a film\n"
                          "  Type/Creator: reco/myth, flags 0100\n");
}
