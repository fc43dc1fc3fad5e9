// File names on POSIX are bytes; on Windows they are UTF-16 and always reach the tool as valid UTF-8.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "tests/cli/CliFilms.h"
#include "tests/cli/CliRun.h"
#include "tests/support/Scratch.h"

// Two names that differ only in encoding (Windows-1252 and UTF-8 "café") must not give the same line.
TEST(InfoJsonFileName, ThatIsNotUtf8IsAlsoGivenInHex)
{
    ScratchFolder folder;
    WriteBytes(folder / "caf\xE9", NetgameFilm(film::FilmEnvelope::Bare));
    WriteBytes(folder / "caf\xC3\xA9", NetgameFilm(film::FilmEnvelope::Bare));

    const CliResult result = RunCli({"info", "--json", "caf\xE9", "caf\xC3\xA9", "missing\xE9"}, folder.Path());

    std::istringstream lines(result.out);
    std::vector<nlohmann::json> objects;
    for (std::string line; std::getline(lines, line);)
        objects.push_back(nlohmann::json::parse(line));
    ASSERT_EQ(objects.size(), 3u);
    EXPECT_EQ(objects[0]["file"], "caf\xC3\xA9");
    EXPECT_EQ(objects[0]["file_hex"], "636166e9");
    EXPECT_EQ(objects[1]["file"], "caf\xC3\xA9");
    EXPECT_FALSE(objects[1].contains("file_hex"));
    EXPECT_EQ(objects[2]["file_hex"], "6d697373696e67e9");
    EXPECT_TRUE(objects[2].contains("error"));
}
