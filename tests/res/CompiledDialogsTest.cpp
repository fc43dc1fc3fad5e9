// The dialog templates as the build compiled them from reelwright.rc, control by control.
#include "res/ReelwrightWebAddress.h"
#include "framework/qt/resources/ResourceTables.h"
#include "framework/include/WinStyles.h"
#include "res/resource.h"
#include "tests/support/TextLines.h"

#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <optional>
#include <sstream>
#include <vector>

namespace {

// Each expected control below starts from kChild. kIdOk is the id that the About box's OK button
// is compiled with.
constexpr std::uint32_t kChild = WS_CHILD | WS_VISIBLE;
constexpr int kIdOk = 1;

// One control in template order. A text left empty as nullopt skips the text check, so a test can
// examine that text on its own.
struct ExpectedControl {
    const char* className;
    std::optional<std::string> text;  // none: checked on its own
    int id;
    int x, y, cx, cy;
    std::uint32_t style;
    std::uint32_t exStyle;
};

// Compares the compiled controls with the expected list position by position. The size assertion
// comes first, so a missing or extra control ends the helper before either vector is indexed past
// its end. SCOPED_TRACE tags each failure with the index and the expected id. Styles are printed
// in hex because they are bit sets.
void ExpectControls(const Resources::DialogTemplate& dialog, const std::vector<ExpectedControl>& expected)
{
    ASSERT_EQ(dialog.controls.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const Resources::ControlTemplate& actual = dialog.controls[i];
        const ExpectedControl& want = expected[i];
        SCOPED_TRACE("control " + std::to_string(i) + " (id " + std::to_string(want.id) + ")");
        EXPECT_EQ(actual.className, want.className);
        if (want.text) {
            EXPECT_EQ(actual.text, *want.text);
        }
        EXPECT_EQ(actual.id, want.id);
        // Packing the four coordinates into vectors reports the whole rectangle at once when any
        // of them differs.
        EXPECT_EQ((std::vector{actual.x, actual.y, actual.cx, actual.cy}),
                  (std::vector{want.x, want.y, want.cx, want.cy}));
        EXPECT_EQ(actual.style, want.style) << std::hex << "got 0x" << actual.style << ", want 0x" << want.style;
        EXPECT_EQ(actual.exStyle, want.exStyle)
            << std::hex << "got 0x" << actual.exStyle << ", want 0x" << want.exStyle;
    }
}

// The frame style is checked both as the raw number and as the union of flags, so the two must
// agree. Font fields are compared as the template stores them.
TEST(CompiledDialogs, AboutDialogFrameAndFont)
{
    const Resources::DialogTemplate* dialog = Resources::FindDialog(IDD_ABOUT);
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->extended);
    EXPECT_EQ((std::vector{dialog->x, dialog->y, dialog->cx, dialog->cy}), (std::vector{0, 0, 238, 84}));
    EXPECT_EQ(dialog->style, 0x80C800C0u);
    EXPECT_EQ(dialog->style, std::uint32_t(WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT));
    EXPECT_EQ(dialog->exStyle, 0u);
    EXPECT_EQ(dialog->caption, "About Reelwright");
    EXPECT_EQ(dialog->fontName, "MS Sans Serif");
    EXPECT_EQ(dialog->fontPointSize, 8);
    EXPECT_EQ(dialog->fontWeight, 0);
    EXPECT_FALSE(dialog->fontItalic);
    EXPECT_EQ(dialog->fontCharset, 1);
}

TEST(CompiledDialogs, AboutDialogControlsInTemplateOrder)
{
    const Resources::DialogTemplate* dialog = Resources::FindDialog(IDD_ABOUT);
    ASSERT_NE(dialog, nullptr);
    // The list follows template order, not screen order: the OK button comes before the link even
    // though the link sits higher, at y 36 against y 63.
    ExpectControls(
        *dialog,
        {
            {"STATIC", std::nullopt, IDC_STATIC, 84, 7, 147, 26, kChild | SS_CENTER | SS_NOPREFIX | WS_GROUP, 0},
            {"BUTTON", "OK", kIdOk, 134, 63, 50, 14, kChild | BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP, 0},
            {"STATIC", REELWRIGHT_WEB_ADDRESS, IDC_WEB_LINK, 83, 36, 148, 8, kChild | SS_CENTER | WS_GROUP, 0},
            {"STATIC", "", IDC_LOGO_FRAME, 7, 7, 76, 70, kChild | SS_BLACKFRAME | SS_SUNKEN,
             WS_EX_CLIENTEDGE | WS_EX_TRANSPARENT},
        });
}

// The text must split into exactly three lines. Only the first line is matched whole; the others
// are searched for parts, so the rest of their wording may change.
TEST(CompiledDialogs, AboutTextNamesVersionMakerAndAuthors)
{
    const Resources::DialogTemplate* dialog = Resources::FindDialog(IDD_ABOUT);
    ASSERT_NE(dialog, nullptr);
    ASSERT_FALSE(dialog->controls.empty());
    const std::vector<std::string> lines = Lines(dialog->controls[0].text);
    ASSERT_EQ(lines.size(), 3u) << dialog->controls[0].text;
    EXPECT_EQ(lines[0], "Reelwright Version 1.0");
    EXPECT_NE(lines[1].find("Quorbel Software"), std::string::npos) << lines[1];
    EXPECT_NE(lines[1].find("1998"), std::string::npos) << lines[1];
    EXPECT_NE(lines[2].find(" and "), std::string::npos) << "two authors: " << lines[2];
}

// Only the scheme and the end of the path are checked, not the host.
TEST(CompiledDialogs, WebLinkTextIsTheAddressOnTheMakersPagePath)
{
    const std::string address = REELWRIGHT_WEB_ADDRESS;
    EXPECT_EQ(address.rfind("http://", 0), 0u) << address;
    EXPECT_TRUE(address.ends_with("/software/reelwright/")) << address;
}

TEST(CompiledDialogs, MainDialogFrameAndFont)
{
    const Resources::DialogTemplate* dialog = Resources::FindDialog(IDD_MAIN);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ((std::vector{dialog->x, dialog->y, dialog->cx, dialog->cy}), (std::vector{0, 0, 213, 188}));
    EXPECT_EQ(dialog->style, 0x90CA00C0u);
    EXPECT_EQ(dialog->style, std::uint32_t(WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX |
                                           DS_MODALFRAME | DS_SETFONT));
    EXPECT_EQ(dialog->exStyle, std::uint32_t(WS_EX_APPWINDOW));
    EXPECT_EQ(dialog->caption, "Reelwright");
    EXPECT_EQ(dialog->fontName, "MS Sans Serif");
    EXPECT_EQ(dialog->fontPointSize, 8);
}

TEST(CompiledDialogs, MainDialogControlsInTemplateOrder)
{
    const Resources::DialogTemplate* dialog = Resources::FindDialog(IDD_MAIN);
    ASSERT_NE(dialog, nullptr);
    // label is the style shared by the field labels, and edit is the style shared by both edit
    // boxes.
    constexpr std::uint32_t label = kChild | SS_LEFT | WS_GROUP;
    constexpr std::uint32_t edit = kChild | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL;
    // The value fields keep template order, which also sets tab order. Players (y 111) comes
    // before Difficulty (y 119), and Map (y 95) comes after both.
    ExpectControls(
        *dialog,
        {
            {"BUTTON", "Information", IDC_STATIC, 7, 65, 199, 116, kChild | BS_GROUPBOX, 0},
            {"EDIT", "", IDC_INPUT, 44, 16, 97, 14, edit, 0},
            {"STATIC", "Input:\n\nOutput:", IDC_STATIC, 13, 19, 25, 26, label, WS_EX_RIGHT},
            {"EDIT", "", IDC_OUTPUT, 44, 32, 97, 14, edit, 0},
            {"BUTTON", "Files", IDC_STATIC, 7, 3, 199, 59, kChild | BS_GROUPBOX, 0},
            {"BUTTON", "&Open...", IDC_OPEN, 148, 16, 50, 14, kChild | WS_TABSTOP | BS_DEFPUSHBUTTON, 0},
            {"BUTTON", "&Convert", IDC_CONVERT, 148, 32, 50, 14, kChild | WS_TABSTOP | BS_PUSHBUTTON, 0},
            {"STATIC",
             "Name:\nMacBinary Name:\nMap:\nNetgame Type:\nPlayers:\nDifficulty:\nTeams:\nVeterans:\nPlayer Names:",
             IDC_STATIC, 19, 79, 56, 74, kChild | WS_GROUP | SS_RIGHT, 0},
            {"STATIC", "Name", IDC_NAME, 79, 79, 118, 8, label, 0},
            {"STATIC", "Players", IDC_PLAYERS, 79, 111, 25, 8, label, 0},
            {"STATIC", "Player Names", IDC_PLAYER_NAMES, 79, 143, 118, 30, label, 0},
            {"STATIC", "Difficulty", IDC_DIFFICULTY, 79, 119, 60, 8, label, 0},
            {"STATIC", "Map", IDC_MAP, 79, 95, 104, 8, label, 0},
            {"STATIC", "MacBinary Name", IDC_MACBINARY_NAME, 79, 87, 118, 8, label, 0},
            {"STATIC", "Netgame Type", IDC_NETGAME_TYPE, 79, 103, 104, 8, label, 0},
            {"STATIC", "Teams", IDC_TEAMS, 79, 127, 60, 8, label, 0},
            {"STATIC", "Veterans", IDC_VETERANS, 79, 135, 60, 8, label, 0},
            {"BUTTON", "C&haracter Warning", IDC_CHAR_WARNING, 44, 49, 75, 10, kChild | WS_TABSTOP | BS_AUTOCHECKBOX,
             0},
        });
}

// The letter after a single "&" in a control's text, lower case; 0 when it has none.
char MnemonicOf(const std::string& text)
{
    // "&&" is a literal ampersand, so its second character is skipped. The bound i + 1 < size
    // makes a trailing "&" yield 0. Examples: "C&haracter Warning" gives 'h', "&Open..." gives
    // 'o', and "A&&B" gives 0.
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] == '&' && text[i + 1] == '&')
            ++i;
        else if (text[i] == '&')
            return char(std::tolower(static_cast<unsigned char>(text[i + 1])));
    }
    return 0;
}

// Every control of the browser that Tab reaches has a key of its own: a button or check box in its text, an
// edit box or the list in the label just before it.
TEST(CompiledDialogs, EveryTabStopOfTheBrowserHasAMnemonicOfItsOwn)
{
    // For each tab stop, edit boxes and the list take their key from the control just before them
    // in the template, their label. Other controls take the key from their own text. The map keeps
    // the first control found for each key.
    const Resources::DialogTemplate* dialog = Resources::FindDialog(IDD_BROWSER);
    ASSERT_NE(dialog, nullptr);
    std::map<char, int> owners;
    for (std::size_t i = 0; i < dialog->controls.size(); ++i) {
        const Resources::ControlTemplate& control = dialog->controls[i];
        if (!(control.style & WS_TABSTOP))
            continue;
        const bool labelled = control.className == "EDIT" || control.className == "SysListView32";
        // A labelled control at index 0 has no control before it, so it gets 0 and fails the check
        // that follows.
        const char key = labelled ? (i > 0 ? MnemonicOf(dialog->controls[i - 1].text) : 0) : MnemonicOf(control.text);
        EXPECT_NE(key, 0) << "no mnemonic for control " << control.id;
        if (key != 0) {
            // For a key already present, emplace leaves the map unchanged and returns the existing
            // entry, whose id names the earlier owner in the message.
            const auto [owner, first] = owners.emplace(key, control.id);
            EXPECT_TRUE(first) << "'" << key << "' is the key of controls " << owner->second << " and " << control.id;
        }
    }
}

// Each lookup uses an id from another kind of resource: a string id as a dialog, a dialog id as a
// string, the logo's id as an icon, and the main icon's id as a bitmap. A miss in FindString must
// leave its output as it was.
TEST(CompiledDialogs, UnknownNumbersFindNothing)
{
    EXPECT_EQ(Resources::FindDialog(IDS_ABOUTBOX), nullptr);
    std::string text = "untouched";
    EXPECT_FALSE(Resources::FindString(IDD_MAIN, text));
    EXPECT_EQ(text, "untouched");
    EXPECT_TRUE(Resources::FindData(Resources::Type::Icon, IDB_LOGO).empty());
    EXPECT_TRUE(Resources::FindData(Resources::Type::Bitmap, IDR_MAINFRAME).empty());
}

}  // namespace
