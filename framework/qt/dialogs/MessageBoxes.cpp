/*
 * Windows message box calls handed to the prompts in use: a null caption becomes "Error", null
 * text empty; MessageBeep always reports success.
 */
#include "framework/common/dialogs/MessageBoxes.h"

#include "framework/qt/dialogs/UserPrompts.h"

int MessageBoxA(HWND owner, LPCSTR text, LPCSTR caption, UINT type)
{
    return Prompts().ShowMessageBox(owner, caption ? caption : "Error", text ? text : "", type);
}

BOOL MessageBeep(UINT type)
{
    Prompts().Beep(type);
    return TRUE;
}

int ShowMessageBox(HWND owner, LPCSTR text, LPCSTR caption, UINT type)
{
    return MessageBoxA(owner, text, caption, type);
}
