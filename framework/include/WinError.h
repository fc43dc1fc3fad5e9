#pragma once

// Win32 status codes returned by the registry functions and by WinExec: the system's own on Windows;
// elsewhere the framework's stand-in (framework/posix/system).
#include <windows.h>
