#include "framework/include/FileNames.h"
#include "framework/include/HomeFolder.h"

#include "framework/win32/files/LongFileNames.h"
#include "framework/win32/text/WideText.h"

#include <windows.h>

#include <cstdlib>

const std::string_view FileNameSeparators = "\\/:";

std::filesystem::path FileSystemPath(std::string_view name)
{
    // Not the standard library's own narrow conversion: it reads bytes in the system's code page, not by
    // the program's text rule. A name too long for the classic calls gets the form that goes past them.
    return SystemFileName(WideFromProgramText(name));
}

std::string ProgramFileName(const std::filesystem::path& path)
{
    return ProgramTextFromWide(WithoutLongPathForm(path.native()));
}

std::string FullFileName(std::string_view name)
{
    if (name.empty())
        return std::string(name);
    const std::wstring wide = WideFromProgramText(name);
    const DWORD needed = GetFullPathNameW(wide.c_str(), 0, nullptr, nullptr);
    if (needed == 0)
        return std::string(name);
    std::wstring full(needed, L'\0');
    const DWORD length = GetFullPathNameW(wide.c_str(), needed, full.data(), nullptr);
    if (length == 0 || length >= needed)
        return std::string(name);
    full.resize(length);
    // A device ("NUL", "CON") keeps the name the user gave rather than its \\.\ form.
    if (full.starts_with(L"\\\\.\\"))
        return std::string(name);
    return ProgramTextFromWide(full);
}

std::string HomeFolder()
{
    const wchar_t* profile = _wgetenv(L"USERPROFILE");
    return profile ? ProgramTextFromWide(profile) : std::string();
}
