/*
 * Probes folder for the first name nothing holds: the plain name first, then the numbered forms
 * from 2 upward, with no limit on the count.
 */
#include "filmbatch/FreeOutputName.h"

#include <filesystem>

#include "framework/include/FileNames.h"
#include "filmfiles/NumberedName.h"

namespace {
bool IsTaken(std::string_view folder, const std::string& name)
{
    std::error_code error;
    // The folder is joined as plain text, so it must already end with its separator.
    const auto status = std::filesystem::symlink_status(FileSystemPath(std::string(folder) + name), error);
    // A name we cannot even look at is no free name either.
    return status.type() != std::filesystem::file_type::not_found;
}
}  // namespace

std::string FreeOutputName(std::string_view folder, std::string_view portableName)
{
    std::string name(portableName);
    for (unsigned number = 2; IsTaken(folder, name); ++number)
        name = NumberedName(portableName, number);
    return name;
}
