#include "framework/common/windows/TopLevelWindows.h"

#include "framework/qt/windows/WindowRecord.h"

// A dialog has no parent, only an owner; a handle that is no window is not one.
bool IsTopLevelWindow(HWND hWnd)
{
    const HWND__* window = Windows::Find(hWnd);
    return window && !window->parent;
}
