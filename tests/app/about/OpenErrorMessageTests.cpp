/*
 * Tests of CLinkLabel::ShowOpenError. The message boxes are caught by the UI test seam, so each
 * case checks the single box shown: title, buttons, icon and text. The text is a fixed opening
 * line, an empty line and a message chosen by the code; any code without its own message gets
 * "Unknown Error (n) occurred.".
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "app/about/LinkLabel.h"
#include "framework/testing/UiTestSeams.h"

namespace {

struct MessageCase {
    int code;
    // Only the part chosen by the code; the test adds the fixed opening.
    const char* message;  // after the opening line and the empty one
};

// Names each case by its code in gtest's output.
void PrintTo(const MessageCase& c, std::ostream* out)
{
    *out << "code " << c.code;
}

class OpenErrorMessage : public testing::TestWithParam<MessageCase> {
protected:
    void SetUp() override
    {
        // Boxes are caught by the seam instead of waiting for a user, and boxes from earlier tests
        // are forgotten, so exactly one box is expected.
        UiTest::AnswerMessageBoxes(true);
        UiTest::ForgetShownBoxes();
    }
    // Restores normal message boxes for later tests.
    void TearDown() override { UiTest::AnswerMessageBoxes(false); }
};

TEST_P(OpenErrorMessage, IsShownInTheProgramsExclamationBoxWithOnlyOk)
{
    CLinkLabel::ShowOpenError(GetParam().code);

    ASSERT_EQ(UiTest::MessageBoxesShown().size(), 1u);
    const UiTest::MessageBoxShown& box = UiTest::MessageBoxesShown().front();
    EXPECT_EQ(box.title, "Reelwright");
    EXPECT_EQ(box.type, MB_OK | MB_ICONEXCLAMATION);
    EXPECT_EQ(box.text, std::string("Unable to open hyperlink:\n\n") + GetParam().message);
}

// Codes 0, 2, 3, 5, 8, 11 and 26–32 each have their own text.
INSTANTIATE_TEST_SUITE_P(
    Known, OpenErrorMessage,
    testing::Values(
        MessageCase{0, "The operating system is out\nof memory or resources."},
        MessageCase{2, "The specified file was not found."}, MessageCase{3, "The specified path was not found."},
        MessageCase{5, "The operating system denied\naccess to the specified file."},
        MessageCase{8, "There was not enough memory to complete the operation."},
        MessageCase{11, "The .EXE file is invalid\n(non-Win32 .EXE or error in .EXE image)."},
        MessageCase{26, "A sharing violation occurred. "},
        MessageCase{27, "The filename association is\nincomplete or invalid."},
        MessageCase{28, "The DDE transaction could not\nbe completed because the request timed out."},
        MessageCase{29, "The DDE transaction failed."},
        MessageCase{
            30, "The DDE transaction could not\nbe completed because other DDE transactions\nwere being processed."},
        MessageCase{31, "There is no application associated\nwith the given filename extension."},
        MessageCase{32, "The specified dynamic-link library was not found."}));

// Neighbours of known codes (1, 4, 12, 25, 33) and a negative code all fall back to the generic
// text, showing the number as given.
INSTANTIATE_TEST_SUITE_P(
    Unknown, OpenErrorMessage,
    testing::Values(MessageCase{1, "Unknown Error (1) occurred."}, MessageCase{4, "Unknown Error (4) occurred."},
                    MessageCase{12, "Unknown Error (12) occurred."}, MessageCase{25, "Unknown Error (25) occurred."},
                    MessageCase{33, "Unknown Error (33) occurred."}, MessageCase{-7, "Unknown Error (-7) occurred."}));

}  // namespace
