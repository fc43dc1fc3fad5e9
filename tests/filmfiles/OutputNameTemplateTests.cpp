#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "film/FilmSummary.h"
#include "filmfiles/OutputNameTemplate.h"
#include "tests/support/RepeatedText.h"

namespace {
OutputNameTemplate Parsed(std::string_view text)
{
    auto parsed = OutputNameTemplate::Parse(text);
    if (auto* error = std::get_if<std::string>(&parsed))
        ADD_FAILURE() << text << ": " << *error;
    return std::get<OutputNameTemplate>(parsed);
}

film::FilmSummary Netgame()
{
    film::FilmSummary summary;
    summary.IsFilm = true;
    summary.Name = "Crossing";
    summary.Map = "Crow's Bridge";
    summary.NetgameType = "Capture the Flag";
    summary.Players.emplace(1, '2');  // not = "2", which GCC 12 at -O3 misreads as an overlapping copy
    return summary;
}
}  // namespace

TEST(OutputNameTemplate, PutsEachTokensFieldInItsPlace)
{
    const OutputNameFields fields = OutputNameFieldsOf("Hill Fight", Netgame(), "2026-12-17");
    EXPECT_EQ(Parsed("{title}-f").NameFor(fields), "Hill Fight-f");
    EXPECT_EQ(Parsed("{date} {players}p {type}").NameFor(fields), "2026-12-17 2p Capture the Flag");
    EXPECT_EQ(Parsed("{map}/{name}").NameFor(fields), "Crow's Bridge_Crossing");
    EXPECT_EQ(Parsed("x}{title}{title}").NameFor(fields), "x}Hill FightHill Fight");
    // Made portable and cut after the tokens are put in.
    EXPECT_EQ(Parsed("{type} on {map} {title}").NameFor(fields), "Capture the Flag on Crow's Brid");
}

TEST(OutputNameTemplate, ReadsFilmTextsByTheTextRuleAndLeavesThemEmptyForAFileThatIsNoFilm)
{
    film::FilmSummary summary = Netgame();
    summary.Name = "Schl\xe4gerei";  // Windows-1252
    EXPECT_EQ(Parsed("{name}").NameFor(OutputNameFieldsOf("t", summary, "")), "Schl\xc3\xa4gerei");

    summary.IsFilm = false;
    const OutputNameFields fields = OutputNameFieldsOf("t", summary, "2026-01-02");
    EXPECT_EQ(Parsed("{title}[{name}{map}{type}{players}]{date}").NameFor(fields), "t[]2026-01-02");
    EXPECT_EQ(Parsed("{name}").NameFor(fields), "_");
}

// The limit counts characters however many bytes they take, and a name is never hidden nor the form the
// program gives an output in progress (".NAME.reelwright-partial").
TEST(OutputNameTemplate, CutsTo31CharactersAndKeepsNamesVisible)
{
    film::FilmSummary summary = Netgame();
    summary.Name = std::string(20, '\xe9');  // "é" 20 times in Windows-1252
    const std::string han = "\xe6\xbc\xa2";  // a CJK character: three bytes in UTF-8
    summary.Map = Repeated(han, 5);
    summary.NetgameType = "Flag\x81";  // a byte Windows-1252 leaves undefined reads as a C1 control
    const OutputNameFields fields = OutputNameFieldsOf("Hill Fight", summary, "2026-12-17");

    EXPECT_EQ(Parsed("{name}").NameFor(fields), Repeated("\xc3\xa9", 20));
    EXPECT_EQ(Parsed("{map}{map}{map}{map}{map}{map}{map}").NameFor(fields), Repeated(han, 31));
    EXPECT_EQ(Parsed("{type}\x7f").NameFor(fields), "Flag__");
    EXPECT_EQ(Parsed(".{title}.reelwright-partial").NameFor(fields), "_Hill Fight.reelwright-partial");
}

TEST(OutputNameTemplate, RefusesUnknownTokensAndOpenBraces)
{
    for (const char* text : {"{title", "{Title}", "{}", "a{size}b"}) {
        auto parsed = OutputNameTemplate::Parse(text);
        EXPECT_TRUE(std::holds_alternative<std::string>(parsed)) << text;
    }
    EXPECT_EQ(std::get<std::string>(OutputNameTemplate::Parse("{size}")),
              "unknown token {size} in the template; known are {title}, {name}, {map}, {type}, {players} and {date}");
}
