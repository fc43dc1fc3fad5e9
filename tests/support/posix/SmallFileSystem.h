#pragma once

#include <cstddef>
#include <filesystem>

// A tmpfs of a few bytes mounted for a test, to fill up as a disk fills up. Mounting takes a privilege a
// test may not have: check Mounted() and skip.
class SmallFileSystem {
public:
    SmallFileSystem(std::filesystem::path folder, std::size_t bytes, bool readOnly = false);
    ~SmallFileSystem();
    SmallFileSystem(const SmallFileSystem&) = delete;
    SmallFileSystem& operator=(const SmallFileSystem&) = delete;

    bool Mounted() const { return m_mounted; }

private:
    std::filesystem::path m_folder;
    bool m_mounted = false;
};
