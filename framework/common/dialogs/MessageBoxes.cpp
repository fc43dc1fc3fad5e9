#include "framework/common/dialogs/MessageBoxes.h"

#include "framework/common/dialogs/ModalStack.h"
#include "framework/include/CWinApp.h"

// A box without a caption of its own is titled with the application's name.
int CWnd::MessageBox(LPCSTR lpszText, LPCSTR lpszCaption, UINT nType)
{
    return ShowMessageBox(m_hWnd, lpszText, lpszCaption ? lpszCaption : AfxGetAppName(), nType);
}

int AfxMessageBox(LPCSTR lpszText, UINT nType, UINT)
{
    return ShowMessageBox(ActiveModalWindow(), lpszText, AfxGetAppName(), nType);
}
