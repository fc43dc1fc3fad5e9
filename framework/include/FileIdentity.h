#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>

// Which file a name or an open file is, however its path is spelled: the device and inode on POSIX, the
// volume serial number and file index on Windows.
struct FileIdentity {
    std::uint64_t volume = 0;
    std::uint64_t file = 0;

    friend auto operator<=>(const FileIdentity&, const FileIdentity&) = default;
};

// The identity of what path names now (a symbolic link itself, not what it leads to); nothing when
// nothing is there or the system will not say.
std::optional<FileIdentity> IdentityOfName(const std::string& path);
