// A program whose application object only prints its name: what the framework's main() does around it.
#include <cstdio>

#include "app/framework/include/CWinApp.h"

class ProbeApp : public CWinApp {
public:
    BOOL InitInstance() override
    {
        std::printf("%s\n", static_cast<LPCSTR>(m_pszAppName));
        return FALSE;
    }
};

ProbeApp theApp;
