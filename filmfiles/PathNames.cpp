/*
 * Splits a path at its last separator, and builds the default output path beside the input.
 */
#include "filmfiles/PathNames.h"

#include "framework/include/FileNames.h"

PathParts SplitPath(std::string_view path)
{
    const std::string_view name = FileNamePart(path);
    // The folder is the path minus the name's length: "dir/f.film" gives "dir/" and "f.film".
    return {std::string(path.substr(0, path.size() - name.size())), std::string(name)};
}

std::string_view FileNamePart(std::string_view path)
{
    return path.substr(path.find_last_of(FileNameSeparators) + 1);  // npos + 1 == 0: no folder part
}

std::string DefaultOutputPath(std::string_view inputPath)
{
    return SplitPath(inputPath).folder + FileTitle(inputPath) + "-f";
}
