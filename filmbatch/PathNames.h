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

// The file's name without its folder and without its last "." and what follows. A name without "." is
// taken whole; a name whose only "." is its first character gives the empty title.
std::string FileTitle(std::string_view path);

// Where convert writes when no output is given: beside the input, its title followed by "-f", as the
// dialog proposes.
std::string DefaultOutputPath(std::string_view inputPath);
