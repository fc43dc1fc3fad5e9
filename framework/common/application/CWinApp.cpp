/*
 * Keeps the one application object and the program's arguments as process-wide state, and supplies
 * the application's default behaviour. The first CWinApp constructed stores itself in g_app, which
 * AfxGetApp, AfxGetMainWnd and AfxGetAppName read, and destroying that object clears it again.
 * AfxWinInit must run before ParseCommandLine, because ParseCommandLine walks the arguments
 * AfxWinInit stored. Profile values go through Profile.h only after SetRegistryKey has given a
 * key. OnHelp opens the help file through the shell and, when that fails, tells the user why in a
 * box.
 */
#include "framework/include/CWinApp.h"

#include <filesystem>
#include <string>
#include <vector>

#include "framework/include/FileNames.h"
#include "framework/include/Profile.h"
#include "framework/include/Shell.h"

namespace {

CWinApp* g_app = nullptr;

// The program's arguments, after its name, as AfxWinInit was given them.
std::vector<std::string> g_arguments;

}  // namespace

BEGIN_MESSAGE_MAP(CWinApp, CCmdTarget)
END_MESSAGE_MAP()

CWinApp::CWinApp(LPCSTR lpszAppName) : m_pszAppName(lpszAppName), m_hInstance(AfxGetInstanceHandle())
{
    if (!g_app)
        g_app = this;  // the first application object is the application
}

CWinApp::~CWinApp()
{
    if (g_app == this)
        g_app = nullptr;
}

BOOL CWinApp::InitApplication()
{
    return TRUE;
}

BOOL CWinApp::InitInstance()
{
    return TRUE;
}

int CWinApp::ExitInstance()
{
    return 0;
}

// An argument longer than one character that starts with "-" is a flag and is passed without its
// dash, so "-" alone is a parameter. After the first "--", every argument is a parameter, and that
// "--" is not passed on. Example: "-v -- -x" gives ParseParam("v", TRUE, FALSE) and then
// ParseParam("-x", FALSE, TRUE).
void CWinApp::ParseCommandLine(CCommandLineInfo& rCmdInfo)
{
    bool optionsEnded = false;
    for (std::size_t i = 0; i < g_arguments.size(); ++i) {
        const std::string& argument = g_arguments[i];
        const BOOL last = i + 1 == g_arguments.size();
        if (!optionsEnded && argument == "--")
            optionsEnded = true;
        else if (!optionsEnded && argument.size() > 1 && argument[0] == '-')
            rCmdInfo.ParseParam(argument.c_str() + 1, TRUE, last);
        else
            rCmdInfo.ParseParam(argument.c_str(), FALSE, last);
    }
}

void CWinApp::SetRegistryKey(LPCSTR lpszRegistryKey)
{
    m_pszRegistryKey = lpszRegistryKey;
    // The profile is named after the application name given at construction.
    m_pszProfileName = m_pszAppName;
}

UINT CWinApp::GetProfileInt(LPCSTR lpszSection, LPCSTR lpszEntry, int nDefault)
{
    // Without a registry key no profile is kept: reads return nDefault cast to UINT, so -1 comes
    // back as 0xFFFFFFFF, and writes return FALSE.
    if (m_pszRegistryKey.IsEmpty())
        return UINT(nDefault);
    return UINT(ProfileGetInt(m_pszRegistryKey, m_pszProfileName, lpszSection, lpszEntry, nDefault));
}

BOOL CWinApp::WriteProfileInt(LPCSTR lpszSection, LPCSTR lpszEntry, int nValue)
{
    if (m_pszRegistryKey.IsEmpty())
        return FALSE;
    return ProfileWriteInt(m_pszRegistryKey, m_pszProfileName, lpszSection, lpszEntry, nValue);
}

BOOL CWinApp::Enable3dControlsStatic()
{
    return TRUE;
}

HICON CWinApp::LoadIcon(UINT nIDResource) const
{
    return ::LoadIconA(AfxGetResourceHandle(), MAKEINTRESOURCE(WORD(nIDResource)));
}

void CWinApp::OnHelp()
{
    const HWND owner = m_pMainWnd ? m_pMainWnd->m_hWnd : nullptr;
    const auto result =
        reinterpret_cast<INT_PTR>(ShellExecuteA(owner, "open", m_pszHelpFilePath, nullptr, nullptr, SW_SHOWNORMAL));
    // ShellExecute reports success with a value above 32; error codes such as SE_ERR_NOASSOC are
    // 32 or less.
    if (result > 32)
        return;
    std::error_code failed;
    // Only when no program is associated and the help file is a regular file is the missing viewer
    // the problem. Any other failure, a missing file, or an error while checking gets the plain
    // could-not-be-opened message.
    if (result != SE_ERR_NOASSOC ||
        !std::filesystem::is_regular_file(FileSystemPath(m_pszHelpFilePath.str()), failed)) {
        const std::string text =
            "Help cannot be shown: the help file\n" + m_pszHelpFilePath.str() + "\ncould not be opened.";
        AfxMessageBox(text.c_str(), MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    // The guide is there; nothing can show it. Say where it is, and where else the same help is.
    std::string text = "Help cannot be shown: no program to show web pages was found.\n\nThe user guide is\n" +
                       m_pszHelpFilePath.str();
#ifndef _WIN32
    text += "\n\nAt a terminal, man " + m_pszExeName.str() + " gives the same help.";
#endif
    AfxMessageBox(text.c_str(), MB_OK | MB_ICONEXCLAMATION);
}

BOOL AfxWinInit(int argc, char* argv[])
{
    // argv[0], the program's name, is skipped; with argc 0 nothing is stored.
    g_arguments.assign(argv + (argc > 0 ? 1 : 0), argv + argc);
    return TRUE;
}

CWinApp* AfxGetApp()
{
    return g_app;
}

CWnd* AfxGetMainWnd()
{
    return g_app ? g_app->m_pMainWnd : nullptr;
}

LPCSTR AfxGetAppName()
{
    return g_app ? static_cast<LPCSTR>(g_app->m_pszAppName) : "";
}
