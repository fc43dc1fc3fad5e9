#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <nlohmann/json.hpp>

#include "app/browser/BrowserRow.h"
#include "framework/include/AnsiText.h"
#include "filmfiles/FilmFileReading.h"
#include "tests/support/FilmCorpus.h"
#include "tests/support/Scratch.h"

namespace {
// What the command-line tool says of the files, one JSON object each, in order.
std::vector<nlohmann::json> InfoJson(const ScratchFolder& folder, const std::vector<std::string>& names)
{
    std::string command = "cd '" + folder.Path().string() + "' && '" REELWRIGHT_CLI_PATH "' info --json";
    for (const std::string& name : names)
        command += " '" + name + "'";
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(::popen(command.c_str(), "r"), ::pclose);
    std::string out;
    char buffer[65536];
    for (std::size_t count; (count = std::fread(buffer, 1, sizeof buffer, pipe.get())) > 0;)
        out.append(buffer, count);
    std::vector<nlohmann::json> lines;
    for (std::size_t at = 0, end; (end = out.find('\n', at)) != std::string::npos; at = end + 1)
        lines.push_back(nlohmann::json::parse(out.substr(at, end - at)));
    return lines;
}
}  // namespace

// The browser's row of a file says what the command-line tool says of it: a film or not, and the same texts.
TEST(BrowserRowVerdict, IsInfosForEveryKindOfFile)
{
    ScratchFolder folder;
    const std::vector<std::string> names = WriteFilmCorpus(folder.Path());
    const std::vector<nlohmann::json> info = InfoJson(folder, names);
    ASSERT_EQ(info.size(), names.size());

    const std::pair<BrowserColumn, const char*> texts[] = {
        {BrowserColumn::Name, "name"},
        {BrowserColumn::Map, "map"},
        {BrowserColumn::NetgameType, "netgame_type"},
        {BrowserColumn::Players, "players"},
        {BrowserColumn::Difficulty, "difficulty"},
        {BrowserColumn::Teams, "teams"},
        {BrowserColumn::Veterans, "veterans"},
        {BrowserColumn::PlayerNames, "player_names"},
    };
    for (std::size_t i = 0; i < names.size(); ++i) {
        const BrowserRow row{ReadFilmFile({(folder / names[i]).string(), names[i], {}}), {}};
        const nlohmann::json& line = info[i];
        ASSERT_TRUE(row.record.error.empty()) << row.record.error;
        EXPECT_EQ(row.IsFilm(), line["is_film"].get<bool>()) << names[i];
        EXPECT_EQ(row.Dimmed(), !line["is_film"].get<bool>()) << names[i];
        for (const auto& [column, key] : texts)
            EXPECT_EQ(AnsiToUtf8(row.Text(column)), line[key].get<std::string>()) << names[i] << " " << key;
    }
}

// Wrappers inside wrappers show in the Envelope column and the tip, outermost first; such a film is opened
// only once converted.
TEST(BrowserRowVerdict, NamesEveryLayerOfAFilmInTwoWrappers)
{
    ScratchFolder folder;
    for (const CorpusFile& file : FilmCorpus())
        if (file.name == "film.bin.hqx")
            WriteBytes(folder / file.name, file.bytes);

    const BrowserRow row{ReadFilmFile({(folder / "film.bin.hqx").string(), "film.bin.hqx", {}}), {}};

    EXPECT_EQ(row.Text(BrowserColumn::Envelope), "BinHex 4.0 → MacBinary II");
    EXPECT_NE(row.Tip().find("BinHex 4.0 → MacBinary II\nConvert it first to open it in the main window."),
              std::string::npos)
        << row.Tip();
}
