#pragma once

// What assistive tools (screen readers) are told about a window beyond what its class says.
// The accessible roles (ROLE_SYSTEM_LINK, ...) are the system's own on Windows; elsewhere the framework's
// stand-in (framework/posix/system).
#include <windows.h>
#include <oleacc.h>

// Gives a static control another role for assistive tools, as Windows' dynamic annotation of
// PROPID_ACC_ROLE does: a static made into a web link is announced as a link, and pressing it is a
// click. FALSE when the window is not a static control.
BOOL SetAccessibleRole(HWND hWnd, DWORD role);
// Gives a window the name assistive tools read, as the dynamic annotation of PROPID_ACC_NAME does: for a
// control whose class gives it none (a picture in a frame). FALSE when there is no such window.
BOOL SetAccessibleName(HWND hWnd, LPCSTR name);
