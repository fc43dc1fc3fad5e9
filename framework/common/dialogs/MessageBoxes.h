#pragma once

// Message boxes: their owner and caption are decided alike on every system (MessageBoxes.cpp); the box
// itself is each system's own.
#include "framework/include/WinDef.h"

// Shows the box and returns the button pressed (IDOK, ...).
int ShowMessageBox(HWND owner, LPCSTR text, LPCSTR caption, UINT type);
