/*
 * Runs the command-line tool beside the test program as a child process on Windows, and gives back
 * its exit code and both of its outputs. Each argument goes through FileSystemPath to a wide
 * string and is quoted, so that the child's runtime splits the line back into the same arguments.
 * Standard output and error go to two inheritable temporary files rather than pipes. The call
 * waits for the child to end, then closes each file and reads it whole; standard input is the test
 * program's own.
 */
#include "tests/cli/CliRun.h"

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

#include <windows.h>

#include "framework/include/FileNames.h"

namespace {
// One argument as CommandLineToArgvW and the C runtime read it back: quoted, with backslashes doubled
// where they come before a quote.
std::wstring Quoted(const std::wstring& argument)
{
    std::wstring quoted = L"\"";
    std::size_t backslashes = 0;
    for (const wchar_t c : argument) {
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
        // Backslashes before a quote are doubled, and one more escapes the quote, so a\"b becomes
        // a\\\"b inside the quotes; backslashes anywhere else are kept as they are.
        quoted.append(c == L'"' ? 2 * backslashes + 1 : backslashes, L'\\');
        backslashes = 0;
        quoted += c;
    }
    quoted.append(2 * backslashes, L'\\');
    return quoted + L"\"";
}

// The tool lies beside the suite's own program.
std::wstring ToolPath()
{
    wchar_t self[MAX_PATH];
    const DWORD length = GetModuleFileNameW(nullptr, self, MAX_PATH);
    // A length equal to the buffer's size means the path was cut short.
    if (length == 0 || length == MAX_PATH)
        throw std::runtime_error("cannot find the test program's own folder");
    return (std::filesystem::path(self).parent_path() / REELWRIGHT_CLI_NAME).wstring();
}

std::string Slurp(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// A file the child writes one of its outputs to: files, not pipes, so a long output can never stall it.
class OutputFile {
public:
    // The process id in the name keeps test programs running at once from sharing a file, and out
    // and err differ by their prefix.
    explicit OutputFile(const wchar_t* name)
        : m_path(std::filesystem::temp_directory_path() / (name + std::to_wstring(GetCurrentProcessId())))
    {
        // Inheritable, so that the child receives it through STARTF_USESTDHANDLES when handle
        // inheritance is on.
        SECURITY_ATTRIBUTES inherited{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
        m_handle = CreateFileW(m_path.c_str(), GENERIC_WRITE, FILE_SHARE_READ, &inherited, CREATE_ALWAYS,
                               FILE_ATTRIBUTE_NORMAL, nullptr);
        if (m_handle == INVALID_HANDLE_VALUE)
            throw std::runtime_error("cannot make " + m_path.string());
    }
    ~OutputFile()
    {
        if (m_handle != INVALID_HANDLE_VALUE)
            CloseHandle(m_handle);
        std::error_code ignored;
        std::filesystem::remove(m_path, ignored);
    }
    HANDLE Handle() const { return m_handle; }
    std::string Bytes()
    {
        // The handle is closed before the file is read, and marked invalid so that the destructor
        // does not close it twice; call this only after the child has ended.
        CloseHandle(m_handle);
        m_handle = INVALID_HANDLE_VALUE;
        return Slurp(m_path);
    }

private:
    std::filesystem::path m_path;
    HANDLE m_handle;
};
}  // namespace

CliResult RunCli(const std::vector<std::string>& arguments, const std::filesystem::path& workingFolder)
{
    const std::wstring tool = ToolPath();
    std::wstring commandLine = Quoted(tool);
    for (const std::string& argument : arguments)
        commandLine += L" " + Quoted(FileSystemPath(argument).wstring());

    OutputFile out(L"cli-out-");
    OutputFile err(L"cli-err-");
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    startup.hStdOutput = out.Handle();
    startup.hStdError = err.Handle();
    PROCESS_INFORMATION process{};
    // Passing TRUE for inheritance is what lets the child receive the two output handles.
    if (!CreateProcessW(tool.c_str(), commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr, workingFolder.c_str(),
                        &startup, &process))
        throw std::runtime_error("cannot start " REELWRIGHT_CLI_NAME ": error " + std::to_string(GetLastError()));
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD exitCode = 0;
    GetExitCodeProcess(process.hProcess, &exitCode);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);

    CliResult result;
    result.exitStatus = static_cast<int>(exitCode);
    result.out = out.Bytes();
    result.err = err.Bytes();
    return result;
}
