/*
 * Checks the first free name. It is the wanted name if nothing is there, else -2, -3 and onward,
 * where files, folders and dangling links all count as taken. The number goes before an extension,
 * a 31-character name is cut to 29, and an empty prefix means the current folder.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "filmbatch/FreeOutputName.h"
#include "tests/support/Scratch.h"

TEST(FreeOutputName, NumbersANameTakenByAnythingUntilOneIsFree)
{
    ScratchFolder folder;
    // The prefix ends with a slash and goes directly in front of each name tried.
    const std::string prefix = folder.Path().string() + "/";
    EXPECT_EQ(FreeOutputName(prefix, "Game-f"), "Game-f");

    WriteBytes(folder / "Game-f", "x");
    EXPECT_EQ(FreeOutputName(prefix, "Game-f"), "Game-f-2");

    std::filesystem::create_directory(folder / "Game-f-2");
    std::filesystem::create_symlink(folder / "nowhere", folder / "Game-f-3");  // a dangling link takes a name too
    EXPECT_EQ(FreeOutputName(prefix, "Game-f"), "Game-f-4");

    // The number goes before an extension.
    WriteBytes(folder / "f0.film", "x");
    EXPECT_EQ(FreeOutputName(prefix, "f0.film"), "f0-2.film");

    const std::string full(31, 'n');
    WriteBytes(folder / full, "x");
    EXPECT_EQ(FreeOutputName(prefix, full), std::string(29, 'n') + "-2");
}

TEST(FreeOutputName, LooksInTheCurrentFolderWhenGivenNone)
{
    ScratchFolder folder;
    ScopedCurrentDirectory here(folder.Path());
    WriteBytes(folder / "Game-f", "x");
    EXPECT_EQ(FreeOutputName("", "Game-f"), "Game-f-2");
}
