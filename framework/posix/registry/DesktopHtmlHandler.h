#pragma once

#include <optional>
#include <string>

// The desktop's default program for web pages, as the Windows file-type registry would describe it.
struct DesktopHtmlHandler {
    std::string fileType;  // the desktop entry's id, e.g. "firefox-esr.desktop"
    std::string command;   // its Exec line as a Windows command line, with %1 where the address goes
};

// Finds the default handler for text/html: the first installed entry of the [Default Applications]
// text/html list in the mimeapps.list files (XDG config home, config dirs, data home, data dirs, in that
// order), then the Exec line of its desktop file from the applications folders of the data dirs. In the
// Exec line %f %F %u %U become %1, %% becomes %, and other field codes are dropped.
std::optional<DesktopHtmlHandler> FindDesktopHtmlHandler();
