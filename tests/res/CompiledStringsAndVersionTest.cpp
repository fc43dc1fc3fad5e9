// The string table and the version block as the build compiled them.
#include "res/ResourceTables.h"
#include "res/resource.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace {

TEST(CompiledStrings, AboutMenuEntry)
{
    std::string text;
    ASSERT_TRUE(Resources::FindString(IDS_ABOUTBOX, text));
    EXPECT_EQ(text, "&About Reelwright...");
}

TEST(CompiledVersion, NumbersIdentifyA32BitWindowsApplication)
{
    const Resources::VersionInfo& version = Resources::Version();
    EXPECT_EQ(std::vector<int>(std::begin(version.fileVersion), std::end(version.fileVersion)), (std::vector{1, 0, 0, 1}));
    EXPECT_EQ(std::vector<int>(std::begin(version.productVersion), std::end(version.productVersion)), (std::vector{1, 0, 0, 1}));
    EXPECT_EQ(version.fileOS, 0x4u);    // VOS__WINDOWS32
    EXPECT_EQ(version.fileType, 0x1u);  // VFT_APP
    EXPECT_EQ(version.language, 0x409);  // US English
    EXPECT_EQ(version.codePage, 1200);   // Unicode
}

TEST(CompiledVersion, Strings)
{
    const Resources::VersionInfo& version = Resources::Version();
    std::map<std::string, std::string> strings(version.strings.begin(), version.strings.end());
    ASSERT_EQ(strings.size(), version.strings.size()) << "a name appears twice";

    const std::map<std::string, std::string> expected{
        {"CompanyName", "Quorbel Software"}, {"FileDescription", "Reelwright"}, {"FileVersion", "1, 0, 0, 1"},
        {"InternalName", "Reelwright"},      {"OriginalFilename", "Reelwright.EXE"}, {"ProductName", "Reelwright"},
        {"ProductVersion", "1, 0, 0, 1"},
    };
    for (const auto& [name, value] : expected) EXPECT_EQ(strings[name], value) << name;
    EXPECT_NE(strings["LegalCopyright"].find("Quorbel Software"), std::string::npos) << strings["LegalCopyright"];
    EXPECT_EQ(strings.size(), expected.size() + 1);
}

}  // namespace
