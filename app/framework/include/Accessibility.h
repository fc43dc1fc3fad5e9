#pragma once

// What assistive tools (screen readers) are told about a window beyond what its class says.
#include "app/framework/include/WinDef.h"

// Accessible roles, numbered as Windows numbers them.
inline constexpr DWORD ROLE_SYSTEM_LINK = 0x1E;

// Gives a static control another role for assistive tools, as Windows' dynamic annotation of
// PROPID_ACC_ROLE does: a static made into a web link is announced as a link, and pressing it is a
// click. FALSE when the window is not a static control.
BOOL SetAccessibleRole(HWND hWnd, DWORD role);
