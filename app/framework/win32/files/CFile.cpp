#include "app/framework/include/CFile.h"

#include "app/framework/win32/text/WideText.h"

#include <algorithm>
#include <string>
#include <windows.h>

// m_hFile holds the HANDLE as HandleToLong gives it: Windows keeps handle values within 32 bits, and
// INVALID_HANDLE_VALUE becomes hFileNull.

namespace {

DWORD AccessRights(UINT flags)
{
    switch (flags & 0x3) {
    case CFile::modeWrite:
        return GENERIC_WRITE;
    case CFile::modeReadWrite:
        return GENERIC_READ | GENERIC_WRITE;
    default:
        return GENERIC_READ;
    }
}

// Makes the handle ours: a file on a disk, emptied if asked. Returns 0 or the error of the step that failed.
DWORD TakeOver(HANDLE file, bool truncate)
{
    // A console, printer port, pipe or NUL could block or never end; none of them holds a film. A folder
    // never opens here (CreateFileW refuses it without FILE_FLAG_BACKUP_SEMANTICS).
    const DWORD type = GetFileType(file);
    if (type != FILE_TYPE_DISK) {
        const DWORD failure = GetLastError();  // with FILE_TYPE_UNKNOWN, set when the question itself failed
        return type == FILE_TYPE_UNKNOWN && failure != NO_ERROR ? failure : ERROR_ACCESS_DENIED;
    }
    // Share mode 0 already keeps everyone else out, so emptying now can lose nothing another holder wrote.
    if (truncate && !SetEndOfFile(file))
        return GetLastError();
    return 0;
}

// What GetFilePath reports and write failures name: the full path, as the user would read it.
CString FullPath(const CString& path)
{
    const std::wstring wide = WideFromProgramText(path.str());
    const DWORD needed = GetFullPathNameW(wide.c_str(), 0, nullptr, nullptr);
    if (needed == 0)
        return path;
    std::wstring full(needed, L'\0');
    const DWORD length = GetFullPathNameW(wide.c_str(), needed, full.data(), nullptr);
    if (length == 0 || length >= needed)
        return path;
    full.resize(length);
    return CString(ProgramTextFromWide(full));
}

HANDLE Handle(int value) { return LongToHandle(value); }

} // namespace

CFile::~CFile()
{
    if (IsOpen())
        CloseHandle(Handle(m_hFile));
}

BOOL CFile::Open(LPCSTR path, UINT flags, CFileException* error)
{
    if (IsOpen()) {
        CloseHandle(Handle(m_hFile));
        m_hFile = hFileNull;
        m_strFilePath.Empty();
    }

    const auto fail = [&](DWORD osError) {
        if (error)
            *error = CFileException(CFileException::OsErrorToException(static_cast<LONG>(osError)),
                                    static_cast<LONG>(osError), path);
        return FALSE;
    };
    if (path == nullptr || *path == '\0')
        return fail(ERROR_PATH_NOT_FOUND);

    // Share mode 0: while this handle is open nobody else may open the file, and an open that finds it
    // open elsewhere fails with a sharing violation. Without CREATE_ALWAYS: emptying waits until the handle
    // is ours. The handle is not inherited by started programs.
    const HANDLE file = CreateFileW(WideFromProgramText(path).c_str(), AccessRights(flags), 0, nullptr,
                                    flags & modeCreate ? OPEN_ALWAYS : OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return fail(GetLastError());
    if (const DWORD failure = TakeOver(file, flags & modeCreate)) {
        CloseHandle(file);
        return fail(failure);
    }
    m_hFile = HandleToLong(file);
    m_strFilePath = path;
    return TRUE;
}

std::size_t CFile::Read(void* buffer, std::size_t count)
{
    ThrowIfClosed();
    auto* at = static_cast<char*>(buffer);
    std::size_t got = 0;
    while (got < count) {
        DWORD n = 0;
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(count - got, 0x40000000));
        if (!ReadFile(Handle(m_hFile), at + got, chunk, &n, nullptr))
            CFileException::ThrowOsError(static_cast<LONG>(GetLastError()));
        if (n == 0)
            break;
        got += n;
    }
    return got;
}

void CFile::Write(const void* data, std::size_t count)
{
    ThrowIfClosed();
    const auto* at = static_cast<const char*>(data);
    std::size_t written = 0;
    while (written < count) {
        DWORD n = 0;
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(count - written, 0x40000000));
        if (!WriteFile(Handle(m_hFile), at + written, chunk, &n, nullptr)) {
            const DWORD failure = GetLastError();  // before GetFilePath's own calls can change it
            CFileException::ThrowOsError(static_cast<LONG>(failure), GetFilePath());
        }
        if (n == 0)
            throw CFileException(CFileException::diskFull, ERROR_DISK_FULL, GetFilePath());
        written += n;
    }
}

ULONGLONG CFile::Seek(LONGLONG offset, UINT from)
{
    ThrowIfClosed();
    const DWORD method = from == current ? FILE_CURRENT : from == end ? FILE_END : FILE_BEGIN;
    LARGE_INTEGER distance;
    distance.QuadPart = offset;
    LARGE_INTEGER position;
    if (!SetFilePointerEx(Handle(m_hFile), distance, &position, method))
        throw CFileException(CFileException::badSeek, static_cast<LONG>(GetLastError()));
    return static_cast<ULONGLONG>(position.QuadPart);
}

void CFile::Close()
{
    if (!IsOpen())
        return;
    const HANDLE file = Handle(m_hFile);
    m_hFile = hFileNull;
    m_strFilePath.Empty();
    if (!CloseHandle(file))
        CFileException::ThrowOsError(static_cast<LONG>(GetLastError()));
}

CString CFile::GetFilePath() const
{
    return IsOpen() ? FullPath(m_strFilePath) : CString();
}

void CFile::ThrowIfClosed() const
{
    if (!IsOpen())
        throw CFileException(CFileException::invalidFile, ERROR_INVALID_HANDLE);
}
