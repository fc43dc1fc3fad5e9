#pragma once

// The Win32 handle types and small structures of the window and drawing services. Handles are opaque:
// only the framework knows what stands behind them.
#include <cstdint>

#include "framework/posix/system/windef.h"

using UINT_PTR = std::uintptr_t;
using LONG_PTR = std::intptr_t;
using CHAR = char;
using SHORT = std::int16_t;
using HANDLE = void*;
using LPVOID = void*;

using HICON = struct HICON__*;
using HCURSOR = HICON;
using HMENU = struct HMENU__*;
using HDC = struct HDC__*;
using HGDIOBJ = void*;
using HFONT = struct HFONT__*;
using HBRUSH = struct HBRUSH__*;
using HBITMAP = struct HBITMAP__*;
using HPALETTE = struct HPALETTE__*;
using HDROP = struct HDROP__*;

struct POINT {
    LONG x;
    LONG y;
};
using LPPOINT = POINT*;

struct SIZE {
    LONG cx;
    LONG cy;
};
using LPSIZE = SIZE*;

struct RECT {
    LONG left;
    LONG top;
    LONG right;
    LONG bottom;
};
using LPRECT = RECT*;
using LPCRECT = const RECT*;

struct MSG {
    HWND hwnd;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    DWORD time;
    POINT pt;  // screen coordinates of the pointer when the message was made
};
using LPMSG = MSG*;

struct PAINTSTRUCT {
    HDC hdc;
    BOOL fErase;
    RECT rcPaint;
};

constexpr LONG MAKELONG(WORD low, WORD high)
{
    return LONG(DWORD(low) | (DWORD(high) << 16));
}
constexpr LPARAM MAKELPARAM(WORD low, WORD high)
{
    return LPARAM(MAKELONG(low, high));
}
constexpr WPARAM MAKEWPARAM(WORD low, WORD high)
{
    return WPARAM(DWORD(MAKELONG(low, high)));
}

// A resource named by number rather than by text.
inline LPSTR MAKEINTRESOURCE(WORD id)
{
    return reinterpret_cast<LPSTR>(static_cast<UINT_PTR>(id));
}
inline bool IS_INTRESOURCE(LPCSTR name)
{
    return (reinterpret_cast<UINT_PTR>(name) >> 16) == 0;
}
