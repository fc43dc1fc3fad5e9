/*
 * Keeps the program's application object and answers the global Afx queries from it. The first
 * CWinApp constructed becomes the application and is forgotten when it is destroyed. While there
 * is none, AfxGetMainWnd gives null and AfxGetAppName an empty name. Profile values are read and
 * written only after SetRegistryKey. The instance and resource handles are both the address of one
 * module marker.
 */
#include "app/framework/include/CWinApp.h"

#include <QApplication>
#include <string>

#include "app/framework/qt/resources/IconRecords.h"
#include "app/framework/include/Profile.h"

namespace {

CWinApp* g_app = nullptr;

// The module the program's resources live in; only its identity matters.
char g_programModule;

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

BOOL CWinApp::InitInstance()
{
    return TRUE;
}

int CWinApp::Run()
{
    return QApplication::exec();
}

int CWinApp::ExitInstance()
{
    return 0;
}

void CWinApp::SetRegistryKey(LPCSTR lpszRegistryKey)
{
    m_pszRegistryKey = lpszRegistryKey;
    // Settings are filed under the application's name within the registry key.
    m_pszProfileName = m_pszAppName;
}

UINT CWinApp::GetProfileInt(LPCSTR lpszSection, LPCSTR lpszEntry, int nDefault)
{
    // Before SetRegistryKey, reads return the default and writes return FALSE without storing
    // anything.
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
    // MAKEINTRESOURCE takes a WORD, so only the low 16 bits of the id select the icon.
    return LoadIconA(AfxGetResourceHandle(), MAKEINTRESOURCE(WORD(nIDResource)));
}

void CWinApp::OnHelp()
{
    const std::string text = "Help is not available: there is no help viewer for the help file\n" +
                             m_pszHelpFilePath.str() + "\non this system.";
    AfxMessageBox(text.c_str(), MB_OK | MB_ICONEXCLAMATION);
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

HINSTANCE AfxGetInstanceHandle()
{
    // The resource handle returns this same pointer, so resources are looked up in the program's
    // own module.
    return reinterpret_cast<HINSTANCE>(&g_programModule);
}

HINSTANCE AfxGetResourceHandle()
{
    return AfxGetInstanceHandle();
}
