#pragma once

// The program draws and measures as on a display of 96 dots per inch, the one its pictures and pixel
// positions were made for (the dialogs themselves are laid out by the system in dialog units). On a display
// of another resolution the framework scales the program's drawing to the window's, smoothly, and gives a
// window's device context the system font at that resolution.
#include <windows.h>

// A window's device context for painting: what the program draws is scaled from 96 dpi to the window's.
void ScaleWindowPainting(HWND hWnd, HDC hDC);

// A window's device context as it comes: with the system font at the window's resolution, as Windows gives
// it at its own resolution (Wine, and Windows for a window on another display, keep it at 96 dpi's size).
void UseSystemFontOfWindow(HWND hWnd, HDC hDC);
