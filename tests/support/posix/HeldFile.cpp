/*
 * Opens the file read-only and takes an exclusive, non-blocking flock, throwing if either step
 * fails; closing the descriptor in the destructor releases the lock.
 */
#include "tests/support/HeldFile.h"

#include <fcntl.h>
#include <stdexcept>
#include <sys/file.h>
#include <unistd.h>

HeldFile::HeldFile(const std::filesystem::path& file) : m_handle(::open(file.c_str(), O_RDONLY | O_CLOEXEC))
{
    if (m_handle == -1 || flock(static_cast<int>(m_handle), LOCK_EX | LOCK_NB) != 0)
        throw std::runtime_error("cannot hold " + file.string());
}

HeldFile::~HeldFile()
{
    ::close(static_cast<int>(m_handle));
}
