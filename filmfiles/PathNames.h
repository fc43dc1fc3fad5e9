#pragma once

#include <string>
#include <string_view>

// A path cut after its last separator ("/"; on Windows "\", "/" or a drive's ":"): the folder part keeps
// its trailing separator (empty for a plain name), so folder + name gives the path back exactly as the
// user typed it.
struct PathParts {
    std::string folder;
    std::string name;
};

PathParts SplitPath(std::string_view path);
// The name part alone, a view of path.
std::string_view FileNamePart(std::string_view path);

// The main dialog's proposal for an output: beside the input, its title followed by "-f".
std::string DefaultOutputPath(std::string_view inputPath);
