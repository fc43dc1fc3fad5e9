#include "framework/win32/files/LongFileNames.h"

#include <string_view>

#include <windows.h>

namespace {

constexpr std::wstring_view kLongForm = LR"(\\?\)";
constexpr std::wstring_view kLongShareForm = LR"(\\?\UNC\)";
constexpr std::wstring_view kDeviceForm = LR"(\\.\)";
constexpr std::wstring_view kShare = LR"(\\)";

}  // namespace

std::wstring LongPathForm(std::wstring fullName)
{
    if (fullName.size() < MAX_PATH || fullName.starts_with(kLongForm) || fullName.starts_with(kDeviceForm))
        return fullName;
    // \\server\share\x becomes \\?\UNC\server\share\x: the two leading backslashes are replaced,
    // not kept.
    if (fullName.starts_with(kShare))
        return std::wstring(kLongShareForm) + fullName.substr(kShare.size());
    return std::wstring(kLongForm) + fullName;
}

std::wstring SystemFileName(const std::wstring& name)
{
    if (name.empty() || name.starts_with(kLongForm))
        return name;
    // The sizing call counts the terminating null and the filling call does not. So a length of
    // needed or more means the result did not fit, and the name is kept as given.
    const DWORD needed = GetFullPathNameW(name.c_str(), 0, nullptr, nullptr);
    if (needed == 0)
        return name;
    std::wstring full(needed, L'\0');
    const DWORD length = GetFullPathNameW(name.c_str(), needed, full.data(), nullptr);
    if (length == 0 || length >= needed)
        return name;
    full.resize(length);
    // Short names stay as given, so the system reads them as it always has.
    return full.size() < MAX_PATH ? name : LongPathForm(std::move(full));
}

std::wstring WithoutLongPathForm(std::wstring name)
{
    if (name.starts_with(kLongShareForm))
        return std::wstring(kShare) + name.substr(kLongShareForm.size());
    if (name.starts_with(kLongForm))
        return name.substr(kLongForm.size());
    return name;
}
