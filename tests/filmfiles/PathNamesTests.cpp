/*
 * Table-checks FileTitle and DefaultOutputPath on the same paths. The title drops the folder and
 * only the last extension, and the default output keeps the folder, drops that extension and adds
 * "-f". A dot in a folder name starts no extension, and a name that begins with a dot counts as
 * all extension.
 */
#include <gtest/gtest.h>

#include "framework/include/FileNames.h"
#include "filmfiles/PathNames.h"

struct TitleCase {
    const char* path;
    const char* title;
    const char* defaultOutput;
};

// gtest calls this to name a parameter, so a failing case is shown by its path.
void PrintTo(const TitleCase& c, std::ostream* out)
{
    *out << '"' << c.path << '"';
}

class PathNamesOf : public testing::TestWithParam<TitleCase> {};

TEST_P(PathNamesOf, TitleAndDefaultOutputFollowTheDialog)
{
    EXPECT_EQ(FileTitle(GetParam().path), GetParam().title);
    EXPECT_EQ(DefaultOutputPath(GetParam().path), GetParam().defaultOutput);
}

INSTANTIATE_TEST_SUITE_P(Cases, PathNamesOf,
                         testing::Values(TitleCase{"Game.film.mac", "Game.film", "Game.film-f"},
                                         TitleCase{"Game", "Game", "Game-f"}, TitleCase{".mac", "", "-f"},
                                         TitleCase{"films/Game.mac", "Game", "films/Game-f"},
                                         TitleCase{"/home/a.b/Game", "Game", "/home/a.b/Game-f"},
                                         TitleCase{"a.b/.hidden", "", "a.b/-f"}, TitleCase{"Game.", "Game", "Game-f"}));
