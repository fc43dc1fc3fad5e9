#pragma once

// Which windows stand on their own rather than inside another: the application hears the commands they
// leave unhandled. Each window implementation answers from its own idea of a parent.
#include "framework/include/CWnd.h"

bool IsTopLevelWindow(HWND hWnd);
