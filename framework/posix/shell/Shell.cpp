#include "framework/include/Shell.h"

#include "framework/posix/shell/ProgramStart.h"
#include "framework/posix/shell/WindowsCommandLine.h"

#include <cerrno>
#include <filesystem>
#include <strings.h>

namespace {

// xdg-open exits once it has handed the address on, so its status is worth a short wait.
constexpr auto kVerdictWait = std::chrono::milliseconds(2000);
constexpr INT kHandedOver = 42;
constexpr UINT kStarted = 33;

HINSTANCE AsInstance(INT code)
{
    return reinterpret_cast<HINSTANCE>(static_cast<INT_PTR>(code));
}

bool IsEmpty(LPCSTR text)
{
    return text == nullptr || *text == '\0';
}

// xdg-open's exit statuses: 1 bad arguments, 2 file not found, 3 no tool to open it, 4 the action failed.
INT ShellResult(const ProgramStart& start)
{
    switch (start.outcome) {
    case ProgramStart::Outcome::NotStarted:
        return start.detail == ENOMEM ? SE_ERR_OOM : start.detail == EAGAIN ? 0 : SE_ERR_NOASSOC;
    case ProgramStart::Outcome::StillRunning: return kHandedOver;
    case ProgramStart::Outcome::Killed: return SE_ERR_NOASSOC;
    case ProgramStart::Outcome::Exited: break;
    }
    switch (start.detail) {
    case 0: return kHandedOver;
    case 2: return SE_ERR_FNF;
    case 4: return SE_ERR_ASSOCINCOMPLETE;
    default: return SE_ERR_NOASSOC;
    }
}

UINT StartFailure(int error, const std::string& program)
{
    switch (error) {
    case ENOENT: {
        // A program named with a folder that does not exist is a missing path, as on Windows.
        const std::filesystem::path folder = std::filesystem::path(program).parent_path();
        std::error_code failed;
        return program.find('/') != std::string::npos && !std::filesystem::is_directory(folder, failed)
                   ? ERROR_PATH_NOT_FOUND
                   : ERROR_FILE_NOT_FOUND;
    }
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP: return ERROR_PATH_NOT_FOUND;
    case EACCES:
    case EPERM: return ERROR_ACCESS_DENIED;
    case ENOEXEC: return ERROR_BAD_FORMAT;
    default: return 0;
    }
}

}  // namespace

HINSTANCE ShellExecuteA(HWND, LPCSTR operation, LPCSTR file, LPCSTR parameters, LPCSTR directory, INT)
{
    if (IsEmpty(file))
        return AsInstance(SE_ERR_FNF);
    if ((!IsEmpty(operation) && strcasecmp(operation, "open") != 0) || !IsEmpty(parameters))
        return AsInstance(SE_ERR_NOASSOC);
    const std::string target = file[0] == '-' ? std::string("./") + file : std::string(file);
    return AsInstance(ShellResult(StartProgram({"xdg-open", target}, directory ? directory : "", kVerdictWait)));
}

UINT WinExec(LPCSTR commandLine, UINT)
{
    const std::vector<std::string> words = SplitWindowsCommandLine(commandLine ? commandLine : "");
    if (words.empty() || words.front().empty())
        return ERROR_FILE_NOT_FOUND;
    // posix_spawnp reports a program that cannot be started at once; a browser that starts runs on, so
    // there is no verdict worth waiting for.
    const ProgramStart start = StartProgram(words, "", std::chrono::milliseconds(0));
    return start.outcome == ProgramStart::Outcome::NotStarted ? StartFailure(start.detail, words.front()) : kStarted;
}
