// Message boxes: the system's own, their texts crossing to it in UTF-16.
#include "app/framework/include/CWinApp.h"
#include "app/framework/win32/dialogs/ModalDialogs.h"
#include "app/framework/win32/text/WideText.h"

namespace {

int ShowMessageBox(HWND owner, LPCSTR text, LPCSTR caption, UINT type)
{
    // Both texts cross to the system in UTF-16; a null text shows as empty, and a null caption is
    // replaced by the application's name.
    return MessageBoxW(owner, WideFromProgramText(text ? text : "").c_str(),
                       WideFromProgramText(caption ? caption : AfxGetAppName()).c_str(), type);
}

}  // namespace

int CWnd::MessageBox(LPCSTR lpszText, LPCSTR lpszCaption, UINT nType)
{
    return ShowMessageBox(m_hWnd, lpszText, lpszCaption, nType);
}

int AfxMessageBox(LPCSTR lpszText, UINT nType, UINT)
{
    // The box is owned by the innermost modal dialog or, when none is open, by the main window.
    return ShowMessageBox(ActiveModalWindow(), lpszText, nullptr, nType);
}
