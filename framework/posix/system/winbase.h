#pragma once

// Starting a program from a command line. Nothing runs through a shell: every word reaches the program
// exactly as given. It waits briefly (about two seconds) for the program to end; one still running by then
// counts as started. The show command is accepted and has no effect here.
#include "framework/posix/system/windef.h"
#include "framework/posix/system/winerror.h"

// Splits the command line by Windows rules (WindowsCommandLine.h) and starts its first word (looked up on
// PATH unless it holds a slash) with the words as arguments. Returns 33 when it started; otherwise
// ERROR_FILE_NOT_FOUND (no such program, or an empty line), ERROR_PATH_NOT_FOUND (its folder is missing),
// ERROR_ACCESS_DENIED (not executable), ERROR_BAD_FORMAT (not a program), or 0 (out of resources, or any
// other failure).
UINT WinExec(LPCSTR commandLine, UINT showCommand);
