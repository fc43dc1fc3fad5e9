/*
 * Tests how the registry functions answer reads under HKEY_CLASSES_ROOT. On a desktop, ".htm" and
 * its open command come from the default web handler found through the XDG mimeapps.list and
 * desktop entry files. SetClassesRootForTesting replaces the tree with a fixed set of keys.
 * FakeDesktop points the four XDG variables into a scratch folder, and each DesktopCase writes
 * lists and entries there before the keys are read.
 */
#include "tests/support/NamedCase.h"
#include "framework/include/Registry.h"
#include "framework/testing/RegistryTesting.h"
#include "tests/support/Scratch.h"
#include "tests/support/ScopedEnvironment.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

namespace fs = std::filesystem;

// The default value of a key under HKEY_CLASSES_ROOT, read the way the link opener reads it.
std::optional<std::string> DefaultValue(const char* path)
{
    HKEY key = nullptr;
    if (RegOpenKeyExA(HKEY_CLASSES_ROOT, path, 0, KEY_QUERY_VALUE, &key) != ERROR_SUCCESS)
        return std::nullopt;
    // The buffer is prefilled so that a success that wrote nothing shows up as "untouched".
    char value[MAX_PATH] = "untouched";
    LONG size = sizeof value;
    const LONG status = RegQueryValueA(key, nullptr, value, &size);
    EXPECT_EQ(RegCloseKey(key), ERROR_SUCCESS);
    // A key that opens but has no default value gives nullopt, the same as a missing key.
    return status == ERROR_SUCCESS ? std::optional<std::string>(value) : std::nullopt;
}

// A desktop of the test's own: config and data homes, one config dir and one data dir.
class FakeDesktop {
public:
    fs::path ConfigHome() const { return m_folder / "config"; }
    fs::path ConfigDir() const { return m_folder / "etc"; }
    fs::path DataHome() const { return m_folder / "data"; }
    fs::path DataDir() const { return m_folder / "share"; }

    // The [Added Associations] section also names text/html, so only a reader that takes [Default
    // Applications] gets the expected id; ids is the semicolon list for text/html.
    void Default(const fs::path& mimeappsList, const std::string& ids) const
    {
        WriteBytes(mimeappsList, "[Added Associations]\ntext/html=other.desktop;\n\n"
                                 "[Default Applications]\ntext/plain=editor.desktop\ntext/html=" +
                                     ids + "\n");
    }
    // The action group carries its own Exec=wrong, so only the Exec of [Desktop Entry] gives the
    // expected command.
    void Application(const fs::path& dataFolder, const std::string& id, const std::string& exec) const
    {
        WriteBytes(dataFolder / "applications" / id, "[Desktop Entry]\nType=Application\nName=Browser\nExec=" + exec +
                                                         "\n\n[Desktop Action new]\nExec=wrong\n");
    }

private:
    ScratchFolder m_folder;
    // Declared after m_folder, so the folder exists when its paths are read for the variables.
    ScopedEnvironment m_configHome{"XDG_CONFIG_HOME", ConfigHome().string()};
    ScopedEnvironment m_configDirs{"XDG_CONFIG_DIRS", ConfigDir().string()};
    ScopedEnvironment m_dataHome{"XDG_DATA_HOME", DataHome().string()};
    ScopedEnvironment m_dataDirs{"XDG_DATA_DIRS", DataDir().string()};
};

struct DesktopCase : NamedCase {
    std::function<void(const FakeDesktop&)> make;
    std::optional<std::string> fileType;
    std::string command;
};

class DesktopHandlerTest : public testing::TestWithParam<DesktopCase> {};

TEST_P(DesktopHandlerTest, AnswersTheHtmKeysFromTheDefaultWebHandler)
{
    const DesktopCase& c = GetParam();
    FakeDesktop desktop;
    c.make(desktop);

    EXPECT_EQ(DefaultValue(".htm"), c.fileType);
    if (c.fileType) {
        // The command is the Exec line with %u, %U or %f turned into %1 and other field codes
        // dropped.
        EXPECT_EQ(DefaultValue((*c.fileType + "\\shell\\open\\command").c_str()), c.command);
    }
}

// The user's config list beats a list in the data dir, and the config dir serves when the user has
// none. The first id in a list whose entry exists wins. No default, an uninstalled entry or an
// unterminated quote leaves ".htm" without a value.
INSTANTIATE_TEST_SUITE_P(
    Cases, DesktopHandlerTest,
    testing::Values(
        DesktopCase{"user's default",
                    [](const FakeDesktop& d) {
                        d.Default(d.ConfigHome() / "mimeapps.list", "browser.desktop;");
                        d.Application(d.DataDir(), "browser.desktop", "browser %u");
                    },
                    "browser.desktop", "browser %1"},
        DesktopCase{"first installed entry of the list",
                    [](const FakeDesktop& d) {
                        d.Default(d.ConfigHome() / "mimeapps.list", "gone.desktop;second.desktop;");
                        d.Application(d.DataHome(), "second.desktop", "second --new-tab %U");
                    },
                    "second.desktop", "second --new-tab %1"},
        DesktopCase{"user's list before the system's",
                    [](const FakeDesktop& d) {
                        d.Default(d.DataDir() / "applications" / "mimeapps.list", "system.desktop");
                        d.Default(d.ConfigHome() / "mimeapps.list", "mine.desktop");
                        d.Application(d.DataDir(), "system.desktop", "system %u");
                        d.Application(d.DataDir(), "mine.desktop", "mine %u");
                    },
                    "mine.desktop", "mine %1"},
        DesktopCase{"system list when the user has none",
                    [](const FakeDesktop& d) {
                        d.Default(d.ConfigDir() / "mimeapps.list", "system.desktop");
                        d.Application(d.DataDir(), "system.desktop", "system %f");
                    },
                    "system.desktop", "system %1"},
        DesktopCase{"quoting, escapes and other field codes",
                    [](const FakeDesktop& d) {
                        d.Default(d.ConfigHome() / "mimeapps.list", "b.desktop");
                        // After desktop-entry unescaping the argument is --name=say "hi", which
                        // the command quotes whole, with its inner quotes as \". The %i code is
                        // dropped and %% becomes %.
                        d.Application(d.DataDir(), "b.desktop",
                                      "\"/opt/My Browser/run\" --name=\"say \\\\\"hi\\\\\"\" %i --pct=100%% %U");
                    },
                    "b.desktop", "\"/opt/My Browser/run\" \"--name=say \\\"hi\\\"\" --pct=100% %1"},
        DesktopCase{"no field code",
                    [](const FakeDesktop& d) {
                        d.Default(d.ConfigHome() / "mimeapps.list", "b.desktop");
                        d.Application(d.DataDir(), "b.desktop", "browser --private");
                    },
                    "b.desktop", "browser --private"},
        DesktopCase{"no default for web pages",
                    [](const FakeDesktop& d) { d.Application(d.DataDir(), "b.desktop", "browser %u"); }, std::nullopt,
                    ""},
        DesktopCase{"default not installed",
                    [](const FakeDesktop& d) { d.Default(d.ConfigHome() / "mimeapps.list", "gone.desktop"); },
                    std::nullopt, ""},
        DesktopCase{"unterminated quote in Exec",
                    [](const FakeDesktop& d) {
                        d.Default(d.ConfigHome() / "mimeapps.list", "b.desktop");
                        d.Application(d.DataDir(), "b.desktop", "\"browser %u");
                    },
                    std::nullopt, ""}),
    CaseName());

TEST(ClassesRoot, IsReadOnly)
{
    // With test keys set, creating a key or setting a value gives ERROR_ACCESS_DENIED, even
    // through a key opened with KEY_ALL_ACCESS.
    SetClassesRootForTesting(ClassesRootKeys{{".htm", "htmlfile"}});
    HKEY key = nullptr;
    EXPECT_EQ(RegCreateKeyExA(HKEY_CLASSES_ROOT, ".htm", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr),
              ERROR_ACCESS_DENIED);
    ASSERT_EQ(RegOpenKeyExA(HKEY_CLASSES_ROOT, ".htm", 0, KEY_ALL_ACCESS, &key), ERROR_SUCCESS);
    EXPECT_EQ(RegSetValueExA(key, nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>("x"), 2), ERROR_ACCESS_DENIED);
    RegCloseKey(key);
    SetClassesRootForTesting(std::nullopt);
}

TEST(ClassesRoot, TestKeysAndTheDefaultValueContract)
{
    SetClassesRootForTesting(ClassesRootKeys{
        {".htm", "htmlfile"},
        {"htmlfile\\shell\\open\\command", "\"C:\\b.exe\" \"%1\""},
        {"novalue", std::nullopt},
    });
    // Lookup ignores case: ".HTM" finds the ".htm" key.
    EXPECT_EQ(DefaultValue(".HTM"), "htmlfile");
    EXPECT_EQ(DefaultValue("htmlfile\\shell\\open\\command"), "\"C:\\b.exe\" \"%1\"");

    HKEY key = nullptr;
    ASSERT_EQ(RegOpenKeyExA(HKEY_CLASSES_ROOT, "htmlfile\\shell", 0, KEY_QUERY_VALUE, &key), ERROR_SUCCESS);
    char value[8] = "keep";
    LONG size = sizeof value;
    EXPECT_EQ(RegQueryValueA(key, nullptr, value, &size), ERROR_FILE_NOT_FOUND);  // a key without a default
    EXPECT_STREQ(value, "keep");
    // The command is 15 characters, 16 with its terminator, so an 8-byte buffer gives
    // ERROR_MORE_DATA with size 16 and the buffer untouched. A null buffer just returns the size.
    EXPECT_EQ(RegQueryValueA(key, "open\\command", value, &size), ERROR_MORE_DATA);
    EXPECT_EQ(size, 16);
    EXPECT_STREQ(value, "keep");
    size = 0;
    EXPECT_EQ(RegQueryValueA(key, "open\\command", nullptr, &size), ERROR_SUCCESS);
    EXPECT_EQ(size, 16);
    RegCloseKey(key);

    EXPECT_EQ(DefaultValue("novalue"), std::nullopt);
    EXPECT_EQ(RegOpenKeyExA(HKEY_CLASSES_ROOT, "missing", 0, KEY_QUERY_VALUE, &key), ERROR_FILE_NOT_FOUND);
    SetClassesRootForTesting(std::nullopt);
}

}  // namespace
