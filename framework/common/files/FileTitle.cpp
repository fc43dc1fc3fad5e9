/*
 * Gives the name after the last separator up to its last dot: "report.tar.gz" gives "report.tar",
 * a name without a dot stays whole, and ".profile" gives an empty title.
 */
#include "framework/include/FileNames.h"

std::string FileTitle(std::string_view path)
{
    const std::size_t separator = path.find_last_of(FileNameSeparators);
    const std::string_view name = separator == std::string_view::npos ? path : path.substr(separator + 1);
    return std::string(name.substr(0, name.rfind('.')));
}
