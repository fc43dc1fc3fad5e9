#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// A fresh folder for one test, removed with everything in it afterwards.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return m_path; }
    // Writes bytes to a file under the folder (creating sub-folders) and returns its full path.
    std::filesystem::path Write(const std::string& relativePath, std::string_view bytes) const;
    // The bytes of a file under the folder.
    std::string Read(const std::string& relativePath) const;

private:
    std::filesystem::path m_path;
};
