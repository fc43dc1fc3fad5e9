#pragma once

// A window's system menu: Minimize (with a minimize box) and Close, then what the program appends. It
// opens as a popup on a right-click on the dialog's background and on Alt+Space; choosing an entry sends
// WM_SYSCOMMAND with its id.
#include <QPoint>

#include "framework/qt/windows/WindowRecord.h"

// The window's menu, made on first use; revert puts back the standard entries.
HMENU SystemMenuOf(HWND__& window, BOOL revert);
// Shows the popup at a screen position and sends the chosen entry's command.
void OpenSystemMenu(HWND hWnd, QPoint screenPosition);
// What choosing the entry with that id does: WM_SYSCOMMAND, with where the menu was opened.
void SendSystemCommand(HWND hWnd, UINT id, QPoint screenPosition);
