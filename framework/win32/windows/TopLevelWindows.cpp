/*
 * A window counts as top-level exactly when its style lacks WS_CHILD.
 */
#include "framework/common/windows/TopLevelWindows.h"

bool IsTopLevelWindow(HWND hWnd)
{
    return !(GetWindowLongW(hWnd, GWL_STYLE) & WS_CHILD);
}
