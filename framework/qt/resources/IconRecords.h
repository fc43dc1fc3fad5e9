#pragma once

// What stands behind icon and cursor handles. All are shared and live as long as the program.
#include <QCursor>
#include <QIcon>
#include <QPoint>

#include "framework/qt/windows/WindowRecord.h"

struct HICON__ {
    QIcon icon;
    QCursor cursor;
    QPoint hotSpot;
};

// The cursor edit boxes show.
HCURSOR IBeamCursor();
// Makes the window show the cursor while the pointer is over it.
void ShowCursorOn(HWND__& window, HCURSOR cursor);
QIcon CombinedIcon(HICON small, HICON big);
// The window whose cursor SetCursor sets: the one under the pointer, as WM_SETCURSOR is sent.
void SetCursorWindow(HWND hWnd);
