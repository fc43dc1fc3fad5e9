#include "app/framework/win32/files/OutputInProgress.h"

#include "app/framework/win32/files/LongFileNames.h"

#include <cstddef>
#include <cstring>
#include <random>
#include <vector>

namespace {

void CloseIfOpen(HANDLE& handle)
{
    if (handle != INVALID_HANDLE_VALUE)
        CloseHandle(handle);
    handle = INVALID_HANDLE_VALUE;
}

bool MarkForDeletion(HANDLE file, bool marked)
{
    FILE_DISPOSITION_INFO disposition {};
    disposition.DeleteFile = marked;
    return SetFileInformationByHandle(file, FileDispositionInfo, &disposition, sizeof(disposition));
}

// A name beside the output that nothing else has, hidden from a casual look by its leading "~$".
std::wstring TemporaryName(const std::wstring& path)
{
    const std::size_t slash = path.find_last_of(L"\\/");
    const std::size_t nameAt = slash == std::wstring::npos ? 0 : slash + 1;
    static std::mt19937 random {std::random_device {}()};
    wchar_t suffix[16];
    swprintf(suffix, 16, L".%08x.tmp", static_cast<unsigned>(random()));
    return path.substr(0, nameAt) + L"~$" + path.substr(nameAt) + suffix;
}

} // namespace

HANDLE OutputInProgress::Begin(const std::wstring& path, bool replace, DWORD access)
{
    Discard();
    // The temporary name is longer than the output's, so each gets the long form on its own when it needs it.
    m_path = LongPathForm(path);
    m_replace = replace;
    if (const DWORD failure = HoldDestination()) {
        SetLastError(failure);
        return INVALID_HANDLE_VALUE;
    }
    // DELETE for the marking and the move; the share mode lets only those through, so nobody else reads or
    // writes the new file. Not inherited by started programs.
    for (int attempt = 0; attempt < 16; ++attempt) {
        m_file = CreateFileW(LongPathForm(TemporaryName(path)).c_str(), access | DELETE, FILE_SHARE_DELETE, nullptr,
                             CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (m_file != INVALID_HANDLE_VALUE || GetLastError() != ERROR_FILE_EXISTS)
            break;
    }
    if (m_file == INVALID_HANDLE_VALUE) {
        const DWORD failure = GetLastError();
        Discard();
        SetLastError(failure);
        return INVALID_HANDLE_VALUE;
    }
    if (!MarkForDeletion(m_file, true)) {
        const DWORD failure = GetLastError();
        Discard();
        SetLastError(failure);
        return INVALID_HANDLE_VALUE;
    }
    return m_file;
}

DWORD OutputInProgress::HoldDestination()
{
    // The link itself, not what it leads to. Write access: a file we may not write is not ours to replace.
    // Others may still read the old content until it is replaced, but not write it.
    m_destination = CreateFileW(m_path.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (m_destination == INVALID_HANDLE_VALUE) {
        const DWORD failure = GetLastError();
        return failure == ERROR_FILE_NOT_FOUND ? 0 : failure;
    }
    if (!m_replace)
        return ERROR_FILE_EXISTS;
    // A console, printer port, pipe or NUL is no file to replace.
    if (GetFileType(m_destination) != FILE_TYPE_DISK)
        return ERROR_ACCESS_DENIED;
    return 0;
}

DWORD OutputInProgress::Complete()
{
    if (!FlushFileBuffers(m_file) || !MarkForDeletion(m_file, false))
        return GetLastError();
    // The name is let go just before the move: a file held open cannot be replaced.
    CloseIfOpen(m_destination);
    std::vector<std::byte> buffer(sizeof(FILE_RENAME_INFO) + m_path.size() * sizeof(wchar_t));
    auto* rename = reinterpret_cast<FILE_RENAME_INFO*>(buffer.data());
    rename->ReplaceIfExists = m_replace;
    rename->RootDirectory = nullptr;
    rename->FileNameLength = static_cast<DWORD>(m_path.size() * sizeof(wchar_t));
    std::memcpy(rename->FileName, m_path.data(), m_path.size() * sizeof(wchar_t));
    if (!SetFileInformationByHandle(m_file, FileRenameInfo, rename, static_cast<DWORD>(buffer.size()))) {
        const DWORD failure = GetLastError();
        MarkForDeletion(m_file, true);
        return failure == ERROR_ALREADY_EXISTS ? ERROR_FILE_EXISTS : failure;
    }
    const HANDLE file = m_file;
    m_file = INVALID_HANDLE_VALUE;
    return CloseHandle(file) ? 0 : GetLastError();
}

void OutputInProgress::Discard()
{
    CloseIfOpen(m_file);
    CloseIfOpen(m_destination);
}
