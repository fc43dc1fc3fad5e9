#pragma once

// How a message finds its handler: the window's message map, else the window's default handling; a
// control's notification offered back to the control first; a command no window handles given to the
// application. CWnd's SendMessage, PostMessage, DefWindowProc, WindowProc, OnWndMsg, OnCommand and
// OnChildNotify are written here, over each system's hooks (SystemWindows.h).
#include "framework/include/CWnd.h"

// A message other than a command, by the window's map; a colour query is offered to the control it is
// about first. FALSE when the map has no handler.
BOOL HandleByMessageMap(CWnd& wnd, UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);
