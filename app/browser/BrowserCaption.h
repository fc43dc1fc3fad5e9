#pragma once

#include <string>

#include "app/browser/FilmBrowserSource.h"

// "Film Browser - NAME" for a folder (its own name), "Film Browser - N files" for files given one by one.
std::string BrowserCaption(const FilmBrowserSource& source);
// What the window's Folder line says: the folder's full path, or "N files".
std::string SourceDescription(const FilmBrowserSource& source);
