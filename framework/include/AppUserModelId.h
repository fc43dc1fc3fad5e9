#pragma once

// The name the desktop knows the program by (SetCurrentProcessExplicitAppUserModelID): the system's own on
// Windows; elsewhere the framework's stand-in (framework/posix/system).
#include <windows.h>
#include <shobjidl.h>
