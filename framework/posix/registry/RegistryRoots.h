#pragma once

// Where the registry's two roots come from. The program's are the user's and the desktop's:
// HKEY_CURRENT_USER in CurrentUserStore::DefaultFile(), HKEY_CLASSES_ROOT from the desktop's default
// program for web pages (DesktopHtmlHandler.h). Other roots may stand in for them.
#include <filesystem>
#include <map>
#include <optional>
#include <string>

// Key paths under HKEY_CLASSES_ROOT and their default values (nullopt: the key exists without one).
using ClassesRootKeys = std::map<std::string, std::optional<std::string>>;

class RegistryRoots {
public:
    virtual ~RegistryRoots() = default;

    // The store file of HKEY_CURRENT_USER; empty when there is none.
    virtual std::filesystem::path CurrentUserFile() const;
    virtual ClassesRootKeys ClassesRoot() const;
};

// The roots in use: the desktop's unless others were put in their place.
const RegistryRoots& CurrentRegistryRoots();
// Puts roots in place of the desktop's; nullptr brings the desktop's back. The caller keeps them alive
// meanwhile.
void UseRegistryRoots(const RegistryRoots* roots);
