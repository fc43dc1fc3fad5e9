/*
 * Opens an existing file for reading with share mode 0, so other opens fail while it is held;
 * throws if the file cannot be opened, and closes the handle on destruction.
 */
#include "tests/support/HeldFile.h"

#include <stdexcept>
#include <windows.h>

HeldFile::HeldFile(const std::filesystem::path& file)
    : m_handle(reinterpret_cast<std::intptr_t>(
          CreateFileW(file.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr)))
{
    if (reinterpret_cast<HANDLE>(m_handle) == INVALID_HANDLE_VALUE)
        throw std::runtime_error("cannot hold " + file.string());
}

HeldFile::~HeldFile()
{
    CloseHandle(reinterpret_cast<HANDLE>(m_handle));
}
