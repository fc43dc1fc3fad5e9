#pragma once

// Handing one message to the object attached to its window.
#include "framework/include/CWnd.h"

// The object's WindowProc, with the message as the one Default answers for while it runs; an exception
// from its handlers is shown and stopped there.
LRESULT DeliverMessage(CWnd& wnd, HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
