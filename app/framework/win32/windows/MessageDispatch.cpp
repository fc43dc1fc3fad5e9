/*
 * Routes a window's messages: WM_COMMAND straight to OnCommand, WM_HELP turned into the ID_HELP
 * command, and anything else to the message map; the other methods pass messages to the system for
 * the window's handle.
 */
#include "app/framework/include/CWinApp.h"
#include "app/framework/common/windows/MessageRouting.h"
#include "app/framework/win32/windows/WindowObjects.h"

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    return SendMessageW(m_hWnd, message, wParam, lParam);
}

BOOL CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    return PostMessageW(m_hWnd, message, wParam, lParam);
}

BOOL CWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    if (message == WM_COMMAND) {
        // A command OnCommand does not take leaves *pResult untouched and reports the message as
        // unhandled.
        if (!OnCommand(wParam, lParam))
            return FALSE;
        *pResult = 0;
        return TRUE;
    }
    if (message == WM_HELP) {
        // F1: the Help command, which the application handles.
        *pResult = TRUE;
        return OnCommand(MAKEWPARAM(WORD(ID_HELP), 0), 0);
    }
    return HandleByMessageMap(*this, message, wParam, lParam, pResult);
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    return SystemWindowProc(m_hWnd, message, wParam, lParam);
}
