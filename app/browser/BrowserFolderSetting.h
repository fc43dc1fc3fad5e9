#pragma once

#include <string>

// Where the folder the film browser last showed is kept in the application's profile, beside Character
// Warning: the browser remembers each folder it shows, and the desktop's "Browse Films" and the main
// dialog's "Film Browser..." open it there again.
inline constexpr const char* BrowserFolderSection = "Settings";
inline constexpr const char* BrowserFolderEntry = "Browser Folder";

// The folder the browser last showed; the home folder the first time, or when that folder is gone.
std::string RememberedBrowserFolder();

// Keeps folder (the program's text for it, a full path) as the one the browser last showed. A value that
// cannot be saved is the settings store's to report.
void RememberBrowserFolder(const std::string& folder);
