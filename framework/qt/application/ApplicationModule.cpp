// What the application object takes from Qt: the module its resources are found by and the message loop.
#include <QApplication>

#include "framework/include/CWinApp.h"

namespace {

// The module the program's resources live in; only its identity matters.
char g_programModule;

}  // namespace

int CWinApp::Run()
{
    return QApplication::exec();
}

HINSTANCE AfxGetInstanceHandle()
{
    return reinterpret_cast<HINSTANCE>(&g_programModule);
}

HINSTANCE AfxGetResourceHandle()
{
    return AfxGetInstanceHandle();
}
