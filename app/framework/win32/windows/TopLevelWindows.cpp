/*
 * A window counts as top-level when its style lacks WS_CHILD.
 */
#include "app/framework/base/windows/TopLevelWindows.h"

bool IsTopLevelWindow(HWND hWnd)
{
    return !(GetWindowLongW(hWnd, GWL_STYLE) & WS_CHILD);
}
