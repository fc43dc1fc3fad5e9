#include <QCoreApplication>

#include "app/framework/include/CWinApp.h"
#include "app/framework/qt/windows/Dispatch.h"
#include "app/framework/qt/windows/WindowRecord.h"

namespace {

CWnd* AttachedObject(HWND hWnd)
{
    HWND__* window = Windows::Find(hWnd);
    return window ? window->permanent : nullptr;
}

}  // namespace

LRESULT SendMessageA(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    CWnd* wnd = AttachedObject(hWnd);
    if (!wnd)
        return Windows::Find(hWnd) ? DefaultWindowProc(hWnd, message, wParam, lParam) : 0;
    MSG& current = WindowAccess::CurrentMessage(*wnd);
    const MSG saved = current;
    current = MSG{hWnd, message, wParam, lParam, 0, {0, 0}};
    LRESULT result = 0;
    RunGuarded([&] { result = WindowAccess::CallWindowProc(*wnd, message, wParam, lParam); });
    // The object outlives its window; only a window that is gone has no current message to restore.
    if (AttachedObject(hWnd) == wnd)
        WindowAccess::CurrentMessage(*wnd) = saved;
    return result;
}

BOOL PostMessageA(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (!Windows::Find(hWnd))
        return FALSE;
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [=] {
            if (Windows::Find(hWnd))
                SendMessageA(hWnd, message, wParam, lParam);
        },
        Qt::QueuedConnection);
    return TRUE;
}

bool PreTranslateWalk(MSG& msg)
{
    for (HWND hWnd = msg.hwnd; HWND__* window = Windows::Find(hWnd);) {
        if (CWnd* wnd = window->permanent) {
            BOOL eaten = FALSE;
            RunGuarded([&] { eaten = wnd->PreTranslateMessage(&msg); });
            if (eaten)
                return true;
        }
        window = Windows::Find(hWnd);
        if (!window)
            break;
        hWnd = window->parent;
    }
    return false;
}

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    return SendMessageA(m_hWnd, message, wParam, lParam);
}

BOOL CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    return PostMessageA(m_hWnd, message, wParam, lParam);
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
        *pResult = 1;
        return TRUE;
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
    HWND control = reinterpret_cast<HWND>(lParam);
    if (control) {
        const HWND__* self = Windows::Find(m_hWnd);
        if (self && self->notifyLockout > 0)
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
    const HWND__* self = Windows::Find(m_hWnd);
    CWinApp* app = AfxGetApp();
    if (!control && code == 0 && self && !self->parent && app)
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
    return DefaultWindowProc(m_hWnd, message, wParam, lParam);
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

HCURSOR CWnd::OnQueryDragIcon()
{
    return reinterpret_cast<HCURSOR>(Default());
}

BOOL CWnd::OnSetCursor(CWnd*, UINT, UINT)
{
    return BOOL(Default());
}

HBRUSH CWnd::OnCtlColor(CDC*, CWnd*, UINT)
{
    return reinterpret_cast<HBRUSH>(Default());
}
