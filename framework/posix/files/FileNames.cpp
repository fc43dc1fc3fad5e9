/*
 * On POSIX, names pass to and from the standard library's paths unchanged; full names and the home
 * folder are resolved here.
 */
#include "framework/include/FileNames.h"
#include "framework/include/HomeFolder.h"

#include <cstdlib>
#include <pwd.h>
#include <string>
#include <unistd.h>

const std::string_view FileNameSeparators = "/";

std::filesystem::path FileSystemPath(std::string_view name)
{
    return std::string(name);
}

std::string ProgramFileName(const std::filesystem::path& path)
{
    return path.string();
}

std::string FullFileName(std::string_view name)
{
    if (name.empty())
        return std::string(name);
    std::error_code failed;
    const auto absolute = std::filesystem::absolute(std::string(name), failed);
    // Joined to the current folder and normalized: "a/../b" from "/w" gives "/w/b".
    return failed ? std::string(name) : absolute.lexically_normal().string();
}

std::string HomeFolder()
{
    // Only an absolute folder is taken; an empty or relative HOME falls to the account's.
    if (const char* home = std::getenv("HOME"); home && *home == '/')
        return home;
    if (const passwd* user = getpwuid(getuid()); user && user->pw_dir && *user->pw_dir == '/')
        return user->pw_dir;
    return {};
}
