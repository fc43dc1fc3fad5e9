#pragma once

// Runs modal loops in the GUI suites and acts on their dialogs while they are up, as a user would. A
// watchdog ends any modal loop still running after the time allowed, failing the test instead of hanging
// it.
#include <functional>

#include "framework/include/CDialog.h"

inline constexpr int kModalTimeoutMs = 10000;
// What RunModal returns when the action left the dialog open and it was ended for it.
inline constexpr INT_PTR kLeftOpen = -2;

// Runs run(), which runs a modal loop (a dialog's DoModal, the program's InitInstance), and
// whileShown(dialog window) once its first dialog is shown and initialised. Fails the test when no dialog
// was shown or the watchdog had to end a loop.
void RunWhileShown(const std::function<void()>& run, const std::function<void(HWND)>& whileShown,
                   int timeoutMs = kModalTimeoutMs);

// Shows the dialog modally and runs whileShown(dialog window) once it is up; a dialog still open after
// that is ended with kLeftOpen. Returns DoModal's result.
INT_PTR RunModal(CDialog& dialog, const std::function<void(HWND)>& whileShown, int timeoutMs = kModalTimeoutMs);

// Ends the running dialog with this result.
void End(HWND dialog, int result);
