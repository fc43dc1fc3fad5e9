/*
 * The device and inode a name holds, by lstat, so a link counts as itself; nothing when lstat
 * fails.
 */
#include "framework/include/FileIdentity.h"

#include <sys/stat.h>

std::optional<FileIdentity> IdentityOfName(const std::string& path)
{
    struct stat status {};
    if (lstat(path.c_str(), &status) != 0)
        return std::nullopt;
    return FileIdentity{static_cast<std::uint64_t>(status.st_dev), static_cast<std::uint64_t>(status.st_ino)};
}
