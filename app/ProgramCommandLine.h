#pragma once

#include "app/framework/include/Framework.h"

// What `reelwright` is asked on its command line: to run (with at most one FILE to open), or to print its
// usage or its version, or a mistake to report.
class CProgramCommandLine : public CCommandLineInfo {
public:
    enum class Request { Run, Help, Version, UsageError };

    void ParseParam(LPCSTR pszParam, BOOL bFlag, BOOL bLast) override;

    Request m_request = Request::Run;
    CString m_strError;  // for UsageError: what is wrong
};

extern const char* const ProgramUsageText;
extern const char* const ProgramVersionText;
