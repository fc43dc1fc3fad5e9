/*
 * Splits a path as typed into folder and name, and builds convert's default output path.
 */
#include "filmbatch/PathNames.h"

#include "app/framework/include/FileNames.h"

PathParts SplitPath(std::string_view path)
{
    const std::size_t nameStart = path.find_last_of(FileNameSeparators) + 1;  // npos + 1 == 0: no folder part
    return {std::string(path.substr(0, nameStart)), std::string(path.substr(nameStart))};
}

std::string DefaultOutputPath(std::string_view inputPath)
{
    // Example: dir/a.film gives dir/ + a + -f, so dir/a-f.
    return SplitPath(inputPath).folder + FileTitle(inputPath) + "-f";
}
