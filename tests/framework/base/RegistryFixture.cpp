/*
 * Helpers for tests that run against a user registry store kept in a scratch folder. Key opens or
 * creates a key under HKEY_CURRENT_USER and fails the running test on any error. Value reads a
 * value in two queries, first for its size and then for its bytes. StoreFolderNames lists what
 * lies beside the store file.
 */
#include "tests/framework/base/RegistryFixture.h"

#include <algorithm>

std::vector<std::string> RegistryFixture::StoreFolderNames() const
{
    std::vector<std::string> names;
    std::error_code missing;
    // With the error_code overload, a folder that does not exist yet gives an end iterator instead
    // of throwing, so the list comes back empty.
    for (const auto& entry : std::filesystem::directory_iterator(StoreFile().parent_path(), missing))
        names.push_back(entry.path().filename().string());
    // Directory order is unspecified, so the names are sorted to make them comparable with a fixed
    // list.
    std::sort(names.begin(), names.end());
    return names;
}

HKEY RegistryFixture::Key(const char* path, REGSAM access, bool create)
{
    HKEY key = nullptr;
    const LONG status = create ? RegCreateKeyExA(HKEY_CURRENT_USER, path, 0, nullptr, REG_OPTION_NON_VOLATILE, access,
                                                 nullptr, &key, nullptr)
                               : RegOpenKeyExA(HKEY_CURRENT_USER, path, 0, access, &key);
    // The failure is recorded but the test goes on; key then keeps whatever the call left in it,
    // starting from nullptr.
    EXPECT_EQ(status, ERROR_SUCCESS) << path;
    return key;
}

std::optional<std::pair<DWORD, std::string>> RegistryFixture::Value(HKEY key, const char* name)
{
    DWORD type = 0, size = 0;
    if (RegQueryValueExA(key, name, nullptr, &type, nullptr, &size) != ERROR_SUCCESS)
        return std::nullopt;
    // The size from the first query sizes the buffer, so data holds exactly the stored bytes,
    // including any NUL the value was stored with.
    std::string data(size, '\0');
    if (RegQueryValueExA(key, name, nullptr, &type, reinterpret_cast<BYTE*>(data.data()), &size) != ERROR_SUCCESS)
        return std::nullopt;
    return std::pair(type, data);
}
