// Controls named for assistive tools by the caption beside them, on the main dialog's template as the
// system's dialog manager lays it out. Wine's accessibility layer does not apply the annotation service's
// names, so the pairing is checked here rather than the name a screen reader would read back.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/framework/include/Framework.h"
#include "app/framework/win32/accessibility/CaptionNames.h"
#include "res/resource.h"

namespace {

class MainTemplate : public CDialog {
public:
    MainTemplate() : CDialog(IDD_MAIN) {}

    std::function<void(MainTemplate&)> m_case;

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

BEGIN_MESSAGE_MAP(MainTemplate, CDialog)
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
    MainTemplate dialog;
    dialog.m_case = [&](MainTemplate& d) {
        for (const CaptionCase& c : cases)
            EXPECT_EQ(CaptionBeside(d.GetDlgItem(c.id)->m_hWnd), c.caption) << c.id;
    };
    ASSERT_EQ(dialog.DoModal(), IDOK);
}

}  // namespace
