#pragma once

#include <string>

#include "framework/include/WinUser.h"
#include "film/FileDescription.h"

// A film the browser asks the main dialog to open, with what the browser read of it.
struct OpenFilmRequest {
    const std::string& path;
    const film::FileDescription& description;
};

// Sent by the browser to the main dialog: open the film that the OpenFilmRequest lParam points to, through
// the Open command as for a film given on the command line. The result is nonzero when it was opened.
inline constexpr UINT WM_OPEN_FILM_FROM_BROWSER = WM_APP + 1;
