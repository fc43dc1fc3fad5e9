// The progress bar of a dialog template: its range and position through CProgressCtrl, as the system's
// control keeps them, shown by the bar and out of the tab order.
#include <QProgressBar>
#include <gtest/gtest.h>

#include "framework/include/Framework.h"
#include "framework/testing/UiTestSeams.h"
#include "res/resource.h"
#include "tests/support/ModalRun.h"

namespace {

// The browser template with its progress control bound to m_progress through DDX_Control.
class ProgressDialog : public CDialog {
public:
    ProgressDialog() : CDialog(IDD_BROWSER) {}
    CProgressCtrl m_progress;

protected:
    void DoDataExchange(CDataExchange* pDX) override { DDX_Control(pDX, IDC_CONVERSION_PROGRESS, m_progress); }
};

// The Qt widget behind a control's window, or null if it is not a progress bar.
QProgressBar* BarOf(CWnd& control)
{
    return qobject_cast<QProgressBar*>(UiTest::WidgetOf(control.m_hWnd));
}

}  // namespace

TEST(ProgressCtrl, KeepsItsRangeAndPositionAndShowsThem)
{
    ProgressDialog dialog;
    RunModal(dialog, [&](HWND hWnd) {
        QProgressBar* bar = BarOf(dialog.m_progress);
        ASSERT_NE(bar, nullptr);
        // Both start at -1 so the check shows GetRange set each of them.
        int lower = -1, upper = -1;
        dialog.m_progress.GetRange(lower, upper);
        EXPECT_EQ(lower, 0);
        EXPECT_EQ(upper, 100) << "the system's default range";
        EXPECT_EQ(dialog.m_progress.GetPos(), 0);
        EXPECT_FALSE(bar->isTextVisible());

        // With a 0 to 300 range, SetPos returns the old position and the bar follows: 150 then 200
        // leaves the bar at 200 of 300.
        dialog.m_progress.SetRange32(0, 300);
        EXPECT_EQ(dialog.m_progress.SetPos(150), 0);
        EXPECT_EQ(dialog.m_progress.SetPos(200), 150) << "SetPos gives the previous position";
        EXPECT_EQ(bar->maximum(), 300);
        EXPECT_EQ(bar->value(), 200);
        dialog.m_progress.GetRange(lower, upper);
        EXPECT_EQ(upper, 300);

        // Positions outside the range are clamped: 1000 reads as 300 and -5 as 0.
        dialog.m_progress.SetPos(1000);
        EXPECT_EQ(dialog.m_progress.GetPos(), 300) << "a position past the end is the end";
        dialog.m_progress.SetPos(-5);
        EXPECT_EQ(dialog.m_progress.GetPos(), 0);
        End(hWnd, IDOK);
    });
}

TEST(ProgressCtrl, IsItsOwnClassBehindGetDlgItemAndTakesNoFocus)
{
    CDialog dialog(IDD_BROWSER);
    RunModal(dialog, [&](HWND hWnd) {
        // No DDX here: GetDlgItem itself hands back a CProgressCtrl for the item.
        CWnd* item = dialog.GetDlgItem(IDC_CONVERSION_PROGRESS);
        ASSERT_NE(item, nullptr);
        EXPECT_NE(dynamic_cast<CProgressCtrl*>(item), nullptr);
        // NoFocus keeps the bar out of the tab order.
        EXPECT_EQ(BarOf(*item)->focusPolicy(), Qt::NoFocus);
        End(hWnd, IDOK);
    });
}
