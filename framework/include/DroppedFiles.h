#pragma once

// Files dragged from the desktop and dropped on a window (DragAcceptFiles, WM_DROPFILES, DragQueryFileA,
// DragFinish): the system's own on Windows; elsewhere the framework's stand-in (framework/posix/system).
#include <windows.h>
#include <shellapi.h>
#include <string>

// The full path of dropped file `index` as program text, or "" when there is no such file. On Windows
// DragQueryFileA gives a name only in the system's code page, so a name with any other character could not
// be opened; this one holds every name the system can.
std::string DroppedFilePath(HDROP drop, UINT index);
