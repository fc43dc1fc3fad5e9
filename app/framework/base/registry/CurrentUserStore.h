#pragma once

#include "app/framework/base/registry/RegistryHive.h"
#include "app/framework/include/WinDef.h"

#include <filesystem>
#include <functional>

// The file that holds HKEY_CURRENT_USER, in the registry export form. Every call reads it afresh, under a
// lock on its folder that keeps two programs from interleaving changes; a change rewrites it atomically
// (a new file beside it, flushed, then renamed over it). A damaged or unreadable file reads as empty and
// is set aside as user.reg.damaged-<date>-<time>, so the next change starts a fresh file without losing it.
class CurrentUserStore {
public:
    explicit CurrentUserStore(std::filesystem::path file) : m_file(std::move(file)) {}

    // ${XDG_CONFIG_HOME:-~/.config}/reelwright/user.reg; empty when there is no home folder.
    static std::filesystem::path DefaultFile();

    // The keys in the file: none when it is missing, damaged or unreadable.
    RegistryHive Read() const;
    // Reads the keys, lets `change` edit them, and writes them back if it returns true. Returns
    // ERROR_SUCCESS, or a registry error when the store cannot be locked or written (nothing is written then).
    LONG Change(const std::function<bool(RegistryHive&)>& change) const;

private:
    struct Contents;
    Contents ReadLocked() const;

    std::filesystem::path m_file;
};
