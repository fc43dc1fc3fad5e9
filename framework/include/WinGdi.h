#pragma once

// Win32 drawing services: device contexts, fonts, bitmaps (DIB sections), palettes and brushes: the
// system's own on Windows; elsewhere the framework's stand-in (framework/posix/system).
#include <windows.h>
