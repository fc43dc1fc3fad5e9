/*
 * Flag bits for the common file dialog; each is a distinct bit, so they combine with bitwise OR.
 */
#pragma once

// The common Open dialog's flags.
#include "framework/posix/system/windef.h"

inline constexpr DWORD OFN_OVERWRITEPROMPT = 0x00000002;
inline constexpr DWORD OFN_HIDEREADONLY = 0x00000004;
inline constexpr DWORD OFN_NOCHANGEDIR = 0x00000008;
inline constexpr DWORD OFN_PATHMUSTEXIST = 0x00000800;
inline constexpr DWORD OFN_FILEMUSTEXIST = 0x00001000;
