#pragma once

// The common Open dialog's flags and its file-title function.
#include "app/framework/base/system/windef.h"

inline constexpr DWORD OFN_OVERWRITEPROMPT = 0x00000002;
inline constexpr DWORD OFN_HIDEREADONLY = 0x00000004;
inline constexpr DWORD OFN_NOCHANGEDIR = 0x00000008;
inline constexpr DWORD OFN_PATHMUSTEXIST = 0x00000800;
inline constexpr DWORD OFN_FILEMUSTEXIST = 0x00001000;

// The title of lpszFile, a path: its name without the folder and without the last '.' and what follows (a
// name without '.' whole, a name whose only '.' is its first character empty), as the Open dialog gives it.
// Copies it into lpszTitle and returns 0; when cchSize cannot hold it and its terminating zero, returns the
// size needed and copies nothing; -1 for no path.
short GetFileTitleA(LPCSTR lpszFile, LPSTR lpszTitle, WORD cchSize);
