#pragma once

// What this process holds that must stay level while films are opened one after another, as far as the
// system lets a process see it. One implementation a system (posix/, win32/).
#include <vector>

struct ProcessFigure {
    const char* name;  // a column heading, with its unit
    double value;
    int decimals;
};

// The memory the process has in use comes first.
std::vector<ProcessFigure> ProcessFigures();
