#pragma once

// Win32 window services: messages, notifications, system commands, message boxes, menus, cursors, icons
// and the window functions the program calls directly: the system's own on Windows; elsewhere the
// framework's stand-in (framework/posix/system). What follows is the framework's own.
#include <windows.h>

// The one message id the reflected colour queries share (each WM_CTLCOLOR... query arrives as it).
inline constexpr UINT WM_CTLCOLOR = 0x0019;
// A notification or colour query sent back to the control it came from.
inline constexpr UINT WM_REFLECT_BASE = 0xBC00;
