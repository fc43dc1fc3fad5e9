/*
 * Reads and writes integer and string settings under
 * HKEY_CURRENT_USER\Software\company\application\section. Each call opens the section key,
 * creating it if needed, does one query or set, and closes the key. A missing name, a failed open,
 * a failed query, or a value of the wrong type or size makes a reader return its default and a
 * writer return FALSE. Reading creates the key path too, because the key is opened for writing as
 * well.
 */
#include "framework/include/Profile.h"

#include "framework/include/Registry.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace {

// The section key, opened for reading and writing and created with those above it if missing.
HKEY OpenSection(LPCSTR company, LPCSTR application, LPCSTR section)
{
    // A null name gives no key, and every caller treats that as failure.
    if (!company || !application || !section)
        return nullptr;
    const std::string path = std::string("Software\\") + company + '\\' + application + '\\' + section;
    HKEY key = nullptr;
    // Creates any missing keys along the path; an existing key is simply opened.
    if (RegCreateKeyExA(HKEY_CURRENT_USER, path.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_READ | KEY_WRITE,
                        nullptr, &key, nullptr) != ERROR_SUCCESS)
        return nullptr;
    return key;
}

}  // namespace

int ProfileGetInt(LPCSTR company, LPCSTR application, LPCSTR section, LPCSTR entry, int defaultValue)
{
    const HKEY key = OpenSection(company, application, section);
    if (!key)
        return defaultValue;
    DWORD type = REG_NONE;
    BYTE data[4];
    DWORD size = sizeof data;
    const LONG status = RegQueryValueExA(key, entry, nullptr, &type, data, &size);
    RegCloseKey(key);
    // Only a REG_DWORD of exactly four bytes counts; larger data fails the query and also falls
    // back to the default.
    if (status != ERROR_SUCCESS || type != REG_DWORD || size != sizeof data)
        return defaultValue;
    DWORD value;
    std::memcpy(&value, data, sizeof value);
    // The DWORD is reinterpreted as int, so 0xFFFFFFFF comes back as -1, matching the cast in
    // ProfileWriteInt.
    return static_cast<int>(value);
}

BOOL ProfileWriteInt(LPCSTR company, LPCSTR application, LPCSTR section, LPCSTR entry, int value)
{
    const HKEY key = OpenSection(company, application, section);
    if (!key)
        return FALSE;
    const auto stored = static_cast<DWORD>(value);
    const LONG status = RegSetValueExA(key, entry, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&stored), sizeof stored);
    RegCloseKey(key);
    return status == ERROR_SUCCESS;
}

std::string ProfileGetString(LPCSTR company, LPCSTR application, LPCSTR section, LPCSTR entry,
                             const std::string& defaultValue)
{
    const HKEY key = OpenSection(company, application, section);
    if (!key)
        return defaultValue;
    DWORD type = REG_NONE;
    DWORD size = 0;
    // This first query only measures: size receives the stored byte count, and the string is sized
    // from it.
    LONG status = RegQueryValueExA(key, entry, nullptr, &type, nullptr, &size);
    std::string text(size, '\0');
    // The second query runs only for a REG_SZ; any other type skips it and returns the default.
    if (status == ERROR_SUCCESS && type == REG_SZ)
        status = RegQueryValueExA(key, entry, nullptr, &type, reinterpret_cast<BYTE*>(text.data()), &size);
    RegCloseKey(key);
    if (status != ERROR_SUCCESS || type != REG_SZ)
        return defaultValue;
    // The text ends at its first zero, which the stored bytes need not hold.
    text.resize(std::min<std::size_t>(size, text.size()));
    // For example, stored bytes "ab\0" with size 3 give "ab".
    return text.substr(0, text.find('\0'));
}

BOOL ProfileWriteString(LPCSTR company, LPCSTR application, LPCSTR section, LPCSTR entry, const std::string& value)
{
    const HKEY key = OpenSection(company, application, section);
    if (!key)
        return FALSE;
    // The size counts the terminating zero, so "ab" stores 3 bytes.
    const LONG status = RegSetValueExA(key, entry, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                                       static_cast<DWORD>(value.size() + 1));
    RegCloseKey(key);
    return status == ERROR_SUCCESS;
}
