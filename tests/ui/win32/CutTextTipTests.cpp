// Text cut in a label shows whole in a tip: the dialog's tooltip asks the dialog for a label's text, and
// gets it only when the label cuts it.
#include <gtest/gtest.h>

#include <string>

#include "app/framework/include/Framework.h"
#include "res/resource.h"

#include <commctrl.h>

namespace {

class LabelsDialog : public CDialog {
public:
    LabelsDialog() : CDialog(IDD_MAIN) {}

    std::wstring m_cutTip;
    std::wstring m_wholeTip;

protected:
    BOOL OnInitDialog() override
    {
        CDialog::OnInitDialog();
        PostMessage(WM_APP);
        return TRUE;
    }
    afx_msg LRESULT OnShown(WPARAM, LPARAM)
    {
        SetDlgItemText(IDC_NAME, "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW");  // wider than its label
        SetDlgItemText(IDC_PLAYERS, "8");
        m_cutTip = TipFor(IDC_NAME);
        m_wholeTip = TipFor(IDC_PLAYERS);
        EndDialog(IDOK);
        return 0;
    }

    DECLARE_MESSAGE_MAP()

private:
    // What the dialog's tooltip would show over the label: asked as the tooltip asks when it shows.
    std::wstring TipFor(int id)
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
        tool.hwnd = m_hWnd;
        tool.uId = reinterpret_cast<UINT_PTR>(::GetDlgItem(m_hWnd, id));
        tool.lpszText = text;
        ::SendMessageW(tooltip, TTM_GETTEXTW, 256, reinterpret_cast<LPARAM>(&tool));
        return text;
    }
};

BEGIN_MESSAGE_MAP(LabelsDialog, CDialog)
ON_MESSAGE(WM_APP, OnShown)
END_MESSAGE_MAP()

TEST(Win32CutTextTips, ALabelThatCutsItsTextShowsItWholeAndOneThatDoesNotShowsNoTip)
{
    LabelsDialog dialog;
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.m_cutTip, L"WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW");
    EXPECT_EQ(dialog.m_wholeTip, L"");
}

}  // namespace
