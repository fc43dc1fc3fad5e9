#include "framework/include/DroppedFiles.h"

#include "framework/win32/text/WideText.h"

std::string DroppedFilePath(HDROP drop, UINT index)
{
    // Past the last file the length is 0 too, which reads as "".
    std::wstring path(DragQueryFileW(drop, index, nullptr, 0), L'\0');
    if (path.empty())
        return {};
    path.resize(DragQueryFileW(drop, index, path.data(), UINT(path.size() + 1)));
    return ProgramTextFromWide(path);
}
