#pragma once

// Where a dialog's controls are.
#include <ostream>

#include "framework/include/Framework.h"

// The control's window, or nullptr.
HWND ControlOf(HWND dialog, int id);
// The window's rectangle in its parent's client coordinates.
CRect RectInParent(HWND window);

// For test failures: the rectangle rather than the pointer it converts to.
inline void PrintTo(const CRect& rect, std::ostream* out)
{
    *out << '(' << rect.left << ", " << rect.top << ")-(" << rect.right << ", " << rect.bottom << ')';
}
