// CFile's half on POSIX: descriptors, each file locked for exclusive use (flock).
#include "framework/common/files/SystemFile.h"

#include "framework/include/CFile.h"

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

int AccessFlags(UINT flags)
{
    switch (flags & 0x3) {
    case CFile::modeWrite: return O_WRONLY;
    case CFile::modeReadWrite: return O_RDWR;
    default: return O_RDONLY;
    }
}

// Whether the folder a path names its file in exists: a missing folder is a bad path, not a missing file.
bool FolderExists(const std::string& path)
{
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    std::error_code failed;
    return std::filesystem::is_directory(folder.empty() ? "." : folder, failed);
}

// Makes a descriptor opened for reading ours: a regular file, locked. Returns 0 or the errno of the step
// that failed. The one fstat that checks the type also gives the length and modification time, so a reader
// need not ask again.
int TakeOver(int fd, ULONGLONG& length, LONGLONG& modified)
{
    struct stat status {};
    if (fstat(fd, &status) != 0)
        return errno;
    // A directory, FIFO, socket or device could block or never end; none of them holds a film.
    if (!S_ISREG(status.st_mode))
        return S_ISDIR(status.st_mode) ? EISDIR : ENODEV;
    if (flock(fd, LOCK_EX | LOCK_NB) != 0)
        return errno;
    length = static_cast<ULONGLONG>(status.st_size);
    modified = static_cast<LONGLONG>(status.st_mtim.tv_sec);
    // O_NONBLOCK stays: it only mattered for the open itself, and reads and writes of a regular file ignore it.
    return 0;
}

}  // namespace

namespace SystemFile {

const int kNoSuchPath = ENOENT;
const int kDiskFull = ENOSPC;
const int kBadHandle = EBADF;

int OpenExisting(const std::string& path, UINT flags, int& error, ULONGLONG& length, LONGLONG& modified)
{
    // O_NONBLOCK keeps a FIFO or a device from holding up the open itself.
    const int openFlags = AccessFlags(flags) | O_CLOEXEC | O_NOCTTY | O_NONBLOCK;
    int fd;
    do
        fd = ::open(path.c_str(), openFlags, 0666);
    while (fd == -1 && errno == EINTR);
    if (fd == -1) {
        error = errno;
        return CFile::hFileNull;
    }
    if (const int failure = TakeOver(fd, length, modified)) {
        ::close(fd);
        error = failure;
        return CFile::hFileNull;
    }
    return fd;
}

int OpenFailureCause(const std::string& path, int error, bool output)
{
    if (error == ENOENT && !FolderExists(path))
        return CFileException::badPath;
    if (error == EISDIR && output)
        return CFileException::isFolder;
    return CFileException::OsErrorToException(error);
}

int ReadSome(int handle, void* buffer, std::size_t count, std::size_t& got)
{
    ssize_t n;
    do
        n = ::read(handle, buffer, count);
    while (n < 0 && errno == EINTR);
    if (n < 0)
        return errno;
    got = static_cast<std::size_t>(n);
    return 0;
}

int WriteSome(int handle, const void* data, std::size_t count, std::size_t& written)
{
    ssize_t n;
    do
        n = ::write(handle, data, count);
    while (n < 0 && errno == EINTR);
    if (n < 0)
        return errno;
    written = static_cast<std::size_t>(n);
    return 0;
}

int Seek(int handle, LONGLONG offset, UINT from, ULONGLONG& position)
{
    const int whence = from == CFile::current ? SEEK_CUR : from == CFile::end ? SEEK_END : SEEK_SET;
    const off_t at = ::lseek(handle, offset, whence);
    if (at < 0)
        return errno;
    position = static_cast<ULONGLONG>(at);
    return 0;
}

int Length(int handle, ULONGLONG& length)
{
    struct stat status {};
    if (fstat(handle, &status) != 0)
        return errno;
    length = static_cast<ULONGLONG>(status.st_size);
    return 0;
}

int Identity(int handle, FileIdentity& identity)
{
    struct stat status {};
    if (fstat(handle, &status) != 0)
        return errno;
    identity = {static_cast<std::uint64_t>(status.st_dev), static_cast<std::uint64_t>(status.st_ino)};
    return 0;
}

int Close(int handle)
{
    // Linux releases the descriptor even when close reports an error, so it is never retried.
    return ::close(handle) != 0 && errno != EINTR ? errno : 0;
}

}  // namespace SystemFile
