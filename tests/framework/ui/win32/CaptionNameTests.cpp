// Controls named for assistive tools by the caption beside them, or a list by the label before it, on the
// program's templates as the system's dialog manager lays them out. Wine's accessibility layer does not
// apply the annotation service's names, so the pairing is checked here rather than the name a screen reader
// would read back.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "framework/include/Framework.h"
#include "framework/win32/accessibility/CaptionNames.h"
#include "res/resource.h"

namespace {

class TemplateDialog : public CDialog {
public:
    explicit TemplateDialog(UINT id) : CDialog(id) {}

    std::function<void(TemplateDialog&)> m_case;

protected:
    BOOL OnInitDialog() override
    {
        CDialog::OnInitDialog();
        PostMessage(WM_APP);
        return TRUE;
    }
    afx_msg LRESULT OnShown(WPARAM, LPARAM)
    {
        m_case(*this);
        EndDialog(IDOK);
        return 0;
    }

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(TemplateDialog, CDialog)
ON_MESSAGE(WM_APP, OnShown)
END_MESSAGE_MAP()

struct CaptionCase {
    int id;
    const wchar_t* caption;
};

// Each box and label by its own line of a caption text that holds several; a line's colon and the blank
// line between Input and Output are not read.
TEST(Win32CaptionNames, EachControlIsNamedByTheCaptionLineBesideIt)
{
    const CaptionCase cases[] = {
        {IDC_INPUT, L"Input"},
        {IDC_OUTPUT, L"Output"},
        {IDC_NAME, L"Name"},
        {IDC_MACBINARY_NAME, L"MacBinary Name"},
        {IDC_MAP, L"Map"},
        {IDC_NETGAME_TYPE, L"Netgame Type"},
        {IDC_PLAYERS, L"Players"},
        {IDC_DIFFICULTY, L"Difficulty"},
        {IDC_TEAMS, L"Teams"},
        {IDC_VETERANS, L"Veterans"},
        {IDC_PLAYER_NAMES, L"Player Names"},
    };
    TemplateDialog dialog(IDD_MAIN);
    dialog.m_case = [&](TemplateDialog& d) {
        for (const CaptionCase& c : cases)
            EXPECT_EQ(CaptionBeside(d.GetDlgItem(c.id)->m_hWnd), c.caption) << c.id;
    };
    ASSERT_EQ(dialog.DoModal(), IDOK);
}

// The browser's list has its label above it, so it takes the one just before it; the boxes keep the
// captions beside them.
TEST(Win32CaptionNames, TheBrowsersListIsNamedByTheLabelBeforeItAndItsBoxesByTheirCaptions)
{
    const CaptionCase cases[] = {
        {IDC_FILM_LIST, L"Films"},
        {IDC_FILTER, L"Filter"},
        {IDC_NAME_TEMPLATE, L"Template"},
    };
    TemplateDialog dialog(IDD_BROWSER);
    dialog.m_case = [&](TemplateDialog& d) {
        for (const CaptionCase& c : cases)
            EXPECT_EQ(CaptionName(d.GetDlgItem(c.id)->m_hWnd), c.caption) << c.id;
    };
    ASSERT_EQ(dialog.DoModal(), IDOK);
}

// Only the window just before the list counts, and only while no caption stands beside the list.
TEST(Win32CaptionNames, AListTakesTheLabelJustBeforeItOnlyWhenNoCaptionStandsBesideIt)
{
    std::wstring labelAfterList;
    std::wstring besideFilter;
    TemplateDialog dialog(IDD_BROWSER);
    dialog.m_case = [&](TemplateDialog& d) {
        const HWND list = d.GetDlgItem(IDC_FILM_LIST)->m_hWnd;
        const HWND label = GetWindow(list, GW_HWNDPREV);
        SetWindowPos(label, list, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);  // after the list
        labelAfterList = CaptionName(list);
        SetWindowPos(label, GetWindow(list, GW_HWNDPREV), 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        RECT filter;
        GetWindowRect(d.GetDlgItem(IDC_FILTER)->m_hWnd, &filter);
        MapWindowPoints(nullptr, d.m_hWnd, reinterpret_cast<POINT*>(&filter), 2);
        MoveWindow(list, filter.left, filter.top, filter.right - filter.left, filter.bottom - filter.top, FALSE);
        besideFilter = CaptionName(list);
    };
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(labelAfterList, L"");
    EXPECT_EQ(besideFilter, L"Filter");
}

}  // namespace
