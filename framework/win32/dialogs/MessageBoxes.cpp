// Message boxes: the system's own, their texts crossing to it in UTF-16.
#include "framework/common/dialogs/MessageBoxes.h"

#include "framework/win32/text/WideText.h"

#include <windows.h>

int ShowMessageBox(HWND owner, LPCSTR text, LPCSTR caption, UINT type)
{
    return MessageBoxW(owner, WideFromProgramText(text ? text : "").c_str(),
                       WideFromProgramText(caption ? caption : "").c_str(), type);
}
