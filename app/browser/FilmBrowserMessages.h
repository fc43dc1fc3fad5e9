#pragma once

#include "framework/include/WinUser.h"

// Sent by the browser to the main dialog: open the film whose path (const char*) lParam gives, through the
// Open command as for a film given on the command line.
inline constexpr UINT WM_OPEN_FILM_FROM_BROWSER = WM_APP + 1;
