#pragma once

// Looking at a link control as the dialog and the user see it.
#include <string>

#include "framework/include/Framework.h"

// What the control's answer to its parent's colour query leaves in a device context on the control.
struct ColorAnswer {
    HBRUSH brush;
    COLORREF textColor;
    int backgroundMode;
    LOGFONT font;
};
ColorAnswer AskColors(HWND dialog, HWND control);

std::string TextOf(HWND window);
POINT CentreOf(HWND window);
// Rests the pointer over the control's middle; true once the tooltip shows exactly `text`.
bool TipShows(HWND control, const std::string& text);
