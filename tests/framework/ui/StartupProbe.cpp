// A program whose application object prints its command line as ParseCommandLine hands it over and then
// its name: what the framework's main() does around it. The option "--end" ends it in InitApplication,
// with status 3.
#include <cstdio>
#include <string>

#include "framework/include/CWinApp.h"

class RecordingCommandLine : public CCommandLineInfo {
public:
    bool end = false;

    void ParseParam(LPCSTR pszParam, BOOL bFlag, BOOL bLast) override
    {
        std::printf("%s %s%s\n", bFlag ? "option" : "file", pszParam, bLast ? " (last)" : "");
        end = end || (bFlag && std::string(pszParam) == "-end");
        CCommandLineInfo::ParseParam(pszParam, bFlag, bLast);
    }
};

class ProbeApp : public CWinApp {
public:
    BOOL InitApplication() override
    {
        RecordingCommandLine commandLine;
        ParseCommandLine(commandLine);
        if (commandLine.m_nShellCommand == CCommandLineInfo::FileOpen)
            std::printf("open %s\n", static_cast<LPCSTR>(commandLine.m_strFileName));
        m_status = commandLine.end ? 3 : 0;
        return !commandLine.end;
    }

    BOOL InitInstance() override
    {
        std::printf("%s\n", static_cast<LPCSTR>(m_pszAppName));
        return FALSE;
    }

    int ExitInstance() override { return m_status; }

private:
    int m_status = 0;
};

ProbeApp theApp;
