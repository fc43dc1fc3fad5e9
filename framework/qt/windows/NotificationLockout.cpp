#include "framework/common/windows/NotificationLockout.h"

#include "framework/qt/windows/WindowRecord.h"

// The count lives in the window's record; the destructor restores it even when an exchange throws.
NotificationLockout::NotificationLockout(HWND hWnd) : m_hWnd(hWnd)
{
    if (HWND__* window = Windows::Find(m_hWnd))
        ++window->notifyLockout;
}

NotificationLockout::~NotificationLockout()
{
    if (HWND__* window = Windows::Find(m_hWnd))
        --window->notifyLockout;
}

bool NotificationLockout::IsLocked(HWND hWnd)
{
    const HWND__* window = Windows::Find(hWnd);
    return window && window->notifyLockout > 0;
}
