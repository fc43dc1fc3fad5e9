#include "framework/include/ConsoleProgram.h"

// Arguments are bytes here and terminals take UTF-8: nothing to change.
ConsoleProgram::ConsoleProgram(int argc, char* argv[]) : m_arguments(argv + 1, argv + argc) {}

ConsoleProgram::~ConsoleProgram() = default;
