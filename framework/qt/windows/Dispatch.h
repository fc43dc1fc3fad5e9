#pragma once

// How messages reach windows: the attached object's message map, else the window class's own behaviour.
#include "framework/include/CWnd.h"
#include "framework/common/messages/HandlerErrors.h"

// What the window's class does with a message no object handled: painting a static, the check state of
// a check box, the text, font and icons of any window, WM_SYSCOMMAND's standard commands...
LRESULT DefaultWindowProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);

// Offers a mouse or keyboard message to PreTranslateMessage of the target's object and then its
// parents'; true when one of them ate it.
bool PreTranslateWalk(MSG& msg);
