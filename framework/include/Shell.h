#pragma once

// Handing a file or address to the desktop (ShellExecuteA) and starting a program from a command line
// (WinExec): the system's own on Windows; elsewhere the framework's stand-in (framework/posix/system),
// which works through the desktop's opener and never through a shell.
#include <windows.h>
#include <shellapi.h>
