/*
 * Filesystem helpers for tests. ScratchFolder makes a uniquely named temporary folder and removes
 * it with everything in it on destruction. WriteBytes and ReadBytes write and read whole files and
 * throw on failure. FileNamesIn lists a folder's entries. ScopedCurrentDirectory switches the
 * current directory and restores it afterwards. The folder's path is canonical, so it matches the
 * resolved paths the program reports.
 */
#include "tests/support/Scratch.h"

#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>
#include <string>

ScratchFolder::ScratchFolder()
{
    // A name nobody has taken: create_directory says false for one that exists.
    std::random_device seed;
    std::mt19937_64 random(seed());
    // Tries up to 100 random 64-bit names; a name already taken just moves on to the next, and
    // after 100 misses the constructor throws, so no test runs without its folder.
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::filesystem::path candidate =
            std::filesystem::temp_directory_path() / ("reelwright-test-" + std::to_string(random()));
        if (std::filesystem::create_directory(candidate)) {
            // Resolved, so tests can compare it with the full paths the program reports.
            m_path = std::filesystem::canonical(candidate);
            return;
        }
    }
    throw std::runtime_error("cannot make a scratch folder");
}

ScratchFolder::~ScratchFolder()
{
    std::error_code ignored;
    // The error_code overload keeps remove_all from throwing inside a destructor.
    std::filesystem::remove_all(m_path, ignored);
}

void WriteBytes(const std::filesystem::path& file, std::string_view bytes)
{
    // Parent folders are made first; trunc replaces whatever the file held before.
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out)
        throw std::runtime_error("cannot write " + file.string());
}

std::string ReadBytes(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + file.string());
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::set<std::string> FileNamesIn(const std::filesystem::path& folder)
{
    std::set<std::string> names;
    // Lists one level only; directory_iterator leaves out "." and "..", and the set returns the
    // names sorted.
    for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

ScopedCurrentDirectory::ScopedCurrentDirectory(const std::filesystem::path& folder)
    : m_saved(std::filesystem::current_path())
{
    std::filesystem::current_path(folder);
}

ScopedCurrentDirectory::~ScopedCurrentDirectory()
{
    std::error_code ignored;
    // The non-throwing overload, so a destructor never throws even if the saved folder is gone.
    std::filesystem::current_path(m_saved, ignored);
}
