#pragma once

#include <string>

// One row of a listing: a file to read, or a folder that could not be listed.
struct ListedFile {
    std::string path;         // the program's text for the file, as it is opened
    std::string displayName;  // its name below the listed folder, by the text rule (UTF-8)
    std::string error;        // why a folder could not be listed; empty for a file
};
