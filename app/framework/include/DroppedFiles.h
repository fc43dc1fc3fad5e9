#pragma once

// Files dragged from the desktop and dropped on a window (DragAcceptFiles, WM_DROPFILES, DragQueryFileA,
// DragFinish): the system's own on Windows; elsewhere the framework's stand-in (app/framework/base/system).
#include <windows.h>
#include <shellapi.h>
