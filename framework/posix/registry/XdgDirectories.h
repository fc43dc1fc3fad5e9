#pragma once

#include <filesystem>
#include <vector>

// The desktop's base folders (XDG_CONFIG_HOME, XDG_CONFIG_DIRS, XDG_DATA_HOME, XDG_DATA_DIRS), read from
// the environment on every call with the usual defaults. A relative entry is ignored, as the XDG rules say.
struct XdgDirectories {
    std::filesystem::path configHome;  // empty when the user has no home folder
    std::vector<std::filesystem::path> configDirs;
    std::filesystem::path dataHome;  // empty when the user has no home folder
    std::vector<std::filesystem::path> dataDirs;
};

XdgDirectories CurrentXdgDirectories();
