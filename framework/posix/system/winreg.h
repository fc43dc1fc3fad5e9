#pragma once

// The registry functions the program uses, with their Win32 contracts.
//
// HKEY_CURRENT_USER is a file of ours (CurrentUserStore.h), read on every call and rewritten on every change.
// HKEY_CLASSES_ROOT is read-only and answers, from the desktop's default program for web pages
// (DesktopHtmlHandler.h), two keys: ".htm", whose default value names a file type, and
// "<file type>\shell\open\command", whose default value is the command line with %1 for the address.
// Names compare without regard to ASCII case. Names of keys and values that are created must be one line
// of UTF-8 (ERROR_INVALID_PARAMETER otherwise), and no part of a key path may be empty (ERROR_BAD_PATHNAME).
#include "framework/posix/system/windef.h"
#include "framework/posix/system/winerror.h"

using HKEY = struct HKEY__*;
using PHKEY = HKEY*;
using REGSAM = DWORD;
using LPSECURITY_ATTRIBUTES = struct SECURITY_ATTRIBUTES*;

HKEY const HKEY_CLASSES_ROOT = reinterpret_cast<HKEY>(static_cast<std::uintptr_t>(0x80000000));
HKEY const HKEY_CURRENT_USER = reinterpret_cast<HKEY>(static_cast<std::uintptr_t>(0x80000001));

inline constexpr DWORD REG_NONE = 0;
inline constexpr DWORD REG_SZ = 1;
inline constexpr DWORD REG_EXPAND_SZ = 2;
inline constexpr DWORD REG_BINARY = 3;
inline constexpr DWORD REG_DWORD = 4;

inline constexpr REGSAM KEY_QUERY_VALUE = 0x0001;
inline constexpr REGSAM KEY_SET_VALUE = 0x0002;
inline constexpr REGSAM KEY_CREATE_SUB_KEY = 0x0004;
inline constexpr REGSAM KEY_READ = 0x20019;
inline constexpr REGSAM KEY_WRITE = 0x20006;
inline constexpr REGSAM KEY_ALL_ACCESS = 0xF003F;

inline constexpr DWORD REG_OPTION_NON_VOLATILE = 0;
inline constexpr DWORD REG_CREATED_NEW_KEY = 1;
inline constexpr DWORD REG_OPENED_EXISTING_KEY = 2;

// Opens an existing key: ERROR_FILE_NOT_FOUND when it does not exist. The handle grants `access`.
LONG RegOpenKeyExA(HKEY key, LPCSTR subKey, DWORD options, REGSAM access, PHKEY result);
// Opens the key, creating it and any missing keys above it; `disposition` (optional) tells which happened.
// The parent handle needs KEY_CREATE_SUB_KEY; HKEY_CLASSES_ROOT gives ERROR_ACCESS_DENIED.
LONG RegCreateKeyExA(HKEY key, LPCSTR subKey, DWORD reserved, LPSTR keyClass, DWORD options, REGSAM access,
                     LPSECURITY_ATTRIBUTES security, PHKEY result, LPDWORD disposition);
// Reads a value (a null or empty name is the default value). With no buffer, *size receives the size;
// with a buffer too small, ERROR_MORE_DATA and *size the size needed, the buffer untouched.
// ERROR_FILE_NOT_FOUND for a missing value. The handle needs KEY_QUERY_VALUE.
LONG RegQueryValueExA(HKEY key, LPCSTR valueName, LPDWORD reserved, LPDWORD type, LPBYTE data, LPDWORD size);
// Stores a value of any type, the bytes as given. The handle needs KEY_SET_VALUE.
LONG RegSetValueExA(HKEY key, LPCSTR valueName, DWORD reserved, DWORD type, const BYTE* data, DWORD size);
// Reads the default value of key\subKey (subKey may be null or empty) as zero-terminated text; *size is
// in bytes, counting the zero. ERROR_FILE_NOT_FOUND when the key or its default value is missing,
// ERROR_INVALID_DATA when that value is not text; on any failure the buffer is untouched.
LONG RegQueryValueA(HKEY key, LPCSTR subKey, LPSTR data, PLONG size);
// Closing a root key succeeds and does nothing; an unknown handle gives ERROR_INVALID_HANDLE.
LONG RegCloseKey(HKEY key);
