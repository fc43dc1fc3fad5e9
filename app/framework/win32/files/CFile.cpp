#include "app/framework/include/CFile.h"

#include "app/framework/include/FileNames.h"
#include "app/framework/win32/files/OutputInProgress.h"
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

// Makes a handle opened for reading ours: a file on a disk. Returns 0 or the error of the step that failed.
DWORD TakeOver(HANDLE file)
{
    // A console, printer port, pipe or NUL could block or never end; none of them holds a film. A folder
    // never opens here (CreateFileW refuses it without FILE_FLAG_BACKUP_SEMANTICS).
    const DWORD type = GetFileType(file);
    if (type != FILE_TYPE_DISK) {
        const DWORD failure = GetLastError();  // with FILE_TYPE_UNKNOWN, set when the question itself failed
        return type == FILE_TYPE_UNKNOWN && failure != NO_ERROR ? failure : ERROR_ACCESS_DENIED;
    }
    return 0;
}

HANDLE OpenExisting(const std::wstring& path, UINT flags)
{
    // Share mode 0: while this handle is open nobody else may open the file, and an open that finds it
    // open elsewhere fails with a sharing violation. The handle is not inherited by started programs.
    const HANDLE file = CreateFileW(path.c_str(), AccessRights(flags), 0, nullptr, OPEN_EXISTING,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return file;
    if (const DWORD failure = TakeOver(file)) {
        CloseHandle(file);
        SetLastError(failure);
        return INVALID_HANDLE_VALUE;
    }
    return file;
}

HANDLE Handle(int value) { return LongToHandle(value); }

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

    const auto fail = [&](DWORD osError) {
        if (error)
            *error = CFileException(CFileException::OsErrorToException(static_cast<LONG>(osError)),
                                    static_cast<LONG>(osError), CString(FullFileName(given.str())));
        return FALSE;
    };
    if (given.IsEmpty())
        return fail(ERROR_PATH_NOT_FOUND);

    std::unique_ptr<OutputInProgress> output;
    HANDLE file;
    if (flags & modeCreate) {
        output = std::make_unique<OutputInProgress>();
        file = output->Begin(WideFromProgramText(FullFileName(given.str())), !(flags & modeNoReplace),
                             AccessRights(flags));
    } else {
        file = OpenExisting(FileSystemPath(given.str()).native(), flags);
    }
    if (file == INVALID_HANDLE_VALUE)
        return fail(GetLastError());
    m_hFile = HandleToLong(file);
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
        DWORD n = 0;
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(count - got, 0x40000000));
        if (!ReadFile(Handle(m_hFile), at + got, chunk, &n, nullptr))
            ThrowFailure(static_cast<int>(GetLastError()));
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
        if (!WriteFile(Handle(m_hFile), at + written, chunk, &n, nullptr))
            ThrowFailure(static_cast<int>(GetLastError()));
        if (n == 0)
            throw CFileException(CFileException::diskFull, ERROR_DISK_FULL, NameForErrors());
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
    if (!SetFilePointerEx(Handle(m_hFile), distance, &position, method)) {
        const DWORD failure = GetLastError();
        throw CFileException(CFileException::badSeek, static_cast<LONG>(failure), NameForErrors());
    }
    return static_cast<ULONGLONG>(position.QuadPart);
}

ULONGLONG CFile::GetLength() const
{
    ThrowIfClosed();
    LARGE_INTEGER size;
    if (!GetFileSizeEx(Handle(m_hFile), &size))
        ThrowFailure(static_cast<int>(GetLastError()));
    return static_cast<ULONGLONG>(size.QuadPart);
}

void CFile::Close()
{
    if (!IsOpen())
        return;
    if (m_pOutput) {
        // The output closes its own handle once it has its name.
        const DWORD failure = m_pOutput->Complete();
        if (failure) {
            Abort();
            ThrowFailure(static_cast<int>(failure));
        }
        m_pOutput.reset();
        m_hFile = hFileNull;
        return;
    }
    const HANDLE file = Handle(m_hFile);
    m_hFile = hFileNull;
    if (!CloseHandle(file))
        ThrowFailure(static_cast<int>(GetLastError()));
}

void CFile::Abort()
{
    if (m_pOutput)
        m_pOutput.reset();  // closes the handle, and so removes the unfinished file
    else if (IsOpen())
        CloseHandle(Handle(m_hFile));
    m_hFile = hFileNull;
}

void CFile::ThrowIfClosed() const
{
    if (!IsOpen())
        throw CFileException(CFileException::invalidFile, ERROR_INVALID_HANDLE, NameForErrors());
}
