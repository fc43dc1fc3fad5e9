#pragma once

// The basic Win32 types and values the program is written against (BOOL, DWORD, LPCSTR, TRUE, MAX_PATH,
// ...): the system's own on Windows; elsewhere the framework's stand-in (framework/posix/system).
#include <windows.h>
