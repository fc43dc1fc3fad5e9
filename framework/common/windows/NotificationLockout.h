#pragma once

// While UpdateData runs for a window, its controls' notifications are dropped. Each window implementation
// keeps the count its own way.
#include "framework/include/CWnd.h"

class NotificationLockout {
public:
    explicit NotificationLockout(HWND hWnd);
    ~NotificationLockout();
    NotificationLockout(const NotificationLockout&) = delete;
    NotificationLockout& operator=(const NotificationLockout&) = delete;
    static bool IsLocked(HWND hWnd);

private:
    HWND m_hWnd;
};
