/*
 * Runs a dialog under a watchdog, acts on it from a hook fired when the next modal dialog appears,
 * and finds controls through the framework's handle lookup.
 */
#include "tests/about/ModalRun.h"

#include <gtest/gtest.h>

#include "app/framework/testing/UiTestSeams.h"

INT_PTR ShowModal(CDialog& dialog, const std::function<void(HWND)>& whileShown)
{
    UiTest::ModalWatchdog watchdog;
    UiTest::AtNextModal([&](HWND shown) {
        whileShown(shown);
        // Ends a dialog the action left open, so DoModal returns kLeftOpen instead of blocking the
        // test.
        if (dialog.IsWindowVisible())
            dialog.EndDialog(int(kLeftOpen));
    });
    const INT_PTR result = dialog.DoModal();
    EXPECT_FALSE(watchdog.Fired()) << "the dialog stayed open";
    return result;
}

HWND ControlOf(HWND dialog, int id)
{
    CWnd* parent = CWnd::FromHandle(dialog);
    CWnd* control = parent ? parent->GetDlgItem(id) : nullptr;
    return control ? control->m_hWnd : nullptr;
}

CRect RectInParent(HWND window)
{
    CWnd* control = CWnd::FromHandle(window);
    CRect rect;
    control->GetWindowRect(&rect);
    control->GetParent()->ScreenToClient(&rect);
    return rect;
}
