#pragma once

// Runs a dialog modally in a test: the action runs once the dialog is shown, and a watchdog ends any
// modal loop the test leaves running, failing the test instead of hanging it.
#include <functional>
#include <gtest/gtest.h>

#include "app/framework/include/CDialog.h"
#include "app/framework/testing/UiTestSeams.h"

inline INT_PTR RunModal(CDialog& dialog, std::function<void(HWND)> action, int timeoutMs = 10000)
{
    UiTest::ModalWatchdog watchdog(timeoutMs);
    UiTest::AtNextModal(std::move(action));
    const INT_PTR result = dialog.DoModal();
    EXPECT_FALSE(watchdog.Fired()) << "a modal loop was still running when the watchdog fired";
    return result;
}

// Ends the running dialog with this result.
inline void End(HWND dialog, int result)
{
    static_cast<CDialog*>(CWnd::FromHandlePermanent(dialog))->EndDialog(result);
}
