#pragma once

// The Win32 handle types and small structures of the window and drawing services (HICON, HDC, POINT, RECT,
// MSG, ...): the system's own on Windows; elsewhere the framework's stand-in (framework/posix/system).
#include <windows.h>
