#pragma once

// What each window implementation gives the shared code where the two systems truly differ: how a message
// is sent, posted and handled by default on its windows, and the messages only one of them sends.
#include "framework/include/CWnd.h"

LRESULT SendWindowMessage(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
BOOL PostWindowMessage(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
// What the window's class does with a message no object handled.
LRESULT DefaultWindowMessage(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
// Messages that only this system sends or handles apart (on Windows: F1's WM_HELP, the window menu from the
// keyboard, a change of resolution, tips over cut text), handled for the window; FALSE when the
// message is not one.
BOOL OnSystemMessage(CWnd& wnd, UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);
