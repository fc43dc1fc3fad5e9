#pragma once

// The application object: the program makes exactly one, statically. The framework's main() calls its
// InitApplication once, before there is any window or display (FALSE ends the program with ExitInstance's
// status), then its InitInstance once; FALSE ends the program at once, TRUE runs the message loop (Run).
#include "framework/include/CCommandLineInfo.h"
#include "framework/include/CWnd.h"

// The framework's Help command.
inline constexpr UINT ID_HELP = 0xE146;

class CWinApp : public CCmdTarget {
public:
    explicit CWinApp(LPCSTR lpszAppName = nullptr);
    ~CWinApp() override;

    // Owned copies: assigning one replaces (and frees) its previous value. Before InitInstance the
    // application name is the name given to the constructor, else the executable's.
    CString m_pszAppName;
    CString m_pszProfileName;
    CString m_pszRegistryKey;
    CString m_pszExeName;
    CString m_pszHelpFilePath;  // the executable's path with its extension replaced by ".HLP" until changed
    CWnd* m_pMainWnd = nullptr;
    HINSTANCE m_hInstance = nullptr;

    virtual BOOL InitApplication();
    virtual BOOL InitInstance();
    virtual int Run();
    virtual int ExitInstance();

    // Hands the program's arguments (AfxWinInit) to rCmdInfo one by one. An argument that begins with '-'
    // is an option, except "-" alone; "--" ends the options and is not passed on.
    void ParseCommandLine(CCommandLineInfo& rCmdInfo);

    // Profile settings live under HKEY_CURRENT_USER\Software\<key>\<profile name>\<section>; the
    // profile name becomes the application name as it is now.
    void SetRegistryKey(LPCSTR lpszRegistryKey);
    // Opens, and creates if missing, the section's keys even for a read. A REG_DWORD value gives the
    // setting; anything else, or no registry key set, gives nDefault.
    UINT GetProfileInt(LPCSTR lpszSection, LPCSTR lpszEntry, int nDefault);
    // Stores a REG_DWORD; FALSE on failure (or no registry key set).
    BOOL WriteProfileInt(LPCSTR lpszSection, LPCSTR lpszEntry, int nValue);
    // The system's own look is the only one: does nothing and returns TRUE.
    BOOL Enable3dControlsStatic();
    // A shared icon from the program's resources, never destroyed; nullptr if there is none.
    HICON LoadIcon(UINT nIDResource) const;

    // Opens the help file (m_pszHelpFilePath) with the desktop's viewer for it, through ShellExecuteA; when
    // that fails, a box says so.
    afx_msg void OnHelp();

    DECLARE_MESSAGE_MAP()
};

// Keeps the program's arguments (argv[0] its name) for ParseCommandLine; the framework's main() calls it.
BOOL AfxWinInit(int argc, char* argv[]);

CWinApp* AfxGetApp();
CWnd* AfxGetMainWnd();
LPCSTR AfxGetAppName();
// The module the program's resources come from.
HINSTANCE AfxGetInstanceHandle();
HINSTANCE AfxGetResourceHandle();

// A message box with the application's name as title, owned by the active window (the innermost modal
// dialog, else the main window).
int AfxMessageBox(LPCSTR lpszText, UINT nType = MB_OK, UINT nIDHelp = 0);
