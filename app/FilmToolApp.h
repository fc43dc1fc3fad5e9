#pragma once

#include "app/framework/include/Framework.h"

// The application object: names the program, fixes where its setting lives and runs the main dialog.
class CFilmToolApp : public CWinApp {
public:
    CFilmToolApp();
    ~CFilmToolApp() override;

    // Runs the main dialog; FALSE so the program ends when the dialog does.
    BOOL InitInstance() override;

    DECLARE_MESSAGE_MAP()
};
