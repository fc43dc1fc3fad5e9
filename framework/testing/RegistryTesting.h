#pragma once

// Lets tests give the registry content of their own.
#include <filesystem>
#include <optional>

#include "framework/posix/registry/RegistryRoots.h"

// Keeps HKEY_CURRENT_USER in the given file instead of ${XDG_CONFIG_HOME:-~/.config}/reelwright/user.reg
// (tests may instead point XDG_CONFIG_HOME at a folder of their own). An empty path returns to the default.
void SetCurrentUserStoreForTesting(const std::filesystem::path& file);

// Answers HKEY_CLASSES_ROOT from these keys instead of the desktop; nullopt returns to the desktop.
void SetClassesRootForTesting(const std::optional<ClassesRootKeys>& keys);
