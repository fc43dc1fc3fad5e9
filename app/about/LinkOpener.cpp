// The link opener's operations: members of CLinkLabel that use none of its data.
#include "app/about/LinkLabel.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string>

#include "framework/include/Shell.h"

namespace {

constexpr std::size_t kCommandBufferSize = 2 * MAX_PATH;
constexpr char kOpenCommandPath[] = "\\shell\\open\\command";

struct OpenFailure {
    int code;
    const char* message;
};

constexpr std::array kOpenFailures{
    OpenFailure{0, "The operating system is out\nof memory or resources."},
    OpenFailure{ERROR_FILE_NOT_FOUND, "The specified file was not found."},
    OpenFailure{ERROR_PATH_NOT_FOUND, "The specified path was not found."},
    OpenFailure{SE_ERR_ACCESSDENIED, "The operating system denied\naccess to the specified file."},
    OpenFailure{SE_ERR_OOM, "There was not enough memory to complete the operation."},
    OpenFailure{ERROR_BAD_FORMAT, "The .EXE file is invalid\n(non-Win32 .EXE or error in .EXE image)."},
    OpenFailure{SE_ERR_SHARE, "A sharing violation occurred. "},
    OpenFailure{SE_ERR_ASSOCINCOMPLETE, "The filename association is\nincomplete or invalid."},
    OpenFailure{SE_ERR_DDETIMEOUT, "The DDE transaction could not\nbe completed because the request timed out."},
    OpenFailure{SE_ERR_DDEFAIL, "The DDE transaction failed."},
    OpenFailure{SE_ERR_DDEBUSY,
                "The DDE transaction could not\nbe completed because other DDE transactions\nwere being processed."},
    OpenFailure{SE_ERR_NOASSOC, "There is no application associated\nwith the given filename extension."},
    OpenFailure{SE_ERR_DLLNOTFOUND, "The specified dynamic-link library was not found."},
};

// Ends the command text where the address is to go: at the quoted placeholder wherever it stands, else at
// the bare one; a text without either stays whole.
void CutAtPlaceholder(char* command)
{
    char* placeholder = std::strstr(command, "\"%1\"");
    if (!placeholder)
        placeholder = std::strstr(command, "%1");
    if (placeholder)
        *placeholder = '\0';
}

}  // namespace

int CLinkLabel::OpenAddress(LPCSTR address, int showCommand)
{
    const int shellResult =
        int(reinterpret_cast<INT_PTR>(ShellExecuteA(nullptr, "open", address, nullptr, nullptr, showCommand)));
    if (shellResult > kHighestFailureCode)
        return shellResult;

    // The file type's name, then the path of its open command, then the command text, all in one buffer.
    // A value is at most MAX_PATH - 1 characters, so the path always fits.
    char command[kCommandBufferSize];
    if (ReadKeyDefaultValue(HKEY_CLASSES_ROOT, ".htm", command) != ERROR_SUCCESS)
        return shellResult;
    std::strcat(command, kOpenCommandPath);
    if (ReadKeyDefaultValue(HKEY_CLASSES_ROOT, command, command) != ERROR_SUCCESS)
        return shellResult;
    CutAtPlaceholder(command);

    // The address has no length limit, so the command line gets a buffer of the size it needs.
    std::string commandLine = command;
    commandLine += ' ';
    commandLine += address;
    return int(WinExec(commandLine.c_str(), UINT(showCommand)));
}

LONG CLinkLabel::ReadKeyDefaultValue(HKEY root, LPCSTR subKey, LPSTR destination)
{
    HKEY key = nullptr;
    const LONG opened = RegOpenKeyExA(root, subKey, 0, KEY_QUERY_VALUE, &key);
    if (opened != ERROR_SUCCESS)
        return opened;

    char value[MAX_PATH];
    LONG size = sizeof value;
    const LONG read = RegQueryValueA(key, nullptr, value, &size);
    RegCloseKey(key);
    // A key without a readable value counts as missing: an empty text would send the fallback on to run
    // the address itself as a program.
    if (read != ERROR_SUCCESS)
        return read;
    std::strcpy(destination, value);
    return ERROR_SUCCESS;
}

void CLinkLabel::ShowOpenError(int result)
{
    const auto known = std::find_if(kOpenFailures.begin(), kOpenFailures.end(),
                                    [result](const OpenFailure& failure) { return failure.code == result; });
    CString message;
    if (known != kOpenFailures.end())
        message = known->message;
    else
        message.Format("Unknown Error (%d) occurred.", result);
    AfxMessageBox("Unable to open hyperlink:\n\n" + message, MB_OK | MB_ICONEXCLAMATION);
}
