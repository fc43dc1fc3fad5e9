#include "app/framework/include/FileNames.h"

#include "app/framework/win32/text/WideText.h"

const std::string_view FileNameSeparators = "\\/:";

std::filesystem::path FileSystemPath(std::string_view name)
{
    // Not the standard library's own narrow conversion: it reads bytes in the system's code page, not by
    // the program's text rule.
    return WideFromProgramText(name);
}

std::string ProgramFileName(const std::filesystem::path& path)
{
    return ProgramTextFromWide(path.native());
}
