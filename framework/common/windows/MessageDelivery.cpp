#include "framework/common/windows/MessageDelivery.h"

#include "framework/common/messages/HandlerErrors.h"
#include "framework/common/windows/WindowAccess.h"

LRESULT DeliverMessage(CWnd& wnd, HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    MSG& current = WindowAccess::CurrentMessage(wnd);
    const MSG saved = current;
    current = MSG{hWnd, message, wParam, lParam, 0, {0, 0}};
    LRESULT result = 0;
    RunGuarded([&] { result = WindowAccess::CallWindowProc(wnd, message, wParam, lParam); });
    // The object outlives its window; only a window that is gone has no current message to restore.
    if (CWnd::FromHandlePermanent(hWnd) == &wnd)
        current = saved;
    return result;
}
