#include "app/FilmToolApp.h"

#include <filesystem>
#include <iostream>

#include "app/GivenPaths.h"
#include "app/MainDialog.h"
#include "app/browser/BrowserFolderSetting.h"
#include "app/ProgramInstallation.h"

BEGIN_MESSAGE_MAP(CFilmToolApp, CWinApp)
ON_COMMAND(ID_HELP, CWinApp::OnHelp)
END_MESSAGE_MAP()

namespace {

constexpr int ExitUsageError = 2;

}  // namespace

CFilmToolApp::CFilmToolApp() = default;

CFilmToolApp::~CFilmToolApp() = default;

BOOL CFilmToolApp::InitApplication()
{
    m_commandLine = CProgramCommandLine();
    m_nExitStatus = 0;
    ParseCommandLine(m_commandLine);
    switch (m_commandLine.m_request) {
    case CProgramCommandLine::Request::Run: return TRUE;
    case CProgramCommandLine::Request::Help: std::cout << ProgramUsageText << std::flush; return FALSE;
    case CProgramCommandLine::Request::Version: std::cout << ProgramVersionText << std::flush; return FALSE;
    case CProgramCommandLine::Request::UsageError:
        std::cerr << "reelwright: " << m_commandLine.m_strError.str() << "\n"
                  << "Try 'reelwright --help' for more information.\n";
        m_nExitStatus = ExitUsageError;
        return FALSE;
    }
    return FALSE;
}

BOOL CFilmToolApp::InitInstance()
{
    // The registry key takes the profile name from the application name, so the name comes first.
    m_pszAppName = "Reelwright";
    SetRegistryKey("Quorbel Software");
    Enable3dControlsStatic();
    SetCurrentProcessExplicitAppUserModelID(REELWRIGHT_APP_ID);
    // Help is the user guide installed with the program, in place of the help file beside it.
    const std::filesystem::path programFolder = std::filesystem::path(m_pszHelpFilePath.str()).parent_path();
    m_pszHelpFilePath = (programFolder / REELWRIGHT_GUIDE_FROM_PROGRAM).lexically_normal().string();

    CMainDialog dialog;
    if (m_commandLine.m_bBrowse) {
        dialog.m_browserAtStart = FilmBrowserSource{RememberedBrowserFolder(), {}};
    } else {
        const GivenPaths given = UseOfGivenPaths(m_commandLine.m_paths);
        if (given.film)
            dialog.m_strFilmAtStart = given.film->c_str();
        dialog.m_browserAtStart = given.browser;
    }
    m_pMainWnd = &dialog;
    dialog.DoModal();
    // The dialog dies with this scope; nothing may reach it through the application afterwards.
    m_pMainWnd = nullptr;
    return FALSE;
}

int CFilmToolApp::ExitInstance()
{
    return m_nExitStatus;
}
