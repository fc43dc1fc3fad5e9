#pragma once

#include "framework/include/Registry.h"
#include "tests/support/ScopedEnvironment.h"
#include "tests/support/Scratch.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

// A test whose HKEY_CURRENT_USER is a store under a scratch XDG_CONFIG_HOME.
class RegistryFixture : public testing::Test {
protected:
    std::filesystem::path StoreFile() const { return m_folder / "reelwright" / "user.reg"; }
    std::filesystem::path Folder() const { return m_folder.Path(); }
    // The names in the store's folder, sorted.
    std::vector<std::string> StoreFolderNames() const;

    // Opens (create: creates) a key under HKEY_CURRENT_USER; fails the test if that fails.
    HKEY Key(const char* path, REGSAM access = KEY_ALL_ACCESS, bool create = true);
    // The value's type and bytes, or nullopt when it cannot be read.
    std::optional<std::pair<DWORD, std::string>> Value(HKEY key, const char* name);

private:
    ScratchFolder m_folder;
    ScopedEnvironment m_configHome{"XDG_CONFIG_HOME", m_folder.Path().string()};
};
