#pragma once

// The name the desktop knows the program by, so that its windows are matched to its menu entry and icon.
// Here it is the desktop entry's name without ".desktop" (for instance L"com.quorbel.Reelwright"), given
// to the windowing system as the application id (Wayland) and the desktop file name (X11). Call it before
// the first window is created.
#include "framework/posix/system/windef.h"

// S_OK, or E_INVALIDARG for an empty or missing id.
HRESULT SetCurrentProcessExplicitAppUserModelID(PCWSTR AppID);
