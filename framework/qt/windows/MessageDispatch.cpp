/*
 * SendMessageA delivers at once: to the attached object through DeliverMessage, otherwise to
 * DefaultWindowProc, and returns 0 for an unknown handle. PostMessageA queues a call to
 * SendMessageA on the application's thread and checks the handle again when it runs.
 * PreTranslateWalk offers a message to each attached object from the target window up through its
 * parents. The remaining functions forward the shared layer's entry points to these.
 */
#include <QCoreApplication>
#include <QThread>

#include "framework/common/windows/MessageDelivery.h"
#include "framework/common/windows/SystemWindows.h"
#include "framework/qt/windows/Dispatch.h"
#include "framework/qt/windows/WindowRecord.h"

LRESULT SendMessageA(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    CWnd* wnd = CWnd::FromHandlePermanent(hWnd);
    if (!wnd)
        return Windows::Find(hWnd) ? DefaultWindowProc(hWnd, message, wParam, lParam) : 0;
    return DeliverMessage(*wnd, hWnd, message, wParam, lParam);
}

BOOL PostMessageA(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    // The window registry belongs to the windows' thread: from another thread (a worker handing results to
    // a window, as Windows allows) the message is queued unchecked and looked up once it arrives, where a
    // window destroyed meanwhile drops it.
    QCoreApplication* application = QCoreApplication::instance();
    if (!application)
        return FALSE;
    // On the application thread an unknown handle fails at once, while calls from other threads
    // skip the check.
    if (QThread::currentThread() == application->thread() && !Windows::Find(hWnd))
        return FALSE;
    QMetaObject::invokeMethod(
        application,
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
        // The record is looked up again because PreTranslateMessage may have destroyed the window,
        // which ends the walk. Otherwise a control leads to its dialog, whose null parent ends the
        // loop.
        window = Windows::Find(hWnd);
        if (!window)
            break;
        hWnd = window->parent;
    }
    return false;
}

LRESULT SendWindowMessage(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    return SendMessageA(hWnd, message, wParam, lParam);
}

BOOL PostWindowMessage(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    return PostMessageA(hWnd, message, wParam, lParam);
}

LRESULT DefaultWindowMessage(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    return DefaultWindowProc(hWnd, message, wParam, lParam);
}

BOOL OnSystemMessage(CWnd&, UINT, WPARAM, LPARAM, LRESULT*)
{
    return FALSE;
}
