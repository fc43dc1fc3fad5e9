/*
 * Sends messages to windows. SendMessageA delivers at once through the window's permanent CWnd, or
 * through the default procedure for a known window without one. PostMessageA queues the send on
 * Qt's event loop, and the window is checked again when it runs. PreTranslateWalk offers a message
 * to the window's PreTranslateMessage and then to each ancestor's, stopping at the first that
 * consumes it.
 */
#include <QCoreApplication>

#include "app/framework/common/windows/MessageDelivery.h"
#include "app/framework/common/windows/MessageRouting.h"
#include "app/framework/qt/windows/Dispatch.h"
#include "app/framework/qt/windows/WindowRecord.h"

LRESULT SendMessageA(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    CWnd* wnd = CWnd::FromHandlePermanent(hWnd);
    if (!wnd)
        return Windows::Find(hWnd) ? DefaultWindowProc(hWnd, message, wParam, lParam) : 0;
    return DeliverMessage(*wnd, hWnd, message, wParam, lParam);
}

BOOL PostMessageA(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    // Posting to a window that does not exist fails at once; a window destroyed before the queued
    // call runs receives nothing.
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
        // PreTranslateMessage may destroy the window, so it is looked up again before its parent
        // is read.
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

BOOL CWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    if (message == WM_COMMAND) {
        // A WM_COMMAND that OnCommand does not handle is not passed to the message map; a handled
        // one yields 1.
        if (!OnCommand(wParam, lParam))
            return FALSE;
        *pResult = 1;
        return TRUE;
    }
    return HandleByMessageMap(*this, message, wParam, lParam, pResult);
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    return DefaultWindowProc(m_hWnd, message, wParam, lParam);
}
