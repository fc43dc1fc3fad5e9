// The string table and the version block as the build compiled them.
#include "res/ReelwrightVersion.h"
#include "framework/qt/resources/ResourceTables.h"
#include "res/resource.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <vector>

namespace {

// The build's version, "1.0.0.1", as its four numbers.
std::vector<int> ProjectVersionNumbers()
{
    // Splits the version macro at dots and parses each part with stoi. A part that is not a number
    // throws, which fails the test.
    std::vector<int> numbers;
    std::istringstream text(REELWRIGHT_VERSION);
    for (std::string part; std::getline(text, part, '.');)
        numbers.push_back(std::stoi(part));
    return numbers;
}

// "1, 0, 0, 1", as the version block writes the same numbers.
std::string BlockText(const std::vector<int>& numbers)
{
    // The separator is added only once text is non-empty, so there is no leading comma. An empty
    // list gives an empty string.
    std::string text;
    for (const int n : numbers)
        text += (text.empty() ? "" : ", ") + std::to_string(n);
    return text;
}

TEST(CompiledStrings, AboutMenuEntry)
{
    std::string text;
    ASSERT_TRUE(Resources::FindString(IDS_ABOUTBOX, text));
    EXPECT_EQ(text, "&About Reelwright...");
}

TEST(CompiledVersion, NumbersAreTheProjectVersionOfA32BitWindowsApplication)
{
    const Resources::VersionInfo& version = Resources::Version();
    // The count of parts is asserted first, so a macro without exactly four parts stops the test
    // before the element-wise comparisons.
    ASSERT_EQ(ProjectVersionNumbers().size(), 4u) << REELWRIGHT_VERSION;
    EXPECT_EQ(std::vector<int>(std::begin(version.fileVersion), std::end(version.fileVersion)),
              ProjectVersionNumbers());
    EXPECT_EQ(std::vector<int>(std::begin(version.productVersion), std::end(version.productVersion)),
              ProjectVersionNumbers());
    EXPECT_EQ(version.fileOS, 0x4u);     // VOS__WINDOWS32
    EXPECT_EQ(version.fileType, 0x1u);   // VFT_APP
    EXPECT_EQ(version.language, 0x409);  // US English
    EXPECT_EQ(version.codePage, 1200);   // Unicode
}

TEST(CompiledVersion, Strings)
{
    const Resources::VersionInfo& version = Resources::Version();
    // Copying the pairs into a map keeps one value per name. A map smaller than the list therefore
    // means a name occurs twice.
    std::map<std::string, std::string> strings(version.strings.begin(), version.strings.end());
    ASSERT_EQ(strings.size(), version.strings.size()) << "a name appears twice";

    const std::string versionText = BlockText(ProjectVersionNumbers());
    // Both version strings are derived from the version macro, so changing the macro alone keeps
    // this test in step with a rebuilt block.
    const std::map<std::string, std::string> expected{
        {"CompanyName", "Quorbel Software"}, {"FileDescription", "Reelwright"},      {"FileVersion", versionText},
        {"InternalName", "Reelwright"},      {"OriginalFilename", "Reelwright.EXE"}, {"ProductName", "Reelwright"},
        {"ProductVersion", versionText},
    };
    for (const auto& [name, value] : expected)
        EXPECT_EQ(strings[name], value) << name;
    EXPECT_NE(strings["LegalCopyright"].find("Quorbel Software"), std::string::npos) << strings["LegalCopyright"];
    EXPECT_EQ(strings.size(), expected.size() + 1);
}

// The About box names the version by its first two numbers; it must not fall behind the version block.
TEST(CompiledVersion, AboutBoxNamesTheSameVersion)
{
    const Resources::DialogTemplate* dialog = Resources::FindDialog(IDD_ABOUT);
    ASSERT_NE(dialog, nullptr);
    ASSERT_FALSE(dialog->controls.empty());
    const std::vector<int> numbers = ProjectVersionNumbers();
    ASSERT_GE(numbers.size(), 2u);
    // The trailing newline makes the match end at the second number, so version 1.0 does not also
    // accept a text reading 1.05.
    const std::string named =
        "Reelwright Version " + std::to_string(numbers[0]) + "." + std::to_string(numbers[1]) + "\n";
    EXPECT_EQ(dialog->controls[0].text.rfind(named, 0), 0u) << dialog->controls[0].text;
}

}  // namespace
