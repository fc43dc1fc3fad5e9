#pragma once

#include <string>

// The program's messages are written for a message box; a terminal line or a list's cell takes each on one
// line: its line breaks become single blanks.
std::string OnOneLine(const std::string& message);
