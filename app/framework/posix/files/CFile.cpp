#include "app/framework/include/CFile.h"

#include "app/framework/posix/files/OutputInProgress.h"
#include "app/framework/include/FileNames.h"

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

// Whether the folder a path names its file in exists: a missing folder is a bad path, not a missing file.
bool FolderExists(LPCSTR path)
{
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    std::error_code failed;
    return std::filesystem::is_directory(folder.empty() ? "." : folder, failed);
}

// Makes a descriptor opened for reading ours: a regular file, locked. Returns 0 or the errno of the step
// that failed.
int TakeOver(int fd)
{
    struct stat status {};
    if (fstat(fd, &status) != 0)
        return errno;
    // A directory, FIFO, socket or device could block or never end; none of them holds a film.
    if (!S_ISREG(status.st_mode))
        return S_ISDIR(status.st_mode) ? EISDIR : ENODEV;
    if (flock(fd, LOCK_EX | LOCK_NB) != 0)
        return errno;
    // O_NONBLOCK stays: it only mattered for the open itself, and reads and writes of a regular file ignore it.
    return 0;
}

int OpenExisting(LPCSTR path, UINT flags)
{
    // O_NONBLOCK keeps a FIFO or a device from holding up the open itself.
    const int openFlags = AccessFlags(flags) | O_CLOEXEC | O_NOCTTY | O_NONBLOCK;
    int fd;
    do
        fd = ::open(path, openFlags, 0666);
    while (fd == -1 && errno == EINTR);
    if (fd == -1)
        return -1;
    if (const int failure = TakeOver(fd)) {
        ::close(fd);
        errno = failure;
        return -1;
    }
    return fd;
}

} // namespace

CFile::CFile() = default;

CFile::~CFile()
{
    Abort();
}

BOOL CFile::Open(LPCSTR path, UINT flags, CFileException* error)
{
    const CString given(path);  // a copy: path may be this object's own, which the next lines let go
    Abort();
    m_strFilePath.Empty();

    const auto fail = [&](int cause, int osError) {
        if (error)
            *error = CFileException(cause, osError, CString(FullFileName(given.str())));
        return FALSE;
    };
    if (given.IsEmpty())
        return fail(CFileException::badPath, ENOENT);

    std::unique_ptr<OutputInProgress> output;
    int fd;
    if (flags & modeCreate) {
        output = std::make_unique<OutputInProgress>();
        fd = output->Begin(given.str(), !(flags & modeNoReplace), (flags & 0x3) == modeReadWrite ? O_RDWR : O_WRONLY);
    } else {
        fd = OpenExisting(given, flags);
    }
    if (fd == -1) {
        const int failure = errno;
        return fail(failure == ENOENT && !FolderExists(given) ? CFileException::badPath
                                                              : CFileException::OsErrorToException(failure),
                    failure);
    }
    m_hFile = fd;
    m_pOutput = std::move(output);
    m_strFilePath = given;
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
            ThrowFailure(errno);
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
        if (n < 0)
            ThrowFailure(errno);
        if (n == 0)
            throw CFileException(CFileException::diskFull, ENOSPC, NameForErrors());
        written += static_cast<std::size_t>(n);
    }
}

ULONGLONG CFile::Seek(LONGLONG offset, UINT from)
{
    ThrowIfClosed();
    const int whence = from == current ? SEEK_CUR : from == end ? SEEK_END : SEEK_SET;
    const off_t position = ::lseek(m_hFile, offset, whence);
    if (position < 0)
        throw CFileException(CFileException::badSeek, errno, NameForErrors());
    return static_cast<ULONGLONG>(position);
}

ULONGLONG CFile::GetLength() const
{
    ThrowIfClosed();
    struct stat status {};
    if (fstat(m_hFile, &status) != 0)
        ThrowFailure(errno);
    return static_cast<ULONGLONG>(status.st_size);
}

void CFile::Close()
{
    if (!IsOpen())
        return;
    if (m_pOutput) {
        if (const int failure = m_pOutput->Complete(m_hFile)) {
            Abort();
            ThrowFailure(failure);
        }
        m_pOutput.reset();
    }
    const int fd = m_hFile;
    m_hFile = hFileNull;
    // Linux releases the descriptor even when close reports an error, so it is never retried.
    if (::close(fd) != 0 && errno != EINTR)
        ThrowFailure(errno);
}

void CFile::Abort()
{
    m_pOutput.reset();
    if (IsOpen())
        ::close(m_hFile);
    m_hFile = hFileNull;
}

void CFile::ThrowIfClosed() const
{
    if (!IsOpen())
        throw CFileException(CFileException::invalidFile, EBADF, NameForErrors());
}
