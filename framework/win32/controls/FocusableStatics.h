#pragma once

// A static text that reports clicks (SS_NOTIFY) and is a tab stop takes the focus as the system's link
// control does, and shows it the same way: a dotted rectangle around its text while it has the focus and
// the window shows keyboard cues.
#include <windows.h>

// Handles the messages that draw or clear the rectangle of such a static; false for any other window or
// message, which then takes its usual way.
bool ShowFocusOfStatic(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);
