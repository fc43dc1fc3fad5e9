#pragma once

// The common controls' classes, messages and notifications: the system's own <commctrl.h> on Windows;
// elsewhere the framework's stand-in (framework/posix/system).
#include <windows.h>

#include <commctrl.h>
