// CFile's half on Windows: handles opened with share mode 0, so nobody else may open the file meanwhile.
// The handle is kept in CFile's int as HandleToLong gives it: Windows keeps handle values within 32 bits,
// and INVALID_HANDLE_VALUE becomes CFile::hFileNull.
#include "framework/common/files/SystemFile.h"

#include "framework/include/CFile.h"
#include "framework/include/FileNames.h"

#include <algorithm>
#include <windows.h>

namespace {

DWORD AccessRights(UINT flags)
{
    switch (flags & 0x3) {
    case CFile::modeWrite: return GENERIC_WRITE;
    case CFile::modeReadWrite: return GENERIC_READ | GENERIC_WRITE;
    default: return GENERIC_READ;
    }
}

// Makes a handle opened for reading ours: a file on a disk, its length and modification time known. Returns 0
// or the error of the step that failed.
DWORD TakeOver(HANDLE file, ULONGLONG& length, LONGLONG& modified)
{
    // A console, printer port, pipe or NUL could block or never end; none of them holds a film. A folder
    // never opens here (CreateFileW refuses it without FILE_FLAG_BACKUP_SEMANTICS).
    const DWORD type = GetFileType(file);
    if (type != FILE_TYPE_DISK) {
        const DWORD failure = GetLastError();  // with FILE_TYPE_UNKNOWN, set when the question itself failed
        return type == FILE_TYPE_UNKNOWN && failure != NO_ERROR ? failure : ERROR_ACCESS_DENIED;
    }
    BY_HANDLE_FILE_INFORMATION information;
    if (!GetFileInformationByHandle(file, &information))
        return GetLastError();
    length = (ULONGLONG(information.nFileSizeHigh) << 32) | information.nFileSizeLow;
    // 100-nanosecond intervals since 1601, to whole seconds since 1970 (rounded down, as POSIX gives them).
    const LONGLONG written = LONGLONG((ULONGLONG(information.ftLastWriteTime.dwHighDateTime) << 32) |
                                      information.ftLastWriteTime.dwLowDateTime);
    const LONGLONG since1970 = written - 116444736000000000LL;
    modified = since1970 / 10000000 - (since1970 % 10000000 < 0 ? 1 : 0);
    return 0;
}

HANDLE Handle(int value)
{
    return LongToHandle(value);
}

// At most this much per call: the counts are 32-bit.
DWORD Chunk(std::size_t count)
{
    return static_cast<DWORD>(std::min<std::size_t>(count, 0x40000000));
}

int LastError()
{
    return static_cast<int>(GetLastError());
}

}  // namespace

namespace SystemFile {

const int kNoSuchPath = ERROR_PATH_NOT_FOUND;
const int kDiskFull = ERROR_DISK_FULL;
const int kBadHandle = ERROR_INVALID_HANDLE;

int OpenExisting(const std::string& path, UINT flags, int& error, ULONGLONG& length, LONGLONG& modified)
{
    // Share mode 0: while this handle is open nobody else may open the file, and an open that finds it
    // open elsewhere fails with a sharing violation. The handle is not inherited by started programs.
    const HANDLE file = CreateFileW(FileSystemPath(path).c_str(), AccessRights(flags), 0, nullptr, OPEN_EXISTING,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        error = LastError();
        return CFile::hFileNull;
    }
    if (const DWORD failure = TakeOver(file, length, modified)) {
        CloseHandle(file);
        error = static_cast<int>(failure);
        return CFile::hFileNull;
    }
    return HandleToLong(file);
}

int OpenFailureCause(const std::string& path, int error, bool output)
{
    // Windows refuses to open a folder as a file with the same code as a denied access; its attributes tell.
    if (error == ERROR_ACCESS_DENIED && output) {
        const DWORD attributes = GetFileAttributesW(FileSystemPath(path).c_str());
        if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY))
            return CFileException::isFolder;
    }
    return CFileException::OsErrorToException(error);
}

int ReadSome(int handle, void* buffer, std::size_t count, std::size_t& got)
{
    DWORD n = 0;
    if (!ReadFile(Handle(handle), buffer, Chunk(count), &n, nullptr))
        return LastError();
    got = n;
    return 0;
}

int WriteSome(int handle, const void* data, std::size_t count, std::size_t& written)
{
    DWORD n = 0;
    if (!WriteFile(Handle(handle), data, Chunk(count), &n, nullptr))
        return LastError();
    written = n;
    return 0;
}

int Seek(int handle, LONGLONG offset, UINT from, ULONGLONG& position)
{
    const DWORD method = from == CFile::current ? FILE_CURRENT : from == CFile::end ? FILE_END : FILE_BEGIN;
    LARGE_INTEGER distance;
    distance.QuadPart = offset;
    LARGE_INTEGER at;
    if (!SetFilePointerEx(Handle(handle), distance, &at, method))
        return LastError();
    position = static_cast<ULONGLONG>(at.QuadPart);
    return 0;
}

int Length(int handle, ULONGLONG& length)
{
    LARGE_INTEGER size;
    if (!GetFileSizeEx(Handle(handle), &size))
        return LastError();
    length = static_cast<ULONGLONG>(size.QuadPart);
    return 0;
}

int Identity(int handle, FileIdentity& identity)
{
    BY_HANDLE_FILE_INFORMATION information;
    if (!GetFileInformationByHandle(Handle(handle), &information))
        return LastError();
    identity = {information.dwVolumeSerialNumber,
                static_cast<std::uint64_t>(information.nFileIndexHigh) << 32 | information.nFileIndexLow};
    return 0;
}

int Close(int handle)
{
    return CloseHandle(Handle(handle)) ? 0 : LastError();
}

}  // namespace SystemFile
