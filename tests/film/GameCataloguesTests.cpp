/*
 * Tests the catalogue lookups. DifficultyName and NetgameTypeName index a fixed list by a signed
 * byte and give "Unknown (n)" for any index outside it. FindMapTitle returns the title for a
 * four-byte map tag, or nothing when no tag matches exactly.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include "film/GameCatalogues.h"

using namespace film;

using namespace std::string_literals;

namespace {

struct NameCase {
    // The index is a signed byte, so the cases reach both -128 and 127.
    std::int8_t Index;
    std::string Expected;
};

void PrintTo(const NameCase& c, std::ostream* out)
{
    *out << "byte " << int(c.Index);
}

class DifficultyNameTest : public testing::TestWithParam<NameCase> {};

TEST_P(DifficultyNameTest, IndexesTheCatalogue)
{
    EXPECT_EQ(DifficultyName(GetParam().Index), GetParam().Expected);
}

// Names cover 0 to 4. Any other value is printed as signed in "Unknown", so -1 gives "Unknown
// (-1)" and not 255.
INSTANTIATE_TEST_SUITE_P(Cases, DifficultyNameTest,
                         testing::Values(NameCase{0, "Timid"}, NameCase{1, "Simple"}, NameCase{2, "Normal"},
                                         NameCase{3, "Heroic"}, NameCase{4, "Legendary"}, NameCase{5, "Unknown (5)"},
                                         NameCase{-1, "Unknown (-1)"}, NameCase{-128, "Unknown (-128)"},
                                         NameCase{127, "Unknown (127)"}));

class NetgameTypeNameTest : public testing::TestWithParam<NameCase> {};

TEST_P(NetgameTypeNameTest, IndexesTheCatalogue)
{
    EXPECT_EQ(NetgameTypeName(GetParam().Index), GetParam().Expected);
}

// Indexes 0 to 11 are named, with 11 giving "N/A", so 12 is the first unknown.
INSTANTIATE_TEST_SUITE_P(Cases, NetgameTypeNameTest,
                         testing::Values(NameCase{0, "Body Count"}, NameCase{1, "Steal The Bacon"},
                                         NameCase{2, "Last Man on the Hill"}, NameCase{3, "Scavenger Hunt"},
                                         NameCase{4, "Flag Rally"}, NameCase{5, "Capture the Flag"},
                                         NameCase{6, "Balls on Parade"}, NameCase{7, "Territories"},
                                         NameCase{8, "Captures"}, NameCase{9, "King of the Hill"},
                                         NameCase{10, "Rugby"}, NameCase{11, "N/A"}, NameCase{12, "Unknown (12)"},
                                         NameCase{-1, "Unknown (-1)"}));

struct MapCase {
    std::string Tag;
    std::optional<std::string> Expected;
};

void PrintTo(const MapCase& c, std::ostream* out)
{
    *out << "tag " << testing::PrintToString(c.Tag);
}

class FindMapTitleTest : public testing::TestWithParam<MapCase> {};

TEST_P(FindMapTitleTest, MatchesWholeTagsExactly)
{
    EXPECT_EQ(FindMapTitle(GetParam().Tag), GetParam().Expected);
}

// Matching is whole-tag and case-sensitive: "CRBR", the prefix "cr", the longer "crbrx" and
// "cr\0r" all find nothing, while "blah" is an entry of the catalogue itself. The s suffix keeps
// the zero byte inside the string.
INSTANTIATE_TEST_SUITE_P(Cases, FindMapTitleTest,
                         testing::Values(MapCase{"blah", "I don't exist"}, MapCase{"crbr", "Crow's Bridge"},
                                         MapCase{"2 ba", "Ambush At Devil's Overlook"},
                                         MapCase{"de#1", "The Desert Between Your Ears"},
                                         MapCase{"3mll", "The Road North"}, MapCase{"mall", "The Watcher"},
                                         MapCase{"60cm", "For Carnage Apply Within (Dark)"},
                                         MapCase{"65fx", "Death In The Dire Marsh"}, MapCase{"CRBR", std::nullopt},
                                         MapCase{"cr", std::nullopt}, MapCase{"cr\0r"s, std::nullopt},
                                         MapCase{"crbrx", std::nullopt}, MapCase{"", std::nullopt}));

}  // namespace
