// Shows the About box on its own, as the program shows it, so that it can be looked at and captured.
#include "app/about/AboutDialog.h"

namespace {

class AboutPreview : public CWinApp {
public:
    AboutPreview() : CWinApp("Reelwright") {}

    BOOL InitInstance() override
    {
        CAboutDialog about;
        about.DoModal();
        return FALSE;
    }
};

AboutPreview g_preview;

}  // namespace
