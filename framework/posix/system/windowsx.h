#pragma once

// The message crackers the framework uses.
#include "framework/posix/system/wintypes.h"

// The signed coordinates packed into a mouse message's lParam.
constexpr int GET_X_LPARAM(LPARAM l)
{
    return SHORT(LOWORD(DWORD(l)));
}
constexpr int GET_Y_LPARAM(LPARAM l)
{
    return SHORT(HIWORD(DWORD(l)));
}
