// File names on Windows: every separator the system knows, and names crossing to the system and back.
#include <gtest/gtest.h>

#include "app/framework/include/FileNames.h"

namespace {

TEST(FileNamesWin32, TitleIsTheNameAfterAnySeparatorWithoutItsLastExtension)
{
    const struct {
        const char* path;
        const char* title;
    } cases[] = {
        {"C:\\Films\\Evening.mac", "Evening"},
        {"C:/Films/Game.film.mac", "Game.film"},
        {"D:Evening.mac", "Evening"},
        {"\\\\server\\share\\.film", ""},
        {"Films\\Caf\xC3\xA9", "Caf\xC3\xA9"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FileTitle(c.path), c.title) << c.path;
}

TEST(FileNamesWin32, ANameComesBackFromTheSystemAsUtf8)
{
    // UTF-8 stays itself; a Windows-1252 byte comes back as the UTF-8 of its character.
    EXPECT_EQ(ProgramFileName(FileSystemPath("C:\\Films\\Caf\xC3\xA9 \xE2\x82\xAC.film")),
              "C:\\Films\\Caf\xC3\xA9 \xE2\x82\xAC.film");
    EXPECT_EQ(ProgramFileName(FileSystemPath("C:\\Films\\Caf\xE9.film")), "C:\\Films\\Caf\xC3\xA9.film");
}

}  // namespace
