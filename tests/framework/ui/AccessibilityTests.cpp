// What assistive tools see of dialogs made from templates: each control's role and name, edit boxes and
// labels named by the caption line beside them, texts whole however little fits, and a static marked as
// a link that can be pressed.
#include <QAccessible>
#include <QWidget>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "framework/common/accessibility/CaptionRule.h"
#include "framework/include/Framework.h"
#include "framework/testing/UiTestSeams.h"
#include "framework/qt/windows/WindowRecord.h"
#include "tests/support/AccessibleView.h"
#include "tests/support/ModalRun.h"
#include "res/resource.h"

namespace {

// One control as an assistive tool reports it; the defaulted == lets a whole vector of these be
// checked in one EXPECT_EQ, so a missing, extra or reordered child fails the comparison.
struct Seen {
    QAccessible::Role role;
    std::string name;
    std::string text;
    bool operator==(const Seen&) const = default;
};

// Google Test finds this overload to print a Seen in failure messages; the role goes out in hex,
// then the stream is set back to decimal.
void PrintTo(const Seen& seen, std::ostream* out)
{
    *out << "{role 0x" << std::hex << int(seen.role) << std::dec << ", \"" << seen.name << "\", \"" << seen.text
         << "\"}";
}

// There is no null check, so callers pass only children inside childCount().
Seen SeenOf(QAccessibleInterface* item)
{
    return {item->role(), AccessibleName(item), AccessibleText(item)};
}

// The text of the single static that holds all nine caption lines. No caption line sits beside it,
// so the expected list has it named by its own text.
const std::string kCaptions =
    "Name:\nMacBinary Name:\nMap:\nNetgame Type:\nPlayers:\nDifficulty:\nTeams:\nVeterans:\nPlayer Names:";

TEST(Accessibility, EveryControlOfTheMainTemplateHasARoleAndAName)
{
    CDialog dialog(IDD_MAIN);
    RunModal(dialog, [&](HWND hWnd) {
        // Values unlike the captions, so that a label named by its own text would show.
        const int labels[] = {IDC_NAME,           IDC_PLAYERS,      IDC_PLAYER_NAMES, IDC_DIFFICULTY, IDC_MAP,
                              IDC_MACBINARY_NAME, IDC_NETGAME_TYPE, IDC_TEAMS,        IDC_VETERANS};
        // Each label is set to "value " plus its id. The expected texts therefore carry the
        // numeric ids, and renumbering these controls in resource.h changes them.
        for (const int id : labels)
            dialog.SetDlgItemText(id, ("value " + std::to_string(id)).c_str());

        QAccessibleInterface* root = AccessibleOf(hWnd);
        ASSERT_NE(root, nullptr);
        EXPECT_EQ(root->role(), QAccessible::Dialog);
        EXPECT_EQ(AccessibleName(root), "Reelwright");
        std::vector<Seen> seen;
        for (int i = 0; i < root->childCount(); ++i)
            seen.push_back(SeenOf(root->child(i)));
        const std::vector<Seen> expected = {
            {QAccessible::Grouping, "Information", "(no text)"},
            {QAccessible::EditableText, "Input", ""},
            {QAccessible::StaticText, "Input:\n\nOutput:", "Input:\n\nOutput:"},
            {QAccessible::EditableText, "Output", ""},
            {QAccessible::Grouping, "Files", "(no text)"},
            {QAccessible::Button, "Open...", "(no text)"},
            {QAccessible::Button, "Convert", "(no text)"},
            {QAccessible::StaticText, kCaptions, kCaptions},
            {QAccessible::StaticText, "Name", "value 1006"},
            {QAccessible::StaticText, "Players", "value 1007"},
            {QAccessible::StaticText, "Player Names", "value 1008"},
            {QAccessible::StaticText, "Difficulty", "value 1009"},
            {QAccessible::StaticText, "Map", "value 1010"},
            {QAccessible::StaticText, "MacBinary Name", "value 1011"},
            {QAccessible::StaticText, "Netgame Type", "value 1012"},
            {QAccessible::StaticText, "Teams", "value 1013"},
            {QAccessible::StaticText, "Veterans", "value 1014"},
            {QAccessible::CheckBox, "Character Warning", "(no text)"},
        };
        EXPECT_EQ(seen, expected);
        End(hWnd, IDOK);
    });
}

TEST(Accessibility, TheAboutTemplatesTextsAndFrame)
{
    CDialog dialog(IDD_ABOUT);
    RunModal(dialog, [&](HWND hWnd) {
        QAccessibleInterface* root = AccessibleOf(hWnd);
        ASSERT_EQ(root->childCount(), 4);
        EXPECT_EQ(root->child(0)->role(), QAccessible::StaticText);
        // rfind with a start of 0 can only match at position 0, so comparing the result to 0 is a
        // starts-with check.
        EXPECT_EQ(AccessibleName(root->child(0)).rfind("Reelwright Version 1.0\n", 0), 0u)
            << AccessibleName(root->child(0));
        EXPECT_EQ(SeenOf(root->child(1)), (Seen{QAccessible::Button, "OK", "(no text)"}));
        const std::string address = AccessibleName(root->child(2));
        // The address is read from the item itself, so this checks only the role and that the name
        // equals the text.
        EXPECT_EQ(SeenOf(root->child(2)), (Seen{QAccessible::StaticText, address, address}))
            << "a static not marked as a link";
        // The address must end in the 21 characters "/software/reelwright/". If the segment is
        // absent, npos + 21 wraps around to 20 in size_t, which fails unless the address were
        // exactly 20 characters long.
        EXPECT_EQ(address.find("/software/reelwright/") + 21, address.size());
        EXPECT_EQ(SeenOf(root->child(3)), (Seen{QAccessible::Graphic, "", "(no text)"})) << "the logo's frame";
        End(hWnd, IDOK);
    });
}

struct CaptionCase {
    std::u16string_view shown;
    std::u16string_view read;
};

// WithoutMnemonics runs first and PlainCaption second. For example, "Tom && Jerry:" becomes "Tom &
// Jerry:" and then "Tom & Jerry". A colon inside the text, as in "2:1", stays, and a lone trailing
// "&" goes together with the space before it.
TEST(Accessibility, CaptionsAreReadWithoutMnemonicAndColon)
{
    const CaptionCase cases[] = {
        {u"&Name:", u"Name"},         {u"Output: ", u"Output"}, {u"Tom && Jerry:", u"Tom & Jerry"},
        {u"Ratio 2:1", u"Ratio 2:1"}, {u"Map", u"Map"},         {u"", u""},
        {u"Trailing &", u"Trailing"},
    };
    // The UTF-16 case goes through QString only so the failure message can print it.
    for (const CaptionCase& c : cases)
        EXPECT_EQ(PlainCaption(WithoutMnemonics(c.shown)), c.read)
            << QString::fromStdU16String(std::u16string(c.shown)).toStdString();
}

// A caption the program changes names the edit boxes anew, each by its own line.
TEST(Accessibility, EditBoxesFollowTheCaptionLineBesideThem)
{
    CDialog dialog(IDD_MAIN);
    RunModal(dialog, [&](HWND hWnd) {
        QAccessibleInterface* root = AccessibleOf(hWnd);
        HWND captions = nullptr;
        // The caption static is found by its accessible name and then mapped back to its window,
        // so that its text can be changed below.
        for (int i = 0; i < root->childCount(); ++i) {
            if (AccessibleName(root->child(i)) == "Input:\n\nOutput:")
                captions = Windows::FromWidget(root->child(i)->object());
        }
        ASSERT_NE(captions, nullptr);
        QAccessibleInterface* input = AccessibleOf(*dialog.GetDlgItem(IDC_INPUT));
        QAccessibleInterface* output = AccessibleOf(*dialog.GetDlgItem(IDC_OUTPUT));

        CWnd::FromHandle(captions)->SetWindowText("&Source:\n\nTar&get:");
        EXPECT_EQ(AccessibleName(input), "Source");
        EXPECT_EQ(AccessibleName(output), "Target");
        // With only one line left, the Output box has no caption line level with it and its name
        // is expected to be empty.
        CWnd::FromHandle(captions)->SetWindowText("Input:");
        EXPECT_EQ(AccessibleName(input), "Input");
        EXPECT_EQ(AccessibleName(output), "") << "no caption line at the Output box's height";
        End(hWnd, IDOK);
    });
}

TEST(Accessibility, ALabelIsReadWholeThoughItIsCutOnScreen)
{
    const std::string eightNames = "Alexandra Vance, Bartholomew Crane, Cassiopeia Rex, Dmitri the Red, "
                                   "Evangeline Moss, Fitzgerald III, Guinevere Ash, Hieronymus Bosch";
    CDialog dialog(IDD_MAIN);
    RunModal(dialog, [&](HWND hWnd) {
        CWnd* label = dialog.GetDlgItem(IDC_PLAYER_NAMES);
        label->SetWindowText(eightNames.c_str());
        QAccessibleInterface* item = AccessibleOf(*label);
        EXPECT_EQ(AccessibleText(item), eightNames);
        EXPECT_EQ(AccessibleName(item), "Player Names") << "the name stays the caption's";
        End(hWnd, IDOK);
    });
}

// DDX_Control subclasses the list into m_list during the dialog's initial data exchange, so m_list
// is usable inside the RunModal callback.
class ListTemplate : public CDialog {
public:
    ListTemplate() : CDialog(IDD_BROWSER) {}
    CListCtrl m_list;

protected:
    void DoDataExchange(CDataExchange* pDX) override { DDX_Control(pDX, IDC_FILM_LIST, m_list); }
};

// A list has no text of its own: it takes the label just before it in the template, and is read as a table
// of cells under their headings.
TEST(Accessibility, AListIsNamedByTheLabelBeforeItAndReadAsATable)
{
    ListTemplate dialog;
    RunModal(dialog, [&](HWND hWnd) {
        dialog.m_list.InsertColumn(0, "File");
        dialog.m_list.InsertColumn(1, "Size");
        dialog.m_list.InsertItem(0, "night.film");
        dialog.m_list.SetItemText(0, 1, "2048");
        QAccessibleInterface* list = AccessibleOf(dialog.m_list);
        EXPECT_EQ(AccessibleName(list), "Films");
        QAccessibleTableInterface* table = list->tableInterface();
        ASSERT_NE(table, nullptr);
        EXPECT_EQ(list->role(), QAccessible::Table);
        EXPECT_EQ(table->rowCount(), 1);
        EXPECT_EQ(table->columnCount(), 2);
        // cellAt takes a row and then a column, so (0, 1) is the Size cell of the only row.
        QAccessibleInterface* cell = table->cellAt(0, 1);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(AccessibleName(cell), "2048");
        // The headings as the table's own children (a cell's own list of its headers is made anew at each
        // call, and Qt leaves it to leak).
        std::vector<std::string> headings;
        for (int i = 0; i < list->childCount(); ++i) {
            if (list->child(i)->role() == QAccessible::ColumnHeader)
                headings.push_back(AccessibleName(list->child(i)));
        }
        EXPECT_EQ(headings, (std::vector<std::string>{"File", "Size"}));
        End(hWnd, IDOK);
    });
}

// clicks counts STN_CLICKED notifications from IDC_WEB_LINK that reach the dialog through its
// message map.
class LinkDialog : public CDialog {
public:
    LinkDialog() : CDialog(IDD_ABOUT) {}
    int clicks = 0;

protected:
    afx_msg void OnLinkClicked() { ++clicks; }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(LinkDialog, CDialog)
ON_CONTROL(STN_CLICKED, IDC_WEB_LINK, OnLinkClicked)
END_MESSAGE_MAP()

// The About box marks its link so; any static text can be marked.
TEST(Accessibility, AStaticMarkedAsALinkIsALinkAndPressingItClicks)
{
    LinkDialog dialog;
    RunModal(dialog, [&](HWND hWnd) {
        const HWND link = *dialog.GetDlgItem(IDC_WEB_LINK);
        // Marking the dialog window itself is refused; the next line marks the static.
        EXPECT_FALSE(SetAccessibleRole(hWnd, ROLE_SYSTEM_LINK)) << "only a static can be marked";
        ASSERT_TRUE(SetAccessibleRole(link, ROLE_SYSTEM_LINK));
        QAccessibleInterface* item = AccessibleOf(link);
        EXPECT_EQ(item->role(), QAccessible::Link);
        EXPECT_TRUE(item->state().linked);
        EXPECT_EQ(AccessibleName(item), AccessibleText(item)) << "named by its address";

        QAccessibleActionInterface* actions = item->actionInterface();
        ASSERT_NE(actions, nullptr);
        // The same action interface is asked again after the style change, so its list of actions
        // reflects the window's current SS_NOTIFY style.
        EXPECT_FALSE(actions->actionNames().contains(QAccessibleActionInterface::pressAction()))
            << "a static that reports no clicks cannot be pressed";
        SetWindowLongA(link, GWL_STYLE, GetWindowLongA(link, GWL_STYLE) | SS_NOTIFY);
        ASSERT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
        actions->doAction(QAccessibleActionInterface::pressAction());
        // The click may arrive after doAction returns, so the test waits for it.
        EXPECT_TRUE(UiTest::WaitUntil([&] { return dialog.clicks == 1; }));
        End(hWnd, IDOK);
    });
}

}  // namespace
