#include "app/framework/include/CWinApp.h"
#include "app/framework/common/windows/SystemWindows.h"
#include "app/framework/common/windows/WindowAccess.h"
#include "app/framework/win32/windows/WindowObjects.h"

LRESULT SendWindowMessage(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    return SendMessageW(hWnd, message, wParam, lParam);
}

BOOL PostWindowMessage(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    return PostMessageW(hWnd, message, wParam, lParam);
}

LRESULT DefaultWindowMessage(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    return SystemWindowProc(hWnd, message, wParam, lParam);
}

BOOL OnSystemMessage(CWnd& wnd, UINT message, WPARAM, LPARAM, LRESULT* pResult)
{
    if (message != WM_HELP)
        return FALSE;
    // F1: the Help command, which the application handles.
    *pResult = TRUE;
    return WindowAccess::Command(wnd, MAKEWPARAM(WORD(ID_HELP), 0), 0);
}
