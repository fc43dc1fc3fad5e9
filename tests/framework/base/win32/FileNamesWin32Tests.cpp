// File names on Windows: every separator the system knows, and names crossing to the system and back.
#include <gtest/gtest.h>

#include "framework/include/FileNames.h"

#include <filesystem>
#include <string>

#include <windows.h>

namespace {

TEST(FileNamesWin32, TitleIsTheNameAfterAnySeparatorWithoutItsLastExtension)
{
    const struct {
        const char* path;
        const char* title;
    } cases[] = {
        {"C:\\Films\\Evening.mac", "Evening"}, {"C:/Films/Game.film.mac", "Game.film"}, {"D:Evening.mac", "Evening"},
        {"\\\\server\\share\\.film", ""},      {"Films\\Caf\xC3\xA9", "Caf\xC3\xA9"},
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

// Wine does not hold names to MAX_PATH, so the rule is checked here by what reaches the system.
TEST(FileNamesWin32, ANameOfMaxPathOrMoreReachesTheSystemInTheLongFormAndComesBackWithout)
{
    const std::string folder = "C:\\Films\\" + std::string(240, 'd') + "\\";  // 250 characters
    const std::string longRelative(300, 'r');
    const std::wstring current = std::filesystem::current_path().wstring();
    const struct {
        std::string name;
        std::wstring system;  // empty: the name as given
        std::string back;     // empty: the name as given
    } cases[] = {
        {folder + "123456789", L"", ""},  // 259: as it always was
        {folder + "1234567890", L"\\\\?\\" + std::wstring(folder.begin(), folder.end()) + L"1234567890", ""},
        {"\\\\server\\share\\" + std::string(250, 's'), L"\\\\?\\UNC\\server\\share\\" + std::wstring(250, L's'), ""},
        {"C:/Films/" + std::string(240, 'd') + "/" + "1234567890",
         L"\\\\?\\" + std::wstring(folder.begin(), folder.end()) + L"1234567890", folder + "1234567890"},
        {longRelative, L"\\\\?\\" + current + L"\\" + std::wstring(300, L'r'),
         std::filesystem::path(current + L"\\" + std::wstring(300, L'r')).string()},
        {"\\\\?\\C:\\Films\\Evening.mac", L"", "C:\\Films\\Evening.mac"},
    };
    for (const auto& c : cases) {
        const std::filesystem::path path = FileSystemPath(c.name);
        EXPECT_EQ(path.native(), c.system.empty() ? std::wstring(c.name.begin(), c.name.end()) : c.system) << c.name;
        EXPECT_EQ(ProgramFileName(path), c.back.empty() ? c.name : c.back) << c.name;
    }
}

}  // namespace
