#include "app/framework/include/FileNames.h"

#include <string>

const std::string_view FileNameSeparators = "/";

std::filesystem::path FileSystemPath(std::string_view name)
{
    return std::string(name);
}
