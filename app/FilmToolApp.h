#pragma once

#include "app/ProgramCommandLine.h"
#include "framework/include/Framework.h"

// The application object: answers its command line, names the program, fixes where its setting lives and
// runs the main dialog.
class CFilmToolApp : public CWinApp {
public:
    CFilmToolApp();
    ~CFilmToolApp() override;

    // Reads the command line: --help, --version and mistakes are answered here, with no window, and end
    // the program (FALSE).
    BOOL InitApplication() override;
    // Runs the main dialog, which opens the film given on the command line; FALSE so the program ends
    // when the dialog does.
    BOOL InitInstance() override;
    // The program's exit status.
    int ExitInstance() override;

    DECLARE_MESSAGE_MAP()

private:
    CProgramCommandLine m_commandLine;
    int m_nExitStatus = 0;
};
