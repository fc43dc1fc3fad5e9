// The progress bar of a dialog template on the system's own control: its range and position through
// CProgressCtrl.
#include <gtest/gtest.h>

#include <functional>

#include "framework/include/Framework.h"
#include "res/resource.h"

namespace {

// Binds the template's progress control to m_progress and runs m_case from OnInitDialog, so the
// case works on a live control before the modal loop starts; m_case must be set before DoModal,
// because calling an empty std::function throws.
class ProgressDialog : public CDialog {
public:
    ProgressDialog() : CDialog(IDD_BROWSER) {}
    CProgressCtrl m_progress;
    std::function<void(ProgressDialog&)> m_case;

protected:
    void DoDataExchange(CDataExchange* pDX) override { DDX_Control(pDX, IDC_CONVERSION_PROGRESS, m_progress); }
    BOOL OnInitDialog() override
    {
        CDialog::OnInitDialog();
        m_case(*this);
        return TRUE;
    }
};

}  // namespace

TEST(Win32ProgressCtrl, KeepsItsRangeAndPosition)
{
    ProgressDialog dialog;
    // The case reads the default range first. SetPos returns the previous position, 0 and then
    // 150. A position of 1000, past the upper bound of 300, reads back as 300. The case ends the
    // dialog itself, so DoModal returns IDOK.
    dialog.m_case = [](ProgressDialog& d) {
        int lower = -1, upper = -1;
        d.m_progress.GetRange(lower, upper);
        EXPECT_EQ(lower, 0);
        EXPECT_EQ(upper, 100);

        d.m_progress.SetRange32(0, 300);
        EXPECT_EQ(d.m_progress.SetPos(150), 0);
        EXPECT_EQ(d.m_progress.SetPos(200), 150);
        EXPECT_EQ(d.m_progress.GetPos(), 200);
        d.m_progress.GetRange(lower, upper);
        EXPECT_EQ(upper, 300);
        d.m_progress.SetPos(1000);
        EXPECT_EQ(d.m_progress.GetPos(), 300);
        d.EndDialog(IDOK);
    };
    EXPECT_EQ(dialog.DoModal(), IDOK);
}
