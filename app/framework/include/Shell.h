#pragma once

// Handing a file or address to the desktop, and starting a program from a command line. Nothing runs
// through a shell: every word reaches the program exactly as given. Both wait briefly (about two seconds)
// for the program to end; one still running by then counts as started. The show command is accepted and
// has no effect here.
#include "app/framework/include/WinDef.h"
#include "app/framework/include/WinError.h"

inline constexpr INT SW_HIDE = 0;
inline constexpr INT SW_SHOWNORMAL = 1;
inline constexpr INT SW_SHOWMINIMIZED = 2;
inline constexpr INT SW_SHOWMAXIMIZED = 3;
inline constexpr INT SW_SHOW = 5;

inline constexpr INT SE_ERR_FNF = 2;
inline constexpr INT SE_ERR_PNF = 3;
inline constexpr INT SE_ERR_ACCESSDENIED = 5;
inline constexpr INT SE_ERR_OOM = 8;
inline constexpr INT SE_ERR_SHARE = 26;
inline constexpr INT SE_ERR_ASSOCINCOMPLETE = 27;
inline constexpr INT SE_ERR_DDETIMEOUT = 28;
inline constexpr INT SE_ERR_DDEFAIL = 29;
inline constexpr INT SE_ERR_DDEBUSY = 30;
inline constexpr INT SE_ERR_NOASSOC = 31;
inline constexpr INT SE_ERR_DLLNOTFOUND = 32;

// Opens `file` (a path or an address) with xdg-open, as its one argument; a name starting with "-" is
// passed as "./name" so it cannot read as an option. Returns a value above 32 when it was handed over
// (42); otherwise SE_ERR_FNF (xdg-open: file not found), SE_ERR_ASSOCINCOMPLETE (xdg-open: the action
// failed), SE_ERR_NOASSOC (no xdg-open, no tool for it, any other failure, or a verb other than "open" or
// parameters, which xdg-open cannot take), SE_ERR_OOM or 0 when the system lacks memory or processes.
// `directory`, if given, is the program's working folder. The result is a number, as in Win32.
HINSTANCE ShellExecuteA(HWND owner, LPCSTR operation, LPCSTR file, LPCSTR parameters, LPCSTR directory,
                        INT showCommand);

// Splits the command line by Windows rules (WindowsCommandLine.h) and starts its first word (looked up on
// PATH unless it holds a slash) with the words as arguments. Returns 33 when it started; otherwise
// ERROR_FILE_NOT_FOUND (no such program, or an empty line), ERROR_PATH_NOT_FOUND (its folder is missing),
// ERROR_ACCESS_DENIED (not executable), ERROR_BAD_FORMAT (not a program), or 0 (out of resources, or any
// other failure).
UINT WinExec(LPCSTR commandLine, UINT showCommand);
