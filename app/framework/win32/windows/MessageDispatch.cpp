#include "app/framework/include/CDC.h"
#include "app/framework/include/CWinApp.h"
#include "app/framework/win32/windows/WindowObjects.h"

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    return SendMessageW(m_hWnd, message, wParam, lParam);
}

BOOL CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    return PostMessageW(m_hWnd, message, wParam, lParam);
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    LRESULT result = 0;
    if (!OnWndMsg(message, wParam, lParam, &result))
        result = DefWindowProc(message, wParam, lParam);
    return result;
}

BOOL CWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    if (message == WM_COMMAND) {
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
    UINT mapped = message;
    if (message == WM_CTLCOLORSTATIC) {
        // The control answers for its own colours first.
        CWnd* control = AttachedObject(reinterpret_cast<HWND>(lParam));
        if (control && control != this && WindowAccess::ChildNotify(*control, message, wParam, lParam, pResult))
            return TRUE;
        mapped = WM_CTLCOLOR;
    }
    const AFX_MSGMAP_ENTRY* entry = FindMessageEntry(mapped, 0, 0);
    if (!entry)
        return FALSE;
    *pResult = entry->pfn(this, AFX_MESSAGE{message, wParam, lParam});
    return TRUE;
}

BOOL CWnd::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const UINT id = LOWORD(DWORD(wParam));
    const UINT code = HIWORD(DWORD(wParam));
    const auto control = reinterpret_cast<HWND>(lParam);
    if (control) {
        if (NotificationLockout::IsLocked(m_hWnd))
            return TRUE;  // UpdateData is running: the notification is dropped
        CWnd* controlObject = AttachedObject(control);
        LRESULT result = 0;
        if (controlObject && controlObject != this &&
            WindowAccess::ChildNotify(*controlObject, WM_COMMAND, wParam, lParam, &result))
            return TRUE;
    }
    if (OnCmdMsg(id, int(code)))
        return TRUE;
    // A command no window handles goes to the application, as menu and Help commands do.
    CWinApp* app = AfxGetApp();
    if (!control && code == 0 && !(GetStyle() & WS_CHILD) && app)
        return app->OnCmdMsg(id, 0);
    return FALSE;
}

BOOL CWnd::OnChildNotify(UINT message, WPARAM wParam, LPARAM, LRESULT* pResult)
{
    if (message == WM_COMMAND) {
        const UINT code = HIWORD(DWORD(wParam));
        const AFX_MSGMAP_ENTRY* entry = FindMessageEntry(WM_REFLECT_BASE + WM_COMMAND, code, 0);
        if (!entry)
            return FALSE;
        *pResult = entry->pfn(this, AFX_MESSAGE{WM_REFLECT_BASE + WM_COMMAND, wParam, 0});
        return TRUE;
    }
    if (message == WM_CTLCOLORSTATIC) {
        const AFX_MSGMAP_ENTRY* entry = FindMessageEntry(WM_REFLECT_BASE + WM_CTLCOLOR, 0, 0);
        if (!entry)
            return FALSE;
        *pResult = entry->pfn(this, AFX_MESSAGE{WM_REFLECT_BASE + WM_CTLCOLOR, wParam, LPARAM(CTLCOLOR_STATIC)});
        return *pResult != 0;  // no brush: the parent answers after all
    }
    return FALSE;
}

LRESULT CWnd::Default()
{
    return DefWindowProc(m_currentMsg.message, m_currentMsg.wParam, m_currentMsg.lParam);
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    return SystemWindowProc(m_hWnd, message, wParam, lParam);
}

BOOL CWnd::PreTranslateMessage(MSG*)
{
    return FALSE;
}

void CWnd::PreSubclassWindow() {}

void CWnd::OnPaint()
{
    Default();
}

void CWnd::OnClose()
{
    Default();
}

void CWnd::OnSysCommand(UINT, LPARAM)
{
    Default();
}

HBRUSH CWnd::OnCtlColor(CDC*, CWnd*, UINT)
{
    return reinterpret_cast<HBRUSH>(Default());
}
