// Dialogs on the system's own windows: made from the program's dialog resources by the system's dialog
// manager, their messages going through the message maps. Each dialog runs its case from OnInitDialog.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "framework/include/Framework.h"
#include "res/resource.h"
#include "tests/framework/ui/win32/SteppedDialog.h"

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

// The About template with its link made a tab stop that reports clicks, as the About box makes it. m_later
// runs once the dialog is shown.
class FocusableLinkDialog : public CDialog {
public:
    FocusableLinkDialog() : CDialog(IDD_ABOUT) {}

    ClickableStatic m_link;
    std::function<void(FocusableLinkDialog&)> m_later;

protected:
    void DoDataExchange(CDataExchange* pDX) override { DDX_Control(pDX, IDC_WEB_LINK, m_link); }
    BOOL OnInitDialog() override
    {
        CDialog::OnInitDialog();
        SetWindowLongW(m_link.m_hWnd, GWL_STYLE, GetWindowLongW(m_link.m_hWnd, GWL_STYLE) | SS_NOTIFY | WS_TABSTOP);
        PostMessage(WM_APP);
        return TRUE;
    }
    afx_msg LRESULT OnLater(WPARAM, LPARAM)
    {
        m_later(*this);
        return 0;
    }

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(FocusableLinkDialog, CDialog)
ON_MESSAGE(WM_APP, OnLater)
END_MESSAGE_MAP()

// The dialog's pixels over the link's window, as on screen now.
std::vector<COLORREF> PixelsOver(CWnd& dialog, const RECT& area)
{
    UpdateWindow(dialog.m_hWnd);
    const HDC dc = GetDC(dialog.m_hWnd);
    std::vector<COLORREF> pixels;
    for (LONG y = area.top; y < area.bottom; ++y)
        for (LONG x = area.left; x < area.right; ++x)
            pixels.push_back(GetPixel(dc, x, y));
    ReleaseDC(dialog.m_hWnd, dc);
    return pixels;
}

// Tab from OK reaches the link, which then shows a dotted rectangle around its text, and Tab again takes
// it back to OK and clears it; the text inside stays as it was.
TEST(Win32Dialogs, AStaticThatIsATabStopAndReportsClicksShowsItsFocusAsALinkControlDoes)
{
    FocusableLinkDialog dialog;
    int focusedId = 0, focusedAgainId = 0;
    std::size_t changed = 0, inside = 0, left = 0;
    RECT outline{};
    dialog.m_later = [&](FocusableLinkDialog& d) {
        d.SendMessage(WM_CHANGEUISTATE, MAKEWPARAM(UIS_CLEAR, UISF_HIDEFOCUS), 0);  // the keyboard's cues shown
        RECT area;
        d.m_link.GetWindowRect(&area);
        MapWindowPoints(nullptr, d.m_hWnd, reinterpret_cast<POINT*>(&area), 2);
        const std::vector<COLORREF> before = PixelsOver(d, area);
        d.SendMessage(WM_NEXTDLGCTL, 0, FALSE);  // what Tab does in the dialog manager
        focusedId = GetDlgCtrlID(GetFocus());
        const std::vector<COLORREF> focused = PixelsOver(d, area);
        // The changed pixels span a rectangle and lie on its edge.
        const LONG width = area.right - area.left;
        std::vector<POINT> points;
        for (std::size_t i = 0; i < before.size(); ++i)
            if (before[i] != focused[i])
                points.push_back({LONG(i) % width, LONG(i) / width});
        changed = points.size();
        if (!points.empty())
            outline = {points[0].x, points[0].y, points[0].x + 1, points[0].y + 1};
        for (const POINT p : points)
            outline = {std::min(outline.left, p.x), std::min(outline.top, p.y), std::max(outline.right, p.x + 1),
                       std::max(outline.bottom, p.y + 1)};
        for (const POINT p : points)
            inside +=
                p.x != outline.left && p.x != outline.right - 1 && p.y != outline.top && p.y != outline.bottom - 1;
        d.SendMessage(WM_NEXTDLGCTL, 0, FALSE);
        focusedAgainId = GetDlgCtrlID(GetFocus());
        const std::vector<COLORREF> after = PixelsOver(d, area);
        for (std::size_t i = 0; i < before.size(); ++i)
            left += before[i] != after[i];
        d.EndDialog(IDOK);
    };
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(focusedId, IDC_WEB_LINK);
    EXPECT_GT(changed, std::size_t(outline.right - outline.left)) << "a dotted rectangle around the link's text";
    EXPECT_EQ(inside, 0u) << "the text inside it as it was";
    EXPECT_EQ(focusedAgainId, IDOK);
    EXPECT_EQ(left, 0u) << "nothing of the rectangle left once the focus went";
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

namespace {

// The browser's template made modeless over the main dialog, as the program makes it, so that the keys
// typed into it come through the main dialog's modal loop.
class ModelessOverModal : public SteppedDialog {
public:
    ModelessOverModal() : SteppedDialog(IDD_MAIN) {}

    CDialog m_browser{IDD_BROWSER};

protected:
    BOOL OnInitDialog() override
    {
        SteppedDialog::OnInitDialog();
        m_browser.Create(IDD_BROWSER, this);
        m_browser.ShowWindow(SW_SHOW);
        m_browser.SetForegroundWindow();
        return TRUE;
    }
};

struct MnemonicCase {
    WORD key;
    int focused;  // the control the key moves the focus to
};

}  // namespace

// A label's mnemonic moves the focus to the control after it, in the modeless browser as in a modal box.
TEST(Win32Dialogs, ALabelsMnemonicInTheModelessBrowserFocusesTheControlAfterIt)
{
    const MnemonicCase cases[] = {
        {'F', IDC_FILM_LIST},
        {'I', IDC_FILTER},
        {'T', IDC_NAME_TEMPLATE},
    };
    int focused[std::size(cases)]{};
    ModelessOverModal dialog;
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        dialog.m_steps.push_back([&dialog, &cases, i] {
            dialog.m_browser.GetDlgItem(IDC_INCLUDE_SUBFOLDERS)->SetFocus();  // away from every target
            PressKey(cases[i].key, {VK_MENU});
        });
        dialog.m_steps.push_back([&focused, i] { focused[i] = GetDlgCtrlID(GetFocus()); });
    }
    dialog.m_steps.push_back([&dialog] { dialog.m_browser.DestroyWindow(); });
    ASSERT_EQ(dialog.DoModal(), IDOK);
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(focused[i], cases[i].focused) << "Alt+" << char(cases[i].key);
}
