#pragma once

// Shows a dialog modally and acts on it while it is up, as a user would.
#include <functional>
#include <ostream>

#include "app/framework/include/Framework.h"

// What DoModal returns when the action left the dialog open and the helper ended it.
inline constexpr INT_PTR kLeftOpen = -2;

// Runs whileShown(dialog window) once the dialog is up and initialised, ends the dialog with kLeftOpen if
// it is still open then, and returns DoModal's result. A dialog stuck open fails the test.
INT_PTR ShowModal(CDialog& dialog, const std::function<void(HWND)>& whileShown);

// The control's window, or nullptr.
HWND ControlOf(HWND dialog, int id);
// The window's rectangle in its parent's client coordinates.
CRect RectInParent(HWND window);

// For test failures: the rectangle rather than the pointer it converts to.
inline void PrintTo(const CRect& rect, std::ostream* out)
{
    *out << '(' << rect.left << ", " << rect.top << ")-(" << rect.right << ", " << rect.bottom << ')';
}
