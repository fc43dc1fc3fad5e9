#pragma once

// Accessible roles, numbered as Windows numbers them.
#include "framework/posix/system/windef.h"

inline constexpr DWORD ROLE_SYSTEM_LINK = 0x1E;
