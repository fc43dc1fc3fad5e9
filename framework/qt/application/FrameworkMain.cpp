// The program's entry point, kept in the framework as the application object is: it hands the command line
// to the application object (InitApplication answers what needs no window), starts Qt, names the
// application after its executable until InitInstance names it, and runs InitInstance.
#include <QApplication>
#include <QFileInfo>
#include <cstdio>
#include <cstdlib>

#include "framework/include/CWinApp.h"
#include "framework/include/Interruption.h"

namespace {

// Qt aborts when it cannot reach a display; say so plainly instead.
bool DisplayAvailable()
{
    const auto set = [](const char* name) {
        const char* value = std::getenv(name);
        return value && *value;
    };
    return set("QT_QPA_PLATFORM") || set("DISPLAY") || set("WAYLAND_DISPLAY");
}

}  // namespace

int main(int argc, char* argv[])
{
    CWinApp* app = AfxGetApp();
    if (!app) {
        std::fputs("This program has no application object.\n", stderr);
        return EXIT_FAILURE;
    }
    // A logout or shutdown (SIGHUP, SIGTERM) may end the program in the middle of a conversion.
    RemoveUnfinishedOutputsOnInterrupt();
    AfxWinInit(argc, argv);
    if (!app->InitApplication())
        return app->ExitInstance();
    if (!DisplayAvailable()) {
        std::fputs("No display: set DISPLAY or WAYLAND_DISPLAY (or run under xvfb-run).\n", stderr);
        return EXIT_FAILURE;
    }
    // Every argument is the program's: Qt is given none to take as its own options.
    int qtArgc = 1;
    QApplication application(qtArgc, argv);
    const QFileInfo executable(QCoreApplication::applicationFilePath());
    app->m_pszExeName = executable.completeBaseName().toStdString();
    app->m_pszHelpFilePath = (executable.path() + '/' + executable.completeBaseName() + ".HLP").toStdString();
    if (app->m_pszAppName.IsEmpty())
        app->m_pszAppName = app->m_pszExeName;
    if (!app->InitInstance())
        return app->ExitInstance();
    const int status = app->Run();
    app->ExitInstance();
    return status;
}
