#pragma once

#include <string>
#include <vector>

// What the browser shows: one folder, or files chosen one by one (several dropped or given).
struct FilmBrowserSource {
    std::string folder;
    std::vector<std::string> files;
};
