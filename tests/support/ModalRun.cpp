/*
 * Helpers that let GUI tests act on a modal dialog while its loop runs. RunWhileShown arms a
 * watchdog and a one-time hook on the next modal dialog, then runs the loop. RunModal builds on it
 * for a CDialog, and End reaches the CDialog behind a dialog window.
 */
#include "tests/support/ModalRun.h"

#include <gtest/gtest.h>

#include "framework/testing/UiTestSeams.h"

void RunWhileShown(const std::function<void()>& run, const std::function<void(HWND)>& whileShown, int timeoutMs)
{
    // The watchdog lives until after run() returns, so it covers the whole modal loop.
    UiTest::ModalWatchdog watchdog(timeoutMs);
    bool shown = false;
    // The hook must be set before run(), since the dialog only appears inside run's loop.
    UiTest::AtNextModal([&](HWND dialog) {
        shown = true;
        whileShown(dialog);
    });
    run();
    EXPECT_TRUE(shown) << "the dialog was never shown";
    EXPECT_FALSE(watchdog.Fired()) << "a dialog or box was still open when the watchdog ended it";
}

INT_PTR RunModal(CDialog& dialog, const std::function<void(HWND)>& whileShown, int timeoutMs)
{
    INT_PTR result = -1;
    RunWhileShown([&] { result = dialog.DoModal(); },
                  [&](HWND shown) {
                      whileShown(shown);
                      // Ending a dialog still open after the action lets DoModal return, with
                      // kLeftOpen as its result.
                      if (dialog.IsWindowVisible())
                          dialog.EndDialog(int(kLeftOpen));
                  },
                  timeoutMs);
    return result;
}

void End(HWND dialog, int result)
{
    // The cast assumes the window's permanent object is a CDialog.
    static_cast<CDialog*>(CWnd::FromHandlePermanent(dialog))->EndDialog(result);
}
