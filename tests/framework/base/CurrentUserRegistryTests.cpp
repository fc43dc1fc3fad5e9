/*
 * Tests an emulation of the Win32 registry calls for HKEY_CURRENT_USER that keeps its keys and
 * values in one store file, written in the text form of a registry export. Each test runs in
 * RegistryFixture. The tests reach the store through RegCreateKeyExA, RegSetValueExA,
 * RegOpenKeyExA and RegQueryValueExA, and through the fixture's helpers, which seed, read and list
 * the store's folder directly. Parameterised suites pin down three things: how each value type is
 * written as a line, how damaged stores are set aside, and how a store reached through symlinks is
 * changed. The other tests cover handle access rights, a lock held by another process, running out
 * of descriptors, stores that cannot be read or made, and a store near its largest size.
 */
#include "tests/support/NamedCase.h"
#include "tests/framework/base/RegistryFixture.h"
#include "framework/testing/RegistryTesting.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <functional>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

// The key most tests use. It lies four levels below the root, so creating it on a fresh store
// writes a section for it and for each of its three ancestors.
const char* const kSettings = "Software\\Quorbel Software\\Reelwright\\Settings";

using CurrentUserRegistry = RegistryFixture;

// The first create reports a new key. A second create, spelled in other letter cases, reports the
// same key as existing, so key names match without regard to case.
TEST_F(CurrentUserRegistry, AFreshStoreCreatesTheKeysAndWritesThemInExportForm)
{
    HKEY key = nullptr;
    DWORD disposition = 0;
    ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, kSettings, 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_READ | KEY_WRITE,
                              nullptr, &key, &disposition),
              ERROR_SUCCESS);
    EXPECT_EQ(disposition, REG_CREATED_NEW_KEY);
    RegCloseKey(key);

    // The header and a blank line come first. Then one section follows for each level of the path,
    // parent before child, each followed by a blank line and none holding values yet.
    EXPECT_EQ(ReadBytes(StoreFile()), "Windows Registry Editor Version 5.00\n\n"
                                      "[HKEY_CURRENT_USER\\Software]\n\n"
                                      "[HKEY_CURRENT_USER\\Software\\Quorbel Software]\n\n"
                                      "[HKEY_CURRENT_USER\\Software\\Quorbel Software\\Reelwright]\n\n"
                                      "[HKEY_CURRENT_USER\\Software\\Quorbel Software\\Reelwright\\Settings]\n\n");

    // Only "SOFTWARE" and "quorbel software" differ from the key just created, and only in letter
    // case.
    ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, "SOFTWARE\\quorbel software\\Reelwright\\Settings", 0, nullptr,
                              REG_OPTION_NON_VOLATILE, KEY_READ, nullptr, &key, &disposition),
              ERROR_SUCCESS);
    EXPECT_EQ(disposition, REG_OPENED_EXISTING_KEY);
    RegCloseKey(key);
    // Opening never creates, so a sibling of an existing key is not found.
    EXPECT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, "Software\\Quorbel Software\\Other", 0, KEY_READ, &key),
              ERROR_FILE_NOT_FOUND);
}

// The name is the value name, where an empty name is the default value. The type and bytes go
// unchanged to RegSetValueExA, and the line is the exact text expected directly below the section
// header.
struct StoredValueCase : NamedCase {
    const char* name;
    DWORD type;
    std::string bytes;
    const char* line;  // as it stands in the file
};

class StoredValueTest : public RegistryFixture, public testing::WithParamInterface<StoredValueCase> {};

TEST_P(StoredValueTest, ComesBackFromTheFileAsItWasStored)
{
    const StoredValueCase& c = GetParam();
    const HKEY key = Key(kSettings);
    ASSERT_EQ(RegSetValueExA(key, c.name, 0, c.type, reinterpret_cast<const BYTE*>(c.bytes.data()),
                             static_cast<DWORD>(c.bytes.size())),
              ERROR_SUCCESS);

    // The search text starts with "]\n" and ends with "\n". The value must therefore be the first
    // line right after its section header, and it must match the whole line.
    EXPECT_NE(ReadBytes(StoreFile()).find("]\n"s + c.line + "\n"), std::string::npos) << ReadBytes(StoreFile());
    // The value must read back with its exact type and bytes, including any terminating zero.
    EXPECT_EQ(Value(key, c.name), std::pair(c.type, c.bytes));
    RegCloseKey(key);
}

// A 4-byte REG_DWORD is written as eight hex digits of its little-endian value, so 0a 00 00 00
// gives dword:0000000a. A REG_SZ that is UTF-8, on one line and ends in a single zero is quoted,
// with backslash and quote escaped. Any other text falls back to hex(1): listing every byte, zero
// included. A DWORD of the wrong length becomes hex(4):, and REG_BINARY becomes hex:, with nothing
// after the colon when empty. Any other type becomes hex(type):, with the type written in hex.
INSTANTIATE_TEST_SUITE_P(
    Cases, StoredValueTest,
    testing::Values(StoredValueCase{"dword", "Extended Character Warning", REG_DWORD, "\x0a\0\0\0"s,
                                    "\"Extended Character Warning\"=dword:0000000a"},
                    StoredValueCase{"dword minus one", "n", REG_DWORD, "\xff\xff\xff\xff", "\"n\"=dword:ffffffff"},
                    StoredValueCase{"text with escapes", "a \"name\"", REG_SZ, "C:\\films \"x\"\0"s,
                                    "\"a \\\"name\\\"\"=\"C:\\\\films \\\"x\\\"\""},
                    StoredValueCase{"UTF-8 text", "n", REG_SZ, "caf\xC3\xA9\0"s, "\"n\"=\"caf\xC3\xA9\""},
                    StoredValueCase{"default value", "", REG_SZ, "htmlfile\0"s, "@=\"htmlfile\""},
                    StoredValueCase{"text that is not UTF-8", "n", REG_SZ, "caf\xE9\0"s, "\"n\"=hex(1):63,61,66,e9,00"},
                    StoredValueCase{"text of two lines", "n", REG_SZ, "a\nb\0"s, "\"n\"=hex(1):61,0a,62,00"},
                    StoredValueCase{"text without its zero", "n", REG_SZ, "ab", "\"n\"=hex(1):61,62"},
                    StoredValueCase{"short dword", "n", REG_DWORD, "\x01\x02", "\"n\"=hex(4):01,02"},
                    StoredValueCase{"binary", "n", REG_BINARY, "\x00\xff\x10"s, "\"n\"=hex:00,ff,10"},
                    StoredValueCase{"empty binary", "n", REG_BINARY, "", "\"n\"=hex:"},
                    StoredValueCase{"other type", "n", 0x2b, "\x01", "\"n\"=hex(2b):01"}),
    CaseName());

// The stored size is six: the five letters plus the terminating zero.
TEST_F(CurrentUserRegistry, QueryValueKeepsTheWin32Contract)
{
    const HKEY key = Key(kSettings);
    ASSERT_EQ(RegSetValueExA(key, "Text", 0, REG_SZ, reinterpret_cast<const BYTE*>("hello"), 6), ERROR_SUCCESS);

    DWORD type = 0, size = 0;
    // With no data buffer, the call reports only the type and size. The name also matches here in
    // a different case.
    EXPECT_EQ(RegQueryValueExA(key, "text", nullptr, &type, nullptr, &size), ERROR_SUCCESS);
    EXPECT_EQ(type, REG_SZ);
    EXPECT_EQ(size, 6u);

    // A buffer too small gets ERROR_MORE_DATA and the size it needs, and its bytes stay as they
    // were.
    char small[4] = {'x', 'x', 'x', 'x'};
    size = sizeof small;
    EXPECT_EQ(RegQueryValueExA(key, "Text", nullptr, nullptr, reinterpret_cast<BYTE*>(small), &size), ERROR_MORE_DATA);
    EXPECT_EQ(size, 6u);
    EXPECT_EQ(std::string(small, 4), "xxxx");

    // A missing name and a null name both report not found. A null name is the default value,
    // which was never set here.
    EXPECT_EQ(RegQueryValueExA(key, "Missing", nullptr, &type, nullptr, &size), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(RegQueryValueExA(key, nullptr, nullptr, &type, nullptr, &size), ERROR_FILE_NOT_FOUND);
    RegCloseKey(key);
}

TEST_F(CurrentUserRegistry, HandlesGrantOnlyTheirAccessAndDieWhenClosed)
{
    const HKEY created = Key(kSettings);
    RegCloseKey(created);
    const HKEY readOnly = Key(kSettings, KEY_QUERY_VALUE, false);
    const DWORD one = 1;
    EXPECT_EQ(RegSetValueExA(readOnly, "n", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&one), 4), ERROR_ACCESS_DENIED);
    HKEY below = nullptr;
    EXPECT_EQ(RegCreateKeyExA(readOnly, "Below", 0, nullptr, 0, KEY_READ, nullptr, &below, nullptr),
              ERROR_ACCESS_DENIED);

    // The first close succeeds. After it the handle is dead, so a second close or any query with
    // it reports an invalid handle.
    EXPECT_EQ(RegCloseKey(readOnly), ERROR_SUCCESS);
    EXPECT_EQ(RegCloseKey(readOnly), ERROR_INVALID_HANDLE);
    DWORD size = 0;
    EXPECT_EQ(RegQueryValueExA(readOnly, "n", nullptr, nullptr, nullptr, &size), ERROR_INVALID_HANDLE);
    // Closing the predefined root handle succeeds.
    EXPECT_EQ(RegCloseKey(HKEY_CURRENT_USER), ERROR_SUCCESS);
}

TEST_F(CurrentUserRegistry, RefusesNamesTheFileCannotHold)
{
    HKEY key = nullptr;
    // The doubled separator makes an empty key name, which the call rejects as a bad path.
    EXPECT_EQ(
        RegCreateKeyExA(HKEY_CURRENT_USER, "Software\\\\Twice", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr),
        ERROR_BAD_PATHNAME);
    // A key name holding a line break would break its one-line section header, so it is refused.
    EXPECT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, "Software\\Line\nBreak", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key,
                              nullptr),
              ERROR_INVALID_PARAMETER);
    key = Key(kSettings);
    const DWORD one = 1;
    // A value name that is not UTF-8 is refused.
    EXPECT_EQ(RegSetValueExA(key, "caf\xE9", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&one), 4),
              ERROR_INVALID_PARAMETER);
    RegCloseKey(key);
    // The refused value must not have been stored.
    EXPECT_EQ(Value(Key(kSettings, KEY_READ, false), "caf\xE9"), std::nullopt);
}

TEST_F(CurrentUserRegistry, ReadsAFileWrittenByHand)
{
    // The file starts with a UTF-8 byte order mark and uses CRLF line ends. It holds a comment
    // line starting with ';', a section without its ancestors, a dword of fewer than eight digits,
    // and a hex list continued by a trailing backslash onto an indented line. All of these must be
    // accepted.
    WriteBytes(StoreFile(), "\xEF\xBB\xBFWindows Registry Editor Version 5.00\r\n\r\n"
                            "; settings kept by hand\r\n"
                            "[HKEY_CURRENT_USER\\Software\\Quorbel Software\\Reelwright\\Settings]\r\n"
                            "\"Extended Character Warning\"=dword:2\r\n"
                            "\"Blob\"=hex:01,02,\\\r\n"
                            "  03\r\n");
    const HKEY key = Key(kSettings, KEY_READ, false);
    // "dword:2" reads as four little-endian bytes, 02 00 00 00. The name matches in lower case.
    EXPECT_EQ(Value(key, "extended character warning"), std::pair(REG_DWORD, "\x02\0\0\0"s));
    // The continued line joins 01,02 onto 03, giving three bytes.
    EXPECT_EQ(Value(key, "Blob"), std::pair(REG_BINARY, "\x01\x02\x03"s));
    RegCloseKey(key);
    EXPECT_EQ(RegCloseKey(Key("Software", KEY_READ, false)), ERROR_SUCCESS);  // a key above one written
}

// The function builds the damaged store at the path it is given.
struct DamagedStoreCase : NamedCase {
    std::function<void(const fs::path&)> make;
};

class DamagedStoreTest : public RegistryFixture, public testing::WithParamInterface<DamagedStoreCase> {};

// A damaged store reads as empty and is renamed to an entry starting "user.reg.damaged-" that
// keeps its bytes. The next write then makes a fresh store beside it, leaving two entries in the
// folder.
TEST_P(DamagedStoreTest, ReadsAsEmptyIsSetAsideAndGivesWayToAFreshFile)
{
    GetParam().make(StoreFile());
    // A FIFO or a folder has no bytes to compare, so the damaged copy's contents are checked only
    // for regular files.
    const std::string damaged = fs::is_regular_file(StoreFile()) ? ReadBytes(StoreFile()) : "";

    HKEY key = nullptr;
    EXPECT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, "Software", 0, KEY_READ, &key), ERROR_FILE_NOT_FOUND);
    const std::vector<std::string> names = StoreFolderNames();
    ASSERT_EQ(names.size(), 1u);
    EXPECT_TRUE(names[0].starts_with("user.reg.damaged-")) << names[0];
    if (!damaged.empty()) {
        EXPECT_EQ(ReadBytes(StoreFile().parent_path() / names[0]), damaged);
    }

    key = Key(kSettings);
    const DWORD zero = 0;
    EXPECT_EQ(RegSetValueExA(key, "n", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&zero), 4), ERROR_SUCCESS);
    RegCloseKey(key);
    EXPECT_EQ(StoreFolderNames().size(), 2u);
    EXPECT_NE(ReadBytes(StoreFile()).find("\"n\"=dword:00000000"), std::string::npos);
}

// Each case is damaged in one way. The cases are a wrong header, a section under another root, a
// value before any section, a dword of ten digits, an escape other than backslash or quote, and a
// FIFO or folder where the file should be.
INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedStoreTest,
    testing::Values(
        DamagedStoreCase{"not a registry file", [](const fs::path& f) { WriteBytes(f, "\x89PNG\r\n"); }},
        DamagedStoreCase{"another root",
                         [](const fs::path& f) {
                             WriteBytes(f, "Windows Registry Editor Version 5.00\n\n[HKEY_LOCAL_MACHINE\\Software]\n");
                         }},
        DamagedStoreCase{
            "a value outside any key",
            [](const fs::path& f) { WriteBytes(f, "Windows Registry Editor Version 5.00\n\"n\"=dword:00000001\n"); }},
        DamagedStoreCase{
            "a broken value",
            [](const fs::path& f) {
                WriteBytes(f, "Windows Registry Editor Version 5.00\n[HKEY_CURRENT_USER\\A]\n\"n\"=dword:1234567890\n");
            }},
        DamagedStoreCase{"an unknown escape",
                         [](const fs::path& f) {
                             WriteBytes(
                                 f, "Windows Registry Editor Version 5.00\n[HKEY_CURRENT_USER\\A]\n\"n\"=\"a\\tb\"\n");
                         }},
        DamagedStoreCase{"a FIFO",
                         [](const fs::path& f) {
                             // The store's folder is created first, because mkfifo does not create
                             // missing folders.
                             fs::create_directories(f.parent_path());
                             mkfifo(f.c_str(), 0600);
                         }},
        DamagedStoreCase{"a folder", [](const fs::path& f) { fs::create_directories(f); }}),
    CaseName());

// Five writes in a row each rewrite the store. Afterwards the folder must hold only the store
// itself, with the last value of 4, so any temporary file has been renamed over the store or
// removed.
TEST_F(CurrentUserRegistry, RewritesAtomicallyLeavingNoTemporaryFile)
{
    const HKEY key = Key(kSettings);
    for (DWORD value = 0; value < 5; ++value)
        ASSERT_EQ(RegSetValueExA(key, "n", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value), 4), ERROR_SUCCESS);
    RegCloseKey(key);
    EXPECT_EQ(StoreFolderNames(), std::vector<std::string>{"user.reg"});
    EXPECT_NE(ReadBytes(StoreFile()).find("\"n\"=dword:00000004\n"), std::string::npos);
    struct stat status {};
    ASSERT_EQ(stat(StoreFile().parent_path().c_str(), &status), 0);
    // Masking with 0777 keeps only the permission bits. The store's folder must be private to its
    // owner.
    EXPECT_EQ(status.st_mode & 0777, 0700u);
}

TEST_F(CurrentUserRegistry, WaitsForAnotherProgramsChangeAndGivesUpWithoutHarm)
{
    const HKEY key = Key(kSettings);
    const std::string before = ReadBytes(StoreFile());
    // A second descriptor on the store's folder stands in for another program. Holding an
    // exclusive flock on it must block the store's own writer.
    const int other = open(StoreFile().parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_EQ(flock(other, LOCK_EX), 0);
    const DWORD one = 1;
    // While the lock is held, the write gives up with ERROR_LOCK_VIOLATION instead of waiting
    // forever, and the file is left as it was.
    EXPECT_EQ(RegSetValueExA(key, "n", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&one), 4), ERROR_LOCK_VIOLATION);
    EXPECT_EQ(ReadBytes(StoreFile()), before);

    // Closing the descriptor after 200 ms releases the flock. The next write must wait at least
    // that long and then succeed, so the writer's wait for the lock lasts longer than 200 ms.
    std::thread release([other] {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        close(other);
    });
    EXPECT_EQ(RegSetValueExA(key, "n", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&one), 4), ERROR_SUCCESS);
    release.join();
    RegCloseKey(key);
}

TEST_F(CurrentUserRegistry, RunningOutOfDescriptorsNeitherSetsAsideNorOverwritesTheStore)
{
    const HKEY key = Key(kSettings);
    const DWORD one = 1, two = 2;
    ASSERT_EQ(RegSetValueExA(key, "n", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&one), 4), ERROR_SUCCESS);
    const std::string before = ReadBytes(StoreFile());

    // The soft limit on open descriptors is lowered to the three already in use, so the write
    // cannot open any new descriptor.
    rlimit saved{};
    getrlimit(RLIMIT_NOFILE, &saved);
    rlimit none = saved;
    none.rlim_cur = 3;  // stdin, stdout and stderr are open already
    setrlimit(RLIMIT_NOFILE, &none);
    const LONG status = RegSetValueExA(key, "n", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&two), 4);
    // The limit is restored before the file is read back, because reading it needs a descriptor.
    setrlimit(RLIMIT_NOFILE, &saved);

    // The write must fail, leave the store byte for byte as it was, and leave no damaged copy or
    // temporary file behind.
    EXPECT_NE(status, ERROR_SUCCESS);
    EXPECT_EQ(ReadBytes(StoreFile()), before);
    EXPECT_EQ(StoreFolderNames(), std::vector<std::string>{"user.reg"});
    RegCloseKey(key);
}

// Only a store that was read and found damaged is set aside. One that cannot be read is left as it is and
// reads as empty, and standard error names it and says why. Run as another user where the test is root,
// whom permissions do not stop.
TEST_F(CurrentUserRegistry, AStoreThatCannotBeReadIsLeftAsItIsAndNamedOnStandardError)
{
    const HKEY key = Key(kSettings);
    const DWORD one = 1;
    ASSERT_EQ(RegSetValueExA(key, "n", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&one), 4), ERROR_SUCCESS);
    RegCloseKey(key);
    const std::string before = ReadBytes(StoreFile());
    // The folders are opened to other users so that the store's path can be reached. The file
    // itself is set to mode 0, so only a privileged user could read it.
    chmod(Folder().c_str(), 0755);
    chmod(StoreFile().parent_path().c_str(), 0755);
    chmod(StoreFile().c_str(), 0);
    const fs::path errors = Folder() / "stderr";
    // The empty file exists before the fork, so the child can open it with O_WRONLY and no
    // O_CREAT.
    WriteBytes(errors, "");

    // The redirect of standard error and the change of user happen only in the child, leaving the
    // test process as it was. The child exits 3 if this setup fails, 0 if the key reads as
    // missing, and 1 otherwise.
    const pid_t child = fork();
    if (child == 0) {
        const int err = open(errors.c_str(), O_WRONLY);
        if (err == -1 || dup2(err, 2) == -1 || (geteuid() == 0 && setuid(65534) != 0))
            _exit(3);
        HKEY settings = nullptr;
        // _exit leaves the child without running the parent's copy of exit handlers and test
        // teardown.
        _exit(RegOpenKeyExA(HKEY_CURRENT_USER, kSettings, 0, KEY_READ, &settings) == ERROR_FILE_NOT_FOUND ? 0 : 1);
    }
    int status = -1;
    ASSERT_EQ(waitpid(child, &status, 0), child);

    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    // The file's mode is restored before it is read back.
    chmod(StoreFile().c_str(), 0600);
    EXPECT_EQ(StoreFolderNames(), std::vector<std::string>{"user.reg"});
    EXPECT_EQ(ReadBytes(StoreFile()), before);
    const std::string said = ReadBytes(errors);
    EXPECT_NE(said.find("cannot read the settings in " + StoreFile().string() + " (Permission denied)"),
              std::string::npos)
        << said;
    // Exactly one newline means exactly one line of message.
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
}

// A choice that cannot be saved is not lost without a word.
TEST_F(CurrentUserRegistry, AChangeThatCannotBeSavedIsNamedOnStandardError)
{
    // A plain file where the store's folder must be stops the store from being made.
    WriteBytes(Folder() / "reelwright", "a file where the folder should be");
    testing::internal::CaptureStderr();
    HKEY key = nullptr;
    const LONG status =
        RegCreateKeyExA(HKEY_CURRENT_USER, kSettings, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr);
    const std::string said = testing::internal::GetCapturedStderr();

    EXPECT_NE(status, ERROR_SUCCESS);
    // The message names the store's path, and an opening parenthesis follows it, then the reason.
    EXPECT_NE(said.find("cannot save the settings in " + StoreFile().string() + " ("), std::string::npos) << said;
}

TEST_F(CurrentUserRegistry, AStoreThatCannotBeMadeFailsWithoutHarm)
{
    // After the create fails, the key must still be missing, and the file that blocked the folder
    // must be left untouched.
    WriteBytes(Folder() / "reelwright", "a file where the folder should be");
    HKEY key = nullptr;
    EXPECT_NE(RegCreateKeyExA(HKEY_CURRENT_USER, kSettings, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr),
              ERROR_SUCCESS);
    EXPECT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, kSettings, 0, KEY_READ, &key), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(ReadBytes(Folder() / "reelwright"), "a file where the folder should be");
}

TEST_F(CurrentUserRegistry, TestsCanKeepTheStoreInAFileOfTheirOwn)
{
    const fs::path own = Folder() / "elsewhere" / "own.reg";
    // The store is redirected to a file whose folder does not exist yet, and an empty path then
    // sets it back. The first section must land in the redirected file, and the usual store must
    // never be made.
    SetCurrentUserStoreForTesting(own);
    const HKEY key = Key(kSettings);
    RegCloseKey(key);
    SetCurrentUserStoreForTesting({});
    EXPECT_NE(ReadBytes(own).find("[HKEY_CURRENT_USER\\Software]"), std::string::npos);
    EXPECT_FALSE(fs::exists(StoreFile()));
}

// A value whose line is longer than the store reads at a time comes back whole.
TEST_F(CurrentUserRegistry, AValueOnALongLineComesBackWhole)
{
    // The 100000 bytes cycle through values with a period of 251. Written as hex, with two digits
    // and a comma for each byte, they make one line of about 300000 characters.
    std::string bytes(100000, '\0');
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<char>(i * 7 % 251);
    HKEY key = Key(kSettings);
    ASSERT_EQ(RegSetValueExA(key, "Long", 0, REG_BINARY, reinterpret_cast<const BYTE*>(bytes.data()),
                             static_cast<DWORD>(bytes.size())),
              ERROR_SUCCESS);
    RegCloseKey(key);

    key = Key(kSettings, KEY_READ, false);
    EXPECT_EQ(Value(key, "Long"), std::pair(REG_BINARY, bytes));
    RegCloseKey(key);
}

// ---- a store kept elsewhere

struct LinkedStoreCase : NamedCase {
    // Makes the store's name lead to `real` through one link or more.
    std::function<void(const fs::path& store, const fs::path& real)> link;
    // Whether the link's target file is seeded with a value before the write.
    bool realExists;
};

class LinkedStoreTest : public RegistryFixture, public testing::WithParamInterface<LinkedStoreCase> {};

// After a write through the link, the store's name must still be a symlink, and the target must
// hold the new value and any seeded one. The target's folder must hold only the target, with no
// temporary or set-aside file.
TEST_P(LinkedStoreTest, IsChangedWhereTheLinkLeadsAndStaysALink)
{
    const fs::path real = Folder() / "dotfiles" / "reelwright.reg";
    fs::create_directories(real.parent_path());
    // The store's folder must exist so the link can be placed in it.
    fs::create_directories(StoreFile().parent_path());
    if (GetParam().realExists)
        WriteBytes(real, "Windows Registry Editor Version 5.00\n\n"
                         "[HKEY_CURRENT_USER\\Software\\Quorbel Software\\Reelwright\\Settings]\n"
                         "\"Kept\"=dword:00000007\n");
    GetParam().link(StoreFile(), real);

    const HKEY key = Key(kSettings);
    const DWORD two = 2;
    ASSERT_EQ(RegSetValueExA(key, "Extended Character Warning", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&two), 4),
              ERROR_SUCCESS);
    RegCloseKey(key);

    EXPECT_TRUE(fs::is_symlink(StoreFile())) << GetParam().what;
    const std::string text = ReadBytes(real);
    EXPECT_NE(text.find("\"Extended Character Warning\"=dword:00000002\n"), std::string::npos) << text;
    if (GetParam().realExists) {
        EXPECT_NE(text.find("\"Kept\"=dword:00000007\n"), std::string::npos) << text;
    }
    EXPECT_EQ(FileNamesIn(real.parent_path()), std::set<std::string>{"reelwright.reg"}) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(Cases, LinkedStoreTest,
                         testing::Values(LinkedStoreCase{{"a relative link"},
                                                         [](const fs::path& store, const fs::path&) {
                                                             // The relative link resolves against the link's own
                                                             // folder, so it reaches the seeded file only from
                                                             // there.
                                                             fs::create_symlink("../dotfiles/reelwright.reg", store);
                                                         },
                                                         true},
                                         LinkedStoreCase{{"a link to a link"},
                                                         [](const fs::path& store, const fs::path& real) {
                                                             // This builds a chain of two links: store to
                                                             // between, and between to real.
                                                             const fs::path between =
                                                                 real.parent_path().parent_path() / "links" / "store";
                                                             fs::create_directories(between.parent_path());
                                                             fs::create_symlink(real, between);
                                                             fs::create_symlink(between, store);
                                                         },
                                                         true},
                                         LinkedStoreCase{{"a link to a store not made yet"},
                                                         [](const fs::path& store, const fs::path& real) {
                                                             // The link dangles, so the write must create the
                                                             // target instead of replacing the link.
                                                             fs::create_symlink(real, store);
                                                         },
                                                         false}),
                         CaseName());

// ---- size

// The largest store the program accepts, with its many values in one key, reads and writes whole: every
// value comes back, in its order, with only the one changed.
TEST_F(CurrentUserRegistry, AStoreOfAMebibyteReadsAndWritesWhole)
{
    // The last section has no blank line after it, so the values follow it directly.
    const std::string sections = "Windows Registry Editor Version 5.00\n\n"
                                 "[HKEY_CURRENT_USER\\Software]\n\n"
                                 "[HKEY_CURRENT_USER\\Software\\Quorbel Software]\n\n"
                                 "[HKEY_CURRENT_USER\\Software\\Quorbel Software\\Reelwright]\n\n"
                                 "[HKEY_CURRENT_USER\\Software\\Quorbel Software\\Reelwright\\Settings]\n";
    std::string values;
    int count = 0;
    // Each value line is 29 bytes. Lines are added until the file is within 64 bytes of 1 MiB
    // (1048576), and the final "\n" adds one more byte.
    while (sections.size() + values.size() < (1 << 20) - 64) {
        char line[64];
        std::snprintf(line, sizeof line, "\"Value %05d\"=dword:%08x\n", count, count);
        values += line;
        ++count;
    }
    WriteBytes(StoreFile(), sections + values + "\n");

    const HKEY key = Key(kSettings, KEY_ALL_ACCESS, false);
    // Reading the first value by its lower-case name gives zero.
    EXPECT_EQ(Value(key, "value 00000"), std::pair(REG_DWORD, "\0\0\0\0"s));
    char last[32];
    std::snprintf(last, sizeof last, "Value %05d", count - 1);
    // Finding the last value shows the whole file was read.
    ASSERT_TRUE(Value(key, last).has_value()) << last;
    const DWORD changed = 0xFFFFFFFF;
    ASSERT_EQ(RegSetValueExA(key, "Value 00001", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&changed), 4),
              ERROR_SUCCESS);
    RegCloseKey(key);

    std::string expected = sections + values + "\n";
    const std::string before = "\"Value 00001\"=dword:00000001\n";
    // Only the line for Value 00001 may change, from 00000001 to ffffffff. Every other byte and
    // the order of all values must stay the same.
    expected.replace(expected.find(before), before.size(), "\"Value 00001\"=dword:ffffffff\n");
    EXPECT_EQ(ReadBytes(StoreFile()), expected);
}

}  // namespace
