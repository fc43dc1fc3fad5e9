// The setting through CWinApp: keys made on first read, stored values of each kind, a damaged store.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

#include "framework/include/Framework.h"
#include "tests/support/Scratch.h"
#include "tests/support/ScopedEnvironment.h"

namespace fs = std::filesystem;

namespace {

// The setting every test reads and writes, under this section and entry.
constexpr const char* kSection = "Settings";
constexpr const char* kEntry = "Extended Character Warning";
// The section's key line as it appears in the store: the user hive, then the registry key SetUp
// gives, the application name, and the section.
constexpr const char* kSectionKey = "[HKEY_CURRENT_USER\\Software\\Quorbel Software\\Reelwright\\Settings]";

class ProfileTest : public ::testing::Test {
protected:
    // Reuses the application object AfxGetApp returns and gives it a name and a registry key; the
    // folder is made first so WriteStore can write into it before any read.
    void SetUp() override
    {
        fs::create_directories(m_home / "reelwright");
        m_app = AfxGetApp();
        m_app->m_pszAppName = "Reelwright";
        m_app->SetRegistryKey("Quorbel Software");
    }
    fs::path Store() const { return m_home / "reelwright" / "user.reg"; }
    void WriteStore(const std::string& content) const { std::ofstream(Store(), std::ios::binary) << content; }
    std::string ReadStore() const
    {
        std::ostringstream content;
        content << std::ifstream(Store(), std::ios::binary).rdbuf();
        return content.str();
    }
    // Reads with a default of 1, so 1 is what a missing or unreadable value gives.
    int Setting() const { return int(m_app->GetProfileInt(kSection, kEntry, 1)); }

    ScratchFolder m_home;
    // Declared after m_home and so built after it, since it takes m_home's path.
    ScopedEnvironment m_configHome{"XDG_CONFIG_HOME", m_home.Path().string()};
    CWinApp* m_app = nullptr;
};

TEST_F(ProfileTest, FirstReadMakesTheKeysAndGivesTheDefault)
{
    // A read with nothing stored gives the default and writes the section's key, but not the
    // entry.
    EXPECT_EQ(Setting(), 1);
    const std::string store = ReadStore();
    EXPECT_NE(store.find(kSectionKey), std::string::npos) << store;
    EXPECT_EQ(store.find(kEntry), std::string::npos) << "the value is made only when written";
}

struct StoredCase {
    const char* data;
    int expected;
};

TEST_F(ProfileTest, StoredValuesReadAsTheirNumberAndAnythingElseAsTheDefault)
{
    // Stored dwords read as their number, so ffffffff is -1 once cast to int and 7 passes though
    // it is above 2; a string value gives the default 1.
    const StoredCase cases[] = {
        {"dword:00000000", 0},  {"dword:00000001", 1}, {"dword:00000002", 2},
        {"dword:ffffffff", -1}, {"dword:00000007", 7}, {"\"on\"", 1},
    };
    for (const StoredCase& c : cases) {
        // Each case replaces the whole store with a one-entry file in registry-export form.
        WriteStore(std::string("Windows Registry Editor Version 5.00\n\n") + kSectionKey + "\n\"" + kEntry +
                   "\"=" + c.data + "\n");
        EXPECT_EQ(Setting(), c.expected) << c.data;
    }
}

TEST_F(ProfileTest, WrittenValueReadsBack)
{
    for (int value : {0, 1, 2}) {
        EXPECT_TRUE(m_app->WriteProfileInt(kSection, kEntry, value));
        EXPECT_EQ(Setting(), value);
    }
    // 2 was written last, and is stored as eight hex digits.
    EXPECT_NE(ReadStore().find("\"Extended Character Warning\"=dword:00000002"), std::string::npos);
}

TEST_F(ProfileTest, DamagedStoreIsSetAsideAndTheDefaultUsed)
{
    const std::string damaged = "this is not a registry file\x01\x02";
    WriteStore(damaged);
    EXPECT_EQ(Setting(), 1);
    // Counts files set aside, whose names start with user.reg.damaged and whose bytes must match
    // the damaged store; exactly one is expected.
    int setAside = 0;
    for (const auto& entry : fs::directory_iterator(m_home / "reelwright")) {
        if (entry.path().filename().string().starts_with("user.reg.damaged")) {
            std::ostringstream content;
            content << std::ifstream(entry.path(), std::ios::binary).rdbuf();
            EXPECT_EQ(content.str(), damaged);
            ++setAside;
        }
    }
    EXPECT_EQ(setAside, 1);
}

TEST_F(ProfileTest, WithoutARegistryKeyNothingIsStored)
{
    // A second application object with no registry key: reads give the caller's default, writes
    // fail, and no store file appears.
    CWinApp other("Other");
    EXPECT_EQ(other.GetProfileInt(kSection, kEntry, 5), 5u);
    EXPECT_FALSE(other.WriteProfileInt(kSection, kEntry, 0));
    EXPECT_FALSE(fs::exists(Store()));
    EXPECT_EQ(AfxGetApp(), m_app) << "the first application object stays the application";
}

}  // namespace
