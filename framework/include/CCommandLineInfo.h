#pragma once

// What the program's command line asks for, filled in by CWinApp::ParseCommandLine one argument at a time.
#include "framework/include/CString.h"
#include "framework/include/WinDef.h"

class CCommandLineInfo {
public:
    enum { FileNew, FileOpen, FileNothing = -1 };

    CCommandLineInfo();
    virtual ~CCommandLineInfo();

    // One argument. bFlag: an option, given here without its leading '-' ("--help" arrives as "-help");
    // otherwise a file name, which the first time sets m_strFileName and FileOpen. bLast: the last
    // argument. Derived classes take their own options and refuse what they do not know.
    virtual void ParseParam(LPCSTR pszParam, BOOL bFlag, BOOL bLast);

    int m_nShellCommand;  // FileNew when no file is given
    CString m_strFileName;
};
