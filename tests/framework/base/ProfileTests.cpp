/*
 * Tests the Profile calls over the same store file that RegistryFixture sets up. ProfileGetInt
 * returns a stored value only when it is a 4-byte DWORD, read as a signed int; otherwise it
 * returns the default. The first read creates the keys but writes no value. When the store cannot
 * be made, reads return the default and writes return false without touching the file in the
 * store's place. Strings written with ProfileWriteString read back whole, and a name holding a
 * DWORD reads as the default for a string.
 */
#include "tests/support/NamedCase.h"
#include "framework/include/Profile.h"
#include "tests/framework/base/RegistryFixture.h"

namespace {

using namespace std::string_literals;

// No stored case yields 5, so getting it back means the default was used.
constexpr int kDefault = 5;

struct StoredSettingCase : NamedCase {
    const char* line;  // the value's line in the section, or nullptr for none
    int expected;
};

class StoredSettingTest : public RegistryFixture, public testing::WithParamInterface<StoredSettingCase> {};

TEST_P(StoredSettingTest, ReadsAsItsNumberOrTheDefault)
{
    const StoredSettingCase& c = GetParam();
    // The file holds only the Settings section, without its ancestors, and then the case's line or
    // nothing.
    WriteBytes(StoreFile(), "Windows Registry Editor Version 5.00\n\n"
                            "[HKEY_CURRENT_USER\\Software\\Quorbel Software\\Reelwright\\Settings]\n"s +
                                (c.line ? c.line : "") + "\n");
    EXPECT_EQ(ProfileGetInt("Quorbel Software", "Reelwright", "Settings", "Extended Character Warning", kDefault),
              c.expected);
}

// A dword is read as a signed int, so ffffffff gives -1. A quoted string, hex(4) with eight bytes,
// and hex: (binary) with four bytes all give the default.
INSTANTIATE_TEST_SUITE_P(
    Cases, StoredSettingTest,
    testing::Values(
        StoredSettingCase{"zero", "\"Extended Character Warning\"=dword:00000000", 0},
        StoredSettingCase{"one", "\"Extended Character Warning\"=dword:00000001", 1},
        StoredSettingCase{"two", "\"Extended Character Warning\"=dword:00000002", 2},
        StoredSettingCase{"seven", "\"Extended Character Warning\"=dword:00000007", 7},
        StoredSettingCase{"minus one", "\"Extended Character Warning\"=dword:ffffffff", -1},
        StoredSettingCase{"missing", nullptr, kDefault},
        StoredSettingCase{"a short string", "\"Extended Character Warning\"=\"1\"", kDefault},
        StoredSettingCase{"a longer string", "\"Extended Character Warning\"=\"12345\"", kDefault},
        StoredSettingCase{"eight bytes", "\"Extended Character Warning\"=hex(4):01,00,00,00,00,00,00,00", kDefault},
        StoredSettingCase{"four bytes of another type", "\"Extended Character Warning\"=hex:01,00,00,00", kDefault}),
    CaseName());

using Profile = RegistryFixture;

TEST_F(Profile, AFirstReadCreatesTheKeysButNoValue)
{
    // After this read, the store holds the Settings section, but the missing '=' shows that no
    // value was written.
    EXPECT_EQ(ProfileGetInt("Quorbel Software", "Reelwright", "Settings", "Extended Character Warning", 1), 1);
    const std::string store = ReadBytes(StoreFile());
    EXPECT_NE(store.find("[HKEY_CURRENT_USER\\Software\\Quorbel Software\\Reelwright\\Settings]\n"), std::string::npos);
    EXPECT_EQ(store.find('='), std::string::npos) << store;
}

TEST_F(Profile, WritesADwordThatReadsBack)
{
    // The write returns true, and -1 is stored as dword:ffffffff.
    EXPECT_TRUE(ProfileWriteInt("Quorbel Software", "Reelwright", "Settings", "Extended Character Warning", -1));
    EXPECT_NE(ReadBytes(StoreFile()).find("\"Extended Character Warning\"=dword:ffffffff\n"), std::string::npos);
    EXPECT_EQ(ProfileGetInt("Quorbel Software", "Reelwright", "Settings", "Extended Character Warning", 1), -1);
    EXPECT_TRUE(ProfileWriteInt("Quorbel Software", "Reelwright", "Settings", "Extended Character Warning", 0));
    EXPECT_EQ(ProfileGetInt("Quorbel Software", "Reelwright", "Settings", "Extended Character Warning", 1), 0);
}

TEST_F(Profile, WithoutAStoreReadsTheDefaultAndWritesNothing)
{
    // A plain file stands where the store's folder must be.
    WriteBytes(Folder() / "reelwright", "not a folder");
    EXPECT_EQ(ProfileGetInt("Quorbel Software", "Reelwright", "Settings", "Extended Character Warning", 1), 1);
    EXPECT_FALSE(ProfileWriteInt("Quorbel Software", "Reelwright", "Settings", "Extended Character Warning", 0));
    EXPECT_EQ(ReadBytes(Folder() / "reelwright"), "not a folder");
}

// Text settings: a folder, kept as the store's quoted text, and one that is not UTF-8 kept whole as bytes.
TEST_F(Profile, WritesATextThatReadsBackAndReadsOnlyTextAsText)
{
    // Before any write, the default "home" comes back.
    EXPECT_EQ(ProfileGetString("Quorbel Software", "Reelwright", "Settings", "Browser Folder", "home"), "home");
    EXPECT_TRUE(ProfileWriteString("Quorbel Software", "Reelwright", "Settings", "Browser Folder", "/films/\"2026\""));
    // The quotes inside the text are escaped with backslashes in the store's line.
    EXPECT_NE(ReadBytes(StoreFile()).find("\"Browser Folder\"=\"/films/\\\"2026\\\"\"\n"), std::string::npos)
        << ReadBytes(StoreFile());
    EXPECT_EQ(ProfileGetString("Quorbel Software", "Reelwright", "Settings", "Browser Folder", "home"),
              "/films/\"2026\"");

    // The last byte is not valid UTF-8, yet the text must read back byte for byte.
    const std::string latin1 = "/films/caf\xe9";
    EXPECT_TRUE(ProfileWriteString("Quorbel Software", "Reelwright", "Settings", "Browser Folder", latin1));
    EXPECT_EQ(ProfileGetString("Quorbel Software", "Reelwright", "Settings", "Browser Folder", "home"), latin1);

    // Writing an int under the same name replaces the text with a DWORD, so the string read falls
    // back to "home".
    EXPECT_TRUE(ProfileWriteInt("Quorbel Software", "Reelwright", "Settings", "Browser Folder", 1));
    EXPECT_EQ(ProfileGetString("Quorbel Software", "Reelwright", "Settings", "Browser Folder", "home"), "home");
}

}  // namespace
