// Data exchange between a dialog's members and its controls: both directions, the text rule, check
// states, attaching a control once, and notifications dropped while an exchange runs.
#include <QLineEdit>
#include <gtest/gtest.h>

#include "framework/include/Framework.h"
#include "framework/testing/UiTestSeams.h"
#include "tests/support/ModalRun.h"
#include "res/resource.h"

namespace {

// PreSubclassWindow runs when DDX_Control subclasses the button. It does not call the base class,
// so it only counts.
class CountingButton : public CButton {
public:
    int attached = 0;
    void PreSubclassWindow() override { ++attached; }
};

class ExchangeDialog : public CDialog {
public:
    ExchangeDialog() : CDialog(IDD_MAIN) {}
    CountingButton m_btnConvert;
    CString m_strOutput;
    int m_bCheck = 0;
    int changes = 0;

protected:
    // UpdateData(FALSE) moves the members into the controls, and UpdateData(TRUE) reads them back
    // through these same three exchanges.
    void DoDataExchange(CDataExchange* pDX) override
    {
        DDX_Control(pDX, IDC_CONVERT, m_btnConvert);
        DDX_Text(pDX, IDC_OUTPUT, m_strOutput);
        DDX_Check(pDX, IDC_CHAR_WARNING, m_bCheck);
    }
    // Both EN_CHANGE from Output and BN_CLICKED from the check box add to the same counter.
    afx_msg void OnChanged() { ++changes; }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(ExchangeDialog, CDialog)
ON_EN_CHANGE(IDC_OUTPUT, OnChanged)
ON_BN_CLICKED(IDC_CHAR_WARNING, OnChanged)
END_MESSAGE_MAP()

QString ShownText(CDialog& dialog, int id)
{
    // The edit box is assumed to be a QLineEdit; otherwise qobject_cast yields null.
    return qobject_cast<QLineEdit*>(UiTest::WidgetOf(dialog.GetDlgItem(id)->m_hWnd))->text();
}

TEST(DataExchange, MembersFillTheControlsWithoutNotificationsAndComeBackAsUtf8)
{
    ExchangeDialog dialog;
    RunModal(dialog, [&](HWND hWnd) {
        EXPECT_EQ(dialog.m_btnConvert.m_hWnd, dialog.GetDlgItem(IDC_CONVERT)->m_hWnd);
        dialog.m_strOutput = "Caf\xE9-f";  // Windows-1252 é
        dialog.UpdateData(FALSE);
        EXPECT_EQ(ShownText(dialog, IDC_OUTPUT), QString::fromUtf8("Café-f"));
        EXPECT_EQ(dialog.changes, 0) << "notifications are dropped while the exchange runs";

        // Outside an exchange, setting the text raises exactly one EN_CHANGE.
        dialog.GetDlgItem(IDC_OUTPUT)->SetWindowText("Game-f");  // outside an exchange: EN_CHANGE
        EXPECT_EQ(dialog.changes, 1);
        dialog.UpdateData(TRUE);
        dialog.UpdateData(FALSE);
        // Repeated round trips keep the text as it is and must not subclass the button again.
        dialog.UpdateData(TRUE);
        EXPECT_STREQ(dialog.m_strOutput, "Game-f");
        EXPECT_EQ(dialog.m_btnConvert.attached, 1) << "DDX_Control attaches once";

        dialog.m_strOutput = "Caf\xE9";
        dialog.UpdateData(FALSE);
        dialog.UpdateData(TRUE);
        // A Windows-1252 byte in the member comes back as its two UTF-8 bytes.
        EXPECT_STREQ(dialog.m_strOutput, "Caf\xC3\xA9") << "read back as UTF-8";
        End(hWnd, IDOK);
    });
}

struct CheckCase {
    int stored;
    bool shownChecked;
    int member;    // the member after it was put in
    int readBack;  // what the box gives back
};

TEST(DataExchange, CheckValuesOutsideZeroToTwoShowAsZeroAndTwoStaysTwo)
{
    // Values outside 0 to 2 are reset to 0 in the member and shown unchecked, while 2 counts as
    // checked and reads back as 2.
    const CheckCase cases[] = {
        {0, false, 0, 0}, {1, true, 1, 1}, {2, true, 2, 2}, {-1, false, 0, 0}, {7, false, 0, 0},
    };
    for (const CheckCase& c : cases) {
        // Each case gets a fresh dialog, so one case's check state cannot carry into the next.
        ExchangeDialog dialog;
        RunModal(dialog, [&](HWND hWnd) {
            dialog.m_bCheck = c.stored;
            dialog.UpdateData(FALSE);
            EXPECT_EQ(dialog.m_bCheck, c.member) << c.stored;
            // The control's temporary object is a CButton, so the usual cast is sound.
            const auto* box = static_cast<CButton*>(dialog.GetDlgItem(IDC_CHAR_WARNING));
            EXPECT_EQ(box->GetCheck() != BST_UNCHECKED, c.shownChecked) << c.stored;
            // The sentinel -99 proves that UpdateData(TRUE) wrote readBack rather than leaving the
            // member as it was.
            dialog.m_bCheck = -99;
            dialog.UpdateData(TRUE);
            EXPECT_EQ(dialog.m_bCheck, c.readBack) << c.stored;
            End(hWnd, IDOK);
        });
    }
}

TEST(DataExchange, ClickingACheckBoxHeldAtTwoUnchecksIt)
{
    ExchangeDialog dialog;
    RunModal(dialog, [&](HWND hWnd) {
        dialog.m_bCheck = 2;
        dialog.UpdateData(FALSE);
        // A click on the box held at 2 sends one BN_CLICKED and leaves it at 0. A second click
        // gives 1.
        UiTest::ClickControl(hWnd, IDC_CHAR_WARNING);
        EXPECT_EQ(dialog.changes, 1);
        dialog.UpdateData(TRUE);
        EXPECT_EQ(dialog.m_bCheck, 0);
        UiTest::ClickControl(hWnd, IDC_CHAR_WARNING);
        dialog.UpdateData(TRUE);
        EXPECT_EQ(dialog.m_bCheck, 1);
        End(hWnd, IDOK);
    });
}

TEST(DataExchange, TypingInAnEditBoxNotifiesEveryChange)
{
    ExchangeDialog dialog;
    RunModal(dialog, [&](HWND hWnd) {
        UiTest::TypeText(dialog.GetDlgItem(IDC_OUTPUT)->m_hWnd, "ab");
        // Each typed character is its own change, so "ab" gives 2.
        EXPECT_EQ(dialog.changes, 2);
        dialog.UpdateData(TRUE);
        EXPECT_STREQ(dialog.m_strOutput, "ab");
        End(hWnd, IDOK);
    });
}

}  // namespace
