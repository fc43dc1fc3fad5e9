#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "filmfiles/ListedFile.h"

// Every file in folder, by name; with includeSubfolders the files of its subfolders too, but never through
// a link to a folder, so a link cannot lead the listing round in a loop. Anything that is not a folder has
// a row (a FIFO or a device is refused when it is read, not here). A folder that cannot be read, the listed
// one too, is a row with its error, and the listing goes on.
std::vector<ListedFile> ListFolder(std::string_view folder, bool includeSubfolders);

// Files given one by one (several chosen at once): each a row named by its own name.
std::vector<ListedFile> ListFiles(const std::vector<std::string>& paths);
