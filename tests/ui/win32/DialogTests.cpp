// Dialogs on the system's own windows: made from the program's dialog resources by the system's dialog
// manager, their messages going through the message maps. Each dialog runs its case from OnInitDialog.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/framework/include/Framework.h"
#include "res/resource.h"

#include <commctrl.h>

namespace {

// The main dialog's template with its Output box exchanged and its changes counted. m_later runs when the
// dialog handles WM_APP, once it is placed and shown.
class OutputDialog : public CDialog {
public:
    OutputDialog() : CDialog(IDD_MAIN) {}

    std::function<void(OutputDialog&)> m_case;
    std::function<void(OutputDialog&)> m_later;
    CString m_output;
    int m_changes = 0;

protected:
    void DoDataExchange(CDataExchange* pDX) override { DDX_Text(pDX, IDC_OUTPUT, m_output); }
    BOOL OnInitDialog() override
    {
        CDialog::OnInitDialog();
        m_case(*this);
        return TRUE;
    }
    afx_msg void OnOutputChanged() { ++m_changes; }
    afx_msg LRESULT OnLater(WPARAM, LPARAM)
    {
        m_later(*this);
        return 0;
    }

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(OutputDialog, CDialog)
ON_EN_CHANGE(IDC_OUTPUT, OnOutputChanged)
ON_MESSAGE(WM_APP, OnLater)
END_MESSAGE_MAP()

TEST(Win32Dialogs, DataExchangeDropsTheChangesItMakesAndTextCrossesByTheTextRule)
{
    OutputDialog dialog;
    dialog.m_case = [](OutputDialog& d) {
        d.m_output = "Caf\xE9-f";  // Windows-1252
        d.UpdateData(FALSE);
        EXPECT_EQ(d.m_changes, 0);
        d.UpdateData(TRUE);
        EXPECT_EQ(d.m_output.str(), "Caf\xC3\xA9-f");  // read back as UTF-8

        d.SetDlgItemText(IDC_OUTPUT, "Evening-f");  // a change of its own reaches the map
        EXPECT_EQ(d.m_changes, 1);
        d.EndDialog(IDOK);
    };
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.m_hWnd, nullptr);
}

TEST(Win32Dialogs, ClosingTheWindowIsCancelThroughTheModalLoop)
{
    OutputDialog dialog;
    dialog.m_case = [](OutputDialog& d) { d.PostMessage(WM_CLOSE); };
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
}

TEST(Win32Dialogs, ATemplateAtTheOriginIsCentredOnTheScreen)
{
    OutputDialog dialog;
    CRect placed;
    dialog.m_case = [](OutputDialog& d) { d.PostMessage(WM_APP); };
    dialog.m_later = [&](OutputDialog& d) {
        d.GetWindowRect(&placed);
        d.EndDialog(IDOK);
    };
    ASSERT_EQ(dialog.DoModal(), IDOK);
    RECT work;
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    EXPECT_NEAR(placed.CenterPoint().x, (work.left + work.right) / 2, 1);
    EXPECT_NEAR(placed.CenterPoint().y, (work.top + work.bottom) / 2, 1);
}

// A static that answers its own clicks, as the About box's link does.
class ClickableStatic : public CStatic {
public:
    int m_clicks = 0;

protected:
    afx_msg void OnClicked() { ++m_clicks; }

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(ClickableStatic, CStatic)
ON_CONTROL_REFLECT(STN_CLICKED, OnClicked)
END_MESSAGE_MAP()

class LinkDialog : public CDialog {
public:
    LinkDialog() : CDialog(IDD_ABOUT) {}

    ClickableStatic m_link;
    int m_parentClicks = 0;

protected:
    void DoDataExchange(CDataExchange* pDX) override { DDX_Control(pDX, IDC_WEB_LINK, m_link); }
    BOOL OnInitDialog() override
    {
        CDialog::OnInitDialog();
        SendMessage(WM_COMMAND, MAKEWPARAM(IDC_WEB_LINK, STN_CLICKED), reinterpret_cast<LPARAM>(m_link.m_hWnd));
        EndDialog(IDOK);
        return TRUE;
    }
    afx_msg void OnLinkClicked() { ++m_parentClicks; }

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(LinkDialog, CDialog)
ON_CONTROL(STN_CLICKED, IDC_WEB_LINK, OnLinkClicked)
END_MESSAGE_MAP()

TEST(Win32Dialogs, AControlAnswersItsOwnNotificationBeforeTheDialogAndIsLetGoWithItsWindow)
{
    LinkDialog dialog;
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.m_link.m_clicks, 1);
    EXPECT_EQ(dialog.m_parentClicks, 0);
    EXPECT_EQ(dialog.m_link.m_hWnd, nullptr);
}

}  // namespace

// Moved to a display of another resolution, the window takes the place and size the system suggests. The
// system's dialog manager rescales the controls and their font itself (per-monitor awareness, version 2);
// Wine's does not, and it has only one resolution for every display, so that half is not checked here.
TEST(Win32Dialogs, AChangeOfResolutionPutsTheWindowWhereTheSystemSuggests)
{
    OutputDialog dialog;
    CRect before;
    CRect after;
    RECT suggested{};
    dialog.m_case = [](OutputDialog& d) { d.PostMessage(WM_APP); };
    dialog.m_later = [&](OutputDialog& d) {
        d.GetWindowRect(&before);
        suggested = {before.left + 40, before.top + 30, before.left + 40 + before.Width() * 3 / 2,
                     before.top + 30 + before.Height() * 3 / 2};
        d.SendMessage(WM_DPICHANGED, MAKEWPARAM(144, 144), reinterpret_cast<LPARAM>(&suggested));
        d.GetWindowRect(&after);
        d.EndDialog(IDOK);
    };
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(after, CRect(suggested));
    EXPECT_NE(after.Width(), before.Width());
}

namespace {

// What the dialog's tooltip would show over a label, asked as the tooltip asks when it shows.
std::wstring TipOver(HWND dialog, int label)
{
    HWND tooltip = nullptr;
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND window, LPARAM found) {
            wchar_t name[32] = {};
            GetClassNameW(window, name, 32);
            if (std::wstring(name) != TOOLTIPS_CLASSW)
                return TRUE;
            *reinterpret_cast<HWND*>(found) = window;
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&tooltip));
    if (!tooltip)
        return L"(no tooltip)";
    wchar_t text[256] = {};
    TTTOOLINFOW tool{};
    tool.cbSize = TTTOOLINFOW_V2_SIZE;
    tool.hwnd = dialog;
    tool.uId = reinterpret_cast<UINT_PTR>(GetDlgItem(dialog, label));
    tool.lpszText = text;
    SendMessageW(tooltip, TTM_GETTEXTW, 256, reinterpret_cast<LPARAM>(&tool));
    return text;
}

}  // namespace

// Text cut in a label shows whole in a tip; a label that shows all of its text has none.
TEST(Win32Dialogs, ALabelThatCutsItsTextShowsItWholeInATipAndOneThatDoesNotShowsNone)
{
    OutputDialog dialog;
    std::wstring cutTip;
    std::wstring wholeTip;
    dialog.m_case = [](OutputDialog& d) { d.PostMessage(WM_APP); };
    dialog.m_later = [&](OutputDialog& d) {
        d.SetDlgItemText(IDC_NAME, "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW");  // wider than its label
        d.SetDlgItemText(IDC_PLAYERS, "8");
        cutTip = TipOver(d.m_hWnd, IDC_NAME);
        wholeTip = TipOver(d.m_hWnd, IDC_PLAYERS);
        d.EndDialog(IDOK);
    };
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(cutTip, L"WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW");
    EXPECT_EQ(wholeTip, L"");
}
