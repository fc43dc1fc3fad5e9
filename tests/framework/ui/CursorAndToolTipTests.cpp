// Cursors with their hot spot, WM_SETCURSOR deciding what a control shows, tooltips fed by relayed
// mouse messages or covering a whole window, tips for cut texts, and the program's icon.
#include <QWidget>
#include <gtest/gtest.h>

#include "framework/include/Framework.h"
#include "framework/testing/UiTestSeams.h"
#include "tests/support/ModalRun.h"
#include "res/resource.h"

namespace {

TEST(Cursors, ResourceCursorKeepsItsHotSpotAndTheArrowIsTheSystems)
{
    // The cursor resource's own hot spot (13, 6) has to survive loading, and a second load returns
    // the same handle.
    const HCURSOR hand = LoadCursorA(AfxGetResourceHandle(), MAKEINTRESOURCE(IDC_LINK_CURSOR));
    ASSERT_NE(hand, nullptr);
    EXPECT_EQ(UiTest::HotSpot(hand).x, 13);
    EXPECT_EQ(UiTest::HotSpot(hand).y, 6);
    EXPECT_EQ(LoadCursorA(AfxGetResourceHandle(), MAKEINTRESOURCE(IDC_LINK_CURSOR)), hand) << "shared";
    EXPECT_NE(LoadCursorA(nullptr, IDC_ARROW), nullptr);
    EXPECT_EQ(LoadCursorA(nullptr, MAKEINTRESOURCE(IDC_LINK_CURSOR)), nullptr) << "the system has no cursor 132";
    // An id with no cursor resource gives null.
    EXPECT_EQ(LoadCursorA(AfxGetResourceHandle(), MAKEINTRESOURCE(999)), nullptr);
}

// A static that decides its own cursor and shows a tooltip fed through PreTranslateMessage.
class HoverLabel : public CStatic {
public:
    // m_tip is created and given its tool in PreSubclassWindow. m_cursor is set by the test before
    // the dialog runs, and relayed counts every message offered to the label.
    CToolTipCtrl m_tip;
    HCURSOR m_cursor = nullptr;
    int relayed = 0;

    // Every message offered is counted and relayed to the tooltip, so the tip sees the mouse
    // moves, before the base class handles it.
    BOOL PreTranslateMessage(MSG* pMsg) override
    {
        ++relayed;
        m_tip.RelayEvent(pMsg);
        return CStatic::PreTranslateMessage(pMsg);
    }

protected:
    // This runs when DDX_Control attaches the label. SS_NOTIFY is added so the static takes the
    // pointer itself, and the tool covers the client area under id 1, the id that UpdateTipText
    // and GetText use later.
    void PreSubclassWindow() override
    {
        SetWindowLongA(m_hWnd, GWL_STYLE, LONG(GetStyle() | SS_NOTIFY));
        CRect client;
        GetClientRect(client);
        m_tip.Create(this);
        m_tip.AddTool(this, "http://www.example.com/", client, 1);
    }
    // Returning TRUE keeps the default handling from replacing the cursor; a null m_cursor would
    // hide the pointer.
    afx_msg BOOL OnSetCursor(CWnd*, UINT, UINT)
    {
        ::SetCursor(m_cursor);
        return TRUE;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(HoverLabel, CStatic)
ON_WM_SETCURSOR()
END_MESSAGE_MAP()

class HoverDialog : public CDialog {
public:
    HoverDialog() : CDialog(IDD_MAIN) {}
    HoverLabel m_label;

protected:
    void DoDataExchange(CDataExchange* pDX) override { DDX_Control(pDX, IDC_NAME, m_label); }
};

TEST(Cursors, ControlsHandlerDecidesTheCursorOthersShowTheirClasss)
{
    HoverDialog dialog;
    // The cursor is stored before the run starts, so it is in place when the pointer first arrives
    // over the label.
    dialog.m_label.m_cursor = LoadCursorA(AfxGetResourceHandle(), MAKEINTRESOURCE(IDC_LINK_CURSOR));
    RunModal(dialog, [&](HWND hWnd) {
        UiTest::MovePointerTo(dialog.m_label.m_hWnd, {2, 2});
        EXPECT_EQ(UiTest::CursorShownOver(dialog.m_label.m_hWnd), dialog.m_label.m_cursor);
        const HWND convert = dialog.GetDlgItem(IDC_CONVERT)->m_hWnd;
        UiTest::MovePointerTo(convert, {3, 3});
        // The Convert button has no WM_SETCURSOR handler, so it is expected to show the system
        // arrow.
        EXPECT_EQ(UiTest::CursorShownOver(convert), LoadCursorA(nullptr, IDC_ARROW));
        End(hWnd, IDOK);
    });
}

TEST(ToolTips, RelayedPointerRestingOverTheToolShowsItsText)
{
    HoverDialog dialog;
    RunModal(dialog, [&](HWND hWnd) {
        HoverLabel& label = dialog.m_label;
        EXPECT_EQ(label.m_tip.GetToolCount(), 1);
        UiTest::MovePointerTo(label.m_hWnd, {2, 2});
        EXPECT_GT(label.relayed, 0) << "mouse messages are offered to PreTranslateMessage";
        EXPECT_TRUE(UiTest::WaitUntil([] { return UiTest::ToolTipShown() == "http://www.example.com/"; }));

        // The text is changed while the tip is showing; GetText reads the tool's stored text, and
        // the shown tip is expected to follow.
        label.m_tip.UpdateTipText("http://www.example.com/other/", &label, 1);
        CString text;
        label.m_tip.GetText(text, &label, 1);
        EXPECT_STREQ(text, "http://www.example.com/other/");
        EXPECT_TRUE(UiTest::WaitUntil([] { return UiTest::ToolTipShown() == "http://www.example.com/other/"; }));

        UiTest::ClickControl(hWnd, IDC_NAME);
        EXPECT_TRUE(UiTest::WaitUntil([] { return UiTest::ToolTipShown().empty(); })) << "a click hides the tip";
        End(hWnd, IDOK);
    });
}

// Statics mostly let the pointer through to the dialog; a text that does not fit still shows whole.
TEST(ToolTips, AStaticTextThatIsCutShowsItsWholeTextWhereThePointerRests)
{
    const std::string names = "Alexandra Vance, Bartholomew Crane, Cassiopeia Rex, Dmitri the Red, "
                              "Evangeline Moss, Fitzgerald III, Guinevere Ash, Hieronymus Bosch";
    // Both long texts must be wider than their labels, or no tip appears.
    const std::string filmName = "WARLORDS OF THE WESTERN MOUNTAIN";  // 32 characters, wider than the label
    CDialog dialog(IDD_MAIN);
    RunModal(dialog, [&](HWND hWnd) {
        dialog.SetDlgItemText(IDC_PLAYER_NAMES, names.c_str());
        dialog.SetDlgItemText(IDC_NAME, filmName.c_str());
        dialog.SetDlgItemText(IDC_MAP, "Crow's Bridge");

        UiTest::MovePointerTo(*dialog.GetDlgItem(IDC_PLAYER_NAMES), {4, 4});
        EXPECT_TRUE(UiTest::WaitUntil([&] { return UiTest::ToolTipShown() == names; })) << UiTest::ToolTipShown();
        UiTest::MovePointerTo(*dialog.GetDlgItem(IDC_NAME), {4, 2});
        EXPECT_TRUE(UiTest::WaitUntil([&] { return UiTest::ToolTipShown() == filmName; })) << UiTest::ToolTipShown();
        UiTest::MovePointerTo(*dialog.GetDlgItem(IDC_MAP), {4, 2});
        EXPECT_TRUE(UiTest::WaitUntil([] { return UiTest::ToolTipShown().empty(); })) << "a text that fits has no tip";
        // The predicate never holds, so this is a plain one-second pause that lets any late tip
        // show up for the check below.
        UiTest::WaitUntil([] { return false; }, 1000);
        EXPECT_EQ(UiTest::ToolTipShown(), "");
        End(hWnd, IDOK);
    });
}

TEST(ToolTips, AToolWithoutAnIdIsItsWholeWindowAndNeedsNoRelay)
{
    CDialog dialog(IDD_MAIN);
    RunModal(dialog, [&](HWND hWnd) {
        CToolTipCtrl tip;
        ASSERT_TRUE(tip.Create(&dialog));
        CWnd* input = dialog.GetDlgItem(IDC_INPUT);
        // With no rectangle and no id, the tool is the whole window, so the tip shows without any
        // relayed messages.
        ASSERT_TRUE(tip.AddTool(input, "/films/first.mac"));
        tip.UpdateTipText("/films/Hill Fight.mac", input);
        UiTest::MovePointerTo(*input, {5, 5});
        EXPECT_TRUE(UiTest::WaitUntil([] { return UiTest::ToolTipShown() == "/films/Hill Fight.mac"; }))
            << UiTest::ToolTipShown();
        tip.DestroyWindow();
        // The tip text is held on the control's widget and is cleared when the tooltip is
        // destroyed.
        EXPECT_TRUE(UiTest::WidgetOf(*input)->toolTip().isEmpty()) << "the tip goes with the tooltip";
        End(hWnd, IDOK);
    });
}

class IconDialog : public CDialog {
public:
    IconDialog() : CDialog(IDD_MAIN) {}
    // The icon is loaded at construction, before any window exists, so the test can check it
    // before RunModal.
    HICON m_hIcon = AfxGetApp()->LoadIcon(IDR_MAINFRAME);

protected:
    BOOL OnInitDialog() override
    {
        CDialog::OnInitDialog();
        SendMessage(WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(m_hIcon));
        return TRUE;
    }
    // The icon handle can be returned as an HCURSOR because Windows defines HCURSOR as HICON.
    afx_msg HCURSOR OnQueryDragIcon() { return m_hIcon; }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(IconDialog, CDialog)
ON_WM_QUERYDRAGICON()
END_MESSAGE_MAP()

TEST(Icons, ProgramIconIsSharedAndBecomesTheWindowsIcon)
{
    IconDialog dialog;
    ASSERT_NE(dialog.m_hIcon, nullptr);
    EXPECT_EQ(AfxGetApp()->LoadIcon(IDR_MAINFRAME), dialog.m_hIcon);
    RunModal(dialog, [&](HWND hWnd) {
        EXPECT_EQ(dialog.GetIcon(TRUE), dialog.m_hIcon);
        EXPECT_FALSE(UiTest::WidgetOf(hWnd)->windowIcon().isNull());
        // The LRESULT of WM_QUERYDRAGICON is cast back to the handle that OnQueryDragIcon
        // returned.
        EXPECT_EQ(reinterpret_cast<HICON>(dialog.SendMessage(WM_QUERYDRAGICON)), dialog.m_hIcon);
        End(hWnd, IDOK);
    });
}

}  // namespace
