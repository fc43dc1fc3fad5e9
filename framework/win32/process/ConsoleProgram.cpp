#include "framework/include/ConsoleProgram.h"

#include "framework/win32/text/WideText.h"

#include <cstdio>
#include <fcntl.h>
#include <io.h>
#include <iostream>
#include <shellapi.h>
#include <windows.h>

ConsoleProgram::ConsoleProgram(int argc, char* argv[])
{
    // argv holds the arguments in the system's code page, where a name outside it is lost.
    int count = 0;
    if (LPWSTR* wide = CommandLineToArgvW(GetCommandLineW(), &count)) {
        for (int i = 1; i < count; ++i)
            m_arguments.push_back(ProgramTextFromWide(wide[i]));
        LocalFree(wide);
    } else {
        m_arguments.assign(argv + 1, argv + argc);
    }

    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
    // A console shows what is written through its output code page; the program writes UTF-8.
    if (const UINT codePage = GetConsoleOutputCP(); codePage != 0 && codePage != CP_UTF8 && SetConsoleOutputCP(CP_UTF8))
        m_savedConsoleCodePage = codePage;
}

ConsoleProgram::~ConsoleProgram()
{
    if (m_savedConsoleCodePage == 0)
        return;
    // What is still buffered is shown as UTF-8 too.
    std::cout.flush();
    std::cerr.flush();
    std::fflush(nullptr);
    SetConsoleOutputCP(m_savedConsoleCodePage);
}
