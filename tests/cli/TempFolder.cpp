/*
 * Makes a uniquely named folder under the system temporary directory for each instance. It writes
 * and reads files beneath it by relative path and deletes the whole tree on destruction.
 */
#include "TempFolder.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>

TempFolder::TempFolder()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "reelwright-cli-XXXXXX").string();
    // mkdtemp overwrites the XXXXXX in the buffer, so pattern becomes the created folder's name;
    // on failure it throws before m_path is set.
    if (::mkdtemp(pattern.data()) == nullptr)
        throw std::runtime_error("cannot make a temporary folder");
    m_path = pattern;
}

TempFolder::~TempFolder()
{
    // The error_code overload of remove_all keeps the destructor from throwing when removal fails.
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

std::filesystem::path TempFolder::Write(const std::string& relativePath, std::string_view bytes) const
{
    const std::filesystem::path path = m_path / relativePath;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return path;
}

std::string TempFolder::Read(const std::string& relativePath) const
{
    std::ifstream file(m_path / relativePath, std::ios::binary);
    if (!file)
        throw std::runtime_error("no file " + relativePath);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}
