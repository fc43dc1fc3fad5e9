/*
 * Message boxes and beeps go through Prompts(); AfxMessageBox is owned by the active window and
 * titled with the application's name.
 */
#include "app/framework/include/CWinApp.h"
#include "app/framework/qt/dialogs/ModalLoops.h"
#include "app/framework/qt/dialogs/UserPrompts.h"

int MessageBoxA(HWND owner, LPCSTR text, LPCSTR caption, UINT type)
{
    // A null caption becomes "Error" and a null text an empty one.
    return Prompts().ShowMessageBox(owner, caption ? caption : "Error", text ? text : "", type);
}

BOOL MessageBeep(UINT type)
{
    Prompts().Beep(type);
    return TRUE;
}

int AfxMessageBox(LPCSTR lpszText, UINT nType, UINT)
{
    return MessageBoxA(ActiveWindow(), lpszText, AfxGetAppName(), nType);
}
