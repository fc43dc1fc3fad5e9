/*
 * Tests ShellExecuteA and WinExec against shell scripts written into a scratch bin folder that is
 * first on PATH. Each script appends every argument it receives, NUL-terminated, to the file
 * record and then creates recorded, so a test can read back exactly which words arrived. For
 * WinExec, which returns before its program runs, the test waits for recorded first. Parameterised
 * cases map xdg-open's exit status to ShellExecute results and map WinExec start failures to error
 * codes. The awkward address checks that no shell ever interprets the text.
 */
#include "tests/support/NamedCase.h"
#include "tests/support/Scratch.h"
#include "tests/support/ScopedEnvironment.h"
#include "framework/include/Shell.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <sys/stat.h>
#include <thread>

namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

// Holds a blank, both quote kinds, command substitution in both spellings and shell separators;
// any shell between the caller and the program would split it or create the file pwned.
const std::string kAwkwardAddress = "https://example.com/a b\"c'd$(touch pwned)`touch pwned`;|&";

// A folder of stand-in programs, first on PATH, and the current directory, so nothing in it goes unseen.
class StandIns : public testing::Test {
protected:
    // Writes a stand-in program that records its arguments (one per NUL) in the file "record", then runs `tail`.
    void Program(const std::string& name, const std::string& tail = "exit 0")
    {
        const fs::path file = m_folder / "bin" / name;
        // printf with a %s format writes each argument verbatim followed by a NUL, so blanks and
        // quotes survive; recorded is created only after every argument is written, so its
        // existence means record is complete.
        WriteBytes(file, "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\0' \"$a\" >> '" + Record().string() + "'; done\n" +
                             ": > '" + Recorded().string() + "'\n" + tail + "\n");
        // owner_all gives the owner read, write and execute and nothing to others, which lets the
        // script be run.
        fs::permissions(file, fs::perms::owner_all);
    }
    fs::path Record() const { return m_folder / "record"; }
    fs::path Recorded() const { return m_folder / "recorded"; }
    // WinExec does not wait for the program it starts, so its arguments arrive a little later.
    std::vector<std::string> ArgumentsOnceRecorded() const
    {
        // Polls every 10 ms for at most 10 seconds; on timeout it returns whatever was recorded,
        // so the comparison fails instead of the test hanging.
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!fs::exists(Recorded()) && std::chrono::steady_clock::now() < giveUp)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return RecordedArguments();
    }
    std::vector<std::string> RecordedArguments() const
    {
        std::vector<std::string> arguments;
        if (!fs::exists(Record()))
            return arguments;
        const std::string text = ReadBytes(Record());
        // Every argument ends in a NUL, so cutting at each NUL yields them in order. Text after
        // the last NUL is dropped. For the bytes a b NUL c NUL this gives {"a b", "c"}.
        for (std::size_t start = 0, end; (end = text.find('\0', start)) != std::string::npos; start = end + 1)
            arguments.push_back(text.substr(start, end - start));
        return arguments;
    }
    const ScratchFolder& Folder() const { return m_folder; }
    int ShellResult(const char* file) const
    {
        // ShellExecuteA returns an HINSTANCE that carries a status: above 32 means success, and 32
        // or less is an SE_ERR code, hence the cast through INT_PTR.
        return static_cast<int>(
            reinterpret_cast<INT_PTR>(ShellExecuteA(nullptr, "open", file, nullptr, nullptr, SW_SHOW)));
    }

private:
    ScratchFolder m_folder;
    // PATH holds only the bin folder and the system folders, so an xdg-open installed elsewhere is
    // never found.
    ScopedEnvironment m_path{"PATH", (m_folder / "bin").string() + ":/usr/bin:/bin"};
    // Running in the scratch folder means a relative name, or a stray pwned, lands where the tests
    // look for it.
    ScopedCurrentDirectory m_inFolder{m_folder.Path()};
};

using ShellExecute = StandIns;

TEST_F(ShellExecute, HandsTheAddressToXdgOpenAsOneUnchangedArgument)
{
    Program("xdg-open");
    EXPECT_GT(ShellResult(kAwkwardAddress.c_str()), 32);
    EXPECT_EQ(RecordedArguments(), std::vector<std::string>{kAwkwardAddress});
    // pwned would exist only if some shell had run one of the substitutions in the address.
    EXPECT_FALSE(fs::exists(Folder() / "pwned"));
}

TEST_F(ShellExecute, ANameLikeAnOptionStaysAName)
{
    Program("xdg-open");
    EXPECT_GT(ShellResult("--help"), 32);
    // A name that begins with a dash reaches xdg-open as ./--help, so it cannot be read as an
    // option.
    EXPECT_EQ(RecordedArguments(), std::vector<std::string>{"./--help"});
}

struct VerdictCase : NamedCase {
    const char* tail;  // how the stand-in xdg-open ends
    int result;
};

class ShellVerdictTest : public StandIns, public testing::WithParamInterface<VerdictCase> {};

TEST_P(ShellVerdictTest, MapsXdgOpensVerdict)
{
    Program("xdg-open", GetParam().tail);
    EXPECT_EQ(ShellResult("https://example.com/"), GetParam().result);
}

// Only statuses 2 and 4 get their own codes. Status 1, status 3, any other status and death by a
// signal all read as SE_ERR_NOASSOC. Success yields a value above 32, here 42.
INSTANTIATE_TEST_SUITE_P(Cases, ShellVerdictTest,
                         testing::Values(VerdictCase{"opened", "exit 0", 42},
                                         VerdictCase{"bad arguments", "exit 1", SE_ERR_NOASSOC},
                                         VerdictCase{"file not found", "exit 2", SE_ERR_FNF},
                                         VerdictCase{"no tool to open it", "exit 3", SE_ERR_NOASSOC},
                                         VerdictCase{"the action failed", "exit 4", SE_ERR_ASSOCINCOMPLETE},
                                         VerdictCase{"another status", "exit 9", SE_ERR_NOASSOC},
                                         VerdictCase{"killed", "kill -9 $$", SE_ERR_NOASSOC}),
                         CaseName());

TEST_F(ShellExecute, WithoutXdgOpenThereIsNoAssociation)
{
    // Nothing was written into bin, so with PATH reduced to it no xdg-open can be found.
    ScopedEnvironment emptyPath("PATH", (Folder() / "bin").string());
    EXPECT_EQ(ShellResult("https://example.com/"), SE_ERR_NOASSOC);
}

TEST_F(ShellExecute, RefusesWhatXdgOpenCannotDo)
{
    Program("xdg-open");
    const auto result = [](LPCSTR verb, LPCSTR file, LPCSTR parameters) {
        return static_cast<int>(
            reinterpret_cast<INT_PTR>(ShellExecuteA(nullptr, verb, file, parameters, nullptr, SW_SHOW)));
    };
    // Only the verb open with no parameters is accepted, and an empty file name is reported as not
    // found. The empty record shows that none of these calls started the program.
    EXPECT_EQ(result("print", "x", nullptr), SE_ERR_NOASSOC);
    EXPECT_EQ(result("open", "x", "--extra"), SE_ERR_NOASSOC);
    EXPECT_EQ(result("open", "", nullptr), SE_ERR_FNF);
    EXPECT_TRUE(RecordedArguments().empty());
}

// True once the process has gone entirely: ended and reaped.
bool Gone(pid_t pid, std::chrono::seconds patience)
{
    const auto giveUp = std::chrono::steady_clock::now() + patience;
    // A process that has exited but has not been waited for keeps its /proc entry, so the entry
    // vanishing means the process has also been reaped.
    while (fs::exists("/proc/" + std::to_string(pid))) {
        if (std::chrono::steady_clock::now() > giveUp)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

TEST_F(ShellExecute, AnOpenerStillRunningCountsAsHandedOverAndIsReapedLater)
{
    // The script writes its own pid and then sleeps 3 seconds, longer than the call is allowed to
    // take.
    Program("xdg-open", "echo $$ > '" + (Folder() / "pid").string() + "'; sleep 3");
    const auto start = std::chrono::steady_clock::now();
    EXPECT_GT(ShellResult("https://example.com/"), 32);
    // Returning within 3 seconds shows that ShellExecute handed the address over without waiting
    // for the opener to end.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(3));

    const pid_t opener = std::stoi(ReadBytes(Folder() / "pid"));
    // Once the opener ends, something must wait for it within 10 seconds, or it would linger as a
    // zombie child of this process.
    EXPECT_TRUE(Gone(opener, std::chrono::seconds(10))) << "left a zombie";
}

using WinExecTest = StandIns;

TEST_F(WinExecTest, SplitsByWindowsRulesAndStartsTheProgramDirectly)
{
    Program("browser");
    // The doubled blank separates only once, the quoted "a b" stays one word, backslash-quote
    // gives a literal quote, and the shell syntax stays plain words; 33 is the value expected on
    // success.
    EXPECT_EQ(WinExec(("browser  \"a b\" x\\\"y $(touch pwned) `touch pwned` ; " + kAwkwardAddress).c_str(), SW_SHOW),
              33u);
    // In the address, the blank ends a word, and its double quote opens a quoted run that lasts to
    // the end of the line, so the quote itself vanishes and the rest stays one word.
    EXPECT_EQ(ArgumentsOnceRecorded(),
              (std::vector<std::string>{"a b", "x\"y", "$(touch", "pwned)", "`touch", "pwned`", ";",
                                        "https://example.com/a", "bc'd$(touch pwned)`touch pwned`;|&"}));
    EXPECT_FALSE(fs::exists(Folder() / "pwned"));
}

TEST_F(WinExecTest, StartsAProgramNamedByItsPathWithBlanks)
{
    Program("my browser");
    // The quotes keep the path with its blank as the program name, so only x is passed as an
    // argument.
    EXPECT_EQ(WinExec(("\"" + (Folder() / "bin" / "my browser").string() + "\" x").c_str(), SW_SHOW), 33u);
    EXPECT_EQ(ArgumentsOnceRecorded(), std::vector<std::string>{"x"});
}

struct StartFailureCase : NamedCase {
    std::function<std::string(const fs::path& bin)> commandLine;
    UINT result;
};

class WinExecFailureTest : public StandIns, public testing::WithParamInterface<StartFailureCase> {};

TEST_P(WinExecFailureTest, ReportsWhyTheProgramDidNotStart)
{
    // The bin folder named on PATH is created because these cases write no program into it.
    fs::create_directories(Folder() / "bin");
    EXPECT_EQ(WinExec(GetParam().commandLine(Folder() / "bin").c_str(), SW_SHOW), GetParam().result);
}

// Each command line is built inside the case, after bin exists. The expected codes cover an empty
// line, a program not on PATH, a missing folder, a file without execute permission, and an
// executable file without a #! line, which must not be run through a shell.
INSTANTIATE_TEST_SUITE_P(
    Cases, WinExecFailureTest,
    testing::Values(StartFailureCase{"empty line", [](auto&) { return ""s; }, ERROR_FILE_NOT_FOUND},
                    StartFailureCase{"no such program", [](auto&) { return "no-such-browser-here %1"s; },
                                     ERROR_FILE_NOT_FOUND},
                    StartFailureCase{"missing folder", [](auto& bin) { return (bin / "gone" / "browser").string(); },
                                     ERROR_PATH_NOT_FOUND},
                    StartFailureCase{"not executable",
                                     [](auto& bin) {
                                         // The file has a #! line but no execute permission, so
                                         // starting it is refused.
                                         WriteBytes(bin / "plain", "#!/bin/sh\n");
                                         return (bin / "plain").string();
                                     },
                                     ERROR_ACCESS_DENIED},
                    StartFailureCase{"not a program",
                                     [](auto& bin) {
                                         // The text is executable but has no #! line; had it been
                                         // run through a shell, the file pwned would appear.
                                         WriteBytes(bin / "garbage", "echo not through a shell > pwned\n");
                                         fs::permissions(bin / "garbage", fs::perms::owner_all);
                                         return (bin / "garbage").string();
                                     },
                                     ERROR_BAD_FORMAT}),
    CaseName());

}  // namespace
