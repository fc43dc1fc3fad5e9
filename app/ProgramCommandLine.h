#pragma once

#include <string>
#include <vector>

#include "framework/include/Framework.h"

// What `reelwright` is asked on its command line: to run (with the paths given, GivenPaths.h, or with the
// film browser on the folder it last showed), or to print its usage or its version, or a mistake to report.
class CProgramCommandLine : public CCommandLineInfo {
public:
    enum class Request { Run, Help, Version, UsageError };

    void ParseParam(LPCSTR pszParam, BOOL bFlag, BOOL bLast) override;

    Request m_request = Request::Run;
    std::vector<std::string> m_paths;  // every FILE or FOLDER, in order (the first also m_strFileName)
    bool m_bBrowse = false;            // --browse
    CString m_strError;                // for UsageError: what is wrong
};

extern const char* const ProgramUsageText;
extern const char* const ProgramVersionText;
