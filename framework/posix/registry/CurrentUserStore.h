#pragma once

#include "framework/posix/registry/RegistryExportFormat.h"
#include "framework/posix/registry/RegistryHive.h"
#include "framework/include/WinDef.h"

#include <filesystem>
#include <functional>
#include <string_view>

// The file that holds HKEY_CURRENT_USER, in the registry export form. Every call reads it afresh, under a
// lock on its folder that keeps two programs from interleaving changes; a change rewrites it atomically
// (a new file beside it, flushed, then renamed over it). A store that is a symbolic link is rewritten where
// the link leads, and stays a link. A damaged file reads as empty and is set aside as
// user.reg.damaged-<date>-<time>, so the next change starts a fresh file without losing it. A file that
// cannot be read (its permissions, say) reads as empty too but is left as it is and never overwritten;
// that, and a change that cannot be saved, is told in one line on standard error naming the file and why.
class CurrentUserStore {
public:
    explicit CurrentUserStore(std::filesystem::path file) : m_file(std::move(file)) {}

    // ${XDG_CONFIG_HOME:-~/.config}/reelwright/user.reg; empty when there is no home folder.
    static std::filesystem::path DefaultFile();

    // What the file says of a key and one of its values: only the root key when it is missing, damaged or
    // unreadable. Asking builds nothing in memory, so a large store costs one pass over its text.
    RegistryExportAnswer LookUp(std::string_view keyPath, std::string_view valueName) const;
    // Reads the keys, lets `change` edit them, and writes them back if it returns true. Returns
    // ERROR_SUCCESS, or a registry error when the store cannot be locked or written (nothing is written then).
    LONG Change(const std::function<bool(RegistryHive&)>& change) const;

private:
    template <typename Interpret> auto ReadLocked(Interpret interpret, bool& writable) const;

    std::filesystem::path m_file;
};
