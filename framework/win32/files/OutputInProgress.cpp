#include "framework/common/files/OutputInProgress.h"

#include "framework/include/CFile.h"
#include "framework/include/FileNames.h"
#include "framework/win32/text/WideText.h"

#include "framework/win32/files/LongFileNames.h"

#include <cstddef>
#include <cstring>
#include <random>
#include <vector>
#include <windows.h>

namespace {

void CloseIfOpen(HANDLE& handle)
{
    if (handle != INVALID_HANDLE_VALUE)
        CloseHandle(handle);
    handle = INVALID_HANDLE_VALUE;
}

bool MarkForDeletion(HANDLE file, bool marked)
{
    FILE_DISPOSITION_INFO disposition{};
    disposition.DeleteFile = marked;
    return SetFileInformationByHandle(file, FileDispositionInfo, &disposition, sizeof(disposition));
}

// A name beside the output that nothing else has, hidden from a casual look by its leading "~$".
std::wstring TemporaryName(const std::wstring& path)
{
    const std::size_t slash = path.find_last_of(L"\\/");
    const std::size_t nameAt = slash == std::wstring::npos ? 0 : slash + 1;
    static std::mt19937 random{std::random_device{}()};
    wchar_t suffix[16];
    swprintf(suffix, 16, L".%08x.tmp", static_cast<unsigned>(random()));
    return path.substr(0, nameAt) + L"~$" + path.substr(nameAt) + suffix;
}

}  // namespace

// The new file is marked for deletion from the start and unmarked only to take its name, so the system
// removes it whenever the process ends before that, even killed outright.
struct OutputInProgress::State {
    std::wstring path;
    bool replace = true;
    HANDLE destination = INVALID_HANDLE_VALUE;  // what had the name, held while we write
    HANDLE file = INVALID_HANDLE_VALUE;

    DWORD HoldDestination();
};

OutputInProgress::OutputInProgress() : m_state(std::make_unique<State>()) {}

OutputInProgress::~OutputInProgress()
{
    Discard();
}

int OutputInProgress::Begin(const std::string& path, bool replace, bool readWrite, int& error)
{
    Discard();
    State& s = *m_state;
    // The temporary name is longer than the output's, so each gets the long form on its own when it needs it.
    const std::wstring fullPath = WideFromProgramText(FullFileName(path));
    s.path = LongPathForm(fullPath);
    s.replace = replace;
    const auto fail = [&](DWORD failure) {
        Discard();
        error = static_cast<int>(failure);
        return CFile::hFileNull;
    };
    if (const DWORD failure = s.HoldDestination())
        return fail(failure);
    // DELETE for the marking and the move; the share mode lets only those through, so nobody else reads or
    // writes the new file. Not inherited by started programs.
    const DWORD access = readWrite ? GENERIC_READ | GENERIC_WRITE : GENERIC_WRITE;
    for (int attempt = 0; attempt < 16; ++attempt) {
        s.file = CreateFileW(LongPathForm(TemporaryName(fullPath)).c_str(), access | DELETE, FILE_SHARE_DELETE, nullptr,
                             CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (s.file != INVALID_HANDLE_VALUE || GetLastError() != ERROR_FILE_EXISTS)
            break;
    }
    if (s.file == INVALID_HANDLE_VALUE || !MarkForDeletion(s.file, true))
        return fail(GetLastError());
    return HandleToLong(s.file);
}

DWORD OutputInProgress::State::HoldDestination()
{
    // The link itself, not what it leads to. Write access: a file we may not write is not ours to replace.
    // Others may still read the old content until it is replaced, but not write it.
    destination = CreateFileW(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (destination == INVALID_HANDLE_VALUE) {
        const DWORD failure = GetLastError();
        return failure == ERROR_FILE_NOT_FOUND ? 0 : failure;
    }
    if (!replace)
        return ERROR_FILE_EXISTS;
    // A console, printer port, pipe or NUL is no file to replace.
    if (GetFileType(destination) != FILE_TYPE_DISK)
        return ERROR_ACCESS_DENIED;
    return 0;
}

int OutputInProgress::Commit()
{
    State& s = *m_state;
    if (!FlushFileBuffers(s.file) || !MarkForDeletion(s.file, false))
        return static_cast<int>(GetLastError());
    // The name is let go just before the move: a file held open cannot be replaced.
    CloseIfOpen(s.destination);
    std::vector<std::byte> buffer(sizeof(FILE_RENAME_INFO) + s.path.size() * sizeof(wchar_t));
    auto* rename = reinterpret_cast<FILE_RENAME_INFO*>(buffer.data());
    rename->ReplaceIfExists = s.replace;
    rename->RootDirectory = nullptr;
    rename->FileNameLength = static_cast<DWORD>(s.path.size() * sizeof(wchar_t));
    std::memcpy(rename->FileName, s.path.data(), s.path.size() * sizeof(wchar_t));
    if (!SetFileInformationByHandle(s.file, FileRenameInfo, rename, static_cast<DWORD>(buffer.size()))) {
        const DWORD failure = GetLastError();
        MarkForDeletion(s.file, true);
        return static_cast<int>(failure == ERROR_ALREADY_EXISTS ? ERROR_FILE_EXISTS : failure);
    }
    const HANDLE file = s.file;
    s.file = INVALID_HANDLE_VALUE;
    return CloseHandle(file) ? 0 : static_cast<int>(GetLastError());
}

void OutputInProgress::Discard()
{
    CloseIfOpen(m_state->file);
    CloseIfOpen(m_state->destination);
}
