/*
 * Plain Win32 integer, pointer and handle types, boolean and status values, colour and word
 * packing helpers and the path-length limit. Widths are fixed by the cstdint types.
 */
#pragma once

// The basic Win32 types and values, with their Win32 meaning.
#include <cstdint>

using BOOL = int;
using BYTE = std::uint8_t;
using WORD = std::uint16_t;
using DWORD = std::uint32_t;
using UINT = unsigned int;
using LONG = std::int32_t;
using INT = int;
using LONGLONG = std::int64_t;
using ULONGLONG = std::uint64_t;
using INT_PTR = std::intptr_t;
using DWORD_PTR = std::uintptr_t;
using WPARAM = std::uintptr_t;
using LPARAM = std::intptr_t;
using LRESULT = std::intptr_t;
using COLORREF = DWORD;
using LPCSTR = const char*;
using LPSTR = char*;
using LPBYTE = BYTE*;
using LPDWORD = DWORD*;
using PLONG = LONG*;
using WCHAR = wchar_t;
using PCWSTR = const WCHAR*;
using HRESULT = LONG;

// Window and module handles are opaque: only the framework knows what stands behind them.
using HWND = struct HWND__*;
using HINSTANCE = struct HINSTANCE__*;

inline constexpr BOOL TRUE = 1;
inline constexpr BOOL FALSE = 0;

inline constexpr HRESULT S_OK = 0;
inline constexpr HRESULT E_INVALIDARG = HRESULT(0x80070057u);

constexpr COLORREF RGB(BYTE r, BYTE g, BYTE b)
{
    // Red lands in the low byte and blue in bits 16 to 23, so RGB(0x12, 0x34, 0x56) is 0x563412.
    // GetRValue, GetGValue and GetBValue take those bytes back out.
    return DWORD(r) | (DWORD(g) << 8) | (DWORD(b) << 16);
}
constexpr BYTE GetRValue(COLORREF c)
{
    return BYTE(c & 0xFF);
}
constexpr BYTE GetGValue(COLORREF c)
{
    return BYTE((c >> 8) & 0xFF);
}
constexpr BYTE GetBValue(COLORREF c)
{
    return BYTE((c >> 16) & 0xFF);
}
constexpr WORD LOWORD(DWORD v)
{
    return WORD(v & 0xFFFF);
}
constexpr WORD HIWORD(DWORD v)
{
    // HIWORD(0x12345678) is 0x1234 and LOWORD of it is 0x5678.
    return WORD((v >> 16) & 0xFFFF);
}

inline constexpr int MAX_PATH = 260;
