#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/browser/FilmBrowserSource.h"

// What the program does with paths it is given, on its command line or dropped on the main dialog: one
// path that is not a folder opens in the main dialog as a film, as it always has; a folder, or more than
// one path, opens the film browser over it. Nothing given, nothing to do.
struct GivenPaths {
    std::optional<std::string> film;
    std::optional<FilmBrowserSource> browser;
};

// The browser's paths are made full here: opening a film moves the current folder.
GivenPaths UseOfGivenPaths(const std::vector<std::string>& paths);
