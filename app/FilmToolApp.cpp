#include "app/FilmToolApp.h"

#include "app/MainDialog.h"

BEGIN_MESSAGE_MAP(CFilmToolApp, CWinApp)
    ON_COMMAND(ID_HELP, CWinApp::OnHelp)
END_MESSAGE_MAP()

CFilmToolApp::CFilmToolApp() = default;

CFilmToolApp::~CFilmToolApp() = default;

BOOL CFilmToolApp::InitInstance()
{
    // The registry key takes the profile name from the application name, so the name comes first.
    m_pszAppName = "Reelwright";
    SetRegistryKey("Quorbel Software");
    Enable3dControlsStatic();

    CMainDialog dialog;
    m_pMainWnd = &dialog;
    dialog.DoModal();
    // The dialog dies with this scope; nothing may reach it through the application afterwards.
    m_pMainWnd = nullptr;
    return FALSE;
}
