/*
 * Maps program file names to file system paths and back unchanged, with '/' as the only separator.
 */
#include "app/framework/include/FileNames.h"

#include <string>

const std::string_view FileNameSeparators = "/";

std::filesystem::path FileSystemPath(std::string_view name)
{
    return std::string(name);
}

std::string ProgramFileName(const std::filesystem::path& path)
{
    return path.string();
}
