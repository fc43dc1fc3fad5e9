#include "framework/include/CCommandLineInfo.h"

CCommandLineInfo::CCommandLineInfo() : m_nShellCommand(FileNew) {}

CCommandLineInfo::~CCommandLineInfo() = default;

// Options are ignored here, and only the first file name is kept; later names are dropped.
void CCommandLineInfo::ParseParam(LPCSTR pszParam, BOOL bFlag, BOOL)
{
    if (bFlag || m_nShellCommand == FileOpen)
        return;
    m_strFileName = pszParam;
    m_nShellCommand = FileOpen;
}
