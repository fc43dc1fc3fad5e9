// Message maps: the first entry in declaration order wins, the base class's map answers what the derived
// one lacks, a handled command answers 0, and notifications and colour queries are reflected to the control
// they came from.
#include <gtest/gtest.h>
#include <string>
#include <thread>
#include <vector>

#include "framework/include/Framework.h"
#include "framework/testing/UiTestSeams.h"
#include "tests/support/ModalRun.h"
#include "res/resource.h"

namespace {

// Records which handler ran, by name, in calls; the derived dialog shares the same vector.
class BaseDialog : public CDialog {
public:
    BaseDialog() : CDialog(IDD_MAIN) {}
    std::vector<std::string> calls;

protected:
    afx_msg void BaseOpen() { calls.push_back("base open"); }
    afx_msg void BaseConvert() { calls.push_back("base convert"); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(BaseDialog, CDialog)
ON_BN_CLICKED(IDC_OPEN, BaseOpen)
ON_BN_CLICKED(IDC_CONVERT, BaseConvert)
END_MESSAGE_MAP()

class DerivedDialog : public BaseDialog {
protected:
    afx_msg void FirstOpen() { calls.push_back("first open"); }
    afx_msg void SecondOpen() { calls.push_back("second open"); }
    DECLARE_MESSAGE_MAP()
};

// Two entries for the same button: only the first declared runs. IDC_CONVERT has no entry here, so
// the lookup goes on to BaseDialog's map.
BEGIN_MESSAGE_MAP(DerivedDialog, BaseDialog)
ON_BN_CLICKED(IDC_OPEN, FirstOpen)
ON_BN_CLICKED(IDC_OPEN, SecondOpen)
END_MESSAGE_MAP()

TEST(MessageMap, FirstDeclaredEntryWinsAndTheBaseAnswersTheRest)
{
    DerivedDialog dialog;
    RunModal(dialog, [&](HWND hWnd) {
        UiTest::ClickControl(hWnd, IDC_OPEN);
        UiTest::ClickControl(hWnd, IDC_CONVERT);
        End(hWnd, IDOK);
    });
    EXPECT_EQ(dialog.calls, (std::vector<std::string>{"first open", "base convert"}));
}

// A window that handles a command answers 0, as Windows has it.
TEST(MessageMap, AHandledCommandAnswersZero)
{
    BaseDialog dialog;
    LRESULT answer = -1;
    RunModal(dialog, [&](HWND hWnd) {
        // A control's WM_COMMAND carries its window handle in lParam, so this message looks like
        // one from the button.
        const LPARAM button = reinterpret_cast<LPARAM>(dialog.GetDlgItem(IDC_CONVERT)->m_hWnd);
        answer = dialog.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_CONVERT, BN_CLICKED), button);
        End(hWnd, IDOK);
    });
    EXPECT_EQ(answer, 0);
    EXPECT_EQ(dialog.calls, std::vector<std::string>{"base convert"});
}

// Handles its own reflected STN_CLICKED and WM_CTLCOLOR. For the colour query it sets red text on
// a transparent background and returns answer; a null answer lets the parent handle the query, as
// the colour test shows.
class ReflectingLabel : public CStatic {
public:
    int clicks = 0;
    int colourQueries = 0;
    UINT kind = 0;
    HBRUSH answer = nullptr;

protected:
    afx_msg void OnClicked() { ++clicks; }
    afx_msg HBRUSH CtlColor(CDC* pDC, UINT nCtlColor)
    {
        ++colourQueries;
        kind = nCtlColor;
        pDC->SetTextColor(RGB(255, 0, 0));
        pDC->SetBkMode(TRANSPARENT);
        // NULL_BRUSH still counts as an answer, which keeps the parent from being asked.
        return answer;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(ReflectingLabel, CStatic)
ON_CONTROL_REFLECT(STN_CLICKED, OnClicked)
ON_WM_CTLCOLOR_REFLECT()
END_MESSAGE_MAP()

class ReflectDialog : public CDialog {
public:
    ReflectDialog() : CDialog(IDD_MAIN) {}
    ReflectingLabel m_label;
    int parentClicks = 0;
    int parentAskedForLabel = 0;

protected:
    void DoDataExchange(CDataExchange* pDX) override { DDX_Control(pDX, IDC_NAME, m_label); }
    afx_msg void OnNameClicked() { ++parentClicks; }
    afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor)
    {
        // Only queries for the label are counted, not those for the dialog's other controls.
        if (pWnd->GetDlgCtrlID() == IDC_NAME)
            ++parentAskedForLabel;
        return CDialog::OnCtlColor(pDC, pWnd, nCtlColor);
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(ReflectDialog, CDialog)
ON_CONTROL(STN_CLICKED, IDC_NAME, OnNameClicked)
ON_WM_CTLCOLOR()
END_MESSAGE_MAP()

TEST(MessageMap, ClicksAreReflectedToTheStaticOnlyWithNotify)
{
    ReflectDialog dialog;
    RunModal(dialog, [&](HWND hWnd) {
        UiTest::ClickControl(hWnd, IDC_NAME);
        EXPECT_EQ(dialog.m_label.clicks, 0) << "without SS_NOTIFY a static reports no clicks";
        // SS_NOTIFY is added while the dialog runs, so the same label is clicked without and then
        // with it.
        SetWindowLongA(dialog.m_label.m_hWnd, GWL_STYLE, LONG(dialog.m_label.GetStyle() | SS_NOTIFY));
        UiTest::ClickControl(hWnd, IDC_NAME);
        EXPECT_EQ(dialog.m_label.clicks, 1);
        EXPECT_EQ(dialog.parentClicks, 0) << "the control handled its reflected notification";
        End(hWnd, IDOK);
    });
}

// Scans the area row by row, with right and bottom excluded, and returns true at the first pixel
// whose red is above 200 and whose green and blue are below 80. An empty rectangle gives false.
bool HasReddish(const UiTest::Capture& capture, const CRect& area)
{
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x)
            if (GetRValue(capture.At(x, y)) > 200 && GetGValue(capture.At(x, y)) < 80 &&
                GetBValue(capture.At(x, y)) < 80)
                return true;
    return false;
}

TEST(MessageMap, ColourQueriesGoToTheControlBeforeTheParent)
{
    ReflectDialog dialog;
    dialog.m_label.answer = static_cast<HBRUSH>(GetStockObject(NULL_BRUSH));
    RunModal(dialog, [&](HWND hWnd) {
        dialog.m_label.SetWindowText("Reflected");
        // The counters are reset after start-up painting, so only queries from the capture below
        // are counted.
        dialog.parentAskedForLabel = dialog.m_label.colourQueries = 0;
        CRect label;
        dialog.m_label.GetWindowRect(label);
        // The label's screen rectangle becomes dialog client coordinates, which is how a capture
        // is indexed.
        dialog.ScreenToClient(label);

        const UiTest::Capture drawn = UiTest::CaptureClient(hWnd);
        EXPECT_GE(dialog.m_label.colourQueries, 1);
        EXPECT_EQ(dialog.m_label.kind, CTLCOLOR_STATIC);
        EXPECT_EQ(dialog.parentAskedForLabel, 0);
        EXPECT_TRUE(HasReddish(drawn, label)) << "the text is drawn in the colour the control chose";

        dialog.m_label.answer = nullptr;  // no brush: the parent answers after all
        UiTest::CaptureClient(hWnd);
        EXPECT_GE(dialog.parentAskedForLabel, 1);
        End(hWnd, IDOK);
    });
}

TEST(MessageMap, BrushAnsweredFillsTheStaticsBackground)
{
    ReflectDialog dialog;
    const auto white = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    RunModal(dialog, [&](HWND hWnd) {
        CRect label;
        dialog.m_label.GetWindowRect(label);
        dialog.ScreenToClient(label);
        dialog.m_label.answer = static_cast<HBRUSH>(GetStockObject(NULL_BRUSH));
        // The label's bottom-right pixel: the null brush leaves it something other than white, and
        // the white brush fills it white.
        EXPECT_NE(UiTest::CaptureClient(hWnd).At(label.right - 1, label.bottom - 1), RGB(255, 255, 255));
        dialog.m_label.answer = white;
        EXPECT_EQ(UiTest::CaptureClient(hWnd).At(label.right - 1, label.bottom - 1), RGB(255, 255, 255));
        End(hWnd, IDOK);
    });
}

// A message posted while the dialog starts arrives once it is shown, with its parameters, after what was
// being handled; SendMessage of the same message returns the handler's result at once.
class PostingDialog : public CDialog {
public:
    PostingDialog() : CDialog(IDD_MAIN) {}
    std::vector<std::string> calls;

protected:
    BOOL OnInitDialog() override
    {
        CDialog::OnInitDialog();
        // Posted before the dialog is shown, with wParam 7 and lParam -2; it is only queued, so
        // "init" is recorded first.
        EXPECT_TRUE(PostMessage(WM_APP + 1, 7, -2));
        calls.push_back("init");
        return TRUE;
    }
    afx_msg LRESULT OnOwnMessage(WPARAM wParam, LPARAM lParam)
    {
        calls.push_back(std::string("own ") + std::to_string(wParam) + " " + std::to_string(lParam) +
                        (IsWindowVisible() ? " shown" : " hidden"));
        // SendMessage returns this value to its caller.
        return 42;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(PostingDialog, CDialog)
ON_MESSAGE(WM_APP + 1, OnOwnMessage)
END_MESSAGE_MAP()

TEST(MessageMap, PostedMessageArrivesOnceTheDialogIsShown)
{
    PostingDialog dialog;
    RunModal(dialog, [&](HWND hWnd) {
        // Waits for "init" and the handled posted message before sending.
        EXPECT_TRUE(UiTest::WaitUntil([&] { return dialog.calls.size() == 2; }));
        // SendMessage runs the handler at once and returns 42.
        EXPECT_EQ(dialog.SendMessage(WM_APP + 1, 1, 2), 42);
        End(hWnd, IDOK);
    });
    EXPECT_EQ(dialog.calls, (std::vector<std::string>{"init", "own 7 -2 shown", "own 1 2 shown"}));
}

}  // namespace

namespace {

// A worker hands results to a window as Windows allows: PostMessage from its own thread.
TEST(MessageMap, PostedFromAnotherThreadArrivesOnTheWindowsThreadAndADestroyedWindowDropsIt)
{
    PostingDialog dialog;
    // Keeps the handle after the dialog has closed, for the late post below.
    HWND gone = nullptr;
    RunModal(dialog, [&](HWND hWnd) {
        gone = hWnd;
        ASSERT_TRUE(UiTest::WaitUntil([&] { return dialog.calls.size() == 2; }));
        std::vector<BOOL> posted;
        // The worker posts 100 messages and records each result. It is joined before posted is
        // read, so both threads never use the vector at once.
        std::thread worker([&] {
            for (int i = 0; i < 100; ++i)
                posted.push_back(PostMessageA(hWnd, WM_APP + 1, WPARAM(i), 0));
        });
        worker.join();
        EXPECT_EQ(posted, std::vector<BOOL>(100, TRUE));
        // 2 earlier calls plus 100 posted messages make 102.
        EXPECT_TRUE(UiTest::WaitUntil([&] { return dialog.calls.size() == 102; }));
        // The messages arrive in the order they were posted: 0 first and 99 last.
        EXPECT_EQ(dialog.calls[2], "own 0 0 shown");
        EXPECT_EQ(dialog.calls.back(), "own 99 0 shown");
        End(hWnd, IDOK);
    });
    // Posted after the window went: nothing arrives, nothing breaks.
    const std::size_t seen = dialog.calls.size();
    // Posts to the destroyed window from another thread; the result is not checked.
    std::thread late([&] { PostMessageA(gone, WM_APP + 1, 5, 5); });
    late.join();
    // The predicate never holds, so this waits the full limit of 100 before the count is compared.
    UiTest::WaitUntil([] { return false; }, 100);
    EXPECT_EQ(dialog.calls.size(), seen);
}

}  // namespace
