/*
 * Routes a window's messages. WindowProc asks OnWndMsg, which sends commands to OnCommand,
 * system-only messages to OnSystemMessage, and the rest to the message map; anything unhandled
 * goes to DefWindowProc. Control notifications and static colour queries reach the control object
 * first through OnChildNotify, as reflected messages. A top-level window's unhandled command with
 * no control and code 0 goes to the application's OnCmdMsg.
 */
#include "framework/common/windows/MessageRouting.h"

#include "framework/include/CWinApp.h"
#include "framework/common/windows/NotificationLockout.h"
#include "framework/common/windows/SystemWindows.h"
#include "framework/common/windows/TopLevelWindows.h"
#include "framework/common/windows/WindowAccess.h"

BOOL HandleByMessageMap(CWnd& wnd, UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    UINT mapped = message;
    // The lookup uses WM_CTLCOLOR so one handler serves it, but the handler still receives the
    // original message.
    if (message == WM_CTLCOLORSTATIC) {
        // The control answers for its own colours first.
        CWnd* control = CWnd::FromHandlePermanent(reinterpret_cast<HWND>(lParam));
        // Checking control != &wnd keeps a window from being offered its own message back.
        if (control && control != &wnd && WindowAccess::ChildNotify(*control, message, wParam, lParam, pResult))
            return TRUE;
        mapped = WM_CTLCOLOR;
    }
    UINT code = 0;
    UINT id = 0;
    if (message == WM_NOTIFY) {
        // A notification finds its entry by its code and the control it comes from.
        const auto* header = reinterpret_cast<const NMHDR*>(lParam);
        // A null header has no code to match, so the message is left unhandled.
        if (!header)
            return FALSE;
        code = header->code;
        id = UINT(header->idFrom);
    }
    // code and id stay 0 for every message other than WM_NOTIFY.
    const AFX_MSGMAP_ENTRY* entry = WindowAccess::FindMessageEntry(wnd, mapped, code, id);
    if (!entry)
        return FALSE;
    *pResult = entry->pfn(&wnd, AFX_MESSAGE{message, wParam, lParam});
    return TRUE;
}

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    return SendWindowMessage(m_hWnd, message, wParam, lParam);
}

BOOL CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    return PostWindowMessage(m_hWnd, message, wParam, lParam);
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    return DefaultWindowMessage(m_hWnd, message, wParam, lParam);
}

BOOL CWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    if (message == WM_COMMAND) {
        // An unhandled command returns FALSE, so WindowProc passes it to DefWindowProc.
        if (!OnCommand(wParam, lParam))
            return FALSE;
        *pResult = 0;  // as on Windows: a window that handles WM_COMMAND answers 0
        return TRUE;
    }
    if (OnSystemMessage(*this, message, wParam, lParam, pResult))
        return TRUE;
    return HandleByMessageMap(*this, message, wParam, lParam, pResult);
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    LRESULT result = 0;
    if (!OnWndMsg(message, wParam, lParam, &result))
        result = DefWindowProc(message, wParam, lParam);
    return result;
}

BOOL CWnd::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // For example, wParam 0x00010064 gives id 100 and code 1.
    const UINT id = LOWORD(DWORD(wParam));
    const UINT code = HIWORD(DWORD(wParam));
    const auto control = reinterpret_cast<HWND>(lParam);
    if (control) {
        if (NotificationLockout::IsLocked(m_hWnd))
            return TRUE;  // UpdateData is running: the notification is dropped
        CWnd* controlObject = FromHandlePermanent(control);
        LRESULT result = 0;
        // The control gets the first chance at its own notification, by reflection, before the
        // parent's command map.
        if (controlObject && controlObject != this &&
            WindowAccess::ChildNotify(*controlObject, WM_COMMAND, wParam, lParam, &result))
            return TRUE;
    }
    // A notification the control did not take falls to this window's map, with its code.
    if (OnCmdMsg(id, int(code)))
        return TRUE;
    // A command no window handles goes to the application, as menu and Help commands do.
    CWinApp* app = AfxGetApp();
    // Only commands with no control, code 0 and a top-level window go on to the application.
    if (!control && code == 0 && IsTopLevelWindow(m_hWnd) && app)
        return app->OnCmdMsg(id, 0);
    return FALSE;
}

BOOL CWnd::OnChildNotify(UINT message, WPARAM wParam, LPARAM, LRESULT* pResult)
{
    if (message == WM_COMMAND) {
        const UINT code = HIWORD(DWORD(wParam));
        // A reflected command is matched by its notification code only, with id 0, because the
        // control itself receives it.
        const AFX_MSGMAP_ENTRY* entry = FindMessageEntry(WM_REFLECT_BASE + WM_COMMAND, code, 0);
        if (!entry)
            return FALSE;
        *pResult = entry->pfn(this, AFX_MESSAGE{WM_REFLECT_BASE + WM_COMMAND, wParam, 0});
        return TRUE;
    }
    if (message == WM_CTLCOLORSTATIC) {
        // The handler receives CTLCOLOR_STATIC as lParam in place of the control's handle.
        const AFX_MSGMAP_ENTRY* entry = FindMessageEntry(WM_REFLECT_BASE + WM_CTLCOLOR, 0, 0);
        if (!entry)
            return FALSE;
        *pResult = entry->pfn(this, AFX_MESSAGE{WM_REFLECT_BASE + WM_CTLCOLOR, wParam, LPARAM(CTLCOLOR_STATIC)});
        return *pResult != 0;  // no brush: the parent answers after all
    }
    return FALSE;
}
