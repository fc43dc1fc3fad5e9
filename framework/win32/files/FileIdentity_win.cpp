#include "framework/include/FileIdentity.h"

#include <windows.h>

#include "framework/win32/files/LongFileNames.h"
#include "framework/win32/text/WideText.h"

std::optional<FileIdentity> IdentityOfName(const std::string& path)
{
    // Opened only to be asked (no access right), shared with everyone, a link or junction itself rather
    // than its target, a folder too.
    const HANDLE file = CreateFileW(SystemFileName(WideFromProgramText(path)).c_str(), 0,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                    FILE_FLAG_OPEN_REPARSE_POINT | FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return std::nullopt;
    BY_HANDLE_FILE_INFORMATION information;
    const bool known = GetFileInformationByHandle(file, &information) != 0;
    CloseHandle(file);
    if (!known)
        return std::nullopt;
    return FileIdentity{information.dwVolumeSerialNumber,
                        static_cast<std::uint64_t>(information.nFileIndexHigh) << 32 | information.nFileIndexLow};
}
