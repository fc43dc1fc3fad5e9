#pragma once

// The framework's stand-in for <commctrl.h>: the common controls the program uses, their window classes,
// messages and notifications.
#include "app/framework/posix/system/winuser.h"

// Progress bar
inline constexpr const char* PROGRESS_CLASSA = "msctls_progress32";
inline constexpr UINT PBM_SETPOS = WM_USER + 2;
inline constexpr UINT PBM_SETRANGE32 = WM_USER + 6;
inline constexpr UINT PBM_GETRANGE = WM_USER + 7;
inline constexpr UINT PBM_GETPOS = WM_USER + 8;

struct PBRANGE {
    int iLow;
    int iHigh;
};
using PPBRANGE = PBRANGE*;
