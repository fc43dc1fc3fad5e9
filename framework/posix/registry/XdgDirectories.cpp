/*
 * Reads the XDG base folders from the environment on each call, falling back to folders under the
 * home folder or to fixed lists.
 */
#include "framework/posix/registry/XdgDirectories.h"

#include <cstdlib>
#include <string_view>

#include "framework/include/FileNames.h"
#include "framework/include/HomeFolder.h"

namespace {

std::filesystem::path HomeBased(const char* variable, const char* underHome)
{
    // Only an absolute value is used. An unset, empty or relative value falls back to
    // home/underHome, and with no home folder the result is empty.
    if (const char* value = std::getenv(variable); value && *value == '/')
        return value;
    const std::filesystem::path home = FileSystemPath(HomeFolder());
    return home.empty() ? home : home / underHome;
}

std::vector<std::filesystem::path> FolderList(const char* variable, std::string_view fallback)
{
    const char* value = std::getenv(variable);
    // An unset or empty variable uses the fallback. Otherwise relative and empty entries are
    // dropped, so "/a::rel:/b" gives /a and /b, and an all-relative value gives no folders at all.
    std::string_view list = value && *value ? std::string_view(value) : fallback;
    std::vector<std::filesystem::path> folders;
    while (!list.empty()) {
        const auto colon = list.find(':');
        const std::string_view entry = list.substr(0, colon);
        if (entry.starts_with('/'))
            folders.emplace_back(entry);
        list.remove_prefix(colon == std::string_view::npos ? list.size() : colon + 1);
    }
    return folders;
}

}  // namespace

XdgDirectories CurrentXdgDirectories()
{
    return {
        HomeBased("XDG_CONFIG_HOME", ".config"),
        FolderList("XDG_CONFIG_DIRS", "/etc/xdg"),
        HomeBased("XDG_DATA_HOME", ".local/share"),
        FolderList("XDG_DATA_DIRS", "/usr/local/share:/usr/share"),
    };
}
