#pragma once

#include <filesystem>
#include <string>

// A small FAT file system mounted through FUSE (fusefat) for a test: no unnamed files, no no-replace
// rename, no hard links, as FAT, exFAT and NTFS sticks are on many desktops. Needs /dev/fuse, fusefat and
// mkfs.fat: check Mounted() and skip with WhyNot().
class FatFileSystem {
public:
    explicit FatFileSystem(const std::filesystem::path& scratch);
    ~FatFileSystem();
    FatFileSystem(const FatFileSystem&) = delete;
    FatFileSystem& operator=(const FatFileSystem&) = delete;

    bool Mounted() const { return m_mounted; }
    const std::string& WhyNot() const { return m_whyNot; }
    const std::filesystem::path& Folder() const { return m_folder; }

private:
    std::filesystem::path m_folder;
    bool m_mounted = false;
    std::string m_whyNot;
};
