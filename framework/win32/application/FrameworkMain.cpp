// The program's entry point, kept in the framework as the application object is: it hands the command line
// to the application object (InitApplication answers what needs no window), names the application after
// its executable until InitInstance names it, and runs InitInstance.
#include <cstdio>
#include <cstdlib>
#include <objbase.h>
#include <string>
#include <vector>

#include "framework/include/CWinApp.h"
#include "framework/include/ConsoleProgram.h"
#include "framework/include/FileNames.h"
#include "framework/win32/text/WideText.h"

namespace {

// A program without a console of its own writes to the one it was started from, unless its output goes
// elsewhere already (a file or a pipe).
void UseParentConsole()
{
    const auto missing = [](DWORD which) {
        const HANDLE handle = GetStdHandle(which);
        return handle == nullptr || handle == INVALID_HANDLE_VALUE;
    };
    const bool noOutput = missing(STD_OUTPUT_HANDLE);
    const bool noError = missing(STD_ERROR_HANDLE);
    if ((!noOutput && !noError) || !AttachConsole(ATTACH_PARENT_PROCESS))
        return;
    if (noOutput)
        std::freopen("CONOUT$", "w", stdout);
    if (noError)
        std::freopen("CONOUT$", "w", stderr);
}

// The annotation service for assistive tools and the shell's part of the Open dialog are COM objects,
// used from this thread.
class ComApartment {
public:
    ComApartment()
        : m_initialized(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE)))
    {
    }
    ~ComApartment()
    {
        if (m_initialized)
            CoUninitialize();
    }
    ComApartment(const ComApartment&) = delete;
    ComApartment& operator=(const ComApartment&) = delete;

private:
    bool m_initialized;
};

std::string ExecutablePath()
{
    std::wstring path(32768, L'\0');
    path.resize(GetModuleFileNameW(nullptr, path.data(), DWORD(path.size())));
    return ProgramTextFromWide(path);
}

}  // namespace

int main(int argc, char* argv[])
{
    CWinApp* app = AfxGetApp();
    if (!app)
        return EXIT_FAILURE;
    UseParentConsole();
    const ConsoleProgram program(argc, argv);

    const std::string executable = ExecutablePath();
    std::vector<std::string> arguments{executable};
    arguments.insert(arguments.end(), program.Arguments().begin(), program.Arguments().end());
    std::vector<char*> pointers;
    for (std::string& argument : arguments)
        pointers.push_back(argument.data());
    AfxWinInit(int(pointers.size()), pointers.data());
    if (!app->InitApplication())
        return app->ExitInstance();

    const std::size_t nameStart = executable.find_last_of(FileNameSeparators) + 1;
    const std::string name = executable.substr(nameStart);
    const std::string title = name.substr(0, name.rfind('.'));
    app->m_pszExeName = title;
    app->m_pszHelpFilePath = executable.substr(0, nameStart) + title + ".HLP";
    if (app->m_pszAppName.IsEmpty())
        app->m_pszAppName = app->m_pszExeName;
    const ComApartment apartment;
    if (!app->InitInstance())
        return app->ExitInstance();
    const int status = app->Run();
    app->ExitInstance();
    return status;
}
