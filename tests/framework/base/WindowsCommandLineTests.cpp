/*
 * Tests SplitWindowsCommandLine against a table of lines and expected words covering the Windows
 * rules for blanks, tabs, quotes and backslashes. Tests JoinWindowsCommandLine by checking that
 * the line it builds splits back into exactly the words it was given. A program name holding a
 * double quote cannot be written, so joining one returns nullopt.
 */
#include "tests/support/NamedCase.h"
#include "framework/posix/shell/WindowsCommandLine.h"

#include <gtest/gtest.h>

namespace {

using Words = std::vector<std::string>;

struct SplitCase : NamedCase {
    const char* line;
    Words words;
};

class SplitTest : public testing::TestWithParam<SplitCase> {};

TEST_P(SplitTest, SplitsByWindowsRules)
{
    EXPECT_EQ(SplitWindowsCommandLine(GetParam().line), GetParam().words);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SplitTest,
    testing::Values(
        SplitCase{"empty", "", {}}, SplitCase{"only blanks", " \t ", {}},
        SplitCase{"blanks and tabs separate", "  prog\ta  b ", {"prog", "a", "b"}},
        SplitCase{"quoted program with a blank", "\"C:\\Program Files\\b.exe\" x", {"C:\\Program Files\\b.exe", "x"}},
        SplitCase{"program keeps backslashes before a quote", "\"a\\\\\" x", {"a\\\\", "x"}},
        SplitCase{"quotes group within a word", "p a\"b c\"d", {"p", "ab cd"}},
        SplitCase{"escaped quote", "p \\\"x\\\"", {"p", "\"x\""}},
        SplitCase{"even backslashes before a quote", "p \"a\\\\\\\\\" b", {"p", "a\\\\", "b"}},
        SplitCase{"odd backslashes before a quote", "p a\\\\\\\"b", {"p", "a\\\"b"}},
        SplitCase{"backslashes elsewhere are plain", "p C:\\dir\\ \\\\server", {"p", "C:\\dir\\", "\\\\server"}},
        SplitCase{"doubled quote inside quotes", "p \"say \"\"hi\"\"\"", {"p", "say \"hi\""}},
        SplitCase{"empty quoted word", "p \"\" x", {"p", "", "x"}},
        SplitCase{"unterminated quote runs to the end", "p \"a b", {"p", "a b"}},
        SplitCase{"shell syntax is plain text", "p $(rm -rf ~) `x` ; |", {"p", "$(rm", "-rf", "~)", "`x`", ";", "|"}}),
    CaseName());

struct JoinCase : NamedCase {
    Words words;
};

class JoinTest : public testing::TestWithParam<JoinCase> {};

TEST_P(JoinTest, JoinsIntoALineThatSplitsBackExactly)
{
    const std::optional<std::string> line = JoinWindowsCommandLine(GetParam().words);
    ASSERT_TRUE(line);
    // Only the round trip is checked, not the exact spelling of the line; the spelling is printed
    // when the check fails.
    EXPECT_EQ(SplitWindowsCommandLine(*line), GetParam().words) << *line;
}

INSTANTIATE_TEST_SUITE_P(Cases, JoinTest,
                         testing::Values(JoinCase{"plain words", {"firefox", "--new-window", "%1"}},
                                         JoinCase{"program with blanks", {"/opt/My Browser/run", "a"}},
                                         JoinCase{"empty word", {"p", "", "x"}},
                                         JoinCase{"quotes and backslashes",
                                                  {"p", "a\"b", "c\\\"d", "e\\", "f\\\\ g\\", "\"\""}},
                                         JoinCase{"tab", {"p", "a\tb"}}),
                         CaseName());

TEST(JoinWindowsCommandLine, AProgramNameWithAQuoteHasNoSpelling)
{
    // The program name is split without any escapes, so a quote inside it has no spelling that
    // splits back.
    EXPECT_EQ(JoinWindowsCommandLine({"a\"b", "x"}), std::nullopt);
}

}  // namespace
