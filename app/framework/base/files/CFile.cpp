#include "app/framework/include/CFile.h"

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
    case CFile::modeWrite:
        return O_WRONLY;
    case CFile::modeReadWrite:
        return O_RDWR;
    default:
        return O_RDONLY;
    }
}

// What GetFilePath reports and write failures name: the path made absolute, as the user would read it.
CString FullPath(LPCSTR path)
{
    std::error_code failed;
    const auto absolute = std::filesystem::absolute(path, failed);
    return failed ? CString(path) : CString(absolute.lexically_normal().string());
}

// Whether the folder a path names its file in exists: a missing folder is a bad path, not a missing file.
bool FolderExists(LPCSTR path)
{
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    std::error_code failed;
    return std::filesystem::is_directory(folder.empty() ? "." : folder, failed);
}

// Makes the descriptor ours: a regular file, locked, and emptied if asked.
// Returns 0 or the errno of the step that failed.
int TakeOver(int fd, bool truncate)
{
    struct stat status {};
    if (fstat(fd, &status) != 0)
        return errno;
    // A directory, FIFO, socket or device could block or never end; none of them holds a film.
    if (!S_ISREG(status.st_mode))
        return S_ISDIR(status.st_mode) ? EISDIR : ENODEV;
    if (flock(fd, LOCK_EX | LOCK_NB) != 0)
        return errno;
    if (truncate) {
        // Only a file with something in it is emptied: on ext4, truncating even an empty file makes close()
        // write out everything written since, which stalls a large conversion for as long as the disk takes.
        // Sized again under the lock, so nothing written before we had it can be left behind.
        if (fstat(fd, &status) != 0)
            return errno;
        if (status.st_size > 0 && ftruncate(fd, 0) != 0)
            return errno;
    }
    // O_NONBLOCK stays: it only mattered for the open itself, and reads and writes of a regular file ignore it.
    return 0;
}

} // namespace

CFile::~CFile()
{
    if (IsOpen())
        ::close(m_hFile);
}

BOOL CFile::Open(LPCSTR path, UINT flags, CFileException* error)
{
    if (IsOpen()) {
        ::close(m_hFile);
        m_hFile = hFileNull;
        m_strFilePath.Empty();
    }

    const auto fail = [&](int cause, int osError) {
        if (error)
            *error = CFileException(cause, osError, path);
        return FALSE;
    };
    if (path == nullptr || *path == '\0')
        return fail(CFileException::badPath, ENOENT);

    // Without O_TRUNC: an output is emptied only once the lock shows nobody else has it open.
    // O_NONBLOCK keeps a FIFO or a device from holding up the open itself.
    const int openFlags = AccessFlags(flags) | (flags & modeCreate ? O_CREAT : 0) | O_CLOEXEC | O_NOCTTY
        | O_NONBLOCK;
    int fd;
    do
        fd = ::open(path, openFlags, 0666);
    while (fd == -1 && errno == EINTR);
    if (fd == -1) {
        const int failure = errno;
        return fail(failure == ENOENT && !FolderExists(path) ? CFileException::badPath
                                                             : CFileException::OsErrorToException(failure),
                    failure);
    }

    if (const int failure = TakeOver(fd, flags & modeCreate)) {
        ::close(fd);
        return fail(CFileException::OsErrorToException(failure), failure);
    }
    m_hFile = fd;
    m_strFilePath = path;
    return TRUE;
}

std::size_t CFile::Read(void* buffer, std::size_t count)
{
    ThrowIfClosed();
    auto* at = static_cast<char*>(buffer);
    std::size_t got = 0;
    while (got < count) {
        const ssize_t n = ::read(m_hFile, at + got, count - got);
        if (n == 0)
            break;
        if (n < 0) {
            if (errno == EINTR)
                continue;
            CFileException::ThrowOsError(errno);
        }
        got += static_cast<std::size_t>(n);
    }
    return got;
}

void CFile::Write(const void* data, std::size_t count)
{
    ThrowIfClosed();
    const auto* at = static_cast<const char*>(data);
    std::size_t written = 0;
    while (written < count) {
        const ssize_t n = ::write(m_hFile, at + written, count - written);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            const int failure = errno;  // before GetFilePath's own calls can change it
            CFileException::ThrowOsError(failure, GetFilePath());
        }
        if (n == 0)
            throw CFileException(CFileException::diskFull, ENOSPC, GetFilePath());
        written += static_cast<std::size_t>(n);
    }
}

ULONGLONG CFile::Seek(LONGLONG offset, UINT from)
{
    ThrowIfClosed();
    const int whence = from == current ? SEEK_CUR : from == end ? SEEK_END : SEEK_SET;
    const off_t position = ::lseek(m_hFile, offset, whence);
    if (position < 0)
        throw CFileException(CFileException::badSeek, errno);
    return static_cast<ULONGLONG>(position);
}

void CFile::Close()
{
    if (!IsOpen())
        return;
    const int fd = m_hFile;
    m_hFile = hFileNull;
    m_strFilePath.Empty();
    // Linux releases the descriptor even when close reports an error, so it is never retried.
    if (::close(fd) != 0 && errno != EINTR)
        CFileException::ThrowOsError(errno);
}

CString CFile::GetFilePath() const
{
    return IsOpen() ? FullPath(m_strFilePath) : CString();
}

void CFile::ThrowIfClosed() const
{
    if (!IsOpen())
        throw CFileException(CFileException::invalidFile, EBADF);
}
