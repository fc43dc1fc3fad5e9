#pragma once

// What a console program takes from the system at its start and gives back at its end.
#include "framework/include/WinDef.h"

#include <string>
#include <vector>

class ConsoleProgram {
public:
    // On Windows the arguments are read again from the system's wide command line, so any file name
    // arrives whole, and standard output and error take the program's bytes as they are: "\n" stays "\n"
    // (the same output as elsewhere, for scripts) and a console shows the text as UTF-8.
    ConsoleProgram(int argc, char* argv[]);
    // Gives the console back its own code page.
    ~ConsoleProgram();
    ConsoleProgram(const ConsoleProgram&) = delete;
    ConsoleProgram& operator=(const ConsoleProgram&) = delete;

    // The arguments after the program's name, as program text.
    const std::vector<std::string>& Arguments() const { return m_arguments; }

private:
    std::vector<std::string> m_arguments;
    [[maybe_unused]] UINT m_savedConsoleCodePage = 0;  // Windows only; 0: nothing to give back
};
