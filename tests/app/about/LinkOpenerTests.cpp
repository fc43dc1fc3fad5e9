#include <gtest/gtest.h>

#include "tests/support/NamedCase.h"

#include <cstring>
#include <string>
#include <vector>

#include "app/about/LinkLabel.h"
#include "tests/app/about/StandInPrograms.h"

namespace {

using Arguments = std::vector<std::string>;
using Starts = std::vector<Arguments>;

const std::string kAddress = "http://www.example.com/software/reelwright/";
const std::string kFileType = "TestBrowserPage";
// The fallback reads the default value of ".htm" as a file type, then the default value of this
// key under that type.
const std::string kCommandKey = kFileType + "\\shell\\open\\command";
// Longer than the 259 characters a registry value may have here.
const std::string kOverlongCommand = "browser " + std::string(252, 'x');

// Keys for a complete fallback chain: ".htm" names kFileType, and its open command holds
// `command`. A nullopt command leaves that key present but without a value.
ClassesRootKeys BrowserCommand(const std::optional<std::string>& command)
{
    return {{".htm", kFileType}, {kCommandKey, command}};
}

class LinkOpener : public testing::Test {
protected:
    // The tests read a result above 32 as success, as with ShellExecute's codes; 32 and below are
    // the SE_ERR_ or system codes.
    int Open(const std::string& address) { return CLinkLabel::OpenAddress(address.c_str(), SW_SHOW); }

    StandInPrograms m_programs;
};

TEST_F(LinkOpener, AnAddressTheDesktopTakesGoesAsOneUnchangedArgumentAndNoBrowserIsStarted)
{
    // Blanks, both kinds of quote and shell syntax: if a shell parsed the address, it would split
    // it or run `touch`, and the single recorded argument would differ.
    const std::string awkward = "http://www.example.com/a b\"c'd$(touch pwned)`x`;|&";
    m_programs.Add("xdg-open");
    m_programs.Add("browser");
    // A complete registry command is present, so the empty browser record shows the fallback was
    // not taken when the desktop succeeded.
    m_programs.SetClassesRoot(BrowserCommand("browser \"%1\""));

    EXPECT_GT(Open(awkward), 32);
    EXPECT_EQ(m_programs.Starts("xdg-open"), Starts{{awkward}});
    EXPECT_TRUE(m_programs.Starts("browser").empty());
}

struct GiveUpCase : NamedCase {
    const char* desktopEnd;  // how the stand-in xdg-open ends
    ClassesRootKeys keys;
    int result;  // the desktop's failure, unchanged
};

// Each case makes the fallback impossible, so the desktop's exit status alone decides the result.
class FallbackGivesUp : public LinkOpener, public testing::WithParamInterface<GiveUpCase> {};

TEST_P(FallbackGivesUp, ReturningTheDesktopsCode)
{
    m_programs.Add("xdg-open", GetParam().desktopEnd);
    m_programs.Add("browser");
    m_programs.SetClassesRoot(GetParam().keys);

    EXPECT_EQ(Open(kAddress), GetParam().result);
    // Exactly one start of xdg-open: a failed desktop open is not retried.
    EXPECT_EQ(m_programs.Starts("xdg-open").size(), 1u);
    EXPECT_TRUE(m_programs.Starts("browser").empty());
}

// "exit 3" with each broken registry chain gives SE_ERR_NOASSOC. "exit 2" gives SE_ERR_FNF and
// "exit 4" gives SE_ERR_ASSOCINCOMPLETE, even with no keys at all. A value longer than 259
// characters counts as unreadable.
INSTANTIATE_TEST_SUITE_P(
    Cases, FallbackGivesUp,
    testing::Values(GiveUpCase{"NoHtmKey", "exit 3", {}, SE_ERR_NOASSOC},
                    GiveUpCase{"HtmKeyWithoutValue", "exit 3", {{".htm", std::nullopt}}, SE_ERR_NOASSOC},
                    GiveUpCase{"NoOpenCommand", "exit 3", {{".htm", kFileType}}, SE_ERR_NOASSOC},
                    GiveUpCase{"OpenCommandWithoutValue", "exit 3", BrowserCommand(std::nullopt), SE_ERR_NOASSOC},
                    GiveUpCase{"OpenCommandTooLongToRead", "exit 3", BrowserCommand(kOverlongCommand + " %1"),
                               SE_ERR_NOASSOC},
                    GiveUpCase{"FileNotFound", "exit 2", {}, SE_ERR_FNF},
                    GiveUpCase{"ActionFailed", "exit 4", {}, SE_ERR_ASSOCINCOMPLETE}),
    CaseName());

struct CommandCase : NamedCase {
    std::string command;  // the registered open command
    std::string address;
    Arguments browserGets;
};

class FallbackStartsTheBrowser : public LinkOpener, public testing::WithParamInterface<CommandCase> {};

TEST_P(FallbackStartsTheBrowser, WithTheAddressWhereThePlaceholderWas)
{
    // "exit 3" is the desktop failure after which the registered command is tried.
    m_programs.Add("xdg-open", "exit 3");
    m_programs.Add("browser");
    m_programs.SetClassesRoot(BrowserCommand(GetParam().command));

    // 33 is what OpenAddress returns once the browser has been started.
    EXPECT_EQ(Open(GetParam().address), 33);
    // The browser is started without being waited for, so the record is polled until one start
    // shows.
    EXPECT_EQ(m_programs.StartsAfterWaitingFor("browser", 1), Starts{GetParam().browserGets});
}

// Pads a command to the longest value the registry gives back: 259 characters.
std::string LongestCommand()
{
    const std::string start = "browser ", end = " %1";
    // 259 - 8 - 3 = 248 'p's, the 248 expected in the last case below: the command fills the
    // 259-character value exactly.
    return start + std::string(259 - start.size() - end.size(), 'p') + end;
}
const std::string kLongAddress = "http://www.example.com/" + std::string(400, 'a');

// The quoted "%1" and everything after it is replaced by the address. An earlier bare %1 is then
// left as it is. Without quotes, the first %1 is split off as the address even inside a word
// ("-url=" stays). With no placeholder, the address is appended. A 400-character address still
// arrives whole after a 259-character command.
INSTANTIATE_TEST_SUITE_P(
    Cases, FallbackStartsTheBrowser,
    testing::Values(
        CommandCase{
            "QuotedPlaceholderAndAllAfterItDropped", "browser -new \"%1\" -after", kAddress, {"-new", kAddress}},
        CommandCase{"QuotedPlaceholderWinsOverAnEarlierBareOne", "browser -p=%1 \"%1\"", kAddress, {"-p=%1", kAddress}},
        CommandCase{"BarePlaceholder", "browser -new %1 -after", kAddress, {"-new", kAddress}},
        CommandCase{"BarePlaceholderWithinAWord", "browser -url=%1", kAddress, {"-url=", kAddress}},
        CommandCase{"NoPlaceholderAddressAtTheEnd", "browser -new", kAddress, {"-new", kAddress}},
        // Appended unquoted, as it stands: blanks split it, but nothing is expanded by a shell.
        CommandCase{"AddressUnquoted",
                    "browser \"%1\"",
                    "http://x.example/a b;$(touch pwned)",
                    {"http://x.example/a", "b;$(touch", "pwned)"}},
        CommandCase{
            "CommandLineLongerThanTheBuffer", LongestCommand(), kLongAddress, {std::string(248, 'p'), kLongAddress}}),
    CaseName());

// When the registered browser cannot be started, its error (ERROR_FILE_NOT_FOUND) is returned
// instead of the desktop's code.
TEST_F(LinkOpener, ABrowserThatCannotBeStartedReplacesTheDesktopsCode)
{
    m_programs.Add("xdg-open", "exit 3");
    m_programs.SetClassesRoot(BrowserCommand("no-such-browser \"%1\""));
    EXPECT_EQ(Open(kAddress), ERROR_FILE_NOT_FOUND);
}

struct KeyReadCase : NamedCase {
    ClassesRootKeys keys;
    LONG status;
    std::string destination;  // afterwards
};

class ReadKeyDefaultValue : public LinkOpener, public testing::WithParamInterface<KeyReadCase> {};

TEST_P(ReadKeyDefaultValue, GivesTheValueOrLeavesTheDestinationUntouched)
{
    m_programs.SetClassesRoot(GetParam().keys);
    // One buffer is both the key path and the destination. The "Key" left in it after a failure
    // shows the destination was not written.
    char buffer[2 * MAX_PATH] = "Key";  // the path, and the destination too
    EXPECT_EQ(CLinkLabel::ReadKeyDefaultValue(HKEY_CLASSES_ROOT, buffer, buffer), GetParam().status);
    EXPECT_EQ(std::string(buffer), GetParam().destination);
}

// 259 characters are read whole; 260 give ERROR_MORE_DATA and leave the destination as it was, as
// does a missing key or value.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReadKeyDefaultValue,
    testing::Values(KeyReadCase{"Value", {{"Key", "browser %1"}}, ERROR_SUCCESS, "browser %1"},
                    KeyReadCase{"LongestValue", {{"Key", std::string(259, 'v')}}, ERROR_SUCCESS, std::string(259, 'v')},
                    KeyReadCase{"NoKey", {}, ERROR_FILE_NOT_FOUND, "Key"},
                    KeyReadCase{"NoValue", {{"Key", std::nullopt}}, ERROR_FILE_NOT_FOUND, "Key"},
                    KeyReadCase{"ValueTooLong", {{"Key", std::string(260, 'v')}}, ERROR_MORE_DATA, "Key"}),
    CaseName());

}  // namespace
