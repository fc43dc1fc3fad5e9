#pragma once

// Handing a file or address to the desktop, and files dropped on a window. Nothing runs through a shell:
// every word reaches the program exactly as given. ShellExecuteA, like WinExec, waits briefly (about two
// seconds) for the program to end; one still running by then counts as started. The show command is
// accepted and has no effect here.
#include "framework/posix/system/windef.h"
#include "framework/posix/system/winerror.h"
#include "framework/posix/system/wintypes.h"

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

// Files dragged from the desktop and dropped on a window. A window that accepts them (DragAcceptFiles)
// takes a drag of local files only, as a copy or, when the source offers nothing else, a link: never a
// move, since the files stay where they are. Nothing is taken while the window is disabled. The drop
// arrives afterwards as WM_DROPFILES, whose wParam is an HDROP that the handler reads with DragQueryFileA
// and gives back with DragFinish.
void DragAcceptFiles(HWND hWnd, BOOL fAccept);

// iFile 0xFFFFFFFF: the number of files dropped. Otherwise the length of file iFile's full path (without
// the terminating zero) when lpszFile is nullptr, else the path copied into lpszFile (at most cch - 1
// bytes and a zero) and the number of bytes copied; 0 when there is no file iFile.
UINT DragQueryFileA(HDROP hDrop, UINT iFile, LPSTR lpszFile, UINT cch);

// Frees what the drop holds; the handle is not valid afterwards.
void DragFinish(HDROP hDrop);
